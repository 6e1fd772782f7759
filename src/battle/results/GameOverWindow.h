#pragma once

#include "engine/Engine.h"

// What a defeat on a floor comes to, unless the player pays to go on: the floor loads again at the same wave.
class FloorDefeatWindow : public Behaviour {
public:
    static void Describe(Schema<FloorDefeatWindow>& schema);

    virtual void OpenWindow();
    void CloseWindow();
    void ClickEnd();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    Label* m_DieingMessageLabel = nullptr;
};

// Offers a paid continue for a few seconds.
class GameOverWindow : public FloorDefeatWindow {
public:
    static void Describe(Schema<GameOverWindow>& schema);

    void OpenWindow() override;
    void ClickContinue();

private:
    void Hide() { ClickEnd(); }

    Label* m_PriceLabel = nullptr;
    ProgressBar* m_LeftTimeGauge = nullptr;
};

// For a floor with a time limit, which none has yet.
class TimeOverWindow : public FloorDefeatWindow {};
