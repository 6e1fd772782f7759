#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/net/Request.h"
#include "engine/scene/Behaviour.h"

class Store;
struct ShopTable;
struct StorePurchase;

// Purchases with real money. One is paid at the store, reported to the server, granted as the server says, saved, and
// only then consumed. Wherever a run ends before that, the store still owns it and it is reported again; the server
// grants it again for as long as no save has held its goods.
class ShopManager : public Behaviour {
public:
    // Asks the store for the purchases that are not consumed yet, and reports the first.
    void SendSKu();
    void ClickConfirmBtn(const ShopTable* offer);

    void RES_BuyMoneyItem(std::string_view result, std::string_view payload);

    // Names the reported orders whose answer has not come, if there are any: the record cannot hold their goods, even
    // where the server believes it has granted them.
    void AddUnansweredOrders(Fields& request) const;

private:
    void Awake() override;
    void Subscribe(Store& store);

    void Report(const StorePurchase& purchase);
    Routine SendAndReceive_BuyMoneyItemPacket(StorePurchase purchase);
    Routine REQ_BuyMoneyItem(StorePurchase purchase);
    Fields ReportOf(const StorePurchase& purchase);

    void GrantAll(std::string_view payload);
    void SaveAndConsume(std::string productId);

    bool m_SentBuyGoldPacket = false;
    std::string m_ReportedOrder;
    std::map<std::string, bool> m_IsOrderAnswered;       // Of every order that this run has reported.
    std::map<std::string, std::string> m_NewestOrderOf;  // By product.
};
