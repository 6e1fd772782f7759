#include <algorithm>
#include <utility>

#include "platform/Receipt.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

constexpr int BadSignature = 2;
constexpr int AlreadyGranted = 3;
constexpr int UnknownProduct = 4;

// The request names the order, the product and the shop row too, but only the signed record is believed.
Reply GrantPurchase(Call& call) {
    const SignedReceipt signedReceipt{call.request.Text("originalJson"), call.request.Text("signature")};
    const Receipt receipt = Required(CheckReceipt(signedReceipt, call.keys.store), BadSignature);
    const auto& products = call.tables.products;
    const auto product = std::ranges::find(products, receipt.productId, &Tables::Product::id);
    Require(product != products.end(), UnknownProduct);

    if (!call.db.Run("INSERT OR IGNORE INTO orders VALUES (?, ?, ?, ?)", receipt.orderId, call.player.id, product->id,
                     call.now)) {
        return Reply{AlreadyGranted}.Add({product->id});
    }
    return Reply().Add({call.player.id, product->amount, product->id, product - products.begin()});
}

}  // namespace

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
