/*
 * Drives a storefronts manager against a scripted server in a world stepped frame by frame, with
 * real files and preferences underneath. A test sets the answers of the routes, lets frames pass
 * and then checks the lookups, the requests that were sent, the saved version and the log. Create
 * comes first, as it registers the manager's event handlers, and ReadyToPlay after it opens the
 * way for the fetches. Many lookup tests do without the server and hand their catalogue straight
 * to UpdateStoreListings. The hooks that the fixture installs are static, so its TearDown has to
 * take them back.
 */
#include "features/economy/store/StorefrontsManager.h"

#include "core/economy/StoreResponseDto.h"
#include "features/economy/EconomyTestSupport.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/maze/IMazeManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Application.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserServiceTestSupport.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "services/network/ServerDateTime.h"
#include "services/settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace ruvo::ui {
namespace {

using namespace accounttest;
using economytest::Item;
using testing::ScriptedHttp;
using Details = std::map<std::string, std::optional<std::string>>;

constexpr const char* StoreRoute = "store";
constexpr const char* ProductIdsRoute = "store/productids";

// Empty details leave DisplayDetails unset instead of holding an empty map, and without a limit
// the listing can be bought any number of times.
std::shared_ptr<StoreListingSkuDto> Sku(std::string name, std::vector<std::shared_ptr<LineItemAdjustmentDto>> credit,
    Details details = {}, std::optional<std::int32_t> limit = std::nullopt)
{
    auto listing = std::make_shared<StoreListingSkuDto>();
    listing->Name = std::move(name);
    listing->Credit = economytest::Adjustment(std::move(credit));
    if (!details.empty())
        listing->DisplayDetails = std::move(details);
    listing->PurchaseLimitPerCustomer = limit;
    return listing;
}

// The credit matters: a listing that credits nothing is not displayed to the user, so even the
// plainest listing of these tests has to give something.
std::shared_ptr<StoreListingSkuDto> Rolls(std::string name, std::optional<std::int32_t> limit = std::nullopt)
{
    return Sku(std::move(name), {Item("BonusRoll", 5)}, {}, limit);
}

// Builds a mapping around the very listing objects passed in, without copying them, so a test can
// later compare what a lookup returns with its own pointer. The listings must not be null.
std::shared_ptr<StoreFrontMappingDto> Front(std::string name, std::vector<std::shared_ptr<StoreListingSkuDto>> listings,
    Details details = {}, std::optional<DateTime> endDate = std::nullopt)
{
    auto mapping = std::make_shared<StoreFrontMappingDto>();
    mapping->StoreFront = std::make_shared<StoreFrontDto>();
    mapping->StoreFront->Name = std::move(name);
    mapping->StoreFront->Listings.emplace();
    for (auto& listing : listings) {
        auto entry = std::make_shared<StoreFrontStoreListingDto>();
        // The name has to be read before the next line moves the listing out and leaves the
        // pointer null.
        entry->Name = listing->Name;
        entry->StoreListing = std::move(listing);
        mapping->StoreFront->Listings->push_back(std::move(entry));
    }
    if (!details.empty())
        mapping->StoreFront->DisplayDetails = std::move(details);
    mapping->EndDate = endDate;
    return mapping;
}

// A null listing or a missing name keeps its place as "null" or "?", so that a comparison of the
// lists shows where it stood.
std::vector<std::string> Names(const StorefrontsManager::Listings& listings)
{
    std::vector<std::string> names;
    for (const auto& listing : listings)
        names.push_back(listing ? listing->Name.value_or("?") : "null");
    return names;
}

// Without storefronts the reply says that the version the client sent is still current, and the
// client has to serve the catalogue from its file. Without counts the purchase counts stay out of
// the reply altogether, so the ones kept by the client stand.
ScriptedHttp::Answer StoreReply(std::optional<StorefrontsManager::Mappings> storefronts, std::string version,
    StorefrontsManager::PurchaseCounts counts = std::nullopt)
{
    Response<StoreResponseDto> reply;
    reply.Data = std::make_shared<StoreResponseDto>();
    reply.Data->Store = std::make_shared<StoreDto>();
    reply.Data->Store->StoreFronts = std::move(storefronts);
    reply.Data->Store->Version = std::move(version);
    if (counts) {
        reply.Data->PurchaseCounts = std::make_shared<PurchaseCountsDto>();
        reply.Data->PurchaseCounts->LimitedPurchaseCountsWithResetTime = std::move(counts);
    }
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

// A nullopt gives a reply that has data but no list, which the manager logs differently from a
// reply without data.
ScriptedHttp::Answer ProductIdsReply(std::optional<std::vector<std::string>> ids)
{
    Response<ProductIdsResponseDto> reply;
    reply.Data = std::make_shared<ProductIdsResponseDto>();
    reply.Data->ProductIds = std::move(ids);
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

// The exchange itself succeeds and carries an error in its body, so this exercises the handling of
// a server error and not of a broken connection.
ScriptedHttp::Answer Failure()
{
    return ScriptedHttp::Protobuf(nettest::ErrorReply(1, "unavailable"));
}

// "BonusRollStore" is the context that lookups ask by, "Main Store" the name they report for it.
// The two listing names match the product ids that SetUp lets the server answer with.
StorefrontsManager::Mappings MainStore()
{
    return {{"BonusRollStore", Front("Main Store", {Rolls("rolls.5"), Rolls("rolls.20")})}};
}

// Has family details but counts nobody as a member. Registering it gives the family-bundle test
// the membership service.
class FakeFamily final : public IFamilyMembership {
public:
    bool HasFamilyDetails() const override { return true; }
    bool IsUserInFamily(std::int32_t) const override { return false; }
};

// An event that has started, has not finished and has its assets. Only the coin store can be
// switched, so a test can tell an active maze from one whose coin store is active too.
class FakeMaze final : public IMazeManager {
public:
    bool IsEventStarted() const override { return true; }
    bool IsEventFinished() const override { return false; }
    std::shared_ptr<uikit::Sprite> MazeCurrencySprite() const override { return nullptr; }
    bool AreMainMenuAssetsReady() const override { return true; }
    bool HasMazeEvent() const override { return true; }
    bool IsCoinStoreActive() const override { return CoinStore; }
    bool CoinStore = false;
};

class StorefrontsManagerTest : public UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the world and the scripted exchange used below are its
        // work; TearDown calls it last for the same reason.
        UserServiceExchangeFixture::SetUp();
        // Each request travels on its own, so that the exchange counts them by route.
        NetworkService::AllowNetworkRequestBatching = false;
        LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<nettest::RoutineHost>());
        OrvantaServices::IsFilePersistenceEnabled = true;
        StorefrontsManager::IsCriticalSection = [] { return false; };
        // Replaces the start of real-money purchasing by a record with one entry per call, so a
        // test sees both which ids were handed over and how often. The hook captures the fixture
        // and therefore must not outlive it.
        StorefrontsManager::InitializeInAppPurchasing
            = [this](const std::vector<std::string>& ids) { HandedOver.push_back(ids); };
        Http->Set(ProductIdsRoute, ProductIdsReply(std::vector<std::string> {"rolls.5", "rolls.20"}));
        Http->Set(StoreRoute, StoreReply(MainStore(), "7"));
        Http->Set("config", ScriptedHttp::Protobuf(nettest::SettingsReply({})));
        // The session the authentication manager opens stays pending: its retries would hold the queue.
        ScriptedHttp::Answer pending;
        pending.Hang = true;
        Http->Set("device/open", pending);
        Frames(1);
    }
    // The order counts: the manager goes first, while its services still exist, then the frames
    // let its destruction and the pending writes finish, and only after that are the hooks,
    // services and storage taken away.
    void TearDown() override
    {
        // Manager is null here in a test that never created one or that ended with Stop.
        if (Manager)
            World().Destroy(&Manager->GetGameObject());
        Frames(1);
        Settle();
        // Cleared after Settle because a write still under way would call it.
        LocalStorage::WhileCommittingForTesting = nullptr;
        StorefrontsManager::IsCriticalSection = nullptr;
        StorefrontsManager::InitializeInAppPurchasing = nullptr;
        CommonServiceFactory::Unregister<IFamilyMembership>();
        CommonServiceFactory::Unregister<IMazeManager>();
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
        OrvantaServices::IsInitialized = false;
        LocalStorage::ShutDown({});
        NetworkService::AllowNetworkRequestBatching = true;
        UserServiceExchangeFixture::TearDown();
    }

    // Waits for the storage worker and then runs a frame in which finished work can be taken up.
    // That frame may start another write, for example a preference saved after its file, so the
    // round is repeated five times.
    void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            while (LocalStorage::IsWriting())
                std::this_thread::yield();
            Frames(1);
        }
    }

    // A manager of its own object, as start-up makes it.
    StorefrontsManager& Create()
    {
        // The world owns the component; Manager only points to it. A second call without a Stop in
        // between would leave two managers listening to the same events.
        Manager = &World().CreateGameObject("Singletons").AddComponent<StorefrontsManagerVeo>();
        Frames(2); // started: the handlers are registered
        return *Manager;
    }

    // The process stops: the manager goes, the preferences and the data folder stay.
    void Stop()
    {
        // Needs a manager made by Create. The pointer is cleared so that TearDown does not destroy
        // the object again, and Settle gives writes already begun the time to end before the next
        // start reads them.
        World().Destroy(&Manager->GetGameObject());
        Manager = nullptr;
        Settle();
    }

    // A returning player is ready to play and the server settings are in.
    void ReadyToPlay()
    {
        // A test may call this again after a Stop. The authentication and the settings outlive the
        // manager and are made only once, so on a second start just the frames run.
        if (!AuthenticationManager::Instance()) {
            StartWith(Account(3, Secrets::SessionToken));
            World().CreateGameObject("Authentication").AddComponent<AuthenticationManager>().HasCompletedLogin = true;
            Exchange();
        }
        if (!CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>()) {
            World().CreateGameObject("GameSettings").AddComponent<ConfigManagerV2>();
            OrvantaServices::IsInitialized = true;
        }
        Frames(10);
        Settle();
    }

    // The requests sent to the route, in order.
    std::vector<ScriptedHttp::Sent> Sent(const std::string& route) const
    {
        // Copies the matching requests, so the result does not change when more are sent later.
        std::vector<ScriptedHttp::Sent> sent;
        for (const auto& request : Http->Requests())
            if (request.Route == route)
                sent.push_back(request);
        return sent;
    }

    // Frames for this much clock time, each after the worker's jobs of the one before, so that replies and file
    // work complete in the frame after they were asked for.
    void Run(double seconds)
    {
        const double frame = std::chrono::duration<double>(FrameInterval).count();
        // Rounds up to whole frames. The tiny subtraction keeps a division that comes out a hair
        // above a whole number from costing an extra frame: 60 seconds at 0.1 are 600 frames, not
        // 601.
        Frames(static_cast<int>(std::ceil(seconds / frame - 1e-9)));
    }

    // The waits between consecutive requests of the route: the gaps less the round trip of a failed attempt (its
    // reply, the worker and the frame the wait starts in), which is the same for each and taken from the first.
    std::vector<double> Waits(const std::string& route, double firstWait) const
    {
        // With gaps of 1.2, 2.2 and 4.2 seconds and a first wait of 1 the round trip is 0.2, which
        // leaves 1, 2 and 4. The first result equals firstWait by construction; the later ones
        // show how the waits grow.
        auto gaps = Gaps(route);
        const double roundTrip = gaps.empty() ? 0 : gaps.front() - firstWait;
        for (auto& gap : gaps)
            gap = std::round((gap - roundTrip) * 10) / 10;
        return gaps;
    }

    // Within a frame of each: a wait resumes in the first frame at or past its end.
    static void ExpectWaits(const std::vector<double>& waits, const std::vector<double>& expected)
    {
        // Guards the indexing below. More waits than expected are accepted, as a run may last long
        // enough for another attempt.
        ASSERT_GE(waits.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(waits[i], expected[i], 0.15) << "wait " << i;
    }

    // Seconds between consecutive requests of the route.
    std::vector<double> Gaps(const std::string& route) const
    {
        const auto sent = Sent(route);
        const double frame = std::chrono::duration<double>(FrameInterval).count();
        std::vector<double> gaps;
        // Starts at the second request, so a route with fewer than two gives no gaps. The frame
        // difference is turned into seconds and rounded to a tenth.
        for (std::size_t i = 1; i < sent.size(); ++i)
            gaps.push_back(std::round(static_cast<double>(sent[i].Frame - sent[i - 1].Frame) * frame * 10) / 10);
        return gaps;
    }

    static bool Asked(const ScriptedHttp::Sent& request, const std::string& version)
    {
        // Matches a piece of the address, so "7" would also be found in a version 70; the tests
        // keep to versions of one digit. "none" is what the manager sends when it holds no
        // version.
        return request.Request.Url.find("version=" + version) != std::string::npos;
    }

    std::string Preference() const
    {
        // The stand-by text "(absent)" tells a preference that was removed from one that holds a
        // value. The cast is there only because the accessor of the fixture is not const.
        return const_cast<StorefrontsManagerTest*>(this)->Preferences().GetString(
            StorefrontsManager::CachedStoreVersionPrefsKey, "(absent)");
    }

    // Null before Create and after Stop; the object belongs to the world.
    StorefrontsManager* Manager = nullptr;
    // One inner list for each time the ids were handed to real-money purchasing.
    std::vector<std::vector<std::string>> HandedOver;
};

// Follows the catalogue through two starts. The first has no version, gets everything and saves
// both file and version; the second sends version 7, gets no storefronts back and must show the
// same listings from the file.
TEST_F(StorefrontsManagerTest, AppliesACatalogueCachesItAndServesItFromTheFileOnTheNextStart)
{
    int announced = 0;
    // Subscribed before the player is ready, so the first application of the catalogue is counted.
    // Changes of other properties add 0.
    Create().SubscribePropertyChanged([&](const std::string& name) { announced += name == "Storefronts"; });
    // (Registered in the locator from its creation.)
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IStorefrontsManager>(), Manager);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<StorefrontsManager>(), Manager);
    Frames(5);
    EXPECT_EQ(Http->CountFor(StoreRoute), 0U) << "nothing before the player is ready to play";
    ReadyToPlay();

    ASSERT_EQ(Sent(StoreRoute).size(), 1U);
    EXPECT_TRUE(Asked(Sent(StoreRoute)[0], "none"));
    EXPECT_TRUE(Manager->AreStorefrontMappingsReady());
    EXPECT_EQ(
        Names(Manager->GetSkusForStorefront("BonusRollStore")), (std::vector<std::string> {"rolls.5", "rolls.20"}));
    EXPECT_EQ(Manager->GetStorefrontNameByContext("BonusRollStore"), "Main Store");
    EXPECT_EQ(Preference(), "7");
    EXPECT_TRUE(std::filesystem::exists(StorefrontsManager::CachedStorefrontsFilename()));
    EXPECT_EQ(announced, 1);
    // The product ids went to the real-money purchase manager once.
    ASSERT_EQ(HandedOver.size(), 1U);
    EXPECT_EQ(HandedOver[0], (std::vector<std::string> {"rolls.5", "rolls.20"}));
    EXPECT_TRUE(Asked(Sent(ProductIdsRoute)[0], "none"));

    // The next start sends the version; the server says it is current, and the file serves the catalogue.
    Stop();
    // The same version without storefronts: from here on the listings can only come from the file.
    Http->Set(StoreRoute, StoreReply(std::nullopt, "7"));
    Create();
    ReadyToPlay();
    ASSERT_EQ(Sent(StoreRoute).size(), 2U);
    EXPECT_TRUE(Asked(Sent(StoreRoute)[1], "7"));
    EXPECT_EQ(
        Names(Manager->GetSkusForStorefront("BonusRollStore")), (std::vector<std::string> {"rolls.5", "rolls.20"}));
    // Proves that the second start read its file without a complaint, since a failed load logs a
    // warning that begins with this word.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Failed"), 0U);
}

// A version without its file is worthless, because the server would go on confirming a catalogue
// that the client cannot show. The manager must therefore forget the version and ask for
// everything.
TEST_F(StorefrontsManagerTest, AReplyWithoutStorefrontsAndNoFileDropsTheVersionAndAsksForAllAfterTheBackOff)
{
    // Sets up the mismatch: the preference names version 5, but no catalogue file was ever
    // written.
    Preferences().SetString(StorefrontsManager::CachedStoreVersionPrefsKey, "5");
    Http->Set(StoreRoute, StoreReply(std::nullopt, "5"));
    // Set gives the first answer and On the one after it: the retry receives a full catalogue of
    // version 6.
    Http->On(StoreRoute, StoreReply(MainStore(), "6"));
    Create();
    ReadyToPlay();
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Failed to load cached store data from ["), 1U);
    EXPECT_EQ(Preference(), "(absent)");
    EXPECT_FALSE(Manager->AreStorefrontMappingsReady());

    // The first back-off lasts one second, so slightly more than that brings exactly one further
    // request.
    Run(1.1);
    Settle();
    const auto sent = Sent(StoreRoute);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_TRUE(Asked(sent[0], "5"));
    EXPECT_TRUE(Asked(sent[1], "none"));
    EXPECT_TRUE(Manager->AreStorefrontMappingsReady());
    EXPECT_EQ(Preference(), "6");
}

// Checks that the version preference follows the file and never runs ahead of it. Saved too early,
// version 8 would stand beside the listings of version 7, and the server would confirm a catalogue
// the file does not hold.
TEST_F(StorefrontsManagerTest, AStopBeforeTheSaveKeepsTheEarlierVersionWithItsFile)
{
    Create();
    ReadyToPlay();
    ASSERT_EQ(Preference(), "7");
    Stop();

    // A newer catalogue arrives, but its file never gets written: the stop comes first.
    auto newer = MainStore();
    newer["BonusRollStore"] = Front("Main Store", {Rolls("rolls.50")});
    Http->Set(StoreRoute, StoreReply(newer, "8"));
    const auto cache = StorefrontsManager::CachedStorefrontsFilename();
    // Only the write of the catalogue file fails; preferences and other files are committed as
    // usual. A version saved without regard to the file would therefore show up as 8.
    LocalStorage::WhileCommittingForTesting = [cache](const std::string& path) {
        if (path == cache)
            throw std::runtime_error("stopped");
    };
    Create();
    ReadyToPlay();
    // The running manager serves the new catalogue from memory although its file could not be
    // written.
    EXPECT_EQ(Names(Manager->GetSkusForStorefront("BonusRollStore")), (std::vector<std::string> {"rolls.50"}));
    EXPECT_EQ(Preference(), "7") << "the version stays with the file that holds it";
    Stop();

    // So the next start asks with the version of the file, which the server may confirm.
    LocalStorage::WhileCommittingForTesting = nullptr;
    Http->Set(StoreRoute, StoreReply(std::nullopt, "7"));
    Create();
    ReadyToPlay();
    EXPECT_TRUE(Asked(Sent(StoreRoute).back(), "7"));
    EXPECT_EQ(
        Names(Manager->GetSkusForStorefront("BonusRollStore")), (std::vector<std::string> {"rolls.5", "rolls.20"}));
}

// The wait doubles from 1 second and is capped, so 32 is followed by 60 and not by 64.
TEST_F(StorefrontsManagerTest, CatalogueFetchesBackOffFromOneToSixtySecondsAndKeepThePeriodAfterASuccess)
{
    FrameInterval = std::chrono::milliseconds(100);
    Http->Set(StoreRoute, Failure());
    Create();
    ReadyToPlay();
    // The waits add up to 183 seconds; the 5 on top cover the round trips of the attempts between
    // them.
    Run(1 + 2 + 4 + 8 + 16 + 32 + 60 + 60 + 5);
    ExpectWaits(Waits(StoreRoute, 1), {1, 2, 4, 8, 16, 32, 60, 60});
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Error getting stores data, will retry: "), 1U) << "logged once";
    // Eight waits lie between nine attempts and each attempt logs its warning, while the error
    // with the details appears for the first one only.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Failed to download storefronts, will retry..."), 9U);

    Http->Set(StoreRoute, StoreReply(MainStore(), "7"));
    // The wait now running is at its cap, so it takes up to a minute until the good answer is
    // fetched.
    Run(60);
    ASSERT_TRUE(Manager->AreStorefrontMappingsReady());
    const auto succeeded = Sent(StoreRoute).size();

    Http->Set(StoreRoute, Failure());
    Manager->RequestUpdateStoreListingsListings();
    Run(61);
    // One request comes at once from the call above and one more after its failure. Had the
    // success reset the back-off to 1 second, there would be several within these 61 seconds.
    ASSERT_EQ(Sent(StoreRoute).size(), succeeded + 2);
    EXPECT_NEAR(Waits(StoreRoute, 1).back(), 60, 0.15) << "the period carries over";
    EXPECT_TRUE(Manager->AreStorefrontMappingsReady()) << "a failed fetch keeps the loaded catalogue";
}

// Product ids have a back-off of their own: it doubles from half a second and is capped at 10, so
// 8 is followed by 10 and not by 16. It ends for good once a list with ids has arrived.
TEST_F(StorefrontsManagerTest, ProductIdFetchesBackOffFromHalfASecondToTenUntilIdsArrive)
{
    FrameInterval = std::chrono::milliseconds(50);
    // No data, no list, an empty list and an error all fail the attempt.
    Http->Set(ProductIdsRoute, Failure());
    Http->On(ProductIdsRoute, ScriptedHttp::Protobuf(nettest::Encode(Response<ProductIdsResponseDto> {})));
    Http->On(ProductIdsRoute, ProductIdsReply(std::nullopt));
    Http->On(ProductIdsRoute, ProductIdsReply(std::vector<std::string> {}));
    Http->On(ProductIdsRoute, Failure());
    Http->On(ProductIdsRoute, Failure());
    Http->On(ProductIdsRoute, Failure());
    Http->On(ProductIdsRoute, ProductIdsReply(std::vector<std::string> {"rolls.5"}));
    Create();
    ReadyToPlay();
    // The seven waits add up to 35.5 seconds, with 3 more for the round trips.
    Run(0.5 + 1 + 2 + 4 + 8 + 10 + 10 + 3);
    ExpectWaits(Waits(ProductIdsRoute, 0.5), {0.5, 1, 2, 4, 8, 10, 10});
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Error getting product id's, will retry: "), 4U);
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Got null data for product id's, will retry..."), 1U);
    // An empty list travels as no list.
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Got null product id's, will retry..."), 2U);
    EXPECT_EQ(HandedOver, (std::vector<std::vector<std::string>> {{"rolls.5"}}));
    Run(20);
    EXPECT_EQ(Sent(ProductIdsRoute).size(), 8U) << "no fetch after the ids were handed over";
}

// A request during a running update is remembered once, however many come. The queued update
// cannot be left out, because the running one may have been answered before the change that
// prompted the request.
TEST_F(StorefrontsManagerTest, RequestsWhileAnUpdateRunsQueueExactlyOneMore)
{
    Create();
    ReadyToPlay();
    ASSERT_EQ(Http->CountFor(StoreRoute), 1U);
    auto slow = StoreReply(MainStore(), "7");
    // Holds the reply back for 20 frames, so the update is still running when the three further
    // calls arrive and when the state is checked after 5 frames.
    slow.DelayFrames = 20;
    Http->Set(StoreRoute, slow);
    for (int i = 0; i < 4; ++i)
        Manager->RequestUpdateStoreListingsListings();
    Frames(5);
    EXPECT_TRUE(Manager->IsUpdatingStoreListings());
    EXPECT_EQ(Http->CountFor(StoreRoute), 2U);
    // Long enough for both updates, as the queued one gets the same slow answer: twice 20 frames
    // and some for the round trips.
    Frames(60);
    EXPECT_EQ(Http->CountFor(StoreRoute), 3U) << "one update ran behind the running one, the rest were dropped";
    EXPECT_FALSE(Manager->IsUpdatingStoreListings());
}

// The reset time in the purchase counts decides when the catalogue is fetched again, since a
// listing that was sold out may then be bought once more.
TEST_F(StorefrontsManagerTest, ALimitResetPastUpdatesAtOnceOneAheadAtItsTimeAndANewerScheduleReplacesIt)
{
    FrameInterval = std::chrono::milliseconds(100);
    // Gives rolls.5 one purchase and the reset under test; rolls.20 has an entry without a reset
    // time, which must not disturb the schedule.
    const auto counts = [](std::optional<DateTime> reset) {
        auto count = std::make_shared<PurchaseCountDto>();
        count->Count = 1;
        count->ResetTime = reset;
        return StorefrontsManager::PurchaseCounts {
            {{"rolls.5", count}, {"rolls.20", std::make_shared<PurchaseCountDto>()}}};
    };
    const auto reset = ServerClock::ApproximateServerTime().UtcNow().AddSeconds(90);
    // 90 minus 95 puts this reset 5 seconds into the past, so the first reply already calls for a
    // second request. The reply to that one has the reset 90 seconds ahead.
    Http->Set(StoreRoute, StoreReply(MainStore(), "7", counts(reset.AddSeconds(-95))));
    Http->On(StoreRoute, StoreReply(MainStore(), "7", counts(reset)));
    // Carries no counts and so sets no schedule of its own, which leaves the field to the two
    // schedules made by hand further down.
    Http->On(StoreRoute, StoreReply(MainStore(), "7"));
    Create();
    ReadyToPlay();
    EXPECT_EQ(Http->CountFor(StoreRoute), 2U) << "the reset has passed: an update at once";
    EXPECT_EQ(Manager->GetNumPurchasedOfListing(*Rolls("rolls.5")), 1) << "the server's counts";

    // The server clock runs with the game's: the update comes at the reset.
    const double left = (reset - ServerClock::ApproximateServerTime().UtcNow()).TotalSeconds();
    Run(left - 0.5);
    EXPECT_EQ(Http->CountFor(StoreRoute), 2U);
    Run(1);
    EXPECT_EQ(Http->CountFor(StoreRoute), 3U) << "an update at the reset";

    // A newer schedule cancels the pending one.
    const auto later = ServerClock::ApproximateServerTime().UtcNow();
    // The first schedule would fire after 30 seconds. None has come after 100, so it was
    // cancelled, and the second fires between 100 and 201.
    Manager->RefreshStoreAtListingRefreshTime(later.AddSeconds(30));
    Manager->RefreshStoreAtListingRefreshTime(later.AddSeconds(200));
    Run(100);
    EXPECT_EQ(Http->CountFor(StoreRoute), 3U);
    Run(101);
    EXPECT_EQ(Http->CountFor(StoreRoute), 4U);

    // The earlier of two times wins, and a missing one gives way to the other in either position.
    EXPECT_EQ(StorefrontsManager::LowestListingRefreshTime(std::nullopt, later), later);
    EXPECT_EQ(StorefrontsManager::LowestListingRefreshTime(later, std::nullopt), later);
    EXPECT_EQ(StorefrontsManager::LowestListingRefreshTime(later.AddSeconds(1), later), later);
    EXPECT_EQ(StorefrontsManager::LowestListingRefreshTime(later, later.AddSeconds(1)), later);
}

// Two triggers for a refresh are checked: the return from a pause, which counts from the second
// time on, and the timer of the running manager.
TEST_F(StorefrontsManagerTest, TheFirstResumeOnlyArmsTheNextOneAndTheTimerRefreshesEveryTenMinutes)
{
    // Coarse frames keep the long wait cheap: ten minutes are 2400 of them.
    FrameInterval = std::chrono::milliseconds(250);
    Create();
    ReadyToPlay();
    ASSERT_EQ(Http->CountFor(StoreRoute), 1U);
    World().GetApplication().NotifyPause(true);
    World().GetApplication().NotifyPause(false);
    Frames(5);
    EXPECT_EQ(Http->CountFor(StoreRoute), 1U) << "the first return from pause";
    World().GetApplication().NotifyPause(true);
    Frames(2);
    EXPECT_EQ(Http->CountFor(StoreRoute), 1U) << "pausing does nothing";
    World().GetApplication().NotifyPause(false);
    Frames(5);
    EXPECT_EQ(Http->CountFor(StoreRoute), 2U);

    // One full period brings exactly one more request, so the timer goes on running beside the
    // updates started by a resume.
    Run(StorefrontsManager::WaitRefreshSeconds);
    EXPECT_EQ(Http->CountFor(StoreRoute), 3U);
}

// A purchase is counted locally at once, without waiting for the server, and is saved so that a
// limit still holds after a restart.
TEST_F(StorefrontsManagerTest, ACreditedPurchaseIsCountedSavedAnnouncedAndRefreshes)
{
    Create();
    ReadyToPlay();
    int announced = 0;
    // Subscribed only after the catalogue was applied, so what is counted stems from the purchases
    // and the updates they start.
    Manager->SubscribePropertyChanged([&](const std::string& name) { announced += name == "Storefronts"; });
    PurchaseCreditedEvent credited;
    credited.StoreSkuId = "rolls.5";
    DomainEvents::Raise(credited);
    // The second event arrives while the update started by the first is running. It is queued
    // behind it, which makes three requests together with the one at the start.
    DomainEvents::Raise(credited);
    Settle();
    // The scripted replies carry no purchase counts, so the two counted here are not overwritten
    // by the updates.
    EXPECT_EQ(Manager->GetNumPurchasedOfListing(*Rolls("rolls.5")), 2);
    EXPECT_GE(announced, 2);
    EXPECT_EQ(Http->CountFor(StoreRoute), 3U) << "one update, one queued behind it";
    std::shared_ptr<PurchaseState> saved;
    // The read delivers its result through the callback in a later frame, hence the Settle before
    // saved is looked at.
    PurchaseState::ReadAsync([&](std::shared_ptr<PurchaseState> read) { saved = std::move(read); });
    Settle();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetNumPurchased("rolls.5"), 2);

    // The next start begins with the saved counts.
    Stop();
    // ReadyToPlay is left out here: the counts must come from the saved state, and before any
    // catalogue has been fetched.
    Create();
    Frames(3);
    Settle();
    EXPECT_EQ(Manager->GetNumPurchasedOfListing(*Rolls("rolls.5")), 2);
}

// Listings set by hand would be lost with the next fetch, so overriding them has to stop the
// updates for the rest of the manager's life. The second half checks that purged counts are gone
// from memory and from the saved state.
TEST_F(StorefrontsManagerTest, OverriddenListingsStopTheUpdatesAndPurgedCountsAreSaved)
{
    Create();
    ReadyToPlay();
    ASSERT_EQ(Http->CountFor(StoreRoute), 1U);
    Manager->OverrideListingsForStorefront("BonusRollStore", {Rolls("local")});
    EXPECT_EQ(Names(Manager->GetSkusForStorefront("BonusRollStore")), (std::vector<std::string> {"local"}));
    const auto version = Manager->CurrentStoreVersion();
    // The override gives the catalogue a version of its own, 32 lowercase hexadecimal digits, in
    // place of the server's 7.
    EXPECT_EQ(version.size(), 32U);
    EXPECT_EQ(version.find_first_not_of("0123456789abcdef"), std::string::npos) << version;
    Manager->RequestUpdateStoreListingsListings();
    Frames(20);
    EXPECT_EQ(Http->CountFor(StoreRoute), 1U) << "no update starts any more";

    // Gives the purge something to remove; otherwise the zeros expected below would be there from
    // the beginning.
    PurchaseCreditedEvent credited;
    credited.StoreSkuId = "local";
    DomainEvents::Raise(credited);
    bool purged = false;
    // The routine reads its captures from this closure object, so the closure is kept in a local
    // variable that lives until the test ends. Passing a temporary would leave the routine with
    // dangling captures after its first wait.
    const auto purge = [&]() -> engine::Routine {
        co_await Manager->PurgePurchaseCounts();
        purged = true;
    };
    Manager->StartCoroutine(purge());
    Settle();
    // Set only after the awaited purge, so it shows that the routine came to its end and did not
    // hang.
    EXPECT_TRUE(purged);
    EXPECT_EQ(Manager->GetNumPurchasedOfListing(*Rolls("local")), 0);
    std::shared_ptr<PurchaseState> saved;
    PurchaseState::ReadAsync([&](std::shared_ptr<PurchaseState> read) { saved = std::move(read); });
    Settle();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetNumPurchased("local"), 0);
}

// ---- lookups over an applied catalogue

class StorefrontLookupsTest : public StorefrontsManagerTest {
protected:
    // Raises the event that a credited purchase raises, and the counts change at once, without
    // frames in between. Call it after Create, which lets the manager register its handlers; the
    // name need not be in a catalogue yet.
    void Buy(const std::string& name, int times = 1)
    {
        PurchaseCreditedEvent credited;
        credited.StoreSkuId = name;
        for (int i = 0; i < times; ++i)
            DomainEvents::Raise(credited);
    }
};

// A listing that has reached its limit is replaced at its own position by its fallback, or left
// out when it has none. Nothing is fetched or applied anew: the purchases alone change the list.
TEST_F(StorefrontLookupsTest, ListingsOverTheirLimitGiveWayToTheirFallbacksInPlace)
{
    Create();
    auto capped = Rolls("capped", 2);
    capped->FallbackListing = Rolls("capped.fallback");
    StorefrontsManager::Mappings store {{"BonusRollStore", Front("Main", {Rolls("first"), capped, Rolls("gone", 1)})}};
    Manager->UpdateStoreListings(store);
    EXPECT_EQ(
        Names(Manager->GetSkusForStorefront("BonusRollStore")), (std::vector<std::string> {"first", "capped", "gone"}));

    // Two purchases reach the limit of capped and one that of gone. Only capped has a fallback, so
    // three listings become two.
    Buy("capped", 2);
    Buy("gone");
    EXPECT_FALSE(Manager->ListingWillDisplayToUser(capped.get()));
    EXPECT_EQ(Names(Manager->GetSkusForStorefront("BonusRollStore")),
        (std::vector<std::string> {"first", "capped.fallback"}));
    EXPECT_EQ(Manager->GetListingById("capped"), capped) << "the replaced name is still known";
    EXPECT_EQ(Manager->GetListingIncludingFallbacksById("capped.fallback"), capped->FallbackListing);
    EXPECT_EQ(Manager->GetListingIncludingFallbacksById("unknown"), nullptr);
    EXPECT_TRUE(Manager->GetSkusForStorefront("NoSuchStore").empty());
    EXPECT_FALSE(Manager->ListingWillDisplayToUser(Sku("empty", {}).get())) << "credits nothing";
    EXPECT_FALSE(Manager->ListingWillDisplayToUser(nullptr));
}

// The limit on the passes keeps a very long or circular chain of fallbacks from holding up the
// lookup.
TEST_F(StorefrontLookupsTest, AFallbackChainNeedingMoreThanTenPassesStopsAfterTheTenthWithAWarning)
{
    Create();
    // Twelve links, each sold out after one purchase: every pass moves one link down.
    auto head = Rolls("link.0", 1);
    auto link = head;
    for (int i = 1; i <= 12; ++i) {
        link->FallbackListing = Rolls("link." + std::to_string(i), 1);
        link = link->FallbackListing;
        // Buys the link before the new one, so link.0 to link.11 are sold out and only link.12
        // could still be bought. Ten passes lead from link.0 to link.10, which is kept although it
        // is sold out itself.
        Buy("link." + std::to_string(i - 1));
    }
    Manager->UpdateStoreListings({{"BonusRollStore", Front("Main", {head})}});
    EXPECT_EQ(Names(Manager->GetSkusForStorefront("BonusRollStore")), (std::vector<std::string> {"link.10"}));
    EXPECT_EQ(Logs->Count(LogLevel::Warn,
                  "Storefront BonusRollStore has fallback depths exceeding limit of 10 - giving up and settling for "
                  "this depth"),
        1U);
}

// Items that are of no use at the moment are taken out of a copy. The listing is shared with the
// catalogue, and a change to it would still be there when a maze begins.
TEST_F(StorefrontLookupsTest, CorrectionsDropMazeAndAdFreeItemsFromCopiesAndLeaveTheListingsAsTheyAre)
{
    Create();
    // The maze currency comes first in a listing that is no bundle, so the whole credit is
    // dropped. The bundle below has the same items but loses only the currency and keeps its
    // rolls.
    auto plain = Sku("maze.first", {Item("Maze.Currency", 10), Item("BonusRoll", 5)});
    auto bundle = Sku("maze.bundle", {Item("Maze.Currency", 10), Item("BonusRoll", 5)}, {{"IsBundle", "True"}});
    auto noAds = Sku("rolls.noads", {Item("BonusRoll", 5), Item("NoAds", 1)});
    auto rolls = Rolls("rolls");
    Manager->UpdateStoreListings({{"BonusRollStore", Front("Main", {plain, noAds, rolls})}});

    struct Case {
        std::shared_ptr<StoreListingSkuDto> Listing;
        std::vector<std::string> Kept;
    };
    for (const auto& [listing, kept] :
        {Case {plain, {}}, Case {bundle, {"BonusRoll"}}, Case {noAds, {"BonusRoll"}}, Case {rolls, {"BonusRoll"}}}) {
        // Copies the list of items before the correction, so that a change made in place would be
        // noticed afterwards.
        const auto before = *listing->Credit->Adjustments;
        const auto corrected = Manager->CorrectListingCredits(listing);
        std::vector<std::string> keys;
        for (const auto& item : *corrected->Credit->Adjustments)
            keys.push_back(item->CommodityKey.value_or(""));
        EXPECT_EQ(keys, kept) << *listing->Name;
        EXPECT_EQ(*listing->Credit->Adjustments, before) << *listing->Name << ": the listing itself is unchanged";
        // Reads as: the same object comes back exactly for rolls, the one listing of the four with
        // nothing to take out.
        EXPECT_EQ(corrected == listing, listing == rolls) << *listing->Name << ": nothing to correct, no copy";
    }
    // maze.first is left without any credit and vanishes from the corrected list, while the
    // displayed list checked next keeps it.
    EXPECT_EQ(Names(Manager->GetCorrectedSkusForStorefront("BonusRollStore")),
        (std::vector<std::string> {"rolls.noads", "rolls"}));
    EXPECT_EQ(Names(Manager->GetSkusForStorefront("BonusRollStore")),
        (std::vector<std::string> {"maze.first", "rolls.noads", "rolls"}))
        << "the displayed list still holds the maze listing for when a maze runs";

    // While a maze runs its coins stay.
    CommonServiceFactory::Register<IMazeManager>(std::make_shared<FakeMaze>());
    // The very same pointer comes back, as there is nothing left to correct.
    EXPECT_EQ(Manager->CorrectListingCredits(plain), plain);
    EXPECT_EQ(Names(Manager->GetCorrectedSkusForStorefront("BonusRollStore")),
        (std::vector<std::string> {"maze.first", "rolls.noads", "rolls"}));
}

// A storefront's listings are split into family bundles, featured bundles and plain ones, and each
// lookup sees only its kind. Names are not unique across storefronts, so the rules for a shared
// name are fixed here as well.
TEST_F(StorefrontLookupsTest, ListingsAreFiledByKindAndTheLastStorefrontAppliedOwnsAName)
{
    Create();
    // Carries both flags and must be filed as a family bundle only. The spaces and capitals of "
    // TRUE " check that a flag is read leniently, whereas "yes" further down does not count as
    // set.
    auto both = Sku("both", {Item("BonusRoll", 1)}, {{"IsFamilyBundle", " TRUE "}, {"IsBundle", "true"}});
    auto bundle = Sku("bundle", {Item("BonusRoll", 1)}, {{"IsBundle", "true"}, {"ShowOnPopUp", "true"}});
    auto hidden = Sku("bundle.hidden", {Item("BonusRoll", 1)}, {{"IsBundle", "true"}});
    auto notFlag = Sku("not.flag", {Item("BonusRoll", 1)}, {{"IsBundle", "yes"}});
    auto shared1 = Rolls("shared");
    auto shared2 = Rolls("shared");
    // "Empty" has a mapping without a storefront inside, which applying the catalogue has to bear.
    Manager->UpdateStoreListings({{"A", Front("A", {both, bundle, hidden, notFlag, shared1})},
        {"B", Front("B", {shared2})}, {"Empty", std::make_shared<StoreFrontMappingDto>()}});

    EXPECT_EQ(Names(Manager->GetSkusForStorefront("A")), (std::vector<std::string> {"not.flag", "shared"}));
    const auto families = Manager->GetFamilyBundlesForStorefront("A", false);
    ASSERT_EQ(families.size(), 1U);
    EXPECT_EQ(families[0]->Name, "both");
    EXPECT_TRUE(families[0]->IsFamilyListing);
    // Asked for the main store, both bundles come back; asked for the popup, only the one with
    // ShowOnPopUp, and it is marked with the popup's store type.
    EXPECT_EQ(Manager->GetFeaturedBundlesForStorefront("A", false).size(), 2U);
    const auto popup = Manager->GetFeaturedBundlesForStorefront("A", true);
    ASSERT_EQ(popup.size(), 1U);
    EXPECT_EQ(popup[0]->Name, "bundle");
    EXPECT_EQ(popup[0]->StoreType, "popup");
    EXPECT_EQ(Manager->GetListingById("shared"), shared2);
    // The search goes by name and skips the context given as the second argument. With A skipped,
    // shared1 is therefore found in B, where an equally named listing stands.
    EXPECT_EQ(Manager->GetStorefrontMappingKeyFromListing(*shared1, ""), "A");
    EXPECT_EQ(Manager->GetStorefrontMappingKeyFromListing(*shared1, "A"), "B");
    EXPECT_EQ(Manager->GetStorefrontMappingKeyFromListing(*both, ""), "A");
    EXPECT_EQ(Manager->GetStorefrontMappingKeyFromListing(*Rolls("nowhere"), ""), std::nullopt);
    EXPECT_EQ(Manager->GetStorefrontMappingName(Manager->GetStorefrontMapping("B").get()), "B");
}

// The order and the validity of sale entries are separate matters: an ended sale still takes its
// place in the list and is only turned down by IsValidStoreSaleEntry.
TEST_F(StorefrontLookupsTest, SaleEntriesComeWithoutAnEndFirstThenByTheirEndAndMustStillBeOnSale)
{
    Create();
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    // Display details are texts, so the number and the flags have to be parsed: "3" becomes the
    // particle effect 3 and "True" a set tag.
    const Details entryPoint {{"EntryPointEnabled", "true"}, {"EntryPointListingId", "sale.rolls"},
        {"EntryPointParticleAnimation", "3"}, {"EntryPointShowTag", "True"}, {"EntryPointIconImageUrl", "https://i/x"}};
    auto saleRolls = Rolls("sale.rolls");
    auto bundleDetails = entryPoint;
    bundleDetails["EntryPointListingId"] = "sale.bundle";
    auto saleBundle = Sku("sale.bundle", {Item("BonusRoll", 9)}, {{"IsBundle", "true"}}, 1);
    // The storefronts are given out of order on purpose. The two without an end must come first,
    // then those ending a second ago, in an hour and tomorrow; the one without an entry point
    // yields no entry.
    Manager->UpdateStoreListings({
        {"Tomorrow", Front("T", {saleRolls}, entryPoint, now.AddSeconds(86400))},
        {"InAnHour", Front("H", {Rolls("other")}, entryPoint, now.AddSeconds(3600))},
        {"Open", Front("O", {Rolls("open")}, entryPoint)},
        {"Ended", Front("E", {Rolls("ended")}, entryPoint, now.AddSeconds(-1))},
        {"Bundle", Front("B", {saleBundle}, bundleDetails)},
        {"NoEntryPoint", Front("N", {Rolls("plain")})},
    });
    std::vector<std::string> order;
    for (const auto& entry : Manager->StoreSaleEntries())
        order.push_back(entry->StorefrontMappingContext);
    EXPECT_EQ(order, (std::vector<std::string> {"Bundle", "Open", "Ended", "InAnHour", "Tomorrow"}));
    // Fetched before the purchase below. The same entry object is valid first and invalid
    // afterwards, which shows that validity is worked out at the time of the question.
    const auto entries = Manager->StoreSaleEntries();
    const auto& open = *entries[1];
    EXPECT_EQ(open.ParticleEffect, 3);
    EXPECT_TRUE(open.ShowTag);
    EXPECT_EQ(open.IconUrl, "https://i/x");
    EXPECT_FALSE(open.StoreSaleIsTimed());
    EXPECT_TRUE(entries[3]->StoreSaleIsTimed());

    EXPECT_TRUE(Manager->IsValidStoreSaleEntry(*entries[4])) << "ends tomorrow";
    EXPECT_FALSE(Manager->IsValidStoreSaleEntry(*entries[2])) << "ended a second ago";
    EXPECT_TRUE(Manager->IsValidStoreSaleEntry(*entries[0])) << "the bundle is a displayable featured bundle";
    Buy("sale.bundle");
    EXPECT_FALSE(Manager->IsValidStoreSaleEntry(*entries[0])) << "sold out";
    // Built from a storefront with no listings at all, so there is nothing that could still be on
    // sale.
    const StoreSaleEntryDto withoutListing(Front("X", {}), "X");
    EXPECT_FALSE(Manager->IsValidStoreSaleEntry(withoutListing));

    // "Ended" has the earlier date but lies in the past and is passed over, and sales without an
    // end do not compete.
    const auto [context, mapping] = Manager->GetStorefrontMappingWithEarliestEndingSale();
    EXPECT_EQ(context, "InAnHour");
    EXPECT_EQ(StorefrontsManager::OrderStoreSaleEntries({}).size(), 0U);
}

// A sale entry counts down only when it has a mapping and the mapping an end date; the short form leaves the
// listing, icon, particles and tag empty.
TEST(StoreSaleEntryTest, IsTimedOnlyByAMappingWithAnEndDate)
{
    const auto mapping = [](std::optional<DateTime> end) {
        auto built = std::make_shared<StoreFrontMappingDto>();
        built->EndDate = end;
        return built;
    };
    // The cases cover both ways of having no end date: a mapping without one, and no mapping at
    // all.
    const struct {
        const char* Name;
        std::shared_ptr<StoreFrontMappingDto> Mapping;
        bool Timed;
    } cases[] {
        {"a mapping with an end", mapping(DateTime(2026, 12, 31)), true},
        {"a mapping without an end", mapping(std::nullopt), false},
        {"no mapping", nullptr, false},
    };
    for (const auto& c : cases) {
        const StoreSaleEntryDto shortForm(c.Mapping, "HolidaySale");
        EXPECT_EQ(shortForm.StoreSaleIsTimed(), c.Timed) << c.Name;
        // The long constructor is checked with the same mapping, since its listing, icon,
        // particles and tag must have no influence on the timing.
        const StoreSaleEntryDto full(
            c.Mapping, "HolidaySale", std::make_shared<StoreListingSkuDto>(), "https://i/x", 3, true);
        EXPECT_EQ(full.StoreSaleIsTimed(), c.Timed) << c.Name;
    }
    const StoreSaleEntryDto entry(mapping(std::nullopt), "HolidaySale");
    EXPECT_EQ(entry.StorefrontMappingContext, "HolidaySale");
    EXPECT_TRUE(!entry.StoreListing && entry.IconUrl.empty() && entry.ParticleEffect == 0 && !entry.ShowTag);
}

// A context that is unknown or has no storefront behind it must give a neutral answer and not a
// crash; the two cases are told apart by the error they log.
TEST_F(StorefrontLookupsTest, UnknownContextsAndNamesAnswerEmptyAndTheSalesOfAStorefrontAreThoseStillShown)
{
    Create();
    // The limit of 1 lets a single purchase sell the sale out, after which the storefront has no
    // sale left although its other listing is still offered.
    auto sale = Rolls("sale", 1);
    sale->DisplayDetails = Details {{"IsSale", "true"}};
    Manager->UpdateStoreListings({{"DirectSaleOffers", Front("Offers", {Rolls("Summer.Offer"), sale})},
        {"PiggyBankCashOut", Front("Piggy", {Rolls("piggy")})}, {"NoFront", std::make_shared<StoreFrontMappingDto>()}});

    EXPECT_EQ(Manager->GetStorefrontNameByContext("Nowhere"), "fail_loaded");
    EXPECT_EQ(Manager->GetStorefrontNameByContext("NoFront"), "fail_loaded");
    EXPECT_EQ(Manager->GetStorefrontMapping("Nowhere"), nullptr);
    EXPECT_FALSE(Manager->AreSalesStillAvailableForStorefront("Nowhere"));
    // Three lookups asked for this context, yet there is one error: the name and the mapping
    // lookups stay silent, and only the question about sales complains.
    EXPECT_EQ(Logs->Count(LogLevel::Error,
                  "Store context \"Nowhere\" could not be retrieved from available Storefront Mappings"),
        1U);
    EXPECT_FALSE(Manager->AreSalesStillAvailableForStorefront("NoFront"));
    EXPECT_EQ(
        Logs->Count(LogLevel::Error, "Store context \"NoFront\" was found but the Storefront in the dto was null"), 1U);
    EXPECT_TRUE(Manager->AreSalesStillAvailableForStorefront("DirectSaleOffers"));
    Buy("sale");
    EXPECT_FALSE(Manager->AreSalesStillAvailableForStorefront("DirectSaleOffers")) << "the sale is sold out";

    // The name is found regardless of upper and lower case, and the listing keeps its own
    // spelling.
    ASSERT_NE(Manager->SaleStoreListingByName("summer.OFFER"), nullptr);
    EXPECT_EQ(Manager->SaleStoreListingByName("summer.OFFER")->Name, "Summer.Offer");
    EXPECT_EQ(Manager->SaleStoreListingByName("winter"), nullptr);
    ASSERT_NE(Manager->GetPiggyBankStoreListing(), nullptr);
    EXPECT_EQ(Manager->GetPiggyBankStoreListing()->Name, "piggy");
    // The feature has not been switched on in this test, so there is no entry to offer.
    EXPECT_FALSE(Manager->IsFamilyBundlesEnabled());
    EXPECT_EQ(Manager->GetFamilyBundlesStorefront(true), nullptr);
}

// The entry of the family popup store does not depend on stock: it is still returned after its
// only listing has sold out, and whether it is worth showing is a separate question.
TEST_F(StorefrontLookupsTest, TheFamilyPopupStoresEntryIsOfferedEvenSoldOutWhileFamilyBundlesAreOn)
{
    Create();
    auto device = std::make_shared<DeviceInfo>();
    // The client's version 6.0.0 lies above the 5.0.0 set for the feature below, so the version
    // does not stand in the way of the switch.
    device->ClientVersion = {6, 0, 0};
    DeviceInfo::SetInstance(device);
    FeatureService::Instance().SetFeatureVersions({{"FamilyBundles", {5, 0, 0}}});
    FeatureService::Instance().SetFeature("FamilyBundles");
    CommonServiceFactory::Register<IFamilyMembership>(std::make_shared<FakeFamily>());
    // This entry point uses a key of its own, so the storefront is offered to the family lookup
    // but does not turn up among the ordinary sale entries.
    const Details entryPoint {{"FamilyBundleEntryPointEnabled", "true"}, {"EntryPointListingId", "family"}};
    Manager->UpdateStoreListings({{"FamilyBundlePopUpStore",
        Front("Family", {Sku("family", {Item("BonusRoll", 3)}, {{"IsFamilyBundle", "true"}}, 1)}, entryPoint)}});
    // Reaches the limit of 1 before the entry is asked for.
    Buy("family");
    ASSERT_TRUE(Manager->IsFamilyBundlesEnabled());
    const auto entry = Manager->GetFamilyBundlesStorefront(false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->StorefrontMappingContext, "FamilyBundlePopUpStore");
    EXPECT_FALSE(Manager->IsValidFamilyBundleSaleEntry(entry.get()));
    EXPECT_TRUE(Manager->StoreSaleEntries().empty()) << "a family-bundle entry point only";
    EXPECT_FALSE(Manager->StorefrontHasFamilyBundles("FamilyBundlePopUpStore", false)) << "sold out";
}

// The first half runs without the matching settings and so shows the defaults; the second adds the
// maze service and then its coin store.
TEST_F(StorefrontLookupsTest, TheStoreTabsAndTheMazeFollowTheSettingsAndTheMazeService)
{
    Create();
    ReadyToPlay();
    // ReadyToPlay has created the settings by now, but the scripted reply is empty, so the answer
    // comes from the manager's default.
    EXPECT_TRUE(Manager->IsStoreTabActive("BonusRollStore")) << "the default without the setting";
    EXPECT_FALSE(Manager->IsMazeStoreTabActive());
    EXPECT_TRUE(Manager->IsStoreOrderingDescending());
    EXPECT_FALSE(Manager->IsMazeActive(false)) << "no maze service";

    auto maze = std::make_shared<FakeMaze>();
    CommonServiceFactory::Register<IMazeManager>(maze);
    // The locator shares the registered object, so the later change to CoinStore reaches the
    // manager without registering the service again.
    EXPECT_EQ(StorefrontsManager::GetMazeManagerIfExists(), maze.get());
    EXPECT_TRUE(Manager->IsMazeActive(false));
    // The argument asks whether the coin store must be active too, which is why the same maze
    // answers true above and false here.
    EXPECT_FALSE(Manager->IsMazeActive(true)) << "its coin store is off";
    maze->CoinStore = true;
    EXPECT_TRUE(Manager->IsMazeActive(true));
}

} // namespace
} // namespace ruvo::ui
