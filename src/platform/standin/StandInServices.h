#pragma once

#include <memory>

#include "platform/Platform.h"

// Always succeeds, with the device's identity.
std::unique_ptr<SignIn> MakeStandInSignIn(Platform& platform);

// Every unit but the empty one loads, and shows a card of our own.
std::unique_ptr<Ads> MakeStandInAds(Platform& platform);

// Shows what would be shared, and sends it nowhere.
std::unique_ptr<ShareSheet> MakeStandInShareSheet(Platform& platform);
