#pragma once

#include <array>

#include "engine/Engine.h"

// Covers the screen on the way into a stage and back.
class LoadingWindow : public Behaviour {
public:
    static void Describe(Schema<LoadingWindow>& schema);

    void OpenWindow();
    // It counts as closed at once, and then fades away.
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void disapear() { m_MainPanel->SetActive(false); }

    std::array<Node*, 2> m_LoadingImage{};
};
