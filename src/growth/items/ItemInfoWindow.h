/*
 * Declares a window that opens either from loose text or from an item's row, and keeps neither:
 * the content goes straight into its labels and sprite.
 */
#pragma once

#include "engine/Engine.h"

// Only a reference is needed here.
struct ItemTable;

// Says what an item or a prize is.
class ItemInfoWindow : public Behaviour {
public:
    static void Describe(Schema<ItemInfoWindow>& schema);

    void OpenWindow(std::string_view name, std::string_view icon, std::string_view description);
    void OpenWindow(const ItemTable& item);
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    Label* m_ItemNameLabel = nullptr;
    Sprite* m_ItemIconSprite = nullptr;
    Label* m_ItemDescriptionLabel = nullptr;
};
