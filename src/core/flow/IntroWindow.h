#pragma once

#include <vector>

#include "engine/Engine.h"

// The pages that teach the game, turned by a tap.
class IntroWindow : public Behaviour {
public:
    static void Describe(Schema<IntroWindow>& schema);

    void LoadIntroShowStateFile();

    void OpenWindow();
    // Opens it only for a player who had not read it through when the game started.
    bool OpenFirst();
    void CloseWindow();
    void ClickBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void SaveIntroShowState();
    void ShowPage(int page);

    int m_CurShowIndex = 0;
    bool m_isIntroShowed = false;

    std::vector<Node*> m_Intros;
};
