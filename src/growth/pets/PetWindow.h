#pragma once

#include "engine/Engine.h"

struct PetTable;

// What the windows about one pet share: its name, element, grade and figure.
class PetWindow : public Behaviour {
public:
    static void Describe(Schema<PetWindow>& schema);

    virtual void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

protected:
    void Show_Pet(PetTable& pet);

    PetTable* m_pPET = nullptr;
    Node* m_ModelingRoot = nullptr;

private:
    Sprite* m_IconSprite = nullptr;
    Sprite* m_PetElementSprite = nullptr;
    Sprite* m_PetGradeSprite = nullptr;
    Label* m_PetNameLabel = nullptr;
};
