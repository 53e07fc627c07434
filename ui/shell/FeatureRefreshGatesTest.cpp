// The start-up parts that decide only once the features have been fetched in this process, against the scripted
// feature route.

#include "core/common/messages/device/FeatureManifestResponse.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/features/FeatureEvents.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkTestSupport.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/SceneObjectGates.h"

#include <gtest/gtest.h>

namespace ruvo::shell {
namespace {

class FeatureRefreshGatesTest : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        // This switch is static and outlives the test, so TearDown has to turn it on again for the
        // tests that run afterwards.
        OrvantaServices::IsFilePersistenceEnabled = false;
        DeviceInfo::SetInstance(std::make_shared<DeviceInfo>());
        CommonServiceFactory::Register<FeatureService>(std::make_shared<FeatureService>());
    }
    void TearDown() override
    {
        // The feature service is unregistered first, while the cache, the event registry and the
        // device info are still there; the base fixture goes last, as it came first in SetUp.
        CommonServiceFactory::Unregister<FeatureService>();
        DiskBasedCache::ShutDown();
        DomainEvents::ShutDown();
        DeviceInfo::SetInstance(nullptr);
        OrvantaServices::IsFilePersistenceEnabled = true;
        NetworkServiceFixture::TearDown();
    }
    // Scripts the feature route to answer with exactly these names, asks the service to fetch, and
    // runs six frames so that the reply and whatever waits for it are handled before the test goes
    // on.
    void Refresh(std::set<std::string> features)
    {
        Response<FeatureManifestResponse> reply;
        reply.Data = std::make_shared<FeatureManifestResponse>();
        reply.Data->Manifest = std::move(features);
        Http->Set("config/features", testing::ScriptedHttp::Protobuf(nettest::Encode(reply)));
        FeatureService::Instance().RefreshFeatures();
        Frames(6);
    }
};

TEST_F(FeatureRefreshGatesTest, TheFeatureVariantAndFeatureDrivenLoadingWaitForTheFirstRefresh)
{
    auto& resources = World().GetResources();
    auto on = resources.AddTemplate("Variant/On", [](engine::World&, engine::GameObject&) {});
    auto off = resources.AddTemplate("Variant/Off", [](engine::World&, engine::GameObject&) {});
    std::vector<std::string> initialized;
    auto announced = DomainEvents::RegisterDomainEventHandler<PrefabVersionInitializedEvent>(
        [&](const PrefabVersionInitializedEvent& e) { initialized.push_back(e.Feature); });
    auto& holder = World().CreateGameObject("Holder");
    auto& variant = holder.AddComponent<InstantiateDependingFeatureVeo>();
    variant.Feature = "Chat";
    variant.PrefabFeatureEnabled = on;
    variant.PrefabFeatureNotEnabled = off;

    auto& loader = World().CreateGameObject("SceneLoader").AddComponent<SceneLoader>();
    int loaded = 0;
    // The load needs two things, a finished refresh and this flag being off. Setting it before the
    // request lets the test release the two one at a time.
    loader.DelayHandleFeaturesChangedSceneLoad = true;
    loader.LoadSceneAfterFeatureRefreshed([&] { ++loaded; });
    Frames(3);
    EXPECT_EQ(holder.ChildCount(), 0U) << "waits for the first refresh";
    EXPECT_EQ(loaded, 0);

    // The manifest arrives but does not contain "Chat". The refresh therefore ends the wait, while
    // the feature itself counts as off and the "Off" template is chosen.
    Refresh({"Other"});
    ASSERT_EQ(holder.ChildCount(), 1U);
    EXPECT_EQ(holder.GetChild(0)->Name(), "Variant/Off");
    EXPECT_EQ(initialized, std::vector<std::string> {"Chat"});
    EXPECT_EQ(holder.GetComponent<InstantiateDependingFeatureVeo>(), nullptr) << "it removed itself";
    EXPECT_EQ(loaded, 0) << "feature-driven loading is held back";
    // Clearing the flag is enough: no second refresh follows, and the callback held since before
    // the first one runs once.
    loader.DelayHandleFeaturesChangedSceneLoad = false;
    Frames(2);
    EXPECT_EQ(loaded, 1);
    // The handler writes to a local vector through a reference, so it must be gone before the test
    // body returns.
    DomainEvents::UnregisterDomainEventHandler<PrefabVersionInitializedEvent>(*announced);
}

} // namespace
} // namespace ruvo::shell
