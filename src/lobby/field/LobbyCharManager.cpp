/*
 * Moves the player's own character, reports its state on several countdowns, and turns the replies
 * into the other characters on show. While the lobby window is visible, a frame applies the
 * joystick to the character and then shifts the world the opposite way. A reply becomes a list of
 * records, matched by friend code with the slots in use: a match is merged, a slot without a
 * record is freed, and a record left over takes a slot from the pool. A change of area places the
 * character, renews its record and reports it before the scenery is switched.
 */
#include "lobby/field/LobbyCharManager.h"

#include "battle/MyStat.h"
#include "core/Game.h"
#include "engine/base/Countdown.h"
#include "lobby/azit/AzitInfoWindow.h"
#include "lobby/chat/ChatTab.h"
#include "lobby/field/LobbyPetManager.h"
#include "lobby/field/UIJoystick.h"
#include "lobby/hub/LobbyWindow.h"
#include "lobby/hub/MainMenuWindow.h"

namespace {

constexpr float Stride = 14;  // In one frame, at full tilt.
constexpr Rect OpenWalkway{.left = -9365, .bottom = -163, .right = 9525, .top = 56};
constexpr Rect HideoutWalkway{.left = -4365, .bottom = -163, .right = 4525, .top = 56};

constexpr float TownReportPeriod = 5;
constexpr float RaidReportPeriod = 2;
constexpr float HideoutReportPeriod = 0.5f;
constexpr float StandingReportPeriod = 300;

const Rect& WalkwayOf(int area) {
    return LobbyArea::IsHideout(area) ? HideoutWalkway : OpenWalkway;
}

float ReportPeriodIn(int area) {
    if (LobbyArea::IsHideout(area)) return HideoutReportPeriod;
    return LobbyArea::IsRaid(area) ? RaidReportPeriod : TownReportPeriod;
}

// The selected index finds the angel among the player's own; the result is its row in the angel
// table, or NoAngel if the player has no such angel.
int ChosenAngelRow() {
    const std::shared_ptr<AngelData> angel = Main::m_UserData->FindAngel(Main::m_UserData->m_CurSelectedAngelIndex);
    return angel ? angel->m_ANGIndex : LobbyCharData::NoAngel;
}

// The stats of the party character whose skin the player wears.
LobbyStatData OwnStats() {
    const SkinTable* skin = Main::m_GameTableManager->Find_SKN_Table(Main::m_UserData->m_CurSelectedSkinIndex);
    // CharType serves as an index here, so it is clamped to the party; without a skin row the
    // first entry is used.
    const MyStat& stat = *Main::m_MyStat[skin ? std::clamp(skin->CharType, 0, PartySize - 1) : 0];
    return {.m_PvPATK = stat.m_CurAttackStr,
            .m_PvPHP = stat.m_MaxHP,
            .m_PvPAS = stat.m_AttackSpeed,
            .m_PvPMaxMP = stat.m_MaxMP,
            .m_PvPCool = stat.m_SkillCool,
            .m_PvPCri = stat.m_CurCriPer,
            .m_PvPDamgam = stat.m_Damgam,
            .m_iLevel = stat.m_iLevel};
}

}  // namespace

void LobbyCharManager::Describe(Schema<LobbyCharManager>& schema) {
    schema.FIELD(m_LobbyWorldRoot)
        .FIELD(m_OtherCharObjRoot)
        .FIELD(m_CharTemplate)
        .FIELD(m_MyLobbyChar)
        .FIELD(m_Joystick);
    schema.FIELD(m_LobbyBuildRoot).FIELD(m_RaidBuildRoot).FIELD(m_AzitBuildRoot).FIELD(m_PrivateAzitBuildRoot);
}

void LobbyCharManager::Update() {
    // These go on through the fights, too.
    if (m_fFirstOpen) {
        ReportMyPosAlways();
        ReportAzitInfo();
        ReportPrivateAzitInfo();
    }
    m_LobbyWorldRoot->SetActive(Main::m_LobbyWindow->m_isVisible);
    if (!Main::m_LobbyWindow->m_isVisible) return;
    // This is never cleared here, so the reports above start on the frame after the lobby was
    // first visible and go on while it is hidden.
    m_fFirstOpen = true;
    ReportMyPos();
    MoveMyChar();
    MoveWorld();
}

// Each axis is refused by itself, so the character slides along an edge.
void LobbyCharManager::MoveMyChar() {
    Node& character = m_MyLobbyChar->GetNode();
    const Rect& walkway = WalkwayOf(m_LobbyStageType);
    // The stride counts per frame, not per second. A step over the edge is dropped, not shortened:
    // at x 9520 in the open walkway, full tilt to the right gives 9534, which is beyond 9525, so x
    // stays 9520 while y may still change.
    const Vec2 next = character.Position().XY() + m_Joystick->position * Stride;
    if (next.y >= walkway.bottom && next.y <= walkway.top) character.SetY(next.y);
    if (next.x >= walkway.left && next.x <= walkway.right) character.SetX(next.x);
}

void LobbyCharManager::MoveWorld() {
    // The root takes the opposite of the character's x: with the character at 300 it stands at
    // -300. It does not follow y.
    m_LobbyWorldRoot->SetPosition({-m_MyLobbyChar->Position().x, 0, 0});
}

void LobbyCharManager::SetLobbyStage(int area) {
    // This must be set first: the labels renewed by InitMyCharData and the report sent below both
    // read the area from this member.
    m_LobbyStageType = area;
    Main::m_UserData->m_isGhostMode = 0;
    m_MyLobbyChar->ShowAsGhost(false);
    // The stats are reset before InitMyCharData copies them into the character's record.
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
    // In this order, so that the angel arrives with its master.
    PlaceOnEntering(area);
    InitMyCharData();
    SendMyPos();
    // The next report keeps the pace of the new area, not what was left of the old one's: a hideout's 0.5 s rather
    // than up to the town's 5 s, in which the others would stand still.
    m_fReportMyPosUpdateTime = ReportPeriodIn(area);
    MoveWorld();
    ShowScenery(area);
    Main::m_MainMenuWindow->HideAllWindow();
}

// Entering a raid stores where the character stood and starts it at the origin; entering the town
// puts it back on the stored spot. Any other area keeps the position but limits x: from 9000 in
// the town, the character arrives in a hideout at 4525.
void LobbyCharManager::PlaceOnEntering(int area) {
    const Vec3 position = m_MyLobbyChar->Position();
    if (area == LobbyArea::Town) {
        m_MyLobbyChar->PlaceAt(m_RaidDoorLastPos);
    } else if (LobbyArea::HasRaidBoss(area)) {
        m_RaidDoorLastPos = position;
        m_MyLobbyChar->PlaceAt({});
    } else {
        // A hideout is narrower than the town, and beyond its ends no step would be accepted.
        m_MyLobbyChar->GetNode().SetX(std::clamp(position.x, WalkwayOf(area).left, WalkwayOf(area).right));
    }
}

void LobbyCharManager::ShowScenery(int area) {
    const auto showAmong = [area](std::span<Node* const> roots, int rootArea) {
        // The counter must advance for each root, shown or not, because the roots stand for
        // consecutive areas. With the area at rootArea + 2, the third root is shown and its
        // neighbours are hidden, so moving to another area also clears away the old one.
        for (Node* root : roots) root->SetActive(area == rootArea++);
    };
    m_LobbyBuildRoot->SetActive(area == LobbyArea::Town);
    showAmong(m_RaidBuildRoot, LobbyArea::FirstRaid);
    showAmong(m_AzitBuildRoot, LobbyArea::FirstAzit);
    showAmong(m_PrivateAzitBuildRoot, LobbyArea::FirstPrivateAzit);
}

void LobbyCharManager::InitMyCharData() {
    const UserData& user = *Main::m_UserData;
    // Starting from the present record keeps the fields that are not set below, such as the
    // position.
    LobbyCharData record = m_MyLobbyChar->m_LobbyCharData;
    record.m_NickName = user.m_NickName;
    record.m_ID = user.m_RecomCode;
    record.m_ClanIndex = user.m_MyClanIndex;
    record.m_ClanName = user.m_MyClanName;
    record.m_SkinIndex = user.m_CurSelectedSkinIndex;
    record.m_AngelIndex = ChosenAngelRow();
    record.m_AngelName = user.m_CurSelectedAngelName;
    record.m_LobbyStatData = OwnStats();
    m_MyLobbyChar->SetData(record);
}

void LobbyCharManager::RenameMyAngel(std::string name) {
    // This renames only the angel on show, if there is one. The reports take the name from the
    // user data.
    if (m_MyLobbyChar->m_LobbyPetSlot) m_MyLobbyChar->m_LobbyPetSlot->SetName(std::move(name));
}

void LobbyCharManager::ReportMyPos() {
    if (Elapses(m_fReportMyPosUpdateTime, ReportPeriodIn(m_LobbyStageType))) SendMyPos();
}

void LobbyCharManager::ReportMyPosAlways() {
    // This has a countdown of its own and is called even while the lobby is hidden, when
    // ReportMyPos is not.
    if (Elapses(m_fReportMyPosUpdateTime2, StandingReportPeriod)) SendMyPos();
}

void LobbyCharManager::ReportAzitInfo() {
    // These tests come before Elapses, so outside a clan hideout or in ghost mode the countdown
    // stands still and later goes on from where it was.
    if (!LobbyArea::IsAzit(m_LobbyStageType) || Main::m_UserData->m_isGhostMode == 1) return;
    if (Elapses(m_fReportMyPosUpdateTime3, PresencePeriod)) StartRoutine(Main::m_AzitInfoWindow->REQ_reportazit());
}

void LobbyCharManager::ReportPrivateAzitInfo() {
    if (!LobbyArea::IsPrivateAzit(m_LobbyStageType) || Main::m_UserData->m_isGhostMode == 1) return;
    if (Elapses(m_fReportMyPosUpdateTime4, PresencePeriod))
        StartRoutine(Main::m_PrivateAzitInfoWindow->REQ_reportprivateazit());
}

void LobbyCharManager::SendMyPos() {
    // The countdowns are left alone, so an extra report does not put off the next regular one.
    StartRoutine(REQ_reportmypos(m_MyLobbyChar->Position().x, m_MyLobbyChar->Position().y));
}

Routine LobbyCharManager::REQ_reportmypos(float fPosX, float fPosY) {
    // The position is fixed when the report is started; the other values are read when the fields
    // are built.
    return Request("reportmypos", [this, fPosX, fPosY] {
        const UserData& user = *Main::m_UserData;
        return Fields{{"UserID", user.m_ID},
                      {"id", user.m_RecomCode},
                      {"LastChatMessage", std::exchange(Main::m_NormalChatting_Window->m_LastMyChatMessage, "")},
                      {"PosX", fPosX},
                      {"PosY", fPosY},
                      {"SkinIndex", user.m_CurSelectedSkinIndex},
                      {"StageType", m_LobbyStageType},
                      {"LobbyCharStatData", user.CreateMyLobbyCharStatDataString()},
                      {"CurHP", m_MyLobbyChar->m_fCurHP},
                      {"isGhost", user.m_isGhostMode},
                      {"ClanName", user.m_MyClanName},
                      {"ClanIndex", user.m_MyClanIndex},
                      {"AngelIndex", ChosenAngelRow()},
                      {"AngelName", user.m_CurSelectedAngelName}};
    });
}

void LobbyCharManager::RES_reportmypos(std::string_view result, std::string_view payload) {
    // A failed report leaves the other characters as they are, rather than clearing the field.
    if (!Succeeded(result)) return;
    std::vector<LobbyCharData> others;
    for (const Record& record : ReadRecords(payload)) {
        LobbyCharData data;
        std::string_view stats;
        // The arguments stand in the order of the record's fields. A record that cannot be read is
        // left out, and a character known only from it is then treated as gone.
        if (!record.Read(data.m_ID, data.m_NickName, data.m_Pos.x, data.m_Pos.y, data.m_SkinIndex,
                         data.m_LastChatMessage, stats, data.m_fCurHP, data.m_StageType, data.m_ClanIndex,
                         data.m_ClanName, data.m_AngelIndex, data.m_AngelName, Main::m_ServerTime)) {
            continue;
        }
        // The record is new, so a text that is refused leaves its stats at 0.
        data.m_LobbyStatData.LoadStatDataState(stats);
        // An angel that this client does not know would be a name floating beside its master.
        if (!Main::m_GameTableManager->Find_ANG_Table(data.m_AngelIndex)) data.m_AngelIndex = LobbyCharData::NoAngel;
        // The player's own record is dropped, because that character is moved here by the joystick
        // and must not appear a second time.
        if (data.m_ID != Main::m_UserData->m_RecomCode) others.push_back(std::move(data));
    }
    UpdateOtherChar(std::move(others));
}

// With A and B on show and records for B and C, A's slot is freed, B is merged and its record
// erased, and C is left as the newcomer.
void LobbyCharManager::UpdateOtherChar(std::vector<LobbyCharData> records) {
    for (LobbyCharSlot* slot : m_OtherCharList) {
        if (!slot->m_isUse) continue;
        const auto record = std::ranges::find(records, slot->m_LobbyCharData.m_ID, &LobbyCharData::m_ID);
        if (record == records.end()) {
            slot->Disable();
        } else {
            slot->Merge(*record);
            records.erase(record);
        }
    }
    // This waits until the loop is done, because taking a slot may append to m_OtherCharList and
    // invalidate the walk over it. Slots freed above can be used again at once.
    for (const LobbyCharData& newcomer : records) CreateOtherLobbyChar(newcomer);
}

void LobbyCharManager::CreateOtherLobbyChar(const LobbyCharData& record) {
    LobbyCharSlot& slot = GetEmptySlot();
    // Placed first, so that the angel appears beside it.
    slot.PlaceAt(record.m_Pos);
    slot.SetData(record);
    // SetData keeps the slot's old time, which may belong to an earlier player, so the first Merge
    // would otherwise measure its gap from that.
    slot.m_LobbyCharData.m_LastUpdateTime = Time::Game();
}
