/*
 * Lifts the busy lines by one line height each, then slides the new one in below them.
 */
#include "battle/effects/RewardTextManager.h"

namespace {

constexpr float SlideDistance = 358;
constexpr float SlideTime = 0.25f;
constexpr float ShowTime = 1;
constexpr float LineHeight = 40;
constexpr float LiftTime = 0.1f;

}  // namespace

void RewardText::initialize(std::string_view _strMessage) {
    m_UpCnt = 0;
    Show(_strMessage, {.x = SlideDistance}, ShowTime);
    TweenX(GetNode(), 0, SlideTime).With(Ease::OutQuart);
}

void RewardText::Lift() {
    // The target is counted from the bottom, not from the present height, so a second lift during
    // the first still aims at 80.
    TweenY(GetNode(), static_cast<float>(++m_UpCnt) * LineHeight, LiftTime).With(Ease::OutQuart);
}

void RewardTextManager::AddPoint(int _AddPointCnt) {
    if (_AddPointCnt > 0) AddRewardText(ToText(_AddPointCnt));
}

void RewardTextManager::AddRewardText(std::string_view _strMessage) {
    // Must come first: the new line is busy as soon as it is taken, and would be lifted too.
    UpYPreLine();
    GetEmptyRewardText().initialize(_strMessage);
}

void RewardTextManager::UpYPreLine() {
    for (RewardText* line : Members()) {
        if (line->m_Enable) line->Lift();
    }
}
