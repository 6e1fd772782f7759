/*
 * Changes the player's record and keeps the windows and labels that show it in step. A wallet
 * adder works out the new balance and hands it to the matching setter, which stores it and
 * refreshes the counter; the adder then decides whether the counter pops. The box, nickname and
 * clan operations also change their fields before they tell the interface, while battle points and
 * quests are only stored. Nothing here uploads the record: that takes a call of SaveData.
 */
#include "core/record/UserData.h"

#include <algorithm>

#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "growth/CurrencyCounter.h"
#include "lobby/chat/ChatTab.h"
#include "lobby/chat/ChatWindow.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/hub/GiftBoxManager.h"

namespace {

constexpr int BoxesPerCostume = 50;

}  // namespace

void UserData::Awake() {
    m_SelectedLanguageIndex = Main::m_Language;
}

void UserData::Update() {
    // This runs on below 0 once the boost is over, so test the sign and not for exactly 0.
    m_fSppedAdsTime -= Time::Delta();
}

void UserData::SetPoint(int64_t point) {
    m_Point = point;
    Main::m_PointWindow->UpdateText();
}

void UserData::AddPoint(int64_t amount) {
    SetPoint(SaturatingAdd(m_Point, amount));
    // Only a gain pops: an amount of -50 refreshes the text and no more.
    if (amount > 0) Main::m_PointWindow->Pop();
}

void UserData::SetJewel(int64_t jewel) {
    m_HaveJewel = jewel;
    Main::m_JewelWindow->UpdateText();
}

void UserData::AddJewel(int64_t amount) {
    SetJewel(SaturatingAdd(m_HaveJewel, amount));
    if (amount > 0) Main::m_JewelWindow->Pop();
}

void UserData::SetRunePoint(int64_t point) {
    m_RunePoint = point;
    Main::m_RunePointWindow->UpdateText();
}

// The three enchanting currencies pop on spending too, as long as something is left.
void UserData::AddRunePoint(int64_t amount) {
    SetRunePoint(SaturatingAdd(m_RunePoint, amount));
    if (m_RunePoint > 0) Main::m_RunePointWindow->Pop();
}

void UserData::SetWeaponPoint(int64_t point) {
    m_WeaponPoint = point;
    Main::m_WeaponPointWindow->UpdateText();
}

void UserData::AddWeaponPoint(int64_t amount) {
    SetWeaponPoint(SaturatingAdd(m_WeaponPoint, amount));
    if (m_WeaponPoint > 0) Main::m_WeaponPointWindow->Pop();
}

void UserData::SetAngelPoint(int64_t point) {
    m_AngelPoint = point;
    Main::m_AngelPointWindow->UpdateText();
}

void UserData::AddAngelPoint(int64_t amount) {
    SetAngelPoint(SaturatingAdd(m_AngelPoint, amount));
    if (m_AngelPoint > 0) Main::m_AngelPointWindow->Pop();
}

void UserData::SetBP(int battlePoints) {
    m_CurBP = battlePoints;
}

void UserData::AddBattlePoint(int amount) {
    // The cap is applied to the sum, and only here: 24 and 3 give 25, while SetBP stores what it
    // is given. There is no lower bound, so test the balance before spending.
    m_CurBP = std::min(SaturatingAdd(m_CurBP, amount), MaxBattlePoints);
}

void UserData::UseGiftBoxValue() {
    m_LeftBoxCnt = SaturatingAdd(m_LeftBoxCnt, -1);
    Main::m_GiftBoxManager->UpdateGauge();
}

void UserData::UseRaidGiftBoxValue(int count) {
    m_LeftRaidBoxCnt = SaturatingAdd(m_LeftRaidBoxCnt, -count);
    Main::m_GiftBoxManager->UpdateGauge();
}

int UserData::GetAddGiftBoxValue() const {
    int boxes = 0;
    for (const ShopTable& offer : Main::m_GameTableManager->m_SHT) {
        // An offer counts once, however high its m_BuyCnt is: two bought costumes give 100, and
        // DailyBoxAllowance then gives 600.
        if (offer.Category == ShopCategory::Costume && offer.m_BuyCnt > 0) boxes += BoxesPerCostume;
    }
    return boxes;
}

void UserData::SetNickName(std::string nickName) {
    m_NickName = std::move(nickName);
    m_NickNameLabel->SetText(m_NickName);
}

void UserData::ResetQuest() {
    for (QuestTable& quest : Main::m_GameTableManager->m_QST) {
        quest.m_QuestState = QuestState::NotTaken;
        quest.m_CurQuestValue = 0;
    }
}

void UserData::ResetClanInfo() {
    // These must be cleared before the lobby character is rebuilt below, or it would take over the
    // old clan.
    m_MyClanIndex = NoClan;
    m_IamClanMaster = 0;
    m_MyClanName.clear();
    m_ClanJoinDay.clear();
    m_AzitBattlePoint = 0;
    m_LastEnterAzitBattleUniqueIndex = 0;
    m_AzitBattleEnterCnt = 0;
    // This rebuilds the lobby character from the record, its clan included.
    Main::m_LobbyCharManager->InitMyCharData();
    m_MyClanData.ResetClanInfo();
    // The chat of the clan left behind is no longer the player's, and that of a next clan starts afresh.
    if (Main::m_ClanChatting_Window->m_isVisible) Main::m_ChatWindow->ClickNormalChat();
    Main::m_ClanChatting_Window->ClearList();
}
