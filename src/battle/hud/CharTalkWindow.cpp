/*
 * Opens a speech bubble by stretching its height and closes it by shrinking it. Random remarks
 * from Update and special ones from ShowSpecialTalk both go through ShowTalk, and m_isShow keeps
 * either from replacing a bubble that is up.
 */
#include "battle/hud/CharTalkWindow.h"

#include "battle/StageManager.h"
#include "battle/hud/StageWindow.h"
#include "core/Game.h"

namespace {

constexpr float PopTime = 0.15f;
constexpr float ShowTime = 2;
constexpr float BusyTime = 3;
constexpr int ShortestSilence = 20;
constexpr int LongestSilence = 59;

}  // namespace

void CharTalkWindow::Describe(Schema<CharTalkWindow>& schema) {
    schema.FIELD(m_TalkRoot).FIELD(m_TalkText);
}

void CharTalkWindow::Update() {
    if (!Main::m_StageWindow->m_isVisible) return m_TalkRoot->SetActive(false);
    m_fTalkUpdateTime -= Time::Delta();
    if (m_fTalkUpdateTime > 0 || m_isShow) return;
    // Drawn before the check for play, so a remark that falls due outside a fight is dropped, and
    // not saved up for the next one.
    m_fTalkUpdateTime = static_cast<float>(Random::Between(ShortestSilence, LongestSilence));
    if (!Main::m_StageManager->IsPlaying()) return;

    const auto& remarks = Main::m_GameTableManager->m_CTT;
    if (const CharTalkTable* remark = remarks.Find(Random::Below(remarks.Size()))) ShowTalk(remark->Talk.Get());
}

void CharTalkWindow::ShowTalk(std::string_view _Talk) {
    m_isShow = true;
    m_TalkText->SetText(_Talk);
    m_TalkRoot->SetActive(true);
    ScaleHeight(0, 1);
    Invoke(ShowTime, [this] { Hide(); });
    // The bubble shrinks after two seconds but counts as busy until the third, which leaves a
    // pause before another.
    Invoke(BusyTime, [this] { Hide2(); });
}

void CharTalkWindow::ShowSpecialTalk(int _ErrorListIndex) {
    if (!m_isShow) ShowTalk(ErrorList::GetErrorText(_ErrorListIndex));
}

void CharTalkWindow::ScaleHeight(float from, float to) {
    const auto apply = [this](float height) { m_TalkRoot->SetScale(Vec2{1, height}); };
    // Otherwise an opening still under way would go on setting the height against the closing.
    CancelTweens(*m_TalkRoot);
    apply(from);
    TweenValue(*m_TalkRoot, from, to, PopTime, apply).With(Ease::OutQuart);
}

void CharTalkWindow::Hide2() {
    m_isShow = false;
    m_TalkRoot->SetActive(false);
}
