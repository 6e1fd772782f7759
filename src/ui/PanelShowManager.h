#pragma once

#include <optional>

#include "engine/Engine.h"

// The way a window's main panel comes and goes. A panel that is on its way out takes no touches.
class PanelShow : public Behaviour {
public:
    static void Describe(Schema<PanelShow>& schema);

    // Also calls off a Hide that is still under way.
    void Show();
    void Hide();

protected:
    virtual void Enter() = 0;
    // Gives the time after which the panel is deactivated.
    virtual float Leave() = 0;

    void FadeBackdrop(float from, float to, float seconds);
    // Slides in from that height on the first showing, and from wherever it is on later ones.
    void SlideIn(float firstY, float seconds);
    float SlideOut(float y);

private:
    void disapear() { SetActive(false); }

    Node* m_BlackBGPanel = nullptr;
    std::optional<float> m_fOffsetY;
};

// Slides up from below.
class PanelShowManager : public PanelShow {
    void Enter() override { SlideIn(-ScreenSize.y, 0.3f); }
    float Leave() override { return SlideOut(-ScreenSize.y); }
};

// Drops down from above.
class PanelShowManager_Up : public PanelShow {
    void Enter() override { SlideIn(ScreenSize.y, 1); }
    float Leave() override { return SlideOut(ScreenSize.y); }
};

// Pops.
class PanelShowManager_Scale : public PanelShow {
    void Enter() override;
    float Leave() override;
};

// Slides in from one side.
class PanelShowManager_Side : public PanelShow {
public:
    static void Describe(Schema<PanelShowManager_Side>& schema);

private:
    void Enter() override;
    float Leave() override;
    float OutsideX() const { return m_isLeftShow ? -ScreenSize.x : ScreenSize.x; }

    bool m_isLeftShow = false;
    std::optional<float> m_fOffsetX;
};

// Shows a panel at once, and fades it out.
class PanelActionManager : public Behaviour {
public:
    static void Describe(Schema<PanelActionManager>& schema);

    void Show();
    void Hide();

private:
    void changeAlpha(float newAlphaValue) { m_Panel->SetAlpha(newAlphaValue); }
    void CloseEnd() { m_Panel->SetActive(false); }

    Panel* m_Panel = nullptr;
};
