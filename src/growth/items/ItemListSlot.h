#pragma once

#include "engine/Engine.h"

struct ItemTable;

// An item on its grade's tile: the layouts' <ItemSlot>. A tap uses the item, in whichever window it is shown.
class ItemListSlot : public Behaviour {
public:
    static constexpr int HeldCount = -1;

    static void Describe(Schema<ItemListSlot>& schema);

    // A position that the item table lacks leaves the tile blank.
    void SetData(int tablePosition, int shownCount = HeldCount);
    void ClickBtn();

    ItemTable* m_pITM = nullptr;
    Label* m_ItemCntLabel = nullptr;

private:
    Sprite* m_ItemImageSprite = nullptr;
    Sprite* m_GradeSprite = nullptr;
    Label* m_ItemNameLabel = nullptr;
};
