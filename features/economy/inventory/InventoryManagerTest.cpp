/*
 * Runs the inventory manager with real inventory and commodity services over scripted HTTP
 * answers, and judges it by the requests counted per route and by what the fakes record. The
 * fixture starts with the critical section held and the services not initialised, so a new manager
 * stays idle until a test opens the gates or lets Started do so. Started uses up the first fetch,
 * which is why later checks compare counts before and after. Exchange brings queued requests to
 * their answers; the vanity reload that follows stays open for as long as FakeVanity::Updating is
 * true.
 */
#include "features/economy/inventory/InventoryManager.h"

#include "core/economy/CommodityManifestResponse.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "platform/sdk/FakePlatformSdk.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserEvents.h"
#include "services/account/UserServiceTestSupport.h"
#include "services/app/AppConfig.h"
#include "services/economy/BaseCommodityManifest.h"
#include "services/economy/CommodityService.h"
#include "services/economy/CommodityServiceRegistry.h"
#include "services/economy/InventoryService.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace accounttest;
using testing::ScriptedHttp;

// These serve both to script the answers and to count the requests, so they must match the routes
// the services really use.
constexpr const char* InventoryRoute = "inventory/me/inventory";
constexpr const char* ManifestRoute = "commodities/manifest";
constexpr const char* AdjustRoute = "inventory/adjust";

// Its reload never ends by itself: UpdateVanityItems only counts the call, and a test sets
// Updating to hold the manager's routine or let it go. Both classic items are equipped by default,
// so a connect award replaces both.
class FakeVanity final : public IVanityItemUpdates {
public:
    void UpdateVanityItems() override { ++Updates; }
    bool IsUpdating() const override { return Updating; }
    bool IsClassicDieEquipped() const override { return ClassicDie; }
    bool IsClassicFrameEquipped() const override { return ClassicFrame; }
    void EquipFacebookItem(VanityItemType type) override { Equipped.push_back(type); }

    int Updates = 0;
    bool Updating = false;
    bool ClassicDie = true;
    bool ClassicFrame = true;
    std::vector<VanityItemType> Equipped;
};

class FakeSocial final : public ISocialConnection {
public:
    bool IsConnected() const override { return Connected; }
    bool Connected = true;
};

class InventoryManagerTest : public UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        // Each request travels on its own, so that the exchange counts them by route.
        NetworkService::AllowNetworkRequestBatching = false;
        CommonServiceFactory::Register<sdk::IPlatformSdk>(std::make_shared<sdk::FakePlatformSdk>());
        CommonServiceFactory::Register<InventoryService>(std::make_shared<InventoryService>(nullptr, true));
        // The hook is static and captures this fixture, so TearDown has to clear it.
        InventoryManager::IsCriticalSection = [this] { return CriticalSection; };
        _updated = DomainEvents::RegisterDomainEventHandler<CommoditiesUpdatedEvent>(
            [this](const CommoditiesUpdatedEvent&) { ++ManifestEvents; });
        // Twelve gems are the local stock that the quantity and credit checks build on.
        Http->Set(InventoryRoute, InventoryReply(12));
        // A manifest with a single commodity is enough: IsLoaded asks only that the commodity
        // service holds one.
        Response<CommodityManifestResponse<VuroDurirozazOzo>> manifest;
        manifest.Data = std::make_shared<CommodityManifestResponse<VuroDurirozazOzo>>();
        manifest.Data->Version = "1";
        manifest.Data->AllCommodities.emplace();
        auto gems = std::make_shared<VuroDurirozazOzo>();
        gems->Key = "gems";
        (*manifest.Data->AllCommodities)["gems"] = gems;
        Http->Set(ManifestRoute, ScriptedHttp::Protobuf(nettest::Encode(manifest)));
    }
    void TearDown() override
    {
        // Goes before the services, and with a frame after it, so that the manager is torn down
        // while what it uses is still registered. Manager is null when a test created none.
        if (Manager)
            World().Destroy(&Manager->GetGameObject());
        Frames(1);
        DomainEvents::UnregisterDomainEventHandler<CommoditiesUpdatedEvent>(*_updated);
        InventoryManager::IsCriticalSection = nullptr;
        // This flag, the batching switch and the registrations are process-wide and would
        // otherwise reach into the next test.
        AppConfig::IsOrvantaServicesInitialized = false;
        CommonServiceFactory::Unregister<InventoryService>();
        CommonServiceFactory::Unregister<IVanityItemUpdates>();
        CommonServiceFactory::Unregister<ISocialConnection>();
        CommonServiceFactory::Unregister<CommodityService<VuroDurirozazOzo>>();
        CommodityServiceRegistry::ShutDownAll();
        BaseCommodityManifest::Clear();
        NetworkService::AllowNetworkRequestBatching = true;
        UserServiceExchangeFixture::TearDown();
        // Comes after the base TearDown, so the platform SDK remains available while the base
        // fixture shuts down.
        CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
    }

    // Builds a whole inventory answer that holds nothing but the given number of gems. The adjust
    // route uses the same form.
    static ScriptedHttp::Answer InventoryReply(int gems)
    {
        Response<InventoryResponse> full;
        full.Data = std::make_shared<InventoryResponse>();
        full.Data->OwnedItems["gems"] = std::make_shared<UserInventoryLineItemDto>();
        full.Data->OwnedItems["gems"]->Count = gems;
        return ScriptedHttp::Protobuf(nettest::Encode(full));
    }

    // Counts from the start of the test, so a step is measured by the difference between two
    // readings.
    std::size_t Fetches() const { return Http->CountFor(InventoryRoute); }
    std::size_t ManifestFetches() const { return Http->CountFor(ManifestRoute); }

    void CreateManager() { Manager = &World().CreateGameObject("Singletons").AddComponent<InventoryManager>(); }

    // The services are up and a returning player is ready to play.
    void ReadyToPlay()
    {
        // Opens the first gate in full: the services flag, a stored account and a completed login.
        // Only the critical section can hold the manager after this.
        AppConfig::IsOrvantaServicesInitialized = true;
        StartWith(Account(3, Secrets::SessionToken));
        World().CreateGameObject("Authentication").AddComponent<AuthenticationManager>().HasCompletedLogin = true;
        Exchange();
    }

    // A manager past its start-up gates, its first fetches answered.
    void Started()
    {
        // Released before the manager exists, so the one Exchange in ReadyToPlay carries it
        // through both gates and its first fetches.
        CriticalSection = false;
        CreateManager();
        ReadyToPlay();
        // Fixes the baseline of one inventory fetch. A failing ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_EQ(Fetches(), 1U);
    }

    // Registers the fake on first use. Until a test calls this there is no vanity manager, so the
    // load made in Started goes through the branch without a reload.
    FakeVanity& Vanity()
    {
        if (!_vanity) {
            _vanity = std::make_shared<FakeVanity>();
            CommonServiceFactory::Register<IVanityItemUpdates>(_vanity);
        }
        return *_vanity;
    }

    bool CriticalSection = true;
    InventoryManager* Manager = nullptr;
    int ManifestEvents = 0;

private:
    std::shared_ptr<FakeVanity> _vanity;
    std::shared_ptr<GenericHandler<CommoditiesUpdatedEvent>> _updated;
};

// Opens the gates one at a time and expects no request until the last one is open: first the
// services alone, then a player who is ready, then the end of the critical section.
TEST_F(InventoryManagerTest, NothingIsFetchedBeforeTheGatesThenOneInventoryAndOneManifest)
{
    CreateManager();
    Exchange();
    AppConfig::IsOrvantaServicesInitialized = true;
    Exchange();
    EXPECT_EQ(Fetches() + ManifestFetches(), 0U) << "the player is not ready to play";

    ReadyToPlay();
    ASSERT_TRUE(AuthenticationManager::Instance()->IsReadyToPlay());
    EXPECT_EQ(Fetches() + ManifestFetches(), 0U) << "the first-run flow holds the critical section";
    // Neither service holds data yet and no fetch has been answered.
    EXPECT_FALSE(Manager->IsLoaded());

    CriticalSection = false;
    Exchange();
    EXPECT_EQ(Fetches(), 1U);
    EXPECT_EQ(ManifestFetches(), 1U);
    EXPECT_EQ(ManifestEvents, 1);
    EXPECT_TRUE(Manager->IsLoaded());
    EXPECT_FALSE(Manager->IsUpdating());
    const auto inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>()->Inventory();
    ASSERT_NE(inventory, nullptr);
    // The quantity from the scripted answer, which shows that the reply was stored and not merely
    // counted.
    EXPECT_EQ(inventory->GetQuantity("gems"), 12);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<InventoryManager>(), Manager);
}

// Two handlers hear each login. The first loads in all three cases, hence one manifest fetch each;
// the second decides whether an inventory fetch is added.
TEST_F(InventoryManagerTest, LoginsRefreshByWhoLoggedInAndWhatTheLoginGranted)
{
    Started();
    auto incentives = std::make_shared<InventoryAdjustmentDto>();
    // One adjustment makes the grant non-empty, so in the last case it is the missing connection
    // that prevents the second fetch.
    incentives->Adjustments = std::vector {std::make_shared<LineItemAdjustmentDto>()};
    struct Case {
        const char* name;
        UserLoggedInEvent login;
        std::size_t fetches;
    };
    const Case cases[] = {
        {"a new user: only the load", {nullptr, true, nullptr}, 1},
        {"a returning user: the load and one more", {nullptr, false, nullptr}, 2},
        {"connect incentives while not connected: only the load", {nullptr, false, incentives}, 1},
    };
    for (const auto& c : cases) {
        const auto fetches = Fetches(), manifests = ManifestFetches();
        DomainEvents::Raise(c.login);
        Exchange();
        EXPECT_EQ(Fetches() - fetches, c.fetches) << c.name;
        EXPECT_EQ(ManifestFetches() - manifests, 1U) << c.name;
    }
}

TEST_F(InventoryManagerTest, AConnectAwardEquipsTheConnectItemsOnceTheRefreshedVanityItemsAreIn)
{
    Started();
    auto& vanity = Vanity();
    auto social = std::make_shared<FakeSocial>();
    CommonServiceFactory::Register<ISocialConnection>(social);
    // Set before the award is raised, so the reload is still open when the fetch has been
    // answered.
    vanity.Updating = true;
    const auto fetches = Fetches();
    DomainEvents::Raise(UserReceivedFacebookConnectAwardsEvent {{std::make_shared<LineItemAdjustmentDto>()}});
    Exchange();
    EXPECT_EQ(Fetches(), fetches + 1);
    EXPECT_TRUE(vanity.Equipped.empty()) << "the vanity items are still being fetched";
    vanity.Updating = false;
    Frames(2);
    // The die is handled before the frame, and the vector checks that order along with the two
    // kinds.
    EXPECT_EQ(vanity.Equipped, (std::vector {VanityItemType::VanityDazu, VanityItemType::VanityFrames}));

    // Nothing granted, or not connected: nothing happens.
    DomainEvents::Raise(UserReceivedFacebookConnectAwardsEvent {});
    // The empty award above was raised while connected, so it was stopped by its empty list. The
    // next one has an item and is stopped by the lost connection.
    social->Connected = false;
    DomainEvents::Raise(UserReceivedFacebookConnectAwardsEvent {{std::make_shared<LineItemAdjustmentDto>()}});
    Exchange();
    EXPECT_EQ(Fetches(), fetches + 1);
}

// Sends one unlock of each kind while the vanity reload is held open. Both fetches are answered by
// the same Exchange, yet only the callback without a reload may run.
TEST_F(InventoryManagerTest, ARewardUnlocksCallbackRunsOnceWithOrWithoutTheVanityReload)
{
    Started();
    auto& vanity = Vanity();
    vanity.Updating = true;
    int withReload = 0, withoutReload = 0;
    DomainEvents::Raise(RewardUnlockEvent {true, [&] { ++withReload; }});
    DomainEvents::Raise(RewardUnlockEvent {false, [&] { ++withoutReload; }});
    Exchange();
    EXPECT_EQ(withReload, 0) << "it waits for the vanity items";
    EXPECT_EQ(withoutReload, 1) << "without a reload it runs once the fetch has answered";
    vanity.Updating = false;
    Frames(2);
    EXPECT_EQ(withReload, 1);
    // A further round of requests and answers shows that neither callback is kept and run again.
    Exchange();
    EXPECT_EQ(withReload, 1);
    EXPECT_EQ(withoutReload, 1);

    // A gacha pull refreshes too.
    const auto fetches = Fetches();
    DomainEvents::Raise(GachaRewardEvent {{"Dazu.Gold"}});
    Exchange();
    EXPECT_EQ(Fetches(), fetches + 1);
}

// The first fetch is answered before the second is asked for, so its reload is already waiting
// when the second one restarts the routine.
TEST_F(InventoryManagerTest, ASupersededVanityReloadHandsItsCallbackToTheReloadThatReplacesIt)
{
    Started();
    auto& vanity = Vanity();
    vanity.Updating = true;
    // Read as a baseline, so that the check counts only the reloads of the two refreshes below.
    const int updatesBefore = vanity.Updates;
    std::vector<std::string> ran;
    Manager->UpdateUserInventory(true, [&] { ran.push_back("first"); });
    Exchange();
    Manager->UpdateUserInventory(true, [&] { ran.push_back("second"); });
    Exchange();
    EXPECT_EQ(vanity.Updates - updatesBefore, 2) << "the second fetch restarted the reload";
    EXPECT_TRUE(ran.empty());
    vanity.Updating = false;
    Frames(2);
    // The callbacks run in the order they were given, although the reload the first one waited for
    // never finished.
    EXPECT_EQ(ran, (std::vector<std::string> {"first", "second"}));
    Exchange();
    EXPECT_EQ(ran.size(), 2U);
}

TEST_F(InventoryManagerTest, CreditSendsOnlyWhatTheLocalInventoryCovers)
{
    Started();
    // The answer to an adjustment is an inventory of its own: 12 gems plus the one credited gives
    // 13.
    Http->Set(AdjustRoute, InventoryReply(13));
    // Neither call sends a request: 0 changes nothing, and taking 50 is more than the 12 held.
    Manager->Credit("gems", 0);
    Manager->Credit("gems", -50);
    Exchange();
    EXPECT_EQ(Http->CountFor(AdjustRoute), 0U);
    Manager->Credit("gems", 1);
    Exchange();
    EXPECT_EQ(Http->CountFor(AdjustRoute), 1U);
    // Credit logs once per call whether or not a request went out, so three calls give three
    // entries.
    EXPECT_EQ(Logs->Count(LogLevel::Info, "Inventory adjusted"), 3U);
}

TEST_F(InventoryManagerTest, AFailedFirstFetchLeavesTheManagerAnsweredButNotLoaded)
{
    // Replaces the successful answer from SetUp before the manager makes its first fetch; the
    // manifest route still succeeds.
    Http->Set(InventoryRoute, ScriptedHttp::Protobuf(nettest::ErrorReply(1, "down"), 400));
    CriticalSection = false;
    CreateManager();
    ReadyToPlay();
    EXPECT_EQ(Fetches(), 1U);
    // The failed answer ends the update, but the inventory service holds no inventory, so IsLoaded
    // stays false even with a manifest present.
    EXPECT_FALSE(Manager->IsUpdating());
    EXPECT_FALSE(Manager->IsLoaded());
    EXPECT_GE(Logs->Count(LogLevel::Error, "Error updating inventory: "), 1U);
}

} // namespace
} // namespace ruvo::ui
