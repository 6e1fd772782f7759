#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class ShopManager : public Behaviour {
public:
    void RES_BuyMoneyItem(std::string_view, std::string_view) {}
};
