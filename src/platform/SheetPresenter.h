#pragma once

#include <functional>
#include <string>

#include "platform/Services.h"

// Draws what a phone would put over the game, for the stand-in services. Each callback is called once.
class SheetPresenter {
public:
    virtual ~SheetPresenter() = default;

    virtual void ShowAdCard(std::function<void()> closed) = 0;
    virtual void ConfirmPurchase(const std::string& productId, std::function<void(bool isConfirmed)> answered) = 0;
    virtual void ShowShareSheet(const SharedFile& file) = 0;

    // For the back key: closes or cancels the sheet that is showing. False when there is none.
    virtual bool Dismiss() = 0;
};
