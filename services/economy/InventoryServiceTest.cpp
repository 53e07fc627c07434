/*
 * Exercises the inventory service through the service locator, with HTTP replies scripted per
 * route and the announced events recorded by the fixture. A typical test sets a starting
 * inventory, makes a change, checks the local quantity at once, then queues the returned request
 * and runs frames so that the reply can take effect. The service, the commodity table, the clock
 * and the connectivity switch are global state, so set-up and tear-down must bring them back to a
 * known state around each test. The last test instead starts from a cache file written by hand.
 */
#include "services/economy/InventoryService.h"

#include "core/common/ObfuscatorUtility.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "core/economy/CommodityCreditRequest.h"
#include "core/economy/InventoryGetResponse.h"
#include "services/core/DomainEvents.h"
#include "services/economy/BaseCommodityManifest.h"
#include "services/economy/CommodityService.h"
#include "services/economy/InventoryEvents.h"
#include "services/features/FeatureService.h"
#include "services/network/ConnectivitySwitches.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/ServerDateTime.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace ruvo {
namespace {

// SentCredit picks out requests by exact equality with this route. The chained adjustments are
// answered through "$batch" instead.
constexpr const char* AdjustRoute = "inventory/adjust";
constexpr const char* FetchRoute = "inventory/me/inventory";

// Gives each test a newly made service and its own event records. Helpers build inventories,
// commodities and replies, so that the tests can state plain keys and numbers.
class InventoryServiceTest : public nettest::NetworkServiceFixture {
protected:
    // The event handlers are registered before the service exists, so no change it makes goes
    // unrecorded. File persistence is off here; the test that needs a cache file turns it on
    // itself.
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        OrvantaServices::IsFilePersistenceEnabled = false;
        ServerClock::Reset(DateTime(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
        _items = DomainEvents::RegisterDomainEventHandler<InventoryItemUpdatedEvent>(
            [this](const InventoryItemUpdatedEvent& event) { ItemEvents.push_back(event); });
        _whole = DomainEvents::RegisterDomainEventHandler<InventoryUpdatedEvent>(
            [this](const InventoryUpdatedEvent&) { ++WholeEvents; });
        // The game's configuration reads adjustment replies in the legacy form.
        CommonServiceFactory::Register<InventoryService>(std::make_shared<InventoryService>(nullptr, true));
    }
    // Runs after every test, though only the offline test registers the feature and commodity
    // services, so unregistering has to cope with a service that was never registered. The base
    // fixture goes last, mirroring SetUp.
    void TearDown() override
    {
        ConnectivitySwitches::ForceOffline = false;
        CommonServiceFactory::Unregister<InventoryService>();
        CommonServiceFactory::Unregister<FeatureService>();
        CommonServiceFactory::Unregister<CommodityService<CommodityDto>>();
        BaseCommodityManifest::Clear();
        DiskBasedCache::ShutDown();
        DomainEvents::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
        NetworkServiceFixture::TearDown();
    }

    static InventoryService& Service() { return CommonServiceFactory::GetService<InventoryService>(); }

    static std::shared_ptr<Inventory> Holding(std::initializer_list<std::pair<const char*, int>> items)
    {
        auto inventory = std::make_shared<Inventory>();
        for (const auto& [key, quantity] : items)
            inventory->Create(key)->Quantity = quantity;
        return inventory;
    }
    // Gives -1 when there is no inventory at all, so that a missing inventory cannot pass for a
    // quantity of 0.
    static int Owned(const char* key) { return Service().Inventory() ? Service().Inventory()->GetQuantity(key) : -1; }

    // An argument left out stays unset: "tickets" gets a cap but no recharge. The entry goes into
    // a static table, which TearDown clears.
    static void Define(const char* key, std::optional<int> cap, std::optional<int> rechargeAmount = {},
        std::optional<TimeSpan> rechargeTime = {})
    {
        auto commodity = std::make_shared<CommodityDto>();
        commodity->Key = key;
        commodity->Cap = cap;
        commodity->RechargeAmount = rechargeAmount;
        commodity->RechargeTime = rechargeTime;
        BaseCommodityManifest::AddCommodity(key, commodity);
    }

    // Builds the reply form that matches the true flag passed to the service in SetUp. The items
    // listed are the inventory the service holds after applying the reply.
    static Bytes LegacyReply(std::initializer_list<std::pair<const char*, int>> items)
    {
        Response<InventoryGetResponse> reply;
        reply.Data = std::make_shared<InventoryGetResponse>();
        for (const auto& [key, quantity] : items) {
            auto info = std::make_shared<InventoryInfo>();
            info->CommodityKey = key;
            info->Quantity = quantity;
            reply.Data->Items.push_back(info);
        }
        return nettest::Encode(reply);
    }

    // The index counts adjustment requests only, so an inventory fetch in between does not shift
    // it. A missing request or body yields an empty credit after the bounds check has recorded its
    // failure, which keeps the test from reading past the list.
    CommodityCreditRequest SentCredit(std::size_t index = 0) const
    {
        std::vector<const testing::ScriptedHttp::Sent*> sent;
        for (const auto& request : Http->Requests())
            if (request.Route == AdjustRoute)
                sent.push_back(&request);
        EXPECT_LT(index, sent.size());
        if (index >= sent.size() || !sent[index]->Request.Body)
            return {};
        auto credit = nettest::Protobuf().Deserialize<CommodityCreditRequest>(*sent[index]->Request.Body);
        EXPECT_TRUE(credit.Ok());
        return credit.Ok() ? std::move(credit).Value() : CommodityCreditRequest {};
    }

    // Copies in order of arrival. Tests clear the list before a step so that index 0 is that
    // step's first event; WholeEvents is left to count up through a test.
    std::vector<InventoryItemUpdatedEvent> ItemEvents;
    int WholeEvents = 0;

private:
    // Both callbacks write into this fixture, so DomainEvents is shut down in TearDown, before
    // these members are destroyed.
    std::shared_ptr<GenericHandler<InventoryItemUpdatedEvent>> _items;
    std::shared_ptr<GenericHandler<InventoryUpdatedEvent>> _whole;
};

TEST_F(InventoryServiceTest, AFullReplacementAnnouncesOnlyTheItemsWhoseQuantityChanged)
{
    Service().SetInventory(Holding({{"gems", 3}, {"rolls", 2}}));
    ASSERT_EQ(ItemEvents.size(), 2U) << "nothing cached before: every item is new";
    EXPECT_EQ(ItemEvents[0].PreviousQuantity, 0);
    EXPECT_TRUE(ItemEvents[0].EntireInventoryUpdated);
    EXPECT_EQ(WholeEvents, 1);

    ItemEvents.clear();
    // "gems" stays at 3 and must give no item event; "rolls" goes from 2 to 7 and gives one, with
    // 2 as its previous quantity.
    Service().SetInventory(Holding({{"gems", 3}, {"rolls", 7}}));
    ASSERT_EQ(ItemEvents.size(), 1U);
    EXPECT_EQ(*ItemEvents[0].InventoryItem->CommodityKey, "rolls");
    EXPECT_EQ(ItemEvents[0].PreviousQuantity, 2);
    EXPECT_EQ(WholeEvents, 2);

    // A reply to an earlier-sent request never overwrites a later one, unless forced.
    const DateTime t1(2030, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc);
    const DateTime t2(2030, 1, 1, 0, 0, 2, 0, DateTimeKind::Utc);
    // The later send time is applied first, so the next call stands for a reply that arrives out
    // of order: 20 stays until the same older inventory is forced in.
    Service().UpdateInventory(Holding({{"gems", 20}}), t2, false);
    Service().UpdateInventory(Holding({{"gems", 10}}), t1, false);
    EXPECT_EQ(Owned("gems"), 20);
    Service().UpdateInventory(Holding({{"gems", 10}}), t1, true);
    EXPECT_EQ(Owned("gems"), 10);
}

TEST_F(InventoryServiceTest, LocalChangesAreRefusedBeyondTheBalanceAndHeldWithinTheCap)
{
    Service().SetInventory(Holding({{"gems", 5}, {"tickets", 5}, {"lives", 5}}));
    Define("tickets", 8);
    // "lives" is already at its cap of 5, which is what lets the first spend below start a
    // recharge.
    Define("lives", 5, 1, TimeSpan(0, 10, 0));

    struct Case {
        const char* Key;
        std::int32_t Change;
        int ErrorCode; // 0: applied
        int After;
    };
    // The rows share one inventory and run in order, so each result is the next row's starting
    // balance. "gems" has no cap defined, so only the 32-bit range bounds it: 2147483647 +
    // 2147483647 is 4294967294 in 64 bits and is held at 2147483647. Spending 2147483648 from that
    // is one too many and is refused.
    const Case cases[] = {
        {"gems", -6, 15011, 5}, // more than owned
        {"gems", -5, 0, 0}, // exactly the whole amount
        {"gems", 0, 0, 0}, // nothing to do
        {"tickets", 10, 0, 8}, // capped
        {"coins", -1, 15011, 0}, // a missing item is made, empty, and stays
        {"gems", std::numeric_limits<std::int32_t>::max(), 0, std::numeric_limits<std::int32_t>::max()},
        {"gems", std::numeric_limits<std::int32_t>::max(), 0, std::numeric_limits<std::int32_t>::max()}, // bounded
        {"gems", std::numeric_limits<std::int32_t>::min(), 15011, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases) {
        auto error = Service().AdjustInventoryLocally(c.Key, c.Change);
        EXPECT_EQ(error ? error->ErrorCode : 0, c.ErrorCode) << c.Key << " " << c.Change;
        EXPECT_EQ(Owned(c.Key), c.After) << c.Key << " " << c.Change;
    }
    // Owned reports just a quantity, so the item itself is looked up to show that the refused
    // spend left it in place.
    ASSERT_TRUE(Service().Inventory()->Get("coins"));

    // Spending from a full rechargeable item starts its recharge on the server clock; below the cap it stays.
    const DateTime serverNow = ServerClock::ApproximateServerTime().UtcNow();
    // Drops the events of the table above, so that indexes 0 and 1 are the two spends of "lives".
    ItemEvents.clear();
    ASSERT_EQ(Service().AdjustInventoryLocally("lives", -1), nullptr);
    const auto started = Service().Inventory()->Get("lives")->RechargeStartTime;
    ASSERT_TRUE(started);
    // The server clock may move on between the two readings, hence a margin instead of equality.
    EXPECT_LT(*started - serverNow, TimeSpan(0, 0, 5));
    // Goes from 4 to 3 with a recharge already running. Moving the start time here would throw
    // away the time waited so far.
    ASSERT_EQ(Service().AdjustInventoryLocally("lives", -1), nullptr);
    EXPECT_EQ(Service().Inventory()->Get("lives")->RechargeStartTime, started);
    ASSERT_EQ(ItemEvents.size(), 2U) << "only the local change's item event, not a replacement's";
    EXPECT_FALSE(ItemEvents[1].EntireInventoryUpdated);
    EXPECT_EQ(ItemEvents[1].PreviousQuantity, 4);
}

TEST_F(InventoryServiceTest, AServerAdjustmentIsAppliedAtOnceAndTheReplyDecides)
{
    Service().SetInventory(Holding({{"gems", 5}}));

    // Refused locally: nothing is sent.
    EXPECT_EQ(Service().AdjustInventory("gems", -6), nullptr);
    EXPECT_EQ(Owned("gems"), 5);

    // Applied locally, then the server's inventory replaces it.
    Http->Set(AdjustRoute, testing::ScriptedHttp::Protobuf(LegacyReply({{"gems", 4}})));
    // The local spend gives 5 - 2 = 3 while the scripted reply says 4, so the two results can be
    // told apart. The service only builds the request; the caller has to queue it.
    auto request = Service().AdjustInventory("gems", -2);
    ASSERT_TRUE(request);
    EXPECT_EQ(Owned("gems"), 3) << "spent before the reply";
    NetworkService::QueueNetworkRequest(request);
    Frames(6);
    EXPECT_EQ(Owned("gems"), 4);
    const auto credit = SentCredit();
    EXPECT_EQ(credit.CommodityKey, "gems");
    EXPECT_EQ(credit.Quantity, -2);
    // The memo follows the sign of the quantity: this spend is "In game use", the credit of 3
    // further down "In game bonus".
    EXPECT_EQ(credit.Memo, "In game use");
    ASSERT_TRUE(credit.LedgerEntryType && credit.ReferenceType);
    EXPECT_EQ(credit.LedgerEntryType->InternalValue, "Unknown");
    EXPECT_EQ(credit.ReferenceType->TessarinReferenceType, "pvp");
    ASSERT_TRUE(credit.TransactionId);
    EXPECT_EQ(credit.TransactionId->size(), 32U);

    // Refused by the server without data: the optimistic change is undone by a fresh full inventory.
    Http->Set(AdjustRoute, testing::ScriptedHttp::Protobuf(nettest::ErrorReply(15011, "Insufficient funds."), 400));
    // The fetch answers with InventoryResponse although the service reads adjustment replies in
    // the legacy form; the two routes need different reply types.
    Response<InventoryResponse> full;
    full.Data = std::make_shared<InventoryResponse>();
    full.Data->OwnedItems["gems"] = std::make_shared<UserInventoryLineItemDto>();
    full.Data->OwnedItems["gems"]->Count = 4;
    Http->Set(FetchRoute, testing::ScriptedHttp::Protobuf(nettest::Encode(full)));
    NetworkService::QueueNetworkRequest(Service().AdjustInventory("gems", -1));
    EXPECT_EQ(Owned("gems"), 3);
    Frames(10);
    // The balance is 4 before the spend and 4 after the refetch, so the 3 seen in between and this
    // count are what prove the undo came from a fetch.
    EXPECT_EQ(Http->CountFor(FetchRoute), 1U);
    EXPECT_EQ(Owned("gems"), 4);

    // With a completion nothing is applied locally; the error reaches it.
    ErrorPtr received;
    int calls = 0;
    // The route still answers with the 400 error, so this credit is refused. The balance stays at
    // 4 instead of showing 7 before the reply.
    NetworkService::QueueNetworkRequest(Service().AdjustInventory("gems", 3, [&](const ErrorPtr& error) {
        ++calls;
        received = error;
    }));
    EXPECT_EQ(Owned("gems"), 4);
    Frames(10);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->ErrorCode, 15011);

    // Quantity 0: completed at once, no request.
    calls = 0;
    // The variable still holds the error from the refused credit, so finding it null afterwards
    // shows that the completion was called with no error.
    EXPECT_EQ(Service().AdjustInventory("gems", 0,
                  [&](const ErrorPtr& error) {
                      ++calls;
                      received = error;
                  }),
        nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, nullptr);
    // Index 2 is the credit of 3, after the spends of 2 and 1. The refused spend of 6 has no entry
    // because it was never sent.
    EXPECT_EQ(SentCredit(2).Memo, "In game bonus");

#if RUVO_DEVELOPER
    // A grant from the developer console says so.
    Http->Set(AdjustRoute, testing::ScriptedHttp::Protobuf(LegacyReply({{"gems", 104}})));
    NetworkService::QueueNetworkRequest(Service().AdjustInventory(
        "gems", 100, nullptr, nullptr, nullptr, nullptr, NetworkRequestPriority::High, false, true));
    Frames(6);
    EXPECT_EQ(SentCredit(3).Memo, "Debug Console");
    EXPECT_EQ(Owned("gems"), 104);
#endif
}

TEST_F(InventoryServiceTest, AChainReportsItsFirstErrorAndAppliesOnlyTheLastReply)
{
    Service().SetInventory(Holding({{"gems", 5}}));
    // Three replies answer the three nonzero adjustments in order. The middle one fails, yet the
    // last one's 9 is still applied.
    Http->On("$batch",
        testing::ScriptedHttp::Protobuf(nettest::BatchReply(
            {LegacyReply({{"gems", 6}}), nettest::ErrorReply(77, "refused"), LegacyReply({{"gems", 9}})})));
    ErrorPtr received;
    int calls = 0;
    // A trailing zero sends nothing and must not end the chain early.
    auto last
        = Service().AdjustInventory({{"gems", 1}, {"rolls", 1}, {"gems", 3}, {"coins", 0}}, [&](const ErrorPtr& error) {
              ++calls;
              received = error;
          });
    ASSERT_TRUE(last);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Owned("gems"), 5) << "nothing applied before the replies";
    // Only the last request is queued here, since the service has queued the earlier ones itself.
    NetworkService::QueueNetworkRequest(last);
    Frames(10);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->ErrorCode, 77);
    EXPECT_EQ(Owned("gems"), 9);
}

TEST_F(InventoryServiceTest, OfflineARechargeableItemIsCreditedWholePeriodsUpToItsCap)
{
    auto rollout = std::make_shared<FeatureManifestResponse>();
    rollout->Manifest = std::set<std::string> {"Offline"};
    DiskBasedCache::Set(CacheKeys::FeatureManifestResponseKey, rollout, true);
    CommonServiceFactory::Register<FeatureService>(std::make_shared<FeatureService>());
    auto commodities = std::make_shared<CommodityService<CommodityDto>>();
    auto manifest = std::make_shared<CommodityManifest<CommodityDto>>(
        std::make_shared<CommodityManifest<CommodityDto>::Dictionary>());
    const TimeSpan period(0, 10, 0);
    // Both items are due 2 periods of 2, from 1 to 5. The cap of 10 leaves room for that, while
    // the cap of 3 cuts it short.
    for (const auto& [key, cap] : {std::pair {"lives", 10}, std::pair {"hearts", 3}}) {
        auto commodity = std::make_shared<CommodityDto>();
        commodity->Key = key;
        commodity->Cap = cap;
        commodity->RechargeAmount = 2;
        commodity->RechargeTime = period;
        manifest->AllCommodities->emplace(key, commodity);
    }
    commodities->SetCommodityManifest(manifest);
    CommonServiceFactory::Register<CommodityService<CommodityDto>>(commodities);

    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    // Two and a half periods is 25 minutes ago. The half period keeps the count of whole periods
    // at two even if the clock moves a little during the test.
    const DateTime start = now - TimeSpan::FromSeconds(period.TotalSeconds() * 2.5);
    auto inventory = Holding({{"lives", 1}, {"hearts", 1}});
    inventory->Get("lives")->RechargeStartTime = start;
    inventory->Get("hearts")->RechargeStartTime = start;
    Service().SetInventory(inventory);

    Service().TrackRechargables();
    EXPECT_EQ(Owned("lives"), 1) << "online: nothing is credited";

    ConnectivitySwitches::ForceOffline = true;
    Service().TrackRechargables();
    EXPECT_EQ(Owned("lives"), 5) << "two periods of 2";
    // The start moves on by the 20 minutes credited, not to the present, so the remaining 5
    // minutes still count towards the next period. That is also why the pass below credits
    // nothing.
    EXPECT_EQ(Service().Inventory()->Get("lives")->RechargeStartTime, start + TimeSpan(period.Ticks() * 2));
    EXPECT_EQ(Owned("hearts"), 3) << "capped";

    Service().TrackRechargables();
    EXPECT_EQ(Owned("lives"), 5) << "the next period is not due yet";
}

TEST_F(InventoryServiceTest, TheInventoryCachedByTheCurrentServiceStillReads)
{
    // The content of the inventory cache file as the service writes it today, for two items; the
    // file holds it scrambled with the deployment mask.
    Bytes stored = testing::Hex("0A 28 0A 09 42 6F 6E 75 73 52 6F 6C 6C 12 1B 08 05 32 09 42 6F 6E 75 73 52 6F 6C 6C"
                                " 3A 04 08 92 B6 02 42 06 08 BE 93 3A 10 01"
                                " 0A 13 0A 05 53 74 61 72 73 12 0A 08 FA 01 32 05 53 74 61 72 73");
    // Masks the plain bytes in place over their whole length, giving the form the cache file
    // holds.
    ObfuscatorUtility::Obfuscate(stored, 0, static_cast<std::int32_t>(stored.size()));
    OrvantaServices::IsFilePersistenceEnabled = true;
    {
        // The inner scope closes the stream, so the bytes are written out before the service reads
        // the file. Binary mode prevents newline translation on Windows.
        std::ofstream file(DiskBasedCache::FilePath(CacheKeys::InventoryKey), std::ios::binary);
        file.write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
    }
    // No inventory has been set in this test, so this one can come only from the file.
    ASSERT_TRUE(Service().Inventory());
    EXPECT_EQ(Owned("BonusRoll"), 5);
    EXPECT_EQ(Owned("Stars"), 250);
    EXPECT_EQ(Service().Inventory()->Get("BonusRoll")->RechargeStartTime, DateTime(2024, 5, 6, 7, 0, 0));
}

} // namespace
} // namespace ruvo
