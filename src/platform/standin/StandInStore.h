#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Receipt.h"

// A store that charges nothing. It signs its receipts with the key it is initialised with, and keeps the unconsumed
// ones in the data directory.
class StandInStore : public Store {
public:
    explicit StandInStore(Platform& platform) : m_Platform(platform) {}

    void Initialize(const std::string& key) override;
    void QueryInventory(const std::vector<std::string>& productIds) override;
    void PurchaseProduct(const std::string& productId, const std::string& developerPayload) override;
    void ConsumeProduct(const std::string& productId) override;

private:
    void CompletePurchase(const std::string& productId, const std::string& developerPayload);
    void FailPurchase(const std::string& error, Response response);

    std::optional<StorePurchase> Open(const SignedReceipt& receipt) const;
    std::vector<StorePurchase> Owned(const std::vector<std::string>& productIds) const;

    std::filesystem::path ReceiptFile() const { return m_Platform.dataDirectory / "purchases"; }
    void LoadReceipts();
    // Changes nothing unless the file could be written.
    bool KeepReceipts(std::vector<SignedReceipt> receipts, std::string& error);

    Platform& m_Platform;
    std::string m_Key;
    // Receipts signed with another server's key are kept for the day the player goes back to it.
    std::vector<SignedReceipt> m_Receipts;
};
