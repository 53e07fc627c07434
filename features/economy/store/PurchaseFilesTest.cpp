/*
 * Checks the purchase records, the purchase counts and the purchase events, using real files for
 * the first two. The fixture turns persistence on and starts local storage; tests change state,
 * call Settle to let the asynchronous writes finish, and then compare file bytes or read the file
 * into a second object. Damaged files are made by overwriting one byte. The last test needs no
 * file and checks only how events are built and formatted.
 */
#include "features/economy/EconomyTestSupport.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/PurchaseState.h"
#include "services/core/LocalStorage.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace ruvo::ui {
namespace {

using namespace economytest;
using testing::Hex;

class PurchaseFilesTest : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, and the settings and persistence flag are in place before
        // LocalStorage starts.
        NetworkServiceFixture::SetUp();
        DeploymentSettings scrambling = DeploymentSettings::Current();
        scrambling.ScrambleMask = 0x5C; // a throwaway test mask
        DeploymentSettings::Install(scrambling);
        OrvantaServices::IsFilePersistenceEnabled = true;
        LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<nettest::RoutineHost>());
        Frames(1);
    }
    void TearDown() override
    {
        // Lets outstanding writes finish before storage is shut down and the base fixture is taken
        // apart.
        Settle();
        LocalStorage::ShutDown({});
        NetworkServiceFixture::TearDown();
    }

    // Waits for the writer to go idle, then runs a frame so that queued answers can be delivered.
    // Several rounds cover work that such an answer starts in turn.
    void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            while (LocalStorage::IsWriting())
                std::this_thread::yield();
            Frames(1);
        }
    }

    static Bytes FileBytes(const std::string& path)
    {
        Bytes bytes;
        // The callback fills a local that is returned straight away, so this helper relies on
        // GetData answering before it returns. Missing data becomes an empty array.
        LocalStorage::GetData(path, [&](std::optional<Bytes> data) { bytes = data.value_or(Bytes {}); });
        return bytes;
    }

    // Opening for both reading and writing keeps the content, so only the third byte (offset 2)
    // changes and the length stays the same. The file must already exist.
    static void Damage(const std::string& path)
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(2);
        file.put('\x7F');
    }

    // Adds errors and warnings together, so the tests do not depend on the level at which storage
    // reports a damaged file.
    std::size_t Complaints(const std::string& file) const
    {
        return Logs->Count(LogLevel::Error, file) + Logs->Count(LogLevel::Warn, file);
    }
};

TEST_F(PurchaseFilesTest, PendingPurchasesAreStoredAsTheirMessageAndReadBackWhole)
{
    InAppPurchaseManager manager;
    manager.AddPendingPurchasesInfo("bundle.a", "store", "main", std::nullopt);
    manager.AddPendingPurchasesInfo("bundle.b", "popup_ctx", "popup", "Main Store");
    Settle();
    const auto path = InAppPurchaseManager::PendingPurchasesInfoPath();
    const auto bytes = FileBytes(path);
    // Entry 1: key "bundle.a", the record without a storefront and the flag written as 0; then entry 2.
    EXPECT_EQ(bytes,
        Hex("0A 1B 0A 08 62 75 6E 64 6C 65 2E 61 12 0F 0A 05 73 74 6F 72 65 12 04 6D 61 69 6E 20 00"
            " 0A 2C 0A 08 62 75 6E 64 6C 65 2E 62 12 20 0A 09 70 6F 70 75 70 5F 63 74 78 12 05 70 6F 70 75 70"
            " 1A 0A 4D 61 69 6E 20 53 74 6F 72 65 20 00"));

    // A second manager stands for a restart: it shares no memory with the first, so what it finds
    // came from the file.
    InAppPurchaseManager restarted;
    restarted.InitPendingPurchasesInfo();
    const auto a = restarted.FindPendingPurchase("bundle.a");
    const auto b = restarted.FindPendingPurchase("bundle.b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Context, "store");
    EXPECT_EQ(a->StoreType, "main");
    EXPECT_FALSE(a->StorefrontName.has_value());
    EXPECT_EQ(b->StorefrontName, "Main Store");
    EXPECT_FALSE(b->TrackedPaymentEvent);

    // A payment reported once is remembered; the rewritten file differs only in that flag.
    b->TrackedPaymentEvent = true;
    // No setter is needed, because b points to the record inside the restarted manager's set.
    restarted.SavePendingPurchasesInfo();
    Settle();
    auto flagged = bytes;
    // The flag is the last field of a record and "bundle.b" sorts last in the map, so the file's
    // final byte is its flag.
    flagged.back() = 0x01;
    EXPECT_EQ(FileBytes(path), flagged);
    b->TrackedPaymentEvent = false;
    restarted.SavePendingPurchasesInfo();
    Settle();
    EXPECT_EQ(FileBytes(path), bytes);

    restarted.RemovePendingPurchasesInfo("bundle.a");
    // Removing an unknown name must change nothing: two records less "bundle.a" leave one.
    restarted.RemovePendingPurchasesInfo("never.added");
    Settle();
    InAppPurchaseManager again;
    again.InitPendingPurchasesInfo();
    EXPECT_EQ(again.PendingPurchases().PurchasesInfo->size(), 1U);
}

TEST_F(PurchaseFilesTest, ADuplicateListingIsRefusedAndADamagedFileReadsAsEmpty)
{
    InAppPurchaseManager manager;
    manager.AddPendingPurchasesInfo("bundle.a", "first", "main", std::nullopt);
    manager.AddPendingPurchasesInfo("bundle.a", "second", "popup", std::nullopt);
    // The first record wins; the second call leaves only the error counted below.
    EXPECT_EQ(manager.FindPendingPurchase("bundle.a")->Context, "first");
    EXPECT_EQ(
        Logs->Count(LogLevel::Error,
            "InAppPurchaseManager: listingId key already exists in  AddPendingPurchasesInfo. 'listingId' bundle.a"),
        1U);
    // The save must be finished before the damage is done, or a late write could replace the
    // damaged file.
    Settle();

    Damage(InAppPurchaseManager::PendingPurchasesInfoPath());
    InAppPurchaseManager restarted;
    restarted.InitPendingPurchasesInfo();
    // Asserted rather than expected, because the next line dereferences the optional.
    ASSERT_TRUE(restarted.PendingPurchases().PurchasesInfo.has_value());
    EXPECT_TRUE(restarted.PendingPurchases().PurchasesInfo->empty());
    EXPECT_GE(Complaints(InAppPurchaseManager::PendingPurchasesFileName), 1U);
    // The set still works after the damaged read.
    restarted.AddPendingPurchasesInfo("bundle.c", "ctx", "main", std::nullopt);
    EXPECT_NE(restarted.FindPendingPurchase("bundle.c"), nullptr);
}

TEST_F(PurchaseFilesTest, PurchaseCountsCountReplaceAndRoundTrip)
{
    PurchaseState state;
    // A purchase without a listing name is not counted and creates no entry.
    state.IncrementListingPurchased(std::nullopt);
    EXPECT_TRUE(state.StoreListingsPurchasedCounts->empty());
    state.IncrementListingPurchased("bundle.a");
    state.IncrementListingPurchased("bundle.a");
    state.IncrementListingPurchased("offer.z");
    EXPECT_EQ(state.GetNumPurchased("bundle.a"), 2);
    EXPECT_EQ(state.GetNumPurchased("absent"), 0);

    state.Save();
    Settle();
    const auto bytes = FileBytes(PurchaseState::FilePath());
    // One entry per listing: the name, then the count (always written).
    EXPECT_EQ(bytes, Hex("0A 0C 0A 08 62 75 6E 64 6C 65 2E 61 10 02 0A 0B 0A 07 6F 66 66 65 72 2E 7A 10 01"));
    std::shared_ptr<PurchaseState> read;
    bool answered = false;
    // The callback writes to locals by reference, so Settle has to deliver the answer while they
    // are still in scope.
    PurchaseState::ReadAsync([&](std::shared_ptr<PurchaseState> value) {
        read = std::move(value);
        answered = true;
    });
    Settle();
    ASSERT_TRUE(answered);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->StoreListingsPurchasedCounts, state.StoreListingsPurchasedCounts);
    // Saving what was read must reproduce the same bytes, which shows that nothing is lost or
    // reordered on the way.
    read->Save();
    Settle();
    EXPECT_EQ(FileBytes(PurchaseState::FilePath()), bytes);

    std::map<std::string, std::shared_ptr<PurchaseCountDto>> server;
    server["offer.y"] = std::make_shared<PurchaseCountDto>();
    server["offer.y"]->Count = 4;
    // The server's counts replace the local ones instead of merging: "bundle.a" with 2 and
    // "offer.z" with 1 vanish, and only "offer.y" with 4 remains. Passing no counts empties the
    // map.
    state.UpdatePurchaseHistory(server);
    EXPECT_EQ(state.StoreListingsPurchasedCounts, (PurchaseState::Counts {{"offer.y", 4}}));
    state.UpdatePurchaseHistory(std::nullopt);
    EXPECT_TRUE(state.StoreListingsPurchasedCounts->empty());

    Damage(PurchaseState::FilePath());
    // Reset so that the flag proves a new answer; read still holds the earlier object, so a null
    // afterwards must come from this call.
    answered = false;
    PurchaseState::ReadAsync([&](std::shared_ptr<PurchaseState> value) {
        read = std::move(value);
        answered = true;
    });
    Settle();
    ASSERT_TRUE(answered);
    EXPECT_EQ(read, nullptr);
    EXPECT_GE(Complaints(PurchaseState::FileName), 1U);
}

TEST_F(PurchaseFilesTest, CombinedCommoditiesPutTheAdjustmentsFirstAndAnAttemptWithoutListingCarriesNothing)
{
    PurchaseCreditedEvent credited;
    // With neither list present the result is empty rather than an error.
    EXPECT_TRUE(credited.GetCombinedCommoditiesList().empty());
    credited.Adjustments = Adjustment({Item("BonusRoll", 10), Item("Stars", 2)});
    credited.SystemCommodities = std::vector {Item("ClubGiftPool.A", 1)};
    std::vector<std::string> keys;
    for (const auto& item : credited.GetCombinedCommoditiesList())
        keys.push_back(item->CommodityKey.value_or(""));
    EXPECT_EQ(keys, (std::vector<std::string> {"BonusRoll", "Stars", "ClubGiftPool.A"}));

    const PurchaseAttemptedEvent none(nullptr, "store", "main");
    EXPECT_FALSE(none.Context.has_value());
    EXPECT_FALSE(none.StoreType.has_value());
    EXPECT_FALSE(none.GameSku.has_value());
    EXPECT_EQ(none.AmountLocal, 0);

    auto listing = std::make_shared<StoreListingSkuDto>(Listing("sku.a", "USP", 499, {Item("BonusRoll", 100)}));
    // An empty listing is enough here, since the sale mark depends only on whether OriginalListing
    // is set.
    listing->OriginalListing = std::make_shared<StoreListingSkuDto>();
    PurchaseAttemptedEvent attempt(listing, "store", "popup");
    attempt.Success = true;
    // An empty error prints the same as an absent one, as the unset LocalCurrencyType shows in the
    // expected text.
    attempt.Error = "";
    EXPECT_EQ(attempt.ToString(),
        "[PurchaseAttemptedEvent: Success=True, Error=, AmountLocal=499, AmountUs=499, LocalCurrencyType=, "
        "IsOnSale=True, StoreSku=sku.a, GameSku=sku.a.listing]");
}

} // namespace
} // namespace ruvo::ui
