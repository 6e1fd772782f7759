/*
 * Follows a shop purchase from the store's receipt through the server's grant to the save that
 * lets the order be consumed. The "purchases" file in the game's folder holds orders not yet
 * consumed, and the tests cut the chain at different points by ending the run, losing a reply or
 * taking the server away. In each case the goods must arrive exactly once, and the order may go
 * only after they are saved.
 */
#include "app/StandInSheets.h"
#include "core/net/AES256.h"
#include "core/net/PHPServerLayer.h"
#include "modes/shop/ShopManager.h"
#include "modes/shop/ShopWindow.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace {

// What the player is told when an order is reported that the server has already granted.
constexpr std::string_view GrantedBefore = "이미 지급되었습니다.";

class Purchase : public GameTest {
protected:
    static PHPServerLayer& Link() { return *Main::m_PHPServerLayer; }

    static ShopTable& Offer(std::string_view product) {
        // The result is used without a check, so the product must be in the shop table.
        return *Tables().m_SHT.FindIf([&](const ShopTable& offer) { return offer.googlecode == product; });
    }

    // Ends with the store's receipt written, before the game has heard of it.
    void Pay(std::string_view product) {
        Main::m_ShopManager->ClickConfirmBtn(&Offer(product));
        dynamic_cast<StandInSheets&>(*Main::m_Platform->presenter).ClickConfirm();
    }

    // A file that does not exist and an empty one both mean that no order is open.
    bool IsPending() const { return !ReadFile(*m_Folder / "purchases").value_or("").empty(); }

    // Lets the server answer the request in flight, without giving the game a frame in which to read the reply.
    static std::string AwaitReply() {
        if (!Link().isSending()) return "";
        Main::m_Platform->http.WaitForOpenRequests();
        Main::m_Platform->http.Poll();
        // The reply is decrypted with the key of the request in flight. If nothing is in flight or
        // it cannot be decrypted, the result is empty and matches no operation name.
        return AES256::Decrypt256(Link().www->Text(), Link().tempkey).value_or("");
    }

    void LoseReplyTo(std::string_view operation) {
        StepUntil([&] { return AwaitReply().starts_with(operation); });
        // For one frame the link holds a wrong key of the right length, so the game cannot read
        // the reply although the server has already acted on it. The true key is put back
        // afterwards.
        const std::string key = std::exchange(Link().tempkey, std::string(32, 'x'));
        m_Driver->RunFrame();
        Link().tempkey = key;
    }

    void WhileOffline(const std::function<void()>& action) {
        const std::string url = std::exchange(Link().url, "http://127.0.0.1:1/");
        action();
        // The step lets the request fail while the address is still wrong. Restored earlier, it
        // could reach the server after all.
        Step(1);
        Link().url = url;
    }

    // Opening the shop makes the game report its open orders again, which the tests use as the way
    // to recover without a restart.
    void VisitShop() {
        Main::m_ShopWindow->OpenWindow();
        Step(1);
        Main::m_ShopWindow->CloseWindow();
    }

    void Crash() {
        Kill();
        Launch();
    }
};

TEST_F(Purchase, IsGrantedExactlyOnceInWhicheverFrameTheRunEnds) {
    int64_t jewels = User().m_HaveJewel;
    int frames = 0;
    // Each round buys once and ends the run one frame later than the round before. The loop stops
    // after the first round whose order was consumed in time: if orders are pending after 0, 1 and
    // 2 frames but not after 3, four purchases were made and frames is 4.
    for (bool wasPending = true; wasPending; ++frames) {
        ASSERT_LT(frames, 20) << "it is never consumed";
        Pay("jpcd_1000");
        for (int frame = 0; frame < frames; ++frame) m_Driver->RunFrame();
        // The server may have granted the order while the game has not yet read so. That is the
        // gap in which a second grant could happen.
        AwaitReply();
        // Must be read before Crash(), because the new run finishes the order.
        wasPending = IsPending();
        Crash();
        ASSERT_EQ(User().m_HaveJewel, jewels += 1000) << "ended after " << frames << " frames";
        ASSERT_FALSE(IsPending());
    }
    EXPECT_GE(frames, 4) << "before the report, the grant, the consumption, and after it";
    Crash();
    EXPECT_EQ(User().m_HaveJewel, jewels);
    EXPECT_EQ(Offer("jpcd_1000").m_BuyCnt, frames);
}

TEST_F(Purchase, ALostGrantComesAgainEvenAfterASaveWithoutIt) {
    int64_t jewels = User().m_HaveJewel;
    for (const bool restarts : {false, true}) {
        Pay("jpcd_1000");
        LoseReplyTo("buymoneyitem");
        // This save reaches the server after its grant but does not contain the jewels. It must
        // not count as proof that they arrived.
        User().SaveData();
        Step(1);
        EXPECT_EQ(User().m_HaveJewel, jewels);
        restarts ? Restart() : VisitShop();
        EXPECT_EQ(User().m_HaveJewel, jewels += 1000);
        EXPECT_FALSE(IsPending());
    }
}

TEST_F(Purchase, StaysPendingUntilItsGoodsAreSavedAndIsNotGrantedTwiceMeanwhile) {
    const int64_t jewels = User().m_HaveJewel + 1000;
    WhileOffline([&] { Pay("jpcd_1000"); });
    Main::m_ShopManager->SendSKu();
    StepUntil([] { return AwaitReply().starts_with("buymoneyitem"); });
    // The reply is already here and is read in this step, but the save that follows it finds no
    // server. The jewels are in the game and nowhere else.
    WhileOffline([] {});
    WhileOffline([&] { VisitShop(); });
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::Purchased, "1,000 jewels"));
    EXPECT_TRUE(IsPending());

    // Now the server can be reached. It refuses to grant again, the goods are saved, and only then
    // is the order consumed.
    VisitShop();
    EXPECT_EQ(TakeNotice(), GrantedBefore);
    EXPECT_FALSE(IsPending());
    Crash();
    EXPECT_EQ(User().m_HaveJewel, jewels);
}

TEST_F(Purchase, EachCategoryBringsItsGoodsAndOnceOnlyOffersLeaveTheList) {
    Main::m_ShopWindow->OpenWindow();
    Do("tap ShopSlot.ClickBuyBtn 0\ntap StandInSheets.ClickConfirm");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::Purchased, "Pet Card Pack x30"));
    // The pack was in the first row and can be bought once, so the next offer has moved up.
    EXPECT_EQ(TextOf("ShopSlot.m_ItemNameLabel"), "Weapon Crate");
    Do(R"(tap ShopWindow.ClickType3
          tap ShopSlot.ClickBuyBtn 1
          tap SkinItemWindow.ClickBuyBtn
          tap StandInSheets.ClickConfirm)");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::CostumePurchased, "Corsair"));
    Pay("jpcd_5000");
    Step(1);

    // Everything below is read in a new run and so must have come from what was saved.
    Crash();
    EXPECT_EQ(Held(Item::PetCardPack), 30);
    EXPECT_EQ(Tables().Find_SKN_Table(Offer("cos_11").gettype)->m_isBuy, 1);
    EXPECT_EQ(User().DailyBoxAllowance(), 550);
    EXPECT_EQ(Tables().Find_ACV_Table(Achievement::JewelsBought)->m_CurACVValue, 5000);

    Main::m_ShopWindow->OpenWindow();
    Do("tap EventShopWindow.OpenWindow\ntap EventShopSlot.ClickBuyBtn 0");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::AlreadyBought));
    Do("tap EventShopSlot.ClickBuyBtn 1\ntap EventItemWindow.ClickBuyBtn\ntap StandInSheets.ClickConfirm\nstep 1");
    EXPECT_EQ(Held(Offer("ticket_2").gettype), 20);
}

// The store keeps the order until a save has carried its goods, and a save that the server refuses carries nothing.
TEST_F(Purchase, AnOrderWhoseSaveIsRefusedIsNotConsumed) {
    User().m_MaxClearStageIndex = 20'000;  // More than the server stores.
    Pay("jpcd_1000");
    Step(1);
    EXPECT_TRUE(IsPending());
}

TEST_F(Purchase, ARefusalOrAnUnknownOfferGrantsAndConsumesNothing) {
    const int64_t jewels = User().m_HaveJewel;
    // Paying offline leaves an order open with no answer, so that the replies below can be given
    // by hand.
    WhileOffline([&] { Pay("jpcd_1000"); });
    Reply("buymoneyitem?2&");
    EXPECT_EQ(TakeNotice(), "RES_BuyJewel2");
    // A success with no record, one whose last field is 99 and one whose amount is no number.
    for (const char* payload : {"", "1`1000`jpcd_1000`99&", "1`many`jpcd_1000`1&"}) {
        Reply(Format("buymoneyitem?1&{0}", payload));
    }
    Step(1);
    EXPECT_EQ(User().m_HaveJewel, jewels);
    EXPECT_TRUE(IsPending());
}

}  // namespace
