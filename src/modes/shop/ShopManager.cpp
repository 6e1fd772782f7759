/*
 * Carries a store purchase from payment to consumption. New purchases and those found by an
 * inventory query both arrive as store events and reach Report, which lets one at a time go to the
 * server. The answer's records are granted to the user, the last grant is followed by a save, and
 * the callback of that save consumes the product. m_ReportedOrder ties the answer to the purchase
 * it belongs to.
 */
#include "modes/shop/ShopManager.h"

#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "growth/party/SelectSkinWindow.h"
#include "lobby/hub/GiftBoxManager.h"
#include "modes/shop/ShopWindow.h"
#include "platform/Platform.h"

namespace {

const std::vector<std::string> ProductIds{
    "jpcd_1000", "jpcd_5000", "jpcd_10000", "jpcd_30000", "jpcd_50000", "ticket_1", "ticket_2",  "ticket_3",
    "ticket_4",  "ticket_5",  "ticket_6",   "ticket_7",   "ticket_8",   "ticket_9", "ticket_10", "cos_1",
    "cos_11",    "cos_12",    "cos_21",     "cos_22",     "cos_31",     "cos_32"};

constexpr const char* DeveloperPayload = "payload that gets stored and returned";
constexpr std::string_view AlreadyGranted = "3";

// Counts the purchase, then hands out the goods by category. Only jewels use the server's amount:
// a package gives the getvalue of its table row, and a costume is a single skin.
void Grant(ShopTable& offer, int amount) {
    // Stops at the maximum instead of wrapping, because the shop windows take a count above 0 to
    // mean bought.
    offer.m_BuyCnt = SaturatingAdd(offer.m_BuyCnt, 1);
    switch (offer.Category) {
        case ShopCategory::Costume:
            if (SkinTable* skin = Main::m_GameTableManager->Find_SKN_Table(offer.gettype)) {
                AddBoughtSkin(*skin);
                ShowNotice(Text::CostumePurchased, offer.SubTitle.Get());
                Main::m_GiftBoxManager->UpdateGauge();
            }
            break;
        case ShopCategory::Jewels:
            ShowNotice(Text::Purchased, offer.SubTitle.Get());
            Main::m_UserData->AddJewel(amount);
            ACVWindow::AddACVCnt(Achievement::JewelsBought, amount);
            break;
        case ShopCategory::Package:
            ShowNotice(Text::Purchased, Format("{0} {1}", offer.itemname.Get(), offer.SubTitle.Get()));
            Main::m_UserData->AddItem(offer.gettype, offer.getvalue);
            break;
    }
}

auto LogFailure(const char* event) {
    // The lambda keeps the bare pointer, so callers must pass text that outlives the store's
    // handlers, as string literals do.
    return [event](const std::string& error) { Log::Info("{0}: {1}", event, error); };
}

}  // namespace

void ShopManager::Awake() {
    Store& store = *Main::m_Platform->store;
    // The handlers have to be in place before the store is started and queried, or an early event
    // would find none.
    Subscribe(store);
    store.Initialize(Main::m_Platform->keys.store);
    SendSKu();
}

// Receipts are proofs of payment, so only their products are logged.
void ShopManager::Subscribe(Store& store) {
    store.events = {
        .billingSupported = [] { Log::Debug("billingSupportedEvent"); },
        .billingNotSupported = LogFailure("billingNotSupportedEvent"),
        .queryInventorySucceeded =
            [this](const std::vector<StorePurchase>& owned, const std::vector<std::string>& products) {
                Log::Debug("queryInventorySucceededEvent: {0} owned, {1} products", owned.size(), products.size());
                // Passing on the others as well would gain nothing, as Report starts no second
                // report while one is running.
                if (!owned.empty()) Report(owned.front());
            },
        .queryInventoryFailed = LogFailure("queryInventoryFailedEvent"),
        .purchaseCompleteAwaitingVerification = [](auto&,
                                                   auto&) { Log::Debug("purchaseCompleteAwaitingVerificationEvent"); },
        .purchaseSucceeded = [this](const StorePurchase& purchase) { Report(purchase); },
        .purchaseFailed = [](auto& error, int code) { Log::Info("purchaseFailedEvent: {0} ({1})", error, code); },
        .consumePurchaseSucceeded =
            [](const StorePurchase& purchase) { Log::Debug("consumePurchaseSucceededEvent: {0}", purchase.productId); },
        .consumePurchaseFailed = LogFailure("consumePurchaseFailedEvent"),
    };
}

void ShopManager::SendSKu() {
    Main::m_Platform->store->QueryInventory(ProductIds);
}

void ShopManager::ClickConfirmBtn(const ShopTable* offer) {
    // Only starts the payment. The goods wait for the purchaseSucceeded event and the server's
    // answer.
    Main::m_Platform->store->PurchaseProduct(offer->googlecode, DeveloperPayload);
}

// One that is dropped here comes back with a later inventory query.
void ShopManager::Report(const StorePurchase& purchase) {
    // Noted even when the report is dropped, because SaveAndConsume compares against it to see
    // whether a newer purchase of the product has come in.
    m_NewestOrderOf[purchase.productId] = purchase.orderId;
    if (!m_SentBuyGoldPacket) StartRoutine(SendAndReceive_BuyMoneyItemPacket(purchase));
}

// Takes the purchase by value: the coroutine outlives the event that delivered it, and a reference
// could dangle after the first wait.
Routine ShopManager::SendAndReceive_BuyMoneyItemPacket(StorePurchase purchase) {
    // Set before the first wait, so that a purchase arriving during the login does not start a
    // second report beside this one.
    m_SentBuyGoldPacket = true;
    // The login's record would overwrite whatever was granted before it.
    while (!Main::m_UserData->m_isLoginEnd) co_await NextFrame{};
    const Routine report = REQ_BuyMoneyItem(purchase);
    co_await report;
    m_SentBuyGoldPacket = false;
}

Routine ShopManager::REQ_BuyMoneyItem(StorePurchase purchase) {
    return Request("buymoneyitem", [this, purchase] { return ReportOf(purchase); });
}

Fields ShopManager::ReportOf(const StorePurchase& purchase) {
    Fields report{{"UserID", Main::m_UserData->m_ID},        {"orderId", purchase.orderId},
                  {"productId", purchase.productId},         {"purchaseTime", purchase.purchaseTime},
                  {"purchaseToken", purchase.purchaseToken}, {"signature", purchase.signature},
                  {"originalJson", purchase.originalJson}};
    const auto sellsIt = [&](const ShopTable& offer) { return offer.googlecode == purchase.productId; };
    // A product that no shop row sells is still reported, only without SHTIndex.
    if (const ShopTable* offer = Main::m_GameTableManager->m_SHT.FindIf(sellsIt)) {
        report.emplace_back("SHTIndex", offer->index);
    }
    // Comes before this order is entered below, or a first report would name its own order as
    // unanswered. One that was reported earlier without an answer does appear.
    AddUnansweredOrders(report);

    m_ReportedOrder = purchase.orderId;
    // try_emplace leaves an existing entry alone, so an order that was already answered does not
    // turn back to false when it is reported again.
    m_IsOrderAnswered.try_emplace(purchase.orderId, false);
    return report;
}

void ShopManager::AddUnansweredOrders(Fields& request) const {
    std::string orders;
    for (const auto& [order, isAnswered] : m_IsOrderAnswered) {
        // The comma goes in front of every order but the first: with A and C unanswered and B
        // answered, the text is "A,C".
        if (!isAnswered) orders += (orders.empty() ? "" : ",") + order;
    }
    if (!orders.empty()) request.emplace_back("UnansweredOrders", orders);
}

void ShopManager::RES_BuyMoneyItem(std::string_view result, std::string_view payload) {
    if (result == Result::Success) return GrantAll(payload);
    // Any other code ends in a notice alone. The order stays unanswered, so later requests name
    // it, and the store purchase is not consumed.
    if (result != AlreadyGranted) return ShowNotice(Format("RES_BuyJewel{0}", result));

    ShowNotice("이미 지급되었습니다.");
    const std::vector<Record> records = ReadRecords(payload);
    // The product is the first field of this answer, while in the records that GrantAll reads it
    // is the third.
    if (!records.empty()) SaveAndConsume(records.back().Get<std::string>(0).value_or(""));
}

// A record that cannot be granted, or that would take jewels, leaves the purchase pending.
void ShopManager::GrantAll(std::string_view payload) {
    const std::vector<Record> records = DistinctRecords(payload);
    for (const Record& record : records) {
        int amount = 0;
        std::string productId;
        int position = 0;
        const bool isRead = record.Read(Record::Skip, amount, productId, position) && amount >= 0;
        ShopTable* offer = isRead ? Main::m_GameTableManager->Find_SHT_Table(position) : nullptr;
        if (!offer) return Log::Error("The server granted something that the shop does not sell");

        // Comes before the save, which has to contain the goods. With three records, the first two
        // are followed by a plain save and the third by the one that also consumes.
        Grant(*offer, amount);
        &record == &records.back() ? SaveAndConsume(productId) : Main::m_UserData->SaveData();
        // Grant has raised the purchase count, so the offer may be sold out now and have to leave
        // the list.
        Main::m_ShopWindow->UpdateItemList();
    }
}

void ShopManager::SaveAndConsume(std::string productId) {
    m_IsOrderAnswered[m_ReportedOrder] = true;
    // Consuming waits for the save's callback, since a product consumed earlier could not be
    // reported again if the save never finished. The order is copied now, so that the callback can
    // tell it from one noted since.
    Main::m_UserData->SaveData([this, productId, order = m_NewestOrderOf[productId]] {
        // The store consumes by product, so a late confirmation must not take a newer purchase of it.
        if (m_NewestOrderOf[productId] == order) Main::m_Platform->store->ConsumeProduct(productId);
    });
}
