#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

class InterstitialAd;

// The full-screen advertisements. One is kept loading or loaded at all times.
class AdmobRewardAds : public Behaviour {
public:
    void Start() override;

    // Shows one about three times in ten, if the server allows it.
    void ShowInterstitialAd();
    void RequestInterstitialAd();

private:
    void HandleOnInterstitialAdClosed();
    static void OnAdFailedToLoad2(const std::string& message);

    std::shared_ptr<InterstitialAd> interstitialAd;
};
