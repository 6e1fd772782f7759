#pragma once

#include "engine/Engine.h"

class RowList;

// The bag: every item that the player holds.
class ItemInvenWindow : public Behaviour {
public:
    static void Describe(Schema<ItemInvenWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    RowList* m_SlotList = nullptr;
};
