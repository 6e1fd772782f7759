#pragma once

#include "engine/Engine.h"

class LanguageUISprite;

// The notice of an event, for showing once. No event is running, so nothing opens it.
class EventWindow : public Behaviour {
public:
    static void Describe(Schema<EventWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void LoadShowStateFile();
    void SaveShowState();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    bool m_isShowed = false;

private:
    LanguageUISprite* m_LanguageUISprite1 = nullptr;
    LanguageUISprite* m_LanguageUISprite2 = nullptr;
};
