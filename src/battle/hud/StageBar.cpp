/*
 * Writes the floor's name and the wave's progress at once, and lets the bar ease toward it.
 * UpdateStageProgressBar sets the goal in m_fValue, and Update brings m_fLerpValue a tenth of the
 * remaining way nearer each frame.
 */
#include "battle/hud/StageBar.h"

#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "core/Game.h"

namespace {

constexpr float EasePerFrame = 0.1f;

}  // namespace

void StageBar::Describe(Schema<StageBar>& schema) {
    schema.FIELD(m_StageNameLabel).FIELD(m_ProgressBar).FIELD(m_ProgressLabel);
}

void StageBar::Reset() {
    m_StageNameLabel->SetText("");
    m_ProgressLabel->SetText("");
    m_ProgressBar->SetValue(0);
    m_ProgressBar->SetActive(false);
    // Both are cleared, or Update would bring the old progress back.
    m_fValue = m_fLerpValue = 0;
}

void StageBar::UpdateStageProgressBar() {
    const StageType type = Main::m_StageManager->m_StageType;
    if (type != StageType::Normal && type != StageType::Normal_Boss) return Reset();

    const UserData& user = *Main::m_UserData;
    const StageTable& floor = CurrentFloor();
    m_StageNameLabel->SetText(
        Format("{0} ({1}/{2})", floor.m_Name.Get(), user.m_CurSubStageIndex, floor.m_iSubStageCnt));
    const auto waveSize = static_cast<float>(std::max(1, floor.m_iMaxMonsterSpawnCnt));
    // The count is taken one higher: 4 in a wave of 10 gives 0.5. A wave size of 0 is raised to 1
    // above, to keep the division valid.
    m_fValue = (static_cast<float>(user.m_CurMonsterSpawnCnt) + 1) / waveSize;
    // When the progress falls back, the bar fills again from empty instead of sinking.
    if (m_fLerpValue > m_fValue) m_fLerpValue = 0;
    m_ProgressLabel->SetText(ErrorList::Message(Text::StageProgress, m_fValue * 100));
    m_ProgressBar->SetActive(true);
}

void StageBar::Update() {
    m_fLerpValue = Lerp(m_fLerpValue, m_fValue, EasePerFrame);
    m_ProgressBar->SetValue(m_fLerpValue);
}
