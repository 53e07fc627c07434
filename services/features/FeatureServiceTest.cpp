/*
 * Exercises feature answers, forced overrides, server refreshes and the gated scene components.
 * The first fixture seeds the disk cache and works without a server; the second scripts replies
 * for the feature route and journals the two feature events in order. Service, cache, event bus
 * and device are process-wide, so both fixtures take them down after each test.
 */
#include "services/features/FeatureService.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/features/ClientFeatureOverrider.h"
#include "services/features/FeatureEvents.h"
#include "services/features/FeatureGatedComponents.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkTestSupport.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// Seeds a rollout of PiggyBank and Chat before a test makes the service, because the constructor
// reads the cache just once.
class FeatureServiceTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // The cached rollout lives in memory only.
        OrvantaServices::IsFilePersistenceEnabled = false;
        auto rollout = std::make_shared<FeatureManifestResponse>();
        rollout->Manifest = std::set<std::string> {"PiggyBank", "Chat"};
        DiskBasedCache::Set(CacheKeys::FeatureManifestResponseKey, rollout, true);
    }
    void TearDown() override
    {
        // With the slot emptied, the next test's service is made anew from its own cached rollout.
        CommonServiceFactory::Unregister<FeatureService>();
        DiskBasedCache::ShutDown();
        DomainEvents::ShutDown();
        DeviceInfo::SetInstance(nullptr);
        OrvantaServices::IsFilePersistenceEnabled = true;
        EngineFixture::TearDown();
    }
    // Installs a new device; HasFeature looks it up on each call, so the change counts from the
    // next question.
    static void DeviceVersion(const char* version)
    {
        auto device = std::make_shared<DeviceInfo>();
        device->SetVersion(version);
        DeviceInfo::SetInstance(device);
    }
};

TEST_F(FeatureServiceTest, AFeatureIsOnWhenRolledOutNotVetoedAndTheClientIsRecentEnough)
{
    int updating = 0;
    // Registered before the service is made, since the constructor itself raises the event.
    auto counter = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatingEvent>([&](const auto&) { ++updating; });
    FeatureService features;
    EXPECT_EQ(updating, 1) << "made from the cached rollout, announced";
    // PiggyBank is rolled out and versioned, Chat is rolled out without a version, and Survivor is
    // versioned but not rolled out, so each condition can fail alone.
    features.SetFeatureVersions({{"PiggyBank", ClientVersion(6, 7, 0)}, {"Survivor", ClientVersion(6, 8, 0)}});

    struct Case {
        const char* Version;
        const char* Feature;
        bool Expected;
    };
    const Case cases[] = {
        {"6.6.9", "PiggyBank", false}, {"6.7.0", "PiggyBank", true}, {"1.0.0", "Chat", true}, // no minimum version
        {"9.0.0", "Survivor", false}, // not rolled out
        {"9.0.0", "chat", false}, // names are exact
    };
    for (const auto& c : cases) {
        DeviceVersion(c.Version);
        EXPECT_EQ(features.HasFeature(c.Feature), c.Expected) << c.Feature << " on " << c.Version;
    }

    // Chat is rolled out and has no minimum, so the veto is all that can turn it off.
    features.CanClientSupportFeature([](const std::string& name) { return name != "Chat"; });
    EXPECT_FALSE(features.HasFeature("Chat"));

    // Only a feature with a minimum version can be forced on.
    features.SetFeature("Survivor");
    // Refused by IsValidFeature, so the name does not enter the rollout.
    features.SetFeature("Unversioned");
    // The device still reports 9.0.0 from the last case, which is above the minimum of 6.8.0.
    EXPECT_TRUE(features.HasFeature("Survivor"));
    EXPECT_FALSE(features.HasFeature("Unversioned"));
}

// Forced features come back on the events that follow a replacement of the feature set; the first
// application, before the game has given the minimum versions, forces nothing.
TEST_F(FeatureServiceTest, StoredOverridesApplyOnTheReadyEventAndEveryUpdate)
{
    auto stored = std::make_shared<PersistentFeatureOverrideCollection>();
    stored->PersistentFeaturesOverrides = std::set<std::string> {"Survivor"};
    // Must be in the cache before Initialize, which reads the overrides once.
    DiskBasedCache::Set(ClientFeatureOverrider::PersistentOverridesCacheKey, stored, true);
    DeviceVersion("9.0.0");
    auto& features = FeatureService::Instance();

    ClientFeatureOverrider::Initialize();
    // Raises FeaturesUpdatedEvent, which the overrider does not listen to, so Survivor gets its
    // minimum but stays off.
    features.SetFeatureVersions({{"Survivor", ClientVersion(6, 8, 0)}});
    EXPECT_FALSE(features.HasFeature("Survivor"));
    // The handler replays the overrides, and now that Survivor has a minimum SetFeature accepts
    // it.
    DomainEvents::Raise(OrvantaServicesInitializedEvent {});
    EXPECT_TRUE(features.HasFeature("Survivor"));

    ClientFeatureOverrider::ClearPersistentFeatureOverride("Survivor");
    auto kept = DiskBasedCache::Get<std::shared_ptr<PersistentFeatureOverrideCollection>>(
        ClientFeatureOverrider::PersistentOverridesCacheKey);
    // The entry is still there and holds an empty set, which is not the same as no set.
    ASSERT_TRUE(kept && kept->PersistentFeaturesOverrides);
    EXPECT_TRUE(kept->PersistentFeaturesOverrides->empty());
}

// The rollout from the server, against the scripted exchange.
class FeatureRefreshTest : public nettest::NetworkServiceFixture {
protected:
    static constexpr const char* Route = "config/features";

    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        OrvantaServices::IsFilePersistenceEnabled = false;
        auto device = std::make_shared<DeviceInfo>();
        device->SetVersion("6.7.0");
        DeviceInfo::SetInstance(device);
        // Made before the journal's handlers are registered, so the constructor's event is not
        // recorded.
        CommonServiceFactory::Register<FeatureService>(std::make_shared<FeatureService>());
        _updating = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatingEvent>(
            [this](const auto&) { Journal.push_back("updating"); });
        _updated = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatedEvent>(
            [this](const auto&) { Journal.push_back("updated"); });
        Features().SetFeatureVersions({{"PiggyBank", ClientVersion(6, 7, 0)}, {"Survivor", ClientVersion(6, 8, 0)}});
        // SetFeatureVersions has just recorded an "updated" that belongs to no test.
        Journal.clear();
    }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<FeatureService>();
        DiskBasedCache::ShutDown();
        DomainEvents::ShutDown();
        DeviceInfo::SetInstance(nullptr);
        OrvantaServices::IsFilePersistenceEnabled = true;
        NetworkServiceFixture::TearDown();
    }

    static FeatureService& Features() { return FeatureService::Instance(); }

    // Scripts the answer for later requests; nothing is sent until Refresh. The same answer serves
    // repeated refreshes until it is replaced.
    void Reply(std::optional<std::set<std::string>> manifest)
    {
        Response<FeatureManifestResponse> reply;
        reply.Data = std::make_shared<FeatureManifestResponse>();
        reply.Data->Manifest = std::move(manifest);
        Http->Set(Route, testing::ScriptedHttp::Protobuf(nettest::Encode(reply)));
    }
    void Refresh()
    {
        // Emptied first, so the journal shows the events of this one refresh.
        Journal.clear();
        Features().RefreshFeatures();
        // Lets the queued request finish, and also work that runs a frame later, such as
        // EndInitialize.
        Frames(6);
    }
    static std::set<std::string> Cached()
    {
        // A missing entry and an entry without a manifest both read as an empty set.
        auto stored
            = DiskBasedCache::Get<std::shared_ptr<FeatureManifestResponse>>(CacheKeys::FeatureManifestResponseKey);
        return stored && stored->Manifest ? *stored->Manifest : std::set<std::string> {};
    }

    std::vector<std::string> Journal;

private:
    std::shared_ptr<GenericHandler<FeaturesUpdatingEvent>> _updating;
    std::shared_ptr<GenericHandler<FeaturesUpdatedEvent>> _updated;
};

// One service goes through a failed reply, a replacement, an unchanged set and an empty set; each
// step starts from the rollout the step before it left.
TEST_F(FeatureRefreshTest, TheServersRolloutReplacesTheSetAndAForcedFeatureComesBack)
{
    const std::vector<std::string> replaced {"updating", "updated"};
    auto stored = std::make_shared<PersistentFeatureOverrideCollection>();
    stored->PersistentFeaturesOverrides = std::set<std::string> {"PiggyBank"};
    DiskBasedCache::Set(ClientFeatureOverrider::PersistentOverridesCacheKey, stored, true);
    // PiggyBank already has its minimum from SetUp, so it is forced on at once, before any
    // refresh.
    ClientFeatureOverrider::Initialize();

    // A failed reply changes nothing.
    Http->Set(Route, testing::ScriptedHttp::Protobuf(nettest::ErrorReply(500, "down"), 500));
    Refresh();
    // The reply handler returns before it reaches the rollout or the refreshed flag.
    EXPECT_FALSE(Features().HasRefreshed());
    EXPECT_FALSE(Features().HasFeature("Chat"));
    ASSERT_EQ(Http->CountFor(Route), 1U);
    EXPECT_NE(Http->Requests().back().Request.Url.find("sessionTokenUserId=-1"), std::string::npos)
        << "nobody logged in: " << Http->Requests().back().Request.Url;

    Reply(std::set<std::string> {"Chat", "Survivor"});
    Refresh();
    EXPECT_TRUE(Features().HasRefreshed());
    EXPECT_TRUE(Features().HasFeature("Chat")) << "server on, no minimum version";
    EXPECT_FALSE(Features().HasFeature("Survivor")) << "server on, client 6.7.0 below 6.8.0";
    EXPECT_TRUE(Features().HasFeature("PiggyBank")) << "server off, forced on by the override";
    // The journal hears "updating" first, then the overrider forces PiggyBank, whose SetFeature
    // raises one "updated", and OnFeatures raises the last.
    EXPECT_EQ(Journal, (std::vector<std::string> {"updating", "updated", "updated"}))
        << "forcing the override announces again";
    EXPECT_EQ(Cached(), (std::set<std::string> {"Chat", "PiggyBank", "Survivor"})) << "stored with the forced one";

    // The same set raises nothing.
    Reply(std::set<std::string> {"Chat", "PiggyBank", "Survivor"});
    // The reply has to name the forced PiggyBank too: Chat and Survivor alone would differ from
    // the current set and raise the events.
    Refresh();
    EXPECT_TRUE(Journal.empty());

    // Without the override, an empty rollout switches everything off.
    ClientFeatureOverrider::ClearPersistentFeatureOverride("PiggyBank");
    // Clearing edits the stored overrides and leaves the service's rollout as it is.
    EXPECT_TRUE(Features().HasFeature("PiggyBank")) << "a cleared override stays on until the next refresh";
    Reply(std::set<std::string> {});
    Refresh();
    // The overrider still handles "updating" but has no names left, so there is no extra
    // "updated".
    EXPECT_EQ(Journal, replaced);
    EXPECT_FALSE(Features().HasFeature("Chat"));
    EXPECT_FALSE(Features().HasFeature("PiggyBank"));
    EXPECT_TRUE(Cached().empty());
    // Chat has no minimum version, so once it leaves the rollout it is not listed at all, while
    // versioned names stay listed as false.
    EXPECT_EQ(Features().FeatureStatus(), (std::map<std::string, bool> {{"PiggyBank", false}, {"Survivor", false}}));

    // The scripted empty reply is still in place; with the rollout already empty OnFeatures
    // returns early.
    Refresh();
    EXPECT_TRUE(Journal.empty()) << "already empty";
}

// A component that notes when it was initialized.
struct NotingComponent final : InitializeDependingFeatureVeo {
    // Points to a counter owned by the test and must be set before the first refresh, because
    // Initialize writes through it.
    int* Initialized = nullptr;
    void Initialize() override
    {
        ++*Initialized;
        // Without this the component would neither announce its feature nor remove itself.
        StartEndInitialize();
    }
};

// Follows the three kinds of component through the wait, the first successful refresh and a later
// change of the rollout.
TEST_F(FeatureRefreshTest, GatedComponentsDecideAfterTheFirstRefreshAndWhenTheFeaturesChange)
{
    std::vector<std::string> initialized;
    auto prefab = DomainEvents::RegisterDomainEventHandler<PrefabVersionInitializedEvent>(
        [&](const PrefabVersionInitializedEvent& event) { initialized.push_back(event.Feature); });
    auto& screen = World().CreateGameObject("Screen");
    auto& enabled = World().CreateGameObject("Enabled");
    auto& notEnabled = World().CreateGameObject("NotEnabled");
    auto& swap = screen.AddComponent<DeleteDependingFeatureVeo>();
    swap.Feature = "Chat";
    swap.InstanceFeatureEnabled = &enabled;
    swap.InstanceFeatureNotEnabled = &notEnabled;
    // Handles turn false once their object is destroyed, which a plain reference could not show.
    engine::Handle<engine::GameObject> kept = &enabled;
    engine::Handle<engine::GameObject> removed = &notEnabled;
    auto& noting = World().CreateGameObject("Noting").AddComponent<NotingComponent>();
    noting.Feature = "Survivor";
    int notingInitialized = 0;
    noting.Initialized = &notingInitialized;
    engine::Handle<engine::GameObject> chatOnly = &World().CreateGameObject("ChatOnly");
    chatOnly->AddComponent<DeleteIfNoFeature>()._featureName = "Chat";
    engine::Handle<engine::GameObject> survivorOnly = &World().CreateGameObject("SurvivorOnly");
    survivorOnly->AddComponent<DeleteIfNoFeature>()._featureName = "Survivor";
    // Gives Awake and Start time to run and queue their actions.
    Frames(2);
    EXPECT_EQ(notingInitialized, 0) << "waits for the first refresh";
    // Survivor needs 6.8.0 and the client is 6.7.0, so a decision made now would already have
    // destroyed this object.
    EXPECT_TRUE(survivorOnly) << "nothing removed on the last run's rollout";

    Reply(std::set<std::string> {"Chat"});
    Refresh();
    // Survivor is off here, yet Initialize runs: the base class waits for an answer, not for a
    // yes.
    EXPECT_EQ(notingInitialized, 1) << "initialized whatever the answer";
    EXPECT_TRUE(chatOnly);
    EXPECT_FALSE(survivorOnly);
    EXPECT_TRUE(kept);
    // Chat is on, so the object for the not-enabled case was the one destroyed.
    EXPECT_FALSE(removed);
    // The order is that of the waiting actions: the swap component was added before the noting
    // one.
    EXPECT_EQ(initialized, (std::vector<std::string> {"Chat", "Survivor"})) << "a frame after initializing";
    EXPECT_EQ(screen.GetComponent<DeleteDependingFeatureVeo>(), nullptr) << "the component is gone, its object stays";

    // Later, the feature goes off: the gated object goes with it.
    Reply(std::set<std::string> {"Other"});
    // The rollout goes from Chat to Other, so FeaturesUpdatedEvent reaches the handler that
    // DeleteIfNoFeature registered after the first refresh, and its Check finds Chat off.
    Refresh();
    EXPECT_FALSE(chatOnly);
    // A refresh that changes nothing still counts as refreshed.
    EXPECT_TRUE(FeatureServiceUtils::HasFeatureAfterRefresh("Other", nullptr));
}

} // namespace
} // namespace ruvo
