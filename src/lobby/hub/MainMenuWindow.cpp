/*
 * Drives the menu bar: its buttons open and close the game's large windows, and three marks light
 * up when something can be improved. Apart from the chat button, a press goes through
 * ToggleWindow, which calls for an advertisement, may refuse by area, and then either closes the
 * window or clears the others away and opens it. The target window's own m_isVisible decides which
 * way a press goes, so the bar keeps no record of what is open. Update refreshes the marks at
 * intervals while the bar itself is visible.
 */
#include "lobby/hub/MainMenuWindow.h"

#include "battle/results/SpecialBossGameOverWindow.h"
#include "core/AdmobRewardAds.h"
#include "core/Game.h"
#include "core/options/CreateNickNameWindow.h"
#include "core/options/LanguageSelectWindow.h"
#include "core/options/OptionWindow.h"
#include "core/progress/QuestListWindow.h"
#include "engine/base/Countdown.h"
#include "growth/gear/ChangeWeaponWindow.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearKinds.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/SettingWindow.h"
#include "growth/gear/UpgradeResultWindow.h"
#include "growth/gear/UpgradeWindow.h"
#include "growth/items/ItemInfoWindow.h"
#include "growth/items/ItemInvenWindow.h"
#include "growth/items/RefinePreviewWindow.h"
#include "growth/items/RefineResultWindow.h"
#include "growth/items/RefineWindow.h"
#include "growth/party/CharacterLevel.h"
#include "growth/party/MyCharInfoWindow.h"
#include "growth/party/SelectSkinWindow.h"
#include "growth/party/SkinItemWindow.h"
#include "growth/pets/ChangeCardWindow.h"
#include "growth/pets/PetInfoWindow.h"
#include "growth/pets/PetListSlot.h"
#include "growth/pets/PetListWindow.h"
#include "growth/pets/PetPassiveFirstShowWindow.h"
#include "lobby/azit/AzitInfoWindow.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/chat/ChatWindow.h"
#include "lobby/clan/ChangeClanNoticeWindow.h"
#include "lobby/clan/ClanWindow.h"
#include "lobby/clan/Clan_ClanList_Window.h"
#include "lobby/clan/Clan_ClanMaster_Window.h"
#include "lobby/clan/Clan_CreateClan_Window.h"
#include "lobby/clan/Clan_Member_Window.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/mail/MailBoxWindow.h"
#include "lobby/mail/SendMessageWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/shop/EventShopResultWindow.h"
#include "modes/shop/GotchaWindow.h"
#include "modes/shop/ShopWindow.h"

namespace {

// Spaces out the three scans in Update, which would otherwise run on every call.
constexpr float MarkPeriod = 5;

// The test for InTown works by exclusion: an area that is neither a raid nor a hideout counts as
// town.
enum class Allowed { Anywhere, InTown };

void ToggleWindow(auto* window, Allowed allowed = Allowed::Anywhere) {
    Main::m_AdmobRewardAds->ShowInterstitialAd();
    const int area = Main::m_LobbyCharManager->m_LobbyStageType;
    // The area is tested before the visibility, so in a raid or hideout a restricted button
    // neither opens its window nor closes one that is already open.
    if (allowed == Allowed::InTown && (LobbyArea::IsRaid(area) || LobbyArea::IsHideout(area))) {
        ShowNotice(Text::OnlyInTown);
    } else if (window->m_isVisible) {
        window->CloseWindow();
    } else {
        // Hiding has to come before opening. The window to be opened is usually in that list
        // itself, and the other order would close it again at once.
        Main::m_MainMenuWindow->HideAllWindow();
        window->OpenWindow();
    }
}

// The fold over the comma operator closes the windows from left to right. They need no common base
// class, only a CloseWindow that can be called without arguments.
void CloseEach(auto*... windows) {
    (windows->CloseWindow(), ...);
}

}  // namespace

void MainMenuWindow::Describe(Schema<MainMenuWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_CharNewMark).FIELD(m_PetNewMark).FIELD(m_WeaponNewMark);
    schema.HANDLER(ClickMyCharBtn).HANDLER(ClickAngelBtn).HANDLER(ClickGuildBtn).HANDLER(ClickWeaponBtn);
    schema.HANDLER(ClickEquipBtn).HANDLER(ClickPetBtn).HANDLER(ClickQuestBtn).HANDLER(ClickInventoryBtn);
    schema.HANDLER(ClickShopBtn).HANDLER(ClickMenuBtn).HANDLER(ClickChatBtn);
}

void MainMenuWindow::OpenWindow() {
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void MainMenuWindow::CloseWindow() {
    m_MainPanel->SetActive(false);
    m_isVisible = false;
}

void MainMenuWindow::HideAllWindow() {
    // Each window gets the call whether it is open or not, so its CloseWindow must cope with being
    // called while hidden. A new large window belongs in this list, or it stays open when a button
    // opens another one.
    CloseEach(Main::m_MyCharInfoWindow, Main::m_SelectSkinWindow, Main::m_PetListWindow, Main::m_PetInfoWindow,
              Main::m_PetPassiveFirstShowWindow, Main::m_WeaponSettingWindow, Main::m_WeaponEnchantWindow,
              Main::m_WeaponUpgradeWindow, Main::m_WeaponUpgradeResultWindow, Main::m_ItemInvenWindow,
              Main::m_WeaponInvenWindow, Main::m_EquipInvenWindow, Main::m_ItemInfoWindow, Main::m_AngelInvenWindow,
              Main::m_ShopWindow, Main::m_GotchaWindow, Main::m_SkinItemWindow, Main::m_OptionWindow,
              Main::m_EventShopResultWindow, Main::m_InfinityDungeonRankingWindow,
              Main::m_InfinityDungeon2RankingWindow, Main::m_ChangeCardWindow, Main::m_ChangeWeaponWindow,
              Main::m_SpecialBossGameOverWindow, Main::m_LanguageSelectWindow, Main::m_SendMessageWindow,
              Main::m_CreateNickNameWindow, Main::m_MailBoxWindow, Main::m_EquipSettingWindow,
              Main::m_EquipEnchantWindow, Main::m_EquipUpgradeWindow, Main::m_EquipUpgradeResultWindow,
              Main::m_RefineWindow, Main::m_RefinePreviewWindow, Main::m_RefineResultWindow, Main::m_ClanWindow,
              Main::m_Clan_ClanList_Window, Main::m_Clan_ClanMaster_Window, Main::m_Clan_Member_Window,
              Main::m_Clan_MyClanInfo_Window, Main::m_Clan_CreateClan_Window, Main::m_ChangeClanNoticeWindow,
              Main::m_AzitMapWindow, Main::m_AzitInfoWindow, Main::m_AngelEnchantWindow, Main::m_AngelUpgradeWindow,
              Main::m_AngelUpgradeResultWindow);
}

void MainMenuWindow::Update() {
    // While the bar is hidden the first test ends the condition, so Elapses is not called and
    // m_fUpdateTime stands still. Opening the bar does not refresh the marks by itself; they keep
    // their last state until the next period ends.
    if (!m_isVisible || !Elapses(m_fUpdateTime, MarkPeriod)) return;
    UpdateCharMark();
    UpdatePetMark();
    UpdateWeaponMark();
}

// A character at its level cap buys no level, however much gold there is.
void MainMenuWindow::UpdateCharMark() {
    const GameTableManager& tables = *Main::m_GameTableManager;
    // The mark lights if at least one slot could reach its next level with the gold at hand. With
    // 300 points in the level and 1000 needed, 700 gold is enough. Each slot is tested against the
    // whole sum of gold, not a share of it. The saturating sum keeps a huge amount of gold from
    // overflowing and failing the comparison.
    m_CharNewMark->SetActive(std::ranges::any_of(std::views::iota(0, PartySize), [&](int slot) {
        const int64_t exp = Main::m_UserData->m_CurExp[slot];
        return !IsAtMaxLevel(slot) && SaturatingAdd(Main::m_UserData->m_Point, tables.GetCurLevelExpValue(exp)) >=
                                          tables.GetCurLevelMaxExpValue(exp);
    }));
}

void MainMenuWindow::UpdatePetMark() {
    m_PetNewMark->SetActive(std::ranges::any_of(Main::m_GameTableManager->m_PET, HasCardsForNextRank));
}

void MainMenuWindow::UpdateWeaponMark() {
    m_WeaponNewMark->SetActive(WeaponKind::HasUpgradable());
}

void MainMenuWindow::ClickMyCharBtn() {
    ToggleWindow(Main::m_MyCharInfoWindow, Allowed::InTown);
}

void MainMenuWindow::ClickAngelBtn() {
    ToggleWindow(Main::m_AngelInvenWindow, Allowed::InTown);
}

void MainMenuWindow::ClickGuildBtn() {
    ToggleWindow(Main::m_ClanWindow, Allowed::InTown);
}

void MainMenuWindow::ClickWeaponBtn() {
    // Only the setting window decides the direction. If it is hidden while the enchant or upgrade
    // window is open, a press closes those through HideAllWindow and opens the setting window.
    ToggleWindow(Main::m_WeaponSettingWindow, Allowed::InTown);
}

void MainMenuWindow::ClickEquipBtn() {
    ToggleWindow(Main::m_EquipSettingWindow, Allowed::InTown);
}

void MainMenuWindow::ClickPetBtn() {
    ToggleWindow(Main::m_PetListWindow);
}

void MainMenuWindow::ClickQuestBtn() {
    // Opening the quest list closes the other large windows, but opening one of those leaves the
    // list open, since HideAllWindow does not name it.
    ToggleWindow(Main::m_QuestListWindow);
}

void MainMenuWindow::ClickInventoryBtn() {
    ToggleWindow(Main::m_ItemInvenWindow);
}

void MainMenuWindow::ClickShopBtn() {
    ToggleWindow(Main::m_ShopWindow);
}

void MainMenuWindow::ClickMenuBtn() {
    ToggleWindow(Main::m_OptionWindow);
}

void MainMenuWindow::ClickChatBtn() {
    // The chat bypasses ToggleWindow: it opens beside whatever is open, in every area, and a
    // second press does not close it. The advertisement call is therefore repeated here.
    Main::m_AdmobRewardAds->ShowInterstitialAd();
    Main::m_ChatWindow->OpenWindow();
}
