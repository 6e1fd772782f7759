/*
 * Sells products without a payment and remembers them as signed receipts in a file. A purchase is
 * checked, confirmed by the presenter, signed and written to the file before its success is
 * posted; consuming one writes the file without it. What is owned is not stored apart but worked
 * out from the receipts that pass the check with the current key. All outcomes reach the game
 * through `events` in a later Poll, so the store must live until those have run.
 */
#include "platform/standin/StandInStore.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "platform/Cipher.h"
#include "platform/LocalFiles.h"
#include "platform/SheetPresenter.h"

namespace {

constexpr const char* NoKey = "the store has no key";
constexpr int TokenLength = 24;

}  // namespace

void StandInStore::Initialize(const std::string& key) {
    m_Key = key;
    LoadReceipts();
    // The handlers are looked up when the event is delivered, so those set after this call but
    // before the next Poll are still used.
    m_Platform.Post([this] { m_Key.empty() ? events.billingNotSupported(NoKey) : events.billingSupported(); });
}

void StandInStore::QueryInventory(const std::vector<std::string>& productIds) {
    m_Platform.Post([this, productIds] {
        if (m_Key.empty()) return events.queryInventoryFailed(NoKey);
        events.queryInventorySucceeded(Owned(productIds), productIds);
    });
}

void StandInStore::PurchaseProduct(const std::string& productId, const std::string& developerPayload) {
    if (m_Key.empty()) return FailPurchase(NoKey, Unavailable);
    // Another run may have bought or consumed the product since, and the check for ownership below
    // must see that.
    LoadReceipts();
    if (productId.empty()) return FailPurchase("there is no such product", Unavailable);
    if (!Owned({productId}).empty()) return FailPurchase("the product is already owned", AlreadyOwned);

    // Runs when the player answers, which may be many frames later, so it holds copies of both
    // texts.
    const auto answered = [this, productId, developerPayload](bool isConfirmed) {
        isConfirmed ? CompletePurchase(productId, developerPayload) : FailPurchase("cancelled", Cancelled);
    };
    if (!m_Platform.presenter) return answered(false);
    m_Platform.presenter->ConfirmPurchase(productId, answered);
}

void StandInStore::CompletePurchase(const std::string& productId, const std::string& developerPayload) {
    const Receipt receipt{.orderId = Cipher::RandomText(TokenLength),
                          .productId = productId,
                          .purchaseTime = ToInt64(Time::Now() * 1000),
                          .purchaseToken = Cipher::RandomText(TokenLength),
                          .developerPayload = developerPayload};
    // The file may have changed again while the sheet was showing.
    LoadReceipts();
    // Works on a copy, so that a failed write leaves m_Receipts as it was read.
    std::vector<SignedReceipt> receipts = m_Receipts;
    receipts.push_back(SignReceipt(receipt, m_Key));
    std::string error;
    if (!KeepReceipts(std::move(receipts), error)) return FailPurchase(error, Unavailable);

    // Open cannot come back empty here: the last receipt was signed just now with the same key,
    // and PurchaseProduct has turned away an empty product id. The event carries its own copy, so
    // later changes to m_Receipts do not touch it.
    m_Platform.Post([this, purchase = *Open(m_Receipts.back())] {
        events.purchaseCompleteAwaitingVerification(purchase.originalJson, purchase.signature);
        events.purchaseSucceeded(purchase);
    });
}

void StandInStore::FailPurchase(const std::string& error, Response response) {
    m_Platform.Post([this, error, response] { events.purchaseFailed(error, response); });
}

void StandInStore::ConsumeProduct(const std::string& productId) {
    LoadReceipts();
    const std::vector<StorePurchase> owned = Owned({productId});
    // Stands if nothing is owned; a failed write puts its own reason in its place.
    std::string error = "the product is not owned";
    if (!owned.empty()) {
        std::vector<SignedReceipt> rest = m_Receipts;
        // The random order id is part of the signed text, so the signature tells this receipt from
        // others for the same product. Receipts under other keys stay in the list and are written
        // back.
        std::erase_if(rest, [&](const SignedReceipt& receipt) { return receipt.signature == owned[0].signature; });
        if (KeepReceipts(std::move(rest), error)) {
            return m_Platform.Post([this, purchase = owned[0]] { events.consumePurchaseSucceeded(purchase); });
        }
    }
    m_Platform.Post([this, error] { events.consumePurchaseFailed(error); });
}

// Gives nothing for a receipt that fails the check with the current key, which is how purchases
// made under another key stay in the file without counting as owned.
std::optional<StorePurchase> StandInStore::Open(const SignedReceipt& receipt) const {
    const std::optional<Receipt> content = CheckReceipt(receipt, m_Key);
    if (!content) return std::nullopt;
    return StorePurchase{.orderId = content->orderId,
                         .productId = content->productId,
                         .developerPayload = content->developerPayload,
                         .type = "inapp",
                         .purchaseTime = content->purchaseTime,
                         .purchaseToken = content->purchaseToken,
                         .signature = receipt.signature,
                         .originalJson = receipt.originalJson};
}

std::vector<StorePurchase> StandInStore::Owned(const std::vector<std::string>& productIds) const {
    std::vector<StorePurchase> owned;
    for (const SignedReceipt& receipt : m_Receipts) {
        const std::optional<StorePurchase> purchase = Open(receipt);
        if (purchase && std::ranges::count(productIds, purchase->productId) > 0) owned.push_back(*purchase);
    }
    return owned;
}

// One receipt a line: the signature, a tab and the JSON text. Another run of the game on the same folder may have
// changed the file, so it is read again before each change, which would otherwise write back only this run's receipts.
void StandInStore::LoadReceipts() {
    m_Receipts.clear();
    // A file that is not there yet reads as no purchases.
    const std::string text = ReadFile(ReceiptFile()).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> parts = Split(line, '\t');
        // Skips whatever is not exactly a signature and a text, such as the empty rest after the
        // last line end. A tab inside a receipt's own texts is escaped in the JSON and does not
        // split it.
        if (parts.size() != 2) continue;
        m_Receipts.push_back({.originalJson = std::string(parts[1]), .signature = std::string(parts[0])});
    }
}

bool StandInStore::KeepReceipts(std::vector<SignedReceipt> receipts, std::string& error) {
    std::string text;
    for (const SignedReceipt& receipt : receipts) text += receipt.signature + '\t' + receipt.originalJson + '\n';
    if (!ReplaceFile(ReceiptFile(), text, error)) return false;
    // Comes after the write, so the list in memory never shows a purchase that the next run would
    // not find.
    m_Receipts = std::move(receipts);
    return true;
}
