#include <algorithm>
#include <utility>

#include "engine/base/Strings.h"
#include "platform/Receipt.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

constexpr int BadSignature = 2;
constexpr int AlreadyGranted = 3;
constexpr int UnknownProduct = 4;

// A client names the orders that it has reported without getting an answer, and so has no goods for.
bool IsUnanswered(const Call& call, std::string_view order) {
    return std::ranges::count(Split(call.request.Optional("UnansweredOrders"), ','), order) > 0;
}

// Gives false when the goods have reached the buyer before, or the order is someone else's.
bool SendGoods(Call& call, const Receipt& receipt) {
    return call.db.Run(R"(
        INSERT INTO orders (id, player, product, time) VALUES (?1, ?2, ?3, ?4)
        ON CONFLICT DO UPDATE SET goods = 'sent' WHERE player = ?2 AND (goods = 'lost' OR (goods = 'sent' AND ?5))
    )",
                       receipt.orderId, call.player.id, receipt.productId, call.now,
                       int64_t{IsUnanswered(call, receipt.orderId)});
}

// The request names the order, the product and the shop row too, but only the signed record is believed.
Reply GrantPurchase(Call& call) {
    const SignedReceipt signedReceipt{call.request.Text("originalJson"), call.request.Text("signature")};
    const Receipt receipt = Required(CheckReceipt(signedReceipt, call.keys.store), BadSignature);
    const auto& products = call.tables.products;
    const auto product = std::ranges::find(products, receipt.productId, &Tables::Product::id);
    Require(product != products.end(), UnknownProduct);

    if (!SendGoods(call, receipt)) return Reply{AlreadyGranted}.Add({product->id});
    return Reply().Add({call.player.id, product->amount, product->id, product - products.begin()});
}

}  // namespace

void MarkGoodsSaved(Call& call) {
    for (const Row& order : call.db.Rows("SELECT id FROM orders WHERE player = ? AND goods = 'sent'", call.player.id)) {
        if (!IsUnanswered(call, order[0])) call.db.Run("UPDATE orders SET goods = 'saved' WHERE id = ?", order[0]);
    }
}

void MarkUnsavedGoodsLost(Call& call) {
    call.db.Run("UPDATE orders SET goods = 'lost' WHERE player = ? AND goods = 'sent'", call.player.id);
}

std::string PurchaseCounts(const Call& call) {
    std::map<std::string, int64_t> bought;
    for (const Row& row :
         call.db.Rows("SELECT product, count(*) FROM orders WHERE player = ? GROUP BY 1", call.player.id)) {
        bought[row[0]] = row.Number(1);
    }
    // A product that several rows sell counts for the first of them, as it does when it is granted.
    std::string counts;
    for (const auto& product : call.tables.products) counts += ToText(std::exchange(bought[product.id], 0)) + ',';
    counts.pop_back();
    return counts;
}

Operations ShopOperations() {
    return {{"buymoneyitem", GrantPurchase}};
}

}  // namespace server
