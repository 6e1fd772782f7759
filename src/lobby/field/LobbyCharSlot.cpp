/*
 * Shows one player's character from its record, including its model, labels, chat bubble, HP bar
 * and angel. For another player, a report only sets the target, and the following frames walk
 * towards it; the HP on show is copied from the report at intervals. The player's own character is
 * moved from outside and keeps its own HP. In a frame, movement is settled before the fight, and
 * the fight before the HP.
 */
#include "lobby/field/LobbyCharSlot.h"

#include "battle/actors/HeroModel.h"
#include "battle/effects/DamageTextManager.h"
#include "core/Game.h"
#include "engine/base/Countdown.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/field/LobbyPetManager.h"

namespace {

constexpr Vec2 FigureStride{10, 10};
// A report that comes later than this after the last is too stale to walk to.
constexpr double LongestWalkedGap = 6;
constexpr float BubbleTime = 2;
constexpr float GhostAlpha = 125 / 255.f;
constexpr float RegenerationPeriod = 1;
constexpr float RegenerationSteps = 100;

}  // namespace

void LobbyCharSlot::Describe(Schema<LobbyCharSlot>& schema) {
    schema.Include<LobbyWalker>().FIELD(m_isMyChar).FIELD(m_LevelLabel).FIELD(m_ClanNameLabel).FIELD(m_ChatRoot);
    schema.FIELD(m_ChatLabel).FIELD(m_HPBarRoot).FIELD(m_HpBar).FIELD(m_DamageTextManager);
}

void LobbyCharSlot::SetData(const LobbyCharData& record) {
    // The chat line stays the slot's own, and so does the time of the last merge.
    LobbyCharData data = record;
    data.m_LastChatMessage = m_LobbyCharData.m_LastChatMessage;
    data.m_LastUpdateTime = m_LobbyCharData.m_LastUpdateTime;
    m_LobbyCharData = std::move(data);
    // Forgetting the area makes the next Update call EnterArea again, which sets up the HP and its
    // bar for the new record if the area has fights.
    m_iLastLobbyStageIndex = NoArea;
    vOldPos = {};

    UpdateLabels(Main::m_LobbyCharManager->m_LobbyStageType);
    ShowLevel();
    UpdateHPBar();
    m_Animator = &PlaceModel(*m_ModelingRoot, HeroModelName);
    // The animation depends on the skin in m_LobbyCharData, so the record must be stored and the
    // model placed before this.
    SetAnimation("idle");

    // The old angel is given back first; otherwise the pointer to it would be overwritten and it
    // would stay behind.
    DismissAngel();
    if (record.m_AngelIndex != LobbyCharData::NoAngel)
        m_LobbyPetSlot = &Main::m_LobbyPetManager->CreatePet(record, *this);
}

void LobbyCharSlot::Merge(const LobbyCharData& record) {
    // This must come before the record is replaced, since it needs the time of the previous merge.
    // After a gap of 7 s the character jumps to the new position; after 5 s it walks.
    if (Time::Game() - m_LobbyCharData.m_LastUpdateTime > LongestWalkedGap) PlaceAt(record.m_Pos);
    const std::string nickName = m_LobbyCharData.m_NickName;
    m_LobbyCharData = record;
    // The name stays the one that the slot was set up with, whatever the newer report says.
    m_LobbyCharData.m_NickName = nickName;
    m_LobbyCharData.m_LastUpdateTime = Time::Game();

    if (record.m_AngelIndex == LobbyCharData::NoAngel) {
        DismissAngel();
    } else if (m_LobbyPetSlot) {
        // An angel already on show is changed in place, not created anew.
        m_LobbyPetSlot->m_AngelIndex = record.m_AngelIndex;
        m_LobbyPetSlot->m_AngelName = record.m_AngelName;
    } else {
        m_LobbyPetSlot = &Main::m_LobbyPetManager->CreatePet(record, *this);
    }
}

void LobbyCharSlot::Disable() {
    Free();
    Hide();
    DismissAngel();
    // A line that its player never got to show leaves with them, and does not pass to the next player in this slot.
    m_LobbyCharData.m_LastChatMessage.clear();
}

void LobbyCharSlot::DismissAngel() {
    // The pointer is cleared before the call, so dismissing twice does nothing the second time.
    if (m_LobbyPetSlot) std::exchange(m_LobbyPetSlot, nullptr)->Disable();
}

void LobbyCharSlot::ShowChatMessage(std::string_view message) {
    m_ChatLabel->SetText(message);
    m_ChatRoot->SetActive(true);
    Invoke(BubbleTime, [this] { Hide(); });
}

void LobbyCharSlot::UpdateHPBar() {
    const float maxHP = m_LobbyCharData.m_LobbyStatData.m_PvPHP;
    // Without a maximum, as in a record whose stats were refused, the bar is empty instead of
    // dividing by zero.
    m_HpBar->SetValue(maxHP > 0 ? m_fCurHP / maxHP : 0);
}

void LobbyCharSlot::ShowAsGhost(bool isGhost) {
    m_ModelingRoot->SetAlpha(isGhost ? GhostAlpha : 1);
}

void LobbyCharSlot::Update() {
    if (!m_isUse) return;
    const int area = Main::m_LobbyCharManager->m_LobbyStageType;
    if (!m_LobbyCharData.m_LastChatMessage.empty())
        ShowChatMessage(std::exchange(m_LobbyCharData.m_LastChatMessage, ""));
    if (!m_isMyChar) OtherUserMove();
    // This sets m_isMoving from the step just made, and Fight relies on it below.
    ChangeMoveAni();
    UpdateLabels(area);
    Fight(area);
    UpdateHP(area);
    // The new area is stored as the old one is compared, so EnterArea runs once for each change.
    if (std::exchange(m_iLastLobbyStageIndex, area) != area) EnterArea(area);
    UpdateDepth();
}

void LobbyCharSlot::OtherUserMove() {
    const Vec3 target = m_LobbyCharData.m_Pos;
    (Position() - target).Length() > 1 ? WalkToward(target, FigureStride) : PlaceAt(target);
}

void LobbyCharSlot::ChangeMoveAni() {
    TrackMovement();
    // A character that stops may strike at once.
    if (std::exchange(m_FirstIn, m_isMoving) && !m_isMoving) m_fUpdateWorldBossAttackTime = 0;
    if (m_isMoving) {
        SetAnimation("run");
    } else if (!m_WorldBossAttack) {
        // A character that is striking is left alone, or idle would replace its attack animation.
        SetAnimation("idle");
    }
}

void LobbyCharSlot::SetAnimation(std::string_view name) {
    const SkinTable* skin = Main::m_GameTableManager->Find_SKN_Table(m_LobbyCharData.m_SkinIndex);
    if (m_Animator) m_Animator->Play(HeroState(skin ? skin->CharType : 0, name, skin ? skin->SubType : 0));
}

void LobbyCharSlot::UpdateLabels(int area) {
    m_ClanNameLabel->SetText(LobbyArea::IsAzit(area) ? std::string_view(m_LobbyCharData.m_ClanName) : "");
    m_NickNameLabel->SetText(m_LobbyCharData.m_NickName);
}

void LobbyCharSlot::UpdateHP(int area) {
    if (m_isMyChar && LobbyArea::IsRaid(area) && (m_AutoAddHPTime += Time::Delta()) > RegenerationPeriod) {
        const float maxHP = m_LobbyCharData.m_LobbyStatData.m_PvPHP;
        m_AutoAddHPTime = 0;
        // With a maximum of 5000 this adds 50 each time, and never goes above the maximum.
        m_fCurHP = std::min(m_fCurHP + maxHP / RegenerationSteps, maxHP);
    }
    if (!m_isMyChar && Elapses(m_fUpdateHPBarTime, HPRefreshPeriod)) m_fCurHP = m_LobbyCharData.m_fCurHP;
    UpdateHPBar();
}

void LobbyCharSlot::EnterArea(int area) {
    if (area == LobbyArea::Town) ShowHPBar(false);
    if (!LobbyArea::HasRaidBoss(area) && !LobbyArea::HasHideoutFight(area)) return;
    ShowHPBar(true);
    ShowLevel();
    // The player's own character starts with full HP; another shows its reported HP at once,
    // without waiting for the refresh in UpdateHP.
    m_fCurHP = m_isMyChar ? m_LobbyCharData.m_LobbyStatData.m_PvPHP : m_LobbyCharData.m_fCurHP;
    UpdateHPBar();
}

void LobbyCharSlot::ShowLevel() {
    const int level = m_LobbyCharData.m_LobbyStatData.m_iLevel;
    m_LevelLabel->SetText(level != 0 ? ToText(level) : "");
}
