/*
 * Shows a name, an icon and a description. The overload for an item unpacks its row and calls the
 * one for plain text, so both follow the same visibility check.
 */
#include "growth/items/ItemInfoWindow.h"

#include "core/Game.h"

void ItemInfoWindow::Describe(Schema<ItemInfoWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_ItemNameLabel).FIELD(m_ItemIconSprite).FIELD(m_ItemDescriptionLabel);
    schema.HANDLER(CloseWindow);
}

void ItemInfoWindow::OpenWindow(std::string_view name, std::string_view icon, std::string_view description) {
    // While the window is showing, a further request is dropped and the present text stays.
    if (m_isVisible) return;
    m_ItemNameLabel->SetText(name);
    m_ItemIconSprite->SetSprite(icon);
    m_ItemDescriptionLabel->SetText(description);
    ShowWindow(*this);
}

void ItemInfoWindow::OpenWindow(const ItemTable& item) {
    OpenWindow(item.ItemName.Get(), item.IconFileName, item.ItemDescription.Get());
}

void ItemInfoWindow::CloseWindow() {
    HideWindow(*this);
}
