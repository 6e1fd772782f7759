#pragma once

#include <array>

#include "core/Item.h"
#include "engine/Engine.h"

class ItemListSlot;

// Shows what the first login of the day has brought. The login has granted it already.
class OneDayGiftWindow : public Behaviour {
public:
    static void Describe(Schema<OneDayGiftWindow>& schema);

    void OpenWindow();
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    std::array<ItemListSlot*, Item::DailyGift.size()> m_GiftItem{};
};
