/*
 * Plays the phone's sign-in, advertisements and share sheet on a desktop. Sign-in and
 * advertisements answer through Platform::Post, so their callbacks run in a later Poll and never
 * inside the call that asked. What the player should see goes to the platform's presenter, which
 * may be absent and is looked up at each use. Each object keeps a reference to the platform, which
 * must outlive it.
 */
#include "platform/standin/StandInServices.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/SheetPresenter.h"

namespace {

// A signed-in player's name, chosen by the device, so that players who meet on one server seldom share one.
constexpr std::array PlayerNames{"Wanderer", "Rowan",  "Briar",  "Tamsin", "Corin",  "Isolde", "Bram",  "Linnea",
                                 "Robin",    "Perrin", "Sorrel", "Wren",   "Elowen", "Fenn",   "Alder", "Juniper"};

// A 32-bit FNV-1a hash, so one device gets the same name in every run. The id "a" hashes to
// 0xE40C292C, whose remainder by 16 is 12, which gives Elowen. The cast keeps bytes above 127 from
// being sign-extended where char is signed.
std::string NameOf(std::string_view deviceId) {
    uint32_t hash = 2166136261u;
    for (const char character : deviceId) hash = (hash ^ static_cast<uint8_t>(character)) * 16777619u;
    return PlayerNames[hash % PlayerNames.size()];
}

class StandInSignIn : public SignIn {
public:
    explicit StandInSignIn(Platform& platform) : m_Platform(platform) {}

    void Activate() override {}
    bool IsAuthenticated() const override { return m_IsSignedIn; }

    void Authenticate(std::function<void(bool)> done) override {
        m_Platform.Post([this, done] {
            // Set before the callback, which can then already read UserId and UserName.
            m_IsSignedIn = true;
            done(true);
        });
    }

    std::string UserId() const override { return m_IsSignedIn ? m_Platform.deviceId : ""; }
    std::string UserName() const override { return m_IsSignedIn ? NameOf(m_Platform.deviceId) : ""; }

private:
    Platform& m_Platform;
    bool m_IsSignedIn = false;
};

// Must be owned by a shared_ptr, as CreateInterstitial sees to: otherwise weak_from_this is empty
// and every event is lost.
class StandInInterstitial : public InterstitialAd, public std::enable_shared_from_this<StandInInterstitial> {
public:
    StandInInterstitial(Platform& platform, std::string unitId) : m_Platform(platform), m_UnitId(std::move(unitId)) {}

    void Load(const std::vector<std::string>&) override {
        // Later only builds the call; the parentheses at the end make it, which posts the event.
        Later([](StandInInterstitial& ad) {
            ad.m_IsLoaded = !ad.m_UnitId.empty();
            if (!ad.m_IsLoaded) ad.onFailedToLoad("no advertising unit");
        })();
    }

    bool IsLoaded() const override { return m_IsLoaded; }

    void Show() override {
        // Showing uses up the load, so a second Show does nothing until another Load has been
        // delivered.
        if (!std::exchange(m_IsLoaded, false)) return;
        const auto close = Later([](StandInInterstitial& ad) { ad.onClosed(); });
        // With no presenter the card counts as closed at once, but onClosed still waits for a
        // Poll.
        if (!m_Platform.presenter) return close();
        m_Platform.presenter->ShowAdCard(close);
    }

private:
    // A call that posts the event. The event is lost if the advertisement has been dropped by then, and keeps it alive
    // while it runs, since a handler may drop it.
    std::function<void()> Later(void (*event)(StandInInterstitial&)) {
        // The platform is captured by itself, not through `this`, because the presenter may call
        // this after the advertisement is gone.
        return [&platform = m_Platform, weak = weak_from_this(), event] {
            platform.Post([weak, event] {
                if (const auto ad = weak.lock()) event(*ad);
            });
        };
    }

    Platform& m_Platform;
    std::string m_UnitId;
    bool m_IsLoaded = false;
};

class StandInAds : public Ads {
public:
    explicit StandInAds(Platform& platform) : m_Platform(platform) {}

    void Initialize(const std::string&) override {}

    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override {
        return std::make_shared<StandInInterstitial>(m_Platform, unitId);
    }

private:
    Platform& m_Platform;
};

class StandInShareSheet : public ShareSheet {
public:
    explicit StandInShareSheet(Platform& platform) : m_Platform(platform) {}

    void Share(const SharedFile& file) override {
        if (m_Platform.presenter) m_Platform.presenter->ShowShareSheet(file);
    }

private:
    Platform& m_Platform;
};

}  // namespace

std::unique_ptr<SignIn> MakeStandInSignIn(Platform& platform) {
    return std::make_unique<StandInSignIn>(platform);
}

std::unique_ptr<Ads> MakeStandInAds(Platform& platform) {
    return std::make_unique<StandInAds>(platform);
}

std::unique_ptr<ShareSheet> MakeStandInShareSheet(Platform& platform) {
    return std::make_unique<StandInShareSheet>(platform);
}
