/*
 * Interface of a window that opens on one box's table row, taken read-only, and holds a row list.
 */
#pragma once

#include "engine/Engine.h"

class RowList;
struct ItemTable;

// Lists what a box can give.
class RefinePreviewWindow : public Behaviour {
public:
    static void Describe(Schema<RefinePreviewWindow>& schema);

    void OpenWindow(const ItemTable* box);
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    RowList* m_SlotList = nullptr;
};
