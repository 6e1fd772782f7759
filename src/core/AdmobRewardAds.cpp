/*
 * Keeps one interstitial requested ahead of time and shows it now and then. Start sets up the ad
 * service and makes the first request, and closing an ad requests the next. The selected language
 * picks the edition whose ids are used.
 */
#include "core/AdmobRewardAds.h"

#include "core/Main.h"
#include "core/record/UserData.h"
#include "core/tables/LocalText.h"
#include "platform/Platform.h"

namespace {

constexpr int HighestDraw = 99;
constexpr int LowestDrawThatShows = 70;

// Only the languages that have an edition of their own have advertisements.
const EditionSettings* EditionOfSelectedLanguage() {
    const auto& editions = Main::m_Platform->settings.editions;
    // Languages are matched to editions by index, so a language past the end of the list gets
    // null.
    return SelectedLanguage() < std::ssize(editions) ? &editions[SelectedLanguage()] : nullptr;
}

std::string UnitId() {
    const Settings& settings = Main::m_Platform->settings;
    const EditionSettings* edition = EditionOfSelectedLanguage();
    if (!edition) return "";
    return settings.useTestAdUnit ? settings.testAdUnitId : edition->adUnitId;
}

}  // namespace

void AdmobRewardAds::Start() {
    if (const EditionSettings* edition = EditionOfSelectedLanguage())
        Main::m_Platform->ads->Initialize(edition->adAppId);
    RequestInterstitialAd();
}

void AdmobRewardAds::ShowInterstitialAd() {
    // Draws below 70 show nothing, and neither does any draw unless m_isEdit is 1.
    if (Random::Between(1, HighestDraw) < LowestDrawThatShows || Main::m_UserData->m_isEdit != 1) return;
    if (interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show();
    } else {
        // A failed load is only logged, so this is where a new request follows it. Nothing is
        // shown this time.
        RequestInterstitialAd();
    }
}

void AdmobRewardAds::RequestInterstitialAd() {
    interstitialAd = Main::m_Platform->ads->CreateInterstitial(UnitId());
    // Both callbacks are in place before Load, so an early result isn't missed.
    interstitialAd->onClosed = [this] { HandleOnInterstitialAdClosed(); };
    interstitialAd->onFailedToLoad = OnAdFailedToLoad2;
    interstitialAd->Load(Main::m_Platform->settings.adTestDevices);
}

void AdmobRewardAds::HandleOnInterstitialAdClosed() {
    Log::Debug("HandleOnInterstitialAdClosed event received.");
    RequestInterstitialAd();
}

void AdmobRewardAds::OnAdFailedToLoad2(const std::string& message) {
    Log::Info("OnAdFailedToLoad {0}", message);
}
