#include "battle/MyStat.h"
#include "growth/items/ItemInvenWindow.h"
#include "growth/items/RefineWindow.h"
#include "growth/party/SkinItemWindow.h"
#include "growth/pets/ChangeCardWindow.h"
#include "growth/pets/PetInfoWindow.h"
#include "tours/Tour.h"

TOUR(Bag) {
    constexpr int StatusBarItems = 5;
    for (ItemTable& item : Tables().m_ITM) item.m_CurCnt = 0;
    Tap("MainMenuWindow.ClickInventoryBtn");
    Look("bag-empty");
    for (ItemTable& item : Tables().m_ITM) item.m_CurCnt = 1 + item.index * 37;
    Main::m_ItemInvenWindow->UpdateWindow();
    Look("bag");
    Tap("ItemListSlot.ClickBtn", StatusBarItems + Item::WeaponStone);
    Look("item");
    Tap("ItemInfoWindow.CloseWindow");

    User().SetJewel(5000);
    Tap("ItemListSlot.ClickBtn", StatusBarItems + Item::TownBox);
    Look("box");
    Tap("RefineWindow.ClickPreviewBtn");
    Look("box-contents");
    Do("tap RefinePreviewWindow.CloseWindow\nstep 0.5\ntap RefineWindow.ClickRefineBtn");
    Look("prizes-coming");
    Look("prizes", 1);
    Do("tap RefineResultWindow.CloseWindow\nstep 0.5\ntap RefineWindow.CloseWindow");

    Tables().Find_ITM_Table(Item::AngelBox)->m_CurCnt = 1;
    Main::m_RefineWindow->OpenWindow(Tables().Find_ITM_Table(Item::AngelBox));
    Tap("RefineWindow.ClickRefineBtn");
    Look("sole-prize", 1.5);
    Tap("RefineResultWindow.CloseWindow");
    Look("box-none-left");
}

TOUR(Pets) {
    Main::m_ChangeCardWindow->OpenWindow();
    Look("card-exchange-empty");
    Do("key back\nstep 0.5");
    for (PetTable& pet : Tables().m_PET) {
        pet.m_CurRank = pet.m_Index * 5 % 7;
        pet.m_HaveCardCnt = 1 + pet.m_Index * 13 % 120;
    }
    User().m_SelectedPetIndex[ElementType::Fire] = 1;
    Tap("MainMenuWindow.ClickPetBtn");
    Look("pets");
    Tap("PetListSlot.ClickBtn");
    Look("pet-not-summoned");
    Tap("PetInfoWindow.ClickSummon");
    Look("pet-summoning", 0.25);
    Look("pet-new", 3);
    Do("tap PetPassiveFirstShowWindow.CloseWindow\nstep 0.5\nkey back\nstep 0.5\ntap PetListSlot.ClickBtn 3");
    Look("pet");
    Tap("PetInfoWindow.ClickUpgrade");
    Look("pet-new-passive", 3);
    Do("tap PetPassiveFirstShowWindow.CloseWindow\nstep 0.5\ntap PetInfoWindow.ClickUse");

    Main::m_ChangeCardWindow->OpenWindow();
    Look("card-exchange");
    Main::m_PetInfo2Window->OpenWindow(Tables().Find_PET_Table(42));
    Look("pet-prize");
}

TOUR(Heroes) {
    User().m_CurExp = {Tables().Find_LVT_Table(20)->m_iMinExp, Tables().Find_LVT_Table(118)->m_iMinExp + 900'000, 50,
                       0};
    User().SetPoint(30'000);
    User().SetJewel(1500);
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
    Tap("MainMenuWindow.ClickMyCharBtn");
    Do("step 0.5\nhold MyCharInfoSlot.OnPressEnchant 0.5");
    Look("heroes", 0.1);
    Do("tap MyCharInfoSlot.ClickSkinBtn 1\nstep 0.5\ntap SkinSlot.ClickBuyBtn 1");
    TakeNotice();
    Tap("SkinSlot.ClickUseBtn");
    TakeNotice();
    Look("skins");
    Do("key back\nstep 0.5\ntap MyCharInfoWindow.ClickStatUpBtn");
    Look("hero-stats");
    Do("tap MyCharStatUpWindow.ClickSkillBtn\nstep 0.5\ntap RuneSlot.ClickBtn 5");
    Look("runes");
    Do("key back");

    Main::m_SkinItemWindow->OpenWindow(
        Tables().m_SHT.FindIf([](const ShopTable& offer) { return offer.Category == ShopCategory::Costume; }));
    Look("skin-offer");
}
