/*
 * Moves a window's main panel on and off the screen. PanelShow holds the order of steps: Show
 * cancels the node's tweens, lets the derived class start its own in Enter, then makes the panel
 * touchable and active; Hide takes touches away, starts Leave and deactivates the panel after the
 * seconds that Leave returns. The backdrop, if the layout gives one, fades alongside.
 * PanelActionManager works apart from these, on the alpha of its own panel.
 */
#include "ui/PanelShowManager.h"

namespace {

constexpr float SlideOutTime = 0.5f;
// A sliding panel is off the screen well before its tween ends.
constexpr float SlideGoneTime = 0.3f;

}  // namespace

void PanelShow::Describe(Schema<PanelShow>& schema) {
    schema.OPTIONAL_FIELD(m_BlackBGPanel).HANDLER(Show).HANDLER(Hide);
}

void PanelShow::Show() {
    CancelTweens(GetNode());
    Enter();
    GetNode().SetTouchable(true);
    SetActive(true);
}

void PanelShow::Hide() {
    GetNode().SetTouchable(false);
    Invoke(Leave(), [this] { disapear(); });
}

void PanelShow::FadeBackdrop(float from, float to, float seconds) {
    if (!m_BlackBGPanel) return;
    CancelTweens(*m_BlackBGPanel);
    TweenAlpha(*m_BlackBGPanel, from, to, seconds);
}

void PanelShow::SlideIn(float firstY, float seconds) {
    // The resting height is read once, before the first slide moves the node, since a later
    // reading could catch it off the screen or halfway. Being optional, a resting height of 0
    // still counts as recorded.
    if (!m_fOffsetY) {
        m_fOffsetY = GetNode().Position().y;
        GetNode().SetPosition({0, firstY, 0});
    }
    TweenY(GetNode(), *m_fOffsetY, seconds).With(Ease::OutQuart);
}

float PanelShow::SlideOut(float y) {
    TweenY(GetNode(), y, SlideOutTime).With(Ease::OutQuart);
    return SlideGoneTime;
}

void PanelShowManager_Scale::Enter() {
    constexpr float seconds = 0.5f;
    GetNode().SetScale(1.5f);
    TweenScale(GetNode(), 1, seconds).With(Ease::OutQuart);
    FadeBackdrop(0, 1, seconds);
}

float PanelShowManager_Scale::Leave() {
    constexpr float seconds = 0.2f;
    GetNode().SetScale(1);
    TweenScale(GetNode(), 0.8f, seconds).With(Ease::OutQuart);
    FadeBackdrop(1, 0, seconds);
    return seconds;
}

void PanelShowManager_Side::Describe(Schema<PanelShowManager_Side>& schema) {
    schema.Include<PanelShow>().FIELD(m_isLeftShow);
}

void PanelShowManager_Side::Enter() {
    if (!m_fOffsetX) m_fOffsetX = GetNode().Position().x;
    GetNode().SetX(OutsideX());
    TweenX(GetNode(), *m_fOffsetX, 0.3f).With(Ease::OutQuart);
    // Equal ends and no duration: the backdrop is opaque at once instead of fading in.
    FadeBackdrop(1, 1, 0);
}

float PanelShowManager_Side::Leave() {
    TweenX(GetNode(), OutsideX(), SlideOutTime).With(Ease::OutQuart);
    FadeBackdrop(1, 0, SlideGoneTime);
    return SlideGoneTime;
}

void PanelActionManager::Describe(Schema<PanelActionManager>& schema) {
    schema.FIELD(m_Panel).HANDLER(Show).HANDLER(Hide);
}

void PanelActionManager::Show() {
    changeAlpha(1);
    m_Panel->SetActive(true);
}

void PanelActionManager::Hide() {
    TweenValue(GetNode(), 1, 0, 1, [this](float alpha) { changeAlpha(alpha); }).With(Ease::InOutQuart).Then([this] {
        CloseEnd();
    });
}
