/*
 * Decides what one press of the back key does by offering it to candidates in a fixed order and
 * stopping at the first that takes it. A platform sheet comes first, then the must-update state,
 * then an open message box, then the windows, and last the stage or the lobby. Main::Update calls
 * AnswerBackKey when the key was pressed, and TakeBackKeyToWindows reports whether the windows
 * used the press up. Where two windows are visible together, their places in the lists decide
 * which one closes.
 */
#include "core/Main.h"

#include "battle/hud/StageWindow.h"
#include "battle/results/GameOverWindow.h"
#include "battle/results/NormalStageClearWindow.h"
#include "battle/results/SpecialBossGameOverWindow.h"
#include "core/Game.h"
#include "core/flow/IntroWindow.h"
#include "core/options/CreateNickNameWindow.h"
#include "core/options/LanguageSelectWindow.h"
#include "core/options/OptionWindow.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestInfoWindow.h"
#include "core/progress/QuestListWindow.h"
#include "growth/gear/ChangeWeaponWindow.h"
#include "growth/gear/DestoryResultWindow.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/InfoWindow.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/SettingInvenWindow.h"
#include "growth/gear/SettingWindow.h"
#include "growth/gear/UpgradeResultWindow.h"
#include "growth/gear/UpgradeWindow.h"
#include "growth/items/ItemInfoWindow.h"
#include "growth/items/ItemInvenWindow.h"
#include "growth/party/MyCharInfoWindow.h"
#include "growth/party/SelectSkinWindow.h"
#include "growth/pets/ChangeCardWindow.h"
#include "growth/pets/PetInfoWindow.h"
#include "growth/pets/PetListWindow.h"
#include "growth/pets/PetPassiveFirstShowWindow.h"
#include "lobby/azit/AzitInfoWindow.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/hub/LobbyCharListWindow.h"
#include "lobby/hub/LobbyWindow.h"
#include "lobby/mail/FriendCodeWindow.h"
#include "lobby/mail/MailBoxWindow.h"
#include "lobby/mail/SendMessageWindow.h"
#include "modes/events/EventWindow.h"
#include "modes/events/FaceBookEventWindow.h"
#include "modes/events/RewardPointWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/StageRankingWindow.h"
#include "modes/shop/EventShopResultWindow.h"
#include "modes/shop/GotchaResultWindow.h"
#include "modes/shop/GotchaWindow.h"
#include "modes/stages/BossStageListWindow.h"
#include "modes/stages/BossStageRewardWindow.h"
#include "modes/stages/NormalStageListWindow.h"
#include "modes/stages/StoryListWindow.h"
#include "platform/Platform.h"
#include "platform/SheetPresenter.h"
#include "ui/LoadingWindow.h"

namespace {

// Each of these tells whether it met a visible window, which uses the key up.

bool CloseFirstVisible(auto*... windows) {
    // The fold runs from left to right and stops at the first visible window, so the order of the
    // arguments is the order of priority and one call closes at most one window. The comma makes
    // the result true whatever CloseWindow returns.
    return ((windows->m_isVisible && (windows->CloseWindow(), true)) || ...);
}

bool IsAnyVisible(const auto*... windows) {
    // Reads the flags and changes nothing, so the caller can use the key up while the window stays
    // open.
    return (windows->m_isVisible || ...);
}

// The windows that the key cannot close shield those further down the list.
bool TakeBackKeyToWindows() {
    // These stand before the first barrier, so they close even while a loading or game-over window
    // is visible.
    if (CloseFirstVisible(Main::m_EventWindow, Main::m_NormalStageListWindow, Main::m_QuestInfoWindow,
                          Main::m_QuestListWindow, Main::m_BossStageListWindow, Main::m_RewardPointWindow,
                          Main::m_InfinityDungeonRankingWindow, Main::m_InfinityDungeon2RankingWindow,
                          Main::m_ChangeCardWindow, Main::m_ChangeWeaponWindow, Main::m_MailBoxWindow,
                          Main::m_ACVWindow, Main::m_StoryListWindow)) {
        return true;
    }
    // Returning true without closing anything also keeps AnswerBackKey from reaching the lobby
    // button or the quit question.
    if (IsAnyVisible(Main::m_BossStageRewardWindow, Main::m_NormalStageClearWindow, Main::m_GameOverWindow,
                     Main::m_LoadingWindow, Main::m_SpecialBossGameOverWindow)) {
        return true;
    }
    // A window opened from another has to stand before it. With m_ItemInfoWindow and
    // m_ItemInvenWindow both visible, this press closes the info and leaves the inventory for the
    // next one.
    if (CloseFirstVisible(Main::m_LanguageSelectWindow, Main::m_CreateNickNameWindow, Main::m_SendMessageWindow,
                          Main::m_FriendCodeWindow, Main::m_FaceBookEventWindow, Main::m_GotchaResultWindow,
                          Main::m_GotchaWindow, Main::m_EventShopResultWindow, Main::m_StageRankingWindow,
                          Main::m_ItemInfoWindow, Main::m_ItemInvenWindow, Main::m_WeaponUpgradeResultWindow,
                          Main::m_WeaponEnchantWindow, Main::m_WeaponUpgradeWindow, Main::m_WeaponSettingWindow,
                          Main::m_WeaponInvenWindow, Main::m_SelectSkinWindow, Main::m_MyCharInfoWindow)) {
        return true;
    }
    // This barrier shields just the list below it; the windows tested earlier still close while it
    // is visible.
    if (IsAnyVisible(Main::m_PetPassiveFirstShowWindow)) return true;
    // False here means that no listed window was visible, which lets the key go on to the stage or
    // the lobby.
    return CloseFirstVisible(Main::m_PetInfoWindow, Main::m_IntroWindow, Main::m_OptionWindow,
                             Main::m_DestoryWeaponResultWindow, Main::m_LobbyCharListWindow, Main::m_PetListWindow,
                             Main::m_DestoryEquipResultWindow, Main::m_EquipInfoWindow, Main::m_EquipUpgradeWindow,
                             Main::m_EquipInvenWindow, Main::m_EquipSettingInvenWindow, Main::m_EquipSettingWindow,
                             Main::m_AzitInfoWindow, Main::m_AzitMapWindow, Main::m_PrivateAzitInfoWindow,
                             Main::m_PrivateAzitMapWindow);
}

}  // namespace

void Main::AnswerBackKey() {
    // On a phone, a sheet over the game would take the key before the game saw it.
    if (m_Platform->presenter && m_Platform->presenter->Dismiss()) return;
    // The press is dropped here, so neither a message box nor a window reacts to it while the flag
    // is set.
    if (m_MustUpdate) return;
    if (m_MessageBoxManager->isShow) return m_MessageBoxManager->ClickBack();
    if (TakeBackKeyToWindows()) return;

    if (m_StageWindow->m_isVisible) {
        m_StageWindow->ClickLobbyBtn();
    } else if (m_LobbyWindow->m_isVisible) {
        // The press raises a question and does not quit by itself. With neither the stage nor the
        // lobby visible, it has no effect.
        Ask(GameMessageType::ExitGame, Text::AskQuit);
    }
}
