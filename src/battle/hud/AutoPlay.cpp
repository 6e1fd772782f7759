// The part of StageWindow that plays and levels up by itself.

#include <ranges>

#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/actors/MyCharManager.h"
#include "battle/hud/StageCharSlot.h"
#include "battle/hud/StageWindow.h"
#include "battle/skills/SkillSlot.h"
#include "battle/skills/StageSkillManager.h"
#include "core/Game.h"
#include "engine/base/Countdown.h"
#include "growth/party/CharacterLevel.h"
#include "growth/party/MyCharInfoWindow.h"

namespace {

// Of those below their level cap, which differ once a rebirth has raised some of them; none when all are at theirs.
std::optional<int> LeastExperiencedSlot() {
    auto growing = std::views::iota(0, PartySize) | std::views::filter([](int slot) { return !IsAtMaxLevel(slot); });
    const auto least = std::ranges::min_element(
        growing, {}, [](int slot) { return static_cast<float>(Main::m_UserData->m_CurExp[slot]); });
    return least == growing.end() ? std::nullopt : std::optional(*least);
}

// The worth of a character's ready skills, plus its HP as a percentage.
float AutoPlayScore(int slot) {
    const MyStat& stat = *Main::m_MyStat[slot];
    return Main::m_MyStageSkillManager->PickPointOf(slot) + stat.m_CurHP / stat.m_MaxHP * 100;
}

bool ListCharSort(const CharPointSort& a, const CharPointSort& b) {
    return a.m_CharPoint > b.m_CharPoint;
}

}  // namespace

void StageWindow::AutoLevelUp() {
    if (Main::m_StageManager->m_StageType != StageType::Normal) return;
    m_fAutoLevelUpUpdateTime += Time::Delta();
    if (m_fAutoLevelUpUpdateTime <= LevelUpPeriod || !m_isAutoLevelUp) return;
    m_fAutoLevelUpUpdateTime = 0;

    const std::optional<int> slot = LeastExperiencedSlot();
    if (!slot) return;
    MyCharInfoSlot& character = *Main::m_MyCharInfoWindow->m_MyCharInfoSlot[*slot];
    if (!character.BuyExp()) character.UpdateExp();
}

void StageWindow::AutoPlay_ChangeChar() {
    if (!m_isAutoPlay || Main::m_StageManager->m_isPvPStage) return;
    if (!Elapses(m_AutoPlayUpdateTime, CharChoicePeriod)) return;
    std::array<CharPointSort, PartySize> scores;
    for (int slot = 0; slot < PartySize; ++slot) scores[slot] = {slot, AutoPlayScore(slot)};
    // Of equal scores, the lowest slot wins.
    std::ranges::stable_sort(scores, ListCharSort);
    const int best = scores.front().m_CharIndex;
    if (best != Main::m_MyCharManager->m_CurSlotIndex) m_StageCharSlot[best]->ClickCharBtn();
}

// The strongest skill, which is the last, gets the first chance.
void StageWindow::AutoPlay_ClickSkillBtn() {
    if (!m_isAutoPlay || !Elapses(m_AutoPlayUpdateTime2, SkillPassPeriod)) return;
    for (SkillSlot* slot : m_CurCharSkillSlot | std::views::reverse) {
        if (slot->IsAutomatic()) slot->ClickBtn();
    }
}
