#include "modes/events/OneDayGiftWindow.h"
#include "modes/events/RewardPointWindow.h"
#include "modes/shop/BlackMarketWindow.h"
#include "modes/shop/GotchaResultWindow.h"
#include "modes/shop/ShopWindow.h"
#include "modes/stages/BossStageInfoWindow.h"
#include "modes/stages/BossStageRewardWindow.h"
#include "modes/stages/ResetBoxWindow.h"
#include "tours/Tour.h"

TOUR(StageLists) {
    User().m_MaxClearStageIndex = 3;
    User().m_CurStageIndex = 2;
    Tap("LobbyWindow.ClickNormalStage");
    Look("floors");
    Tap("NormalStageListWindow.ClickHell");
    Look("floors-hell");
    Do("key back\nstep 1\ntap LobbyWindow.ClickStory");
    Look("stories");

    Do("key back\nstep 1\ntap LobbyWindow.ClickBossStage");
    Look("bosses");
    Tap("BossStageListWindow.ClickBossKing");
    Look("boss-kings");
    for (const BossStageTable& boss : Tables().m_BST) {
        Main::m_BossStageInfoWindow->OpenWindow(&boss);
        Look(Format("boss{0}", boss.m_Index), 0);
        Main::m_BossStageInfoWindow->CloseWindow();
    }
    Do("key back");
    Main::m_BossStageRewardWindow->OpenWindow();
    Look("boss-reward", 1.5);
    Main::m_BossStageRewardWindow->CloseWindow();

    User().m_LeftBoxCnt = 120;
    Main::m_ResetBoxWindow->OpenWindow(Tables().Find_ITM_Table(Item::BoxReset));
    Look("refill");
    Tap("ResetBoxWindow.CloseWindow");
    Main::m_ResetRaidBoxWindow->OpenWindow(Tables().Find_ITM_Table(Item::RaidBoxReset));
    Look("refill-raid");
}

TOUR(Shop) {
    User().SetJewel(1250);
    Main::m_ShopWindow->OpenWindow();
    for (const int tab : {3, 2, 1, 0}) {
        Tap(Format("ShopWindow.ClickType{0}", tab));
        Look(Format("shop{0}", tab));
    }
    Tap("ShopSlot.ClickBuyBtn");
    Look("draw-result", 1.5);
    Main::m_GotchaResultWindow->OpenWindow(GotchaResultWindow::PointPrize);
    Look("draw-gold", 1.5);
    Do("key back\nopen GotchaWindow");
    Look("draw");

    Do("key back\ntap EventShopWindow.OpenWindow");
    Look("event-shop");
    Tap("EventShopSlot.ClickBuyBtn", 1);
    Look("event-item");
    Do("tap EventItemWindow.CloseWindow\nopen EventShopResultWindow");
    Look("event-result", 2);
    Do("key back\ntap EventShopWindow.CloseWindow\nstep 1\ntap ShopWindow.CloseWindow");

    Main::m_BlackMarketWindow->OpenWindow();
    Look("black-market");
}

TOUR(Events) {
    Main::m_OneDayGiftWindow->OpenWindow();
    Look("daily-gift");
    Tap("OneDayGiftWindow.CloseWindow");
    User().m_GetPauseTimeRewardPoint = 48210;
    Main::m_RewardPointWindow->OpenWindow();
    Look("idle-reward");
    Do("key back\ntap LobbyWindow.ClickFaceBookEvent");
    Look("code-word");
    Do("key back\nopen EventWindow");
    Look("event-notice");
}
