#pragma once

#include "engine/scene/Behaviour.h"

struct ShopTable;

// PENDING
class ShopManager : public Behaviour {
public:
    void ClickConfirmBtn(ShopTable*) {}
    void RES_BuyMoneyItem(std::string_view, std::string_view) {}
};
