#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The phone's services. No call answers at once: every callback and event comes from a later Platform::Poll.

// The player's game-services account.
class SignIn {
public:
    virtual ~SignIn() = default;

    virtual void Activate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;

    // Empty until the player is signed in.
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
};

// One full-screen advertisement, good for one showing. Dropping it ends its events.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void Load(const std::vector<std::string>& testDevices) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    std::function<void()> onClosed = [] {};
    std::function<void(const std::string& message)> onFailedToLoad = [](auto&) {};
};

class Ads {
public:
    virtual ~Ads() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

struct StorePurchase {
    std::string orderId;
    std::string productId;
    std::string developerPayload;
    std::string type;
    int64_t purchaseTime = 0;
    std::string purchaseToken;
    std::string signature;  // The store's, over originalJson.
    std::string originalJson;
};

// In-app billing. A purchase stays owned, from one run to the next, until it is consumed; while it is owned the
// product cannot be bought again.
class Store {
public:
    // The response codes of a failed purchase.
    enum Response { Cancelled = 1, Unavailable = 2, AlreadyOwned = 3 };

    struct Events {
        using Failure = std::function<void(const std::string& error)>;

        std::function<void()> billingSupported = [] {};
        Failure billingNotSupported = [](auto&) {};
        std::function<void(const std::vector<StorePurchase>& owned, const std::vector<std::string>& productIds)>
            queryInventorySucceeded = [](auto&, auto&) {};
        Failure queryInventoryFailed = [](auto&) {};
        std::function<void(const std::string& purchaseData, const std::string& signature)>
            purchaseCompleteAwaitingVerification = [](auto&, auto&) {};
        std::function<void(const StorePurchase&)> purchaseSucceeded = [](auto&) {};
        std::function<void(const std::string& error, int response)> purchaseFailed = [](auto&, int) {};
        std::function<void(const StorePurchase&)> consumePurchaseSucceeded = [](auto&) {};
        Failure consumePurchaseFailed = [](auto&) {};
    };

    virtual ~Store() = default;

    virtual void Initialize(const std::string& key) = 0;
    virtual void QueryInventory(const std::vector<std::string>& productIds) = 0;
    virtual void PurchaseProduct(const std::string& productId, const std::string& developerPayload) = 0;
    virtual void ConsumeProduct(const std::string& productId) = 0;

    Events events;
};

struct SharedFile {
    std::filesystem::path path;
    std::string subject;
    std::string text;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const SharedFile& file) = 0;
};
