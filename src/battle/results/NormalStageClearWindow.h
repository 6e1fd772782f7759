#pragma once

#include "engine/Engine.h"

// The banner after a floor's boss. It has no button: the fight closes it when the next floor loads.
class NormalStageClearWindow : public Behaviour {
public:
    static void Describe(Schema<NormalStageClearWindow>& schema);

    void OpenWindow();
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
};
