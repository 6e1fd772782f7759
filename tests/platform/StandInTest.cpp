/*
 * Checks the local sign-in, store and ads that InstallStandIns() puts into a Platform. Their
 * lasting state lies in files under the data directory, so another GameRun on the same folder is a
 * later or a parallel start of the game on one machine. A test calls a service, lets Poll() hand
 * over the answer, and looks at what the GameRun collected; the GameRun also answers the sheets in
 * the player's place.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <latch>
#include <set>
#include <thread>

#include "engine/base/Resources.h"
#include "platform/Platform.h"
#include "platform/Receipt.h"
#include "platform/SheetPresenter.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// One run of the game on a machine, with a player who answers the sheets.
struct GameRun : SheetPresenter {
    // The directory and the presenter are set before the installation, which needs them, and the
    // store gets its key last, when the handlers are in place. The platform and the handlers keep
    // a pointer to this object, so it must stay where it was built.
    explicit GameRun(const TemporaryFolder& folder, const std::string& storeKey = "store key") {
        platform.dataDirectory = folder / "data";
        platform.presenter = this;
        std::string error;
        EXPECT_TRUE(InstallStandIns(platform, error)) << error;
        Store::Events& events = platform.store->events;
        events.purchaseSucceeded = [this](const StorePurchase& purchase) { bought.push_back(purchase); };
        events.purchaseFailed = [this](auto&, int response) { failures.push_back(response); };
        platform.store->Initialize(storeKey);
    }

    // Keeps the closing call for later, so that a test decides when the player closes the ad. A
    // purchase, by contrast, is answered at once with the current value of confirms.
    void ShowAdCard(std::function<void()> closed) override { closeAd = closed; }
    void ConfirmPurchase(const std::string&, std::function<void(bool)> answered) override { answered(confirms); }
    void ShowShareSheet(const SharedFile&) override {}
    bool Dismiss() override { return false; }

    // The outcome is in bought or failures when this returns, since Poll() has delivered the
    // events by then.
    void Buy(const std::string& productId) {
        platform.store->PurchaseProduct(productId, "payload");
        platform.Poll();
    }

    std::vector<std::string> OwnedOrders() {
        std::vector<std::string> orders;
        // The handler writes into the list of this call, so the answer must arrive in the Poll()
        // below, before the list goes out of scope. A query that fails leaves the list empty too.
        platform.store->events.queryInventorySucceeded = [&](const std::vector<StorePurchase>& owned, auto&) {
            for (const StorePurchase& purchase : owned) orders.push_back(purchase.orderId);
        };
        platform.store->QueryInventory({"jewels", "ticket"});
        platform.Poll();
        return orders;
    }

    Platform platform;
    bool confirms = true;
    std::function<void()> closeAd;
    std::vector<StorePurchase> bought;
    std::vector<int> failures;
};

std::string SignedInUser(const TemporaryFolder& folder) {
    GameRun run(folder);
    bool isSignedIn = false;
    run.platform.signIn->Authenticate([&](bool success) { isSignedIn = success; });
    // The answer must wait for Poll(); a callback from inside Authenticate() would already have
    // set the flag.
    EXPECT_FALSE(isSignedIn);
    run.platform.Poll();
    EXPECT_TRUE(isSignedIn);
    return run.platform.signIn->UserId();
}

TEST(StandIns, EachMachineKeepsOnePrivateIdentity) {
    const TemporaryFolder machine, otherMachine;
    const std::string identity = SignedInUser(machine);
    EXPECT_EQ(SignedInUser(machine), identity);
    EXPECT_NE(SignedInUser(otherMachine), identity);
    EXPECT_EQ(fs::status(machine / "data/device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// As when the game is started twice in a row on a new machine: both runs must play the same account.
TEST(StandIns, TwoRunsThatStartAtOnceShareOneIdentity) {
    // The collision of two first starts depends on timing, so it is tried fifty times, each on an
    // empty folder.
    for (int attempt = 0; attempt < 50; ++attempt) {
        const TemporaryFolder machine;
        std::array<Platform, 2> runs;
        std::latch start(runs.size());
        const auto install = [&](Platform& platform) {
            platform.dataDirectory = machine.Path();
            // Both threads wait here until the other has come, so that they look for the missing
            // identity file at nearly the same moment.
            start.arrive_and_wait();
            std::string error;
            EXPECT_TRUE(InstallStandIns(platform, error)) << error;
        };
        std::thread other(install, std::ref(runs[1]));
        install(runs[0]);
        other.join();
        ASSERT_EQ(runs[0].deviceId, runs[1].deviceId);
        // The file must hold the very identity that both runs use, or the next start would play
        // another account.
        EXPECT_EQ(ReadFile(machine / "device-id"), runs[0].deviceId + "\n");
    }
}

// Players who meet on one server seldom share a name, and a device always signs in under the same one.
TEST(StandIns, EachDeviceSignsInUnderANameOfItsOwn) {
    const TemporaryFolder folder;
    const auto nameOf = [&](const std::string& deviceId) {
        Platform platform;
        platform.dataDirectory = folder.Path();
        // An identity set beforehand stands for another device, although all of them share one
        // folder.
        platform.deviceId = deviceId;
        std::string error;
        EXPECT_TRUE(InstallStandIns(platform, error)) << error;
        EXPECT_EQ(platform.signIn->UserName(), "") << "before signing in";
        platform.signIn->Authenticate([](bool) {});
        platform.Poll();
        return platform.signIn->UserName();
    };
    std::set<std::string> names;
    for (const std::string device : {"first", "second", "third", "fourth"}) {
        const std::string name = nameOf(device);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(nameOf(device), name);
        names.insert(name);
    }
    // Two of the four devices may happen to get the same name, so only more than one different
    // name is asked for.
    EXPECT_GT(names.size(), 1u);
}

TEST(StandIns, ADamagedIdentityStopsTheStartRatherThanOpeningANewAccount) {
    const TemporaryFolder folder;
    // The file exists but holds an empty line, which is not the same as a first start without a
    // file.
    std::ofstream(folder / "device-id") << "\n";
    Platform platform;
    platform.dataDirectory = folder.Path();
    std::string error;
    EXPECT_FALSE(InstallStandIns(platform, error));
    EXPECT_THAT(error, testing::HasSubstr("device-id"));
}

// As on a read-only disk: a game that started would lose its options and flags at every change.
TEST(StandIns, AFolderThatCannotBeWrittenStopsTheStart) {
    const TemporaryFolder folder;
    // A short-lived run creates the directory, its cache and the identity file, so that nothing
    // but the missing write permission can stop the next start.
    GameRun{folder};
    const fs::path data = folder / "data";
    // The child process below may run as another user, who must be able to enter these directories
    // and read the identity. Write permission is then taken from the data directory alone.
    for (const fs::path& path : {folder.Path(), data, data / "cache"}) fs::permissions(path, fs::perms::all);
    fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::permissions(data / "device-id", fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);

    int said[2];
    ASSERT_EQ(pipe(said), 0);
    // The installation is tried in a child process because root ignores file permissions, and
    // giving up root cannot be undone for the rest of the tests. The child exits with 0 if the
    // start was refused, 1 if it went through and 2 if it could not change its user.
    if (fork() == 0) {
        // The owner of everything could write in it all the same.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        Platform platform;
        platform.dataDirectory = data;
        std::string error;
        const bool isInstalled = InstallStandIns(platform, error);
        (void)!write(said[1], error.data(), error.size());
        // Unlike exit(), this runs no clean-up of the test program that was copied by the fork.
        _exit(isInstalled);
    }
    // With its own writing end closed, the parent gets an end of file instead of waiting forever
    // if the child writes nothing.
    close(said[1]);
    // The array starts out zeroed and at most 199 bytes are read, so the message is always
    // terminated.
    std::array<char, 200> error{};
    (void)!read(said[0], error.data(), error.size() - 1);
    close(said[0]);
    int status = 0;
    wait(&status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(error.data(), testing::StartsWith("cannot write in the directory " + data.string() + ": "));
    // Without the write permission the entries of this directory could not be deleted again.
    fs::permissions(data, fs::perms::owner_all);
}

TEST(StandIns, APurchaseIsSignedAndStaysOwnedAcrossRunsUntilConsumed) {
    const TemporaryFolder folder;
    GameRun first(folder);
    first.Buy("jewels");
    // The first purchase has not been consumed, so this one must fail and leave a single entry in
    // bought.
    first.Buy("jewels");
    ASSERT_EQ(first.bought.size(), 1u);
    EXPECT_THAT(first.failures, ElementsAre(Store::AlreadyOwned));
    const StorePurchase purchase = first.bought[0];
    const auto receipt = CheckReceipt({purchase.originalJson, purchase.signature}, "store key");
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->productId, "jewels");

    GameRun onAnotherServer(folder, "another key");
    // The receipt in the shared folder was signed with the first key, so under another key it does
    // not count as owned.
    EXPECT_THAT(onAnotherServer.OwnedOrders(), IsEmpty());
    onAnotherServer.Buy("ticket");

    GameRun second(folder);
    // The jewels are still there and the ticket is not listed: receipts of different keys share
    // the folder without getting in each other's way.
    EXPECT_THAT(second.OwnedOrders(), ElementsAre(purchase.orderId));
    second.platform.store->ConsumeProduct("jewels");
    // No Poll() follows the consumption, so the call itself must have stored it before this new
    // run looks.
    EXPECT_THAT(GameRun(folder).OwnedOrders(), IsEmpty());
}

// An old copy of the game left open beside a newer one: what each buys or consumes leaves the other's receipts be.
TEST(StandIns, TwoRunsAtOnceKeepEachOthersPurchases) {
    const TemporaryFolder folder;
    GameRun older(folder);
    GameRun newer(folder);
    older.Buy("jewels");
    // Both runs were started before anything was bought, so the newer one can know of the jewels
    // only by looking at the stored receipts again.
    newer.Buy("jewels");
    EXPECT_THAT(newer.failures, ElementsAre(Store::AlreadyOwned));
    newer.Buy("ticket");
    ASSERT_EQ(older.bought.size(), 1u);
    ASSERT_EQ(newer.bought.size(), 1u);
    const std::string jewels = older.bought[0].orderId;
    // A third run sees both orders, so storing the ticket did not overwrite the jewels bought by
    // the other run.
    EXPECT_THAT(GameRun(folder).OwnedOrders(), ElementsAre(jewels, newer.bought[0].orderId));

    newer.platform.store->ConsumeProduct("ticket");
    EXPECT_THAT(GameRun(folder).OwnedOrders(), ElementsAre(jewels));
}

TEST(StandIns, APurchaseThatIsCancelledOrCannotBeKeptFails) {
    const TemporaryFolder folder;
    GameRun run(folder);
    run.confirms = false;
    run.Buy("jewels");
    run.confirms = true;
    // A directory in the place of the store's file makes it impossible to record the purchase. The
    // player agrees this time, yet it must fail, because a purchase that is not stored would be
    // gone at the next start.
    fs::create_directory(folder / "data/purchases");
    run.Buy("jewels");
    EXPECT_THAT(run.failures, ElementsAre(Store::Cancelled, Store::Unavailable));
    EXPECT_THAT(run.OwnedOrders(), IsEmpty());
}

TEST(StandIns, AnAdShowsOnceAndMayBeDroppedByItsOwnHandler) {
    const TemporaryFolder folder;
    GameRun run(folder);
    auto ad = run.platform.ads->CreateInterstitial("unit");
    // The handler destroys the ad that is calling it, so the ad must not touch its own members
    // after that call.
    ad->onClosed = [&] { ad.reset(); };
    ad->Load({});
    ad->Show();
    // Loading is finished by Poll(), so this early Show() must do nothing.
    EXPECT_FALSE(run.closeAd);

    run.platform.Poll();
    ad->Show();
    // Showing uses the ad up; another one would have to be loaded first.
    EXPECT_FALSE(ad->IsLoaded());
    ASSERT_TRUE(run.closeAd);
    run.closeAd();
    run.platform.Poll();
    EXPECT_FALSE(ad);
}

}  // namespace
