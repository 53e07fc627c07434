#include "services/features/FeatureService.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/features/ClientFeatureOverrider.h"
#include "services/features/FeatureEvents.h"
#include "services/network/DeviceInfo.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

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
        CommonServiceFactory::Unregister<FeatureService>();
        DiskBasedCache::ShutDown();
        DomainEvents::ShutDown();
        DeviceInfo::SetInstance(nullptr);
        OrvantaServices::IsFilePersistenceEnabled = true;
        EngineFixture::TearDown();
    }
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
    auto counter = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatingEvent>([&](const auto&) { ++updating; });
    FeatureService features;
    EXPECT_EQ(updating, 1) << "made from the cached rollout, announced";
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

    features.CanClientSupportFeature([](const std::string& name) { return name != "Chat"; });
    EXPECT_FALSE(features.HasFeature("Chat"));

    // Only a feature with a minimum version can be forced on.
    features.SetFeature("Survivor");
    features.SetFeature("Unversioned");
    EXPECT_TRUE(features.HasFeature("Survivor"));
    EXPECT_FALSE(features.HasFeature("Unversioned"));
}

// Forced features come back on the events that follow a replacement of the feature set; the first
// application, before the game has given the minimum versions, forces nothing.
TEST_F(FeatureServiceTest, StoredOverridesApplyOnTheReadyEventAndEveryUpdate)
{
    auto stored = std::make_shared<PersistentFeatureOverrideCollection>();
    stored->PersistentFeaturesOverrides = std::set<std::string> {"Survivor"};
    DiskBasedCache::Set(ClientFeatureOverrider::PersistentOverridesCacheKey, stored, true);
    DeviceVersion("9.0.0");
    auto& features = FeatureService::Instance();

    ClientFeatureOverrider::Initialize();
    features.SetFeatureVersions({{"Survivor", ClientVersion(6, 8, 0)}});
    EXPECT_FALSE(features.HasFeature("Survivor"));
    DomainEvents::Raise(OrvantaServicesInitializedEvent {});
    EXPECT_TRUE(features.HasFeature("Survivor"));

    ClientFeatureOverrider::ClearPersistentFeatureOverride("Survivor");
    auto kept = DiskBasedCache::Get<std::shared_ptr<PersistentFeatureOverrideCollection>>(
        ClientFeatureOverrider::PersistentOverridesCacheKey);
    ASSERT_TRUE(kept && kept->PersistentFeaturesOverrides);
    EXPECT_TRUE(kept->PersistentFeaturesOverrides->empty());
}

} // namespace
} // namespace ruvo
