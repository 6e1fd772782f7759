// The reply to "login": the server's copy of the record, and all that follows from having it.

#include "core/CommonFuctions.h"
#include "core/Item.h"
#include "core/Main.h"
#include "core/NumberList.h"
#include "core/flow/LobbyManager.h"
#include "core/net/PHPServerLayer.h"
#include "core/net/Reply.h"
#include "core/record/StateText.h"
#include "core/record/UserData.h"
#include "core/tables/ErrorList.h"
#include "growth/party/CharacterLevel.h"
#include "lobby/azit/AzitKind.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"
#include "lobby/field/RaidBossManager.h"
#include "lobby/hub/GiftBoxManager.h"
#include "platform/Platform.h"
#include "ui/MessageBoxManager.h"

namespace {

// What the login brings that is not stored as it comes.
struct LoginValues {
    // RES_Login applies these values only once the whole record has been read. The fields of
    // UserData, by contrast, are written while the reading goes on.
    double serverTime = 0;
    float minimumVersion = 0;
    std::vector<int64_t> raidAttacks;
    std::vector<int64_t> raidMaxHPs;
    int azitEnterTime = 0;
    int azitEndTime = 0;
    int privateAzitEnterTime = 0;
    int privateAzitEndTime = 0;
};

// Turns a loader of UserData into a reader for one field, and passes on its verdict on whether the
// text could be read.
auto State(bool (UserData::*load)(std::string_view)) {
    return [load](std::string_view text) { return (Main::m_UserData->*load)(text); };
}

// A list shorter than RaidBossCount counts as unreadable, because SetUpWorld indexes it for every
// boss; longer lists pass and their extra entries are ignored. The lambda holds a reference, so
// the vector must outlive the reading.
auto RaidList(std::vector<int64_t>& values) {
    return [&values](std::string_view text) { return DotSplit_Long(values, text) && values.size() >= RaidBossCount; };
}

// A text that is no time leaves 0 in the target and makes the field unreadable.
auto Date(int& seconds) {
    return [&seconds](std::string_view text) {
        const std::optional<int> time = CommonFuctions::strToTime(text);
        seconds = time.value_or(0);
        return time.has_value();
    };
}

// The 45 fields, in their order.
void ReadFields(StateReader& fields, UserData& user, LoginValues& values) {
    // One field with two uses: the user keeps the text as it came, and RequireVersion gets the
    // number.
    const auto version = [&](std::string_view text) {
        user.LimitEnterBundleVersion = text;
        const std::optional<float> number = Parse<float>(text);
        values.minimumVersion = number.value_or(0);
        return number.has_value();
    };
    const auto azitOpenStates = [&](std::string_view text) { return DotSplit(user.m_AzitOpenState, text); };

    // Fields are told apart by position alone, so adding, dropping or moving one shifts the
    // meaning of those after it. The id and login key read here are the ones that GetEncryptString
    // puts into later requests.
    fields.Values(user.m_NickName, user.m_ID, user.m_SecurityCode, user.iLoginKey);
    fields.Values(State(&UserData::LoadMyCharInfoState), State(&UserData::LoadPetCurRankState),
                  State(&UserData::LoadPetCurPetCardCntState), State(&UserData::LoadInvenItemCntState),
                  State(&UserData::LoadShopItemBuyState), State(&UserData::LoadWeaponDeckState),
                  State(&UserData::LoadWeaponInvenState), State(&UserData::LoadEquipDeckState),
                  State(&UserData::LoadEquipInvenState), State(&UserData::LoadAngelInvenState));
    fields.Values(values.serverTime, user.m_iWeek, user.m_iWeekEndTime);
    fields.Values(State(&UserData::LoadACVValueState), State(&UserData::LoadACVGetValueState),
                  State(&UserData::LoadQuestState), State(&UserData::LoadQuestValue));
    fields.Values(user.m_RecomCode, version, user.ServerDay);
    fields.Values(user.MaxDamage, user.MinDamage, user.MinAttackTime, user.MinMaxMonsterHP);
    fields.Values(State(&UserData::LoadSkinBuyState), State(&UserData::LoadInvenItemGetCntState),
                  State(&UserData::LoadInvenItemUseCntState), State(&UserData::LoadAutoSkillState));
    fields.Values(RaidList(values.raidAttacks), RaidList(values.raidMaxHPs), azitOpenStates);
    fields.Values(user.m_MyClanIndex, user.m_MyClanName, user.m_ClanJoinDay, user.m_AzitBattlePoint,
                  user.m_LastEnterAzitBattleUniqueIndex, user.m_AzitBattleEnterCnt);
    fields.Values(Date(values.azitEnterTime), Date(values.azitEndTime), Date(values.privateAzitEnterTime),
                  Date(values.privateAzitEndTime));
}

void SetUpWorld(const LoginValues& values) {
    Main::m_ServerTime = values.serverTime;
    // The local clock is noted together with the server's time, so that both stand for the same
    // moment.
    Main::m_LastCheckTime = Time::Now();

    for (int boss = 0; boss < RaidBossCount; ++boss) {
        Main::m_RaidBossManager[boss]->SetHPAndATK(ToInt(values.raidAttacks[boss]), values.raidMaxHPs[boss]);
    }

    ClanAzit::Schedule().SetTimes(values.azitEnterTime, values.azitEndTime);
    PrivateAzit::Schedule().SetTimes(values.privateAzitEnterTime, values.privateAzitEndTime);
}

void BeginNewDay(UserData& user) {
    user.GiftBoxResetDay = user.ServerDay;
    // Both counts are set, not added to, so boxes left over from an earlier day do not carry over.
    // The gift items below are added to what the player has.
    user.m_LeftBoxCnt = user.m_LeftRaidBoxCnt = user.DailyBoxAllowance();
    for (const auto& [item, count] : Item::DailyGift) user.AddItem(item, count);
    user.m_OpenGiftBoxWindow = true;
}

// Versions compare as decimal numbers, and an equal one passes: with a minimum of 1.2, "1.25"
// passes and "1.1" does not. An own version that is no number counts as 0.
void RequireVersion(float minimum) {
    if (minimum <= Parse<float>(Main::m_Platform->version).value_or(0)) return;
    Main::m_MessageBoxManager->Add_Message(GameMessageType::UpdateApp, ErrorList::GetErrorText(Text::UpdateRequired));
    Main::m_MustUpdate = true;
}

}  // namespace

void PHPServerLayer::RES_Login(std::string_view result, std::string_view payload) {
    // The record ends at the first '&'. Without that mark, or with nothing before it, the login
    // has no effect at all.
    const size_t recordEnd = payload.find('&');
    if (result != Result::Success || recordEnd == 0 || recordEnd == std::string_view::npos) return;

    UserData& user = *Main::m_UserData;
    LoginValues values;
    StateReader fields(payload.substr(0, recordEnd), '`');
    ReadFields(fields, user, values);
    // The login stays incomplete, so that a half-read record is never saved over the server's copy.
    if (!fields.IsGood()) return Log::Error("The login record cannot be read at field {0}", fields.Position());

    // ReadFields wrote the name straight into its field; this passes it through the setter that a
    // rename uses as well.
    user.SetNickName(user.m_NickName);
    for (int slot = 0; slot < PartySize; ++slot) RaiseAccountExp(slot);
    SetUpWorld(values);
    // The days are compared as texts for equality, not for order. The test for an empty reset day
    // makes it a new day even if the server's day is empty too.
    const bool isNewDay = user.GiftBoxResetDay.empty() || user.GiftBoxResetDay != user.ServerDay;
    if (isNewDay) BeginNewDay(user);
    Main::m_GiftBoxManager->Init();

    // Loaded before RequireVersion, which takes its message from this list.
    ErrorList::Load_ErrorListFile(ErrorList::FileName);
    ErrorList::InitVoidDefaultText();
    Main::m_LobbyManager->SetState(GAMEROOMSTATE::TITLE);
    RequireVersion(values.minimumVersion);
    if (user.m_MyClanIndex != NoClan) StartRoutine(Main::m_Clan_MyClanInfo_Window->REQ_myclaninfo());

    // Reached only when the record was read in full; the early returns above leave the flag as it
    // was. It is raised before the new day's grant is saved.
    user.m_isLoginEnd = true;
    if (isNewDay) user.SaveData();
}
