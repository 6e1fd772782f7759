#include "ui/LoadingWindow.h"

#include "core/Main.h"
#include "ui/BlurPanelManager.h"
#include "ui/Window.h"

void LoadingWindow::Describe(Schema<LoadingWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_LoadingImage);
}

void LoadingWindow::OpenWindow() {
    if (m_isVisible) return;
    // A fade that is still under way from the last closing would otherwise take the overlay away while it is open.
    CancelTweens(*m_MainPanel);
    const Node* chosen = m_LoadingImage[Random::Between(0, 1)];
    for (Node* image : m_LoadingImage) image->SetActive(image == chosen);
    m_MainPanel->SetAlpha(1);
    m_MainPanel->SetTouchable(true);
    ShowWindow(*this);
}

void LoadingWindow::CloseWindow() {
    constexpr float fadeTime = 0.5f;
    if (!std::exchange(m_isVisible, false)) return;
    m_MainPanel->SetTouchable(false);
    TweenAlpha(*m_MainPanel, 1, 0, fadeTime).Then([this] { disapear(); });
    Main::m_BlurPanelManager->RemoveBlurPanel(*m_MainPanel);
}
