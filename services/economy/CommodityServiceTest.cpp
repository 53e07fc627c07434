/*
 * Checks device targeting against a table of cases, and the commodity service against scripted
 * HTTP replies. The service tests fetch a manifest, imitate a restart by dropping state and making
 * a second service, then ask again under the same version to see that nothing is replaced. One
 * fixture runs with file persistence off, and the one derived from it turns files on, so that the
 * second proves what reaches the disk. The registry, the disk cache and the shared commodity table
 * are process-wide, which is why the fixture empties them after each test.
 */
#include "services/economy/CommodityService.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "services/core/BackgroundWorkComponent.h"
#include "services/core/LocalStorage.h"
#include "services/economy/DeviceTargeting.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo {
namespace {

// The defaults set no bound at all, so a case names only the bound it is about.
std::shared_ptr<TargetDto> Target(Platform platform = Platform::Unknown, std::optional<std::string> bundle = {},
    std::optional<ClientVersion> minimum = {}, std::optional<ClientVersion> maximum = {},
    PlatformStore store = PlatformStore::Unknown)
{
    auto target = std::make_shared<TargetDto>();
    target->Platform = platform;
    target->Bundle = std::move(bundle);
    target->MinimumClientVersion = minimum;
    target->MaximumClientVersion = maximum;
    target->Store = store;
    return target;
}

// The default version 2.0.0 equals the bound used in the cases, so the plain device sits exactly
// on the edge of both version tests.
std::shared_ptr<const DeviceInfo> Device(Platform platform, const char* version = "2.0.0",
    const char* bundle = "com.ruvo.game", PlatformStore store = PlatformStore::GoogleCheckout)
{
    auto device = std::make_shared<DeviceInfo>();
    device->Platform = platform;
    device->SetVersion(version);
    device->Bundle = bundle;
    device->PlatformStore = store;
    return device;
}

// A version range includes its minimum and excludes its maximum: a device at 2.0.0 passes a
// minimum of 2.0.0 and fails a maximum of 2.0.0, while 1.9.9 passes that maximum.
TEST(DeviceTargeting, ACommodityAppliesWhenOneTargetAdmitsTheDeviceOnEveryTest)
{
    using TargetList = std::vector<std::shared_ptr<TargetDto>>;
    const ClientVersion v2(2, 0, 0);
    struct Case {
        const char* Name;
        // No value and an empty list reach the check differently, as a null pointer and as a
        // pointer to an empty vector, so both have a row.
        std::optional<TargetList> Targets;
        std::shared_ptr<const DeviceInfo> Device;
        bool Applies;
    };
    const auto android = Device(Platform::Android);
    const auto ios = Device(Platform::iOS);
    // In the last row the first record fits the platform but not the store, and the second fits
    // the store but not the platform. Passes are not combined across records, so the commodity
    // does not apply.
    const Case cases[] = {
        {"no targets", std::nullopt, android, true},
        {"empty targets", TargetList {}, android, true},
        {"Android only, Android device", TargetList {Target(Platform::Android)}, android, true},
        {"Android only, iOS device", TargetList {Target(Platform::Android)}, ios, false},
        {"Android or All, iOS device", TargetList {Target(Platform::Android), Target(Platform::All)}, ios, true},
        {"maximum 2.0.0 excludes 2.0.0", TargetList {Target(Platform::Unknown, {}, {}, v2)}, android, false},
        {"maximum 2.0.0 admits 1.9.9", TargetList {Target(Platform::Unknown, {}, {}, v2)},
            Device(Platform::iOS, "1.9.9"), true},
        {"minimum 2.0.0 admits 2.0.0", TargetList {Target(Platform::Unknown, {}, v2)}, android, true},
        {"minimum 2.0.0 excludes 1.10.0", TargetList {Target(Platform::Unknown, {}, v2)},
            Device(Platform::Android, "1.10.0"), false},
        {"bundle Unknown matches any", TargetList {Target(Platform::Unknown, "Unknown")}, android, true},
        {"bundle must match exactly", TargetList {Target(Platform::Unknown, "com.ruvo.Game")}, android, false},
        {"bundle equal", TargetList {Target(Platform::Unknown, "com.ruvo.game")}, android, true},
        {"store differs", TargetList {Target(Platform::All, {}, {}, {}, PlatformStore::AppleAppStore)}, android, false},
        {"one record must pass every test",
            TargetList {Target(Platform::Android, {}, {}, {}, PlatformStore::AppleAppStore),
                Target(Platform::iOS, {}, {}, {}, PlatformStore::GoogleCheckout)},
            android, false},
    };
    for (const auto& c : cases) {
        CommodityDto commodity;
        commodity.Targets = c.Targets;
        EXPECT_EQ(CommodityExtensions::AppliesToThisDevice(commodity, c.Device), c.Applies) << c.Name;
    }

    // Without device facts only wildcard records apply.
    DeviceInfo::SetInstance(nullptr);
    // Platform All and bundle "Unknown" count as no bound, so this record passes even with no
    // device to compare.
    const TargetList wildcard {Target(Platform::All, "Unknown")};
    const TargetList bounded {Target(Platform::Unknown, {}, v2)};
    // No device is passed here, so the check falls back to the instance just set to null.
    EXPECT_TRUE(TargetDtoExtensions::AppliesToThisDevice(&wildcard));
    EXPECT_FALSE(TargetDtoExtensions::AppliesToThisDevice(&bounded));
}

// Keeps the cache in memory only. A second service in the same test still finds what the first one
// stored, because the cache outlives both.
class CommodityServiceTest : public nettest::NetworkServiceFixture {
protected:
    static constexpr const char* Route = "commodities/manifest";

    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        OrvantaServices::IsFilePersistenceEnabled = false;
    }
    void TearDown() override
    {
        // Empties the registry as well as the services, which the test that expects a count of
        // exactly one relies on.
        CommodityServiceRegistry::ShutDownAll();
        BaseCommodityManifest::Clear();
        // Without this the next test would start with a cached manifest and version, and its first
        // read would not be null.
        DiskBasedCache::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
        NetworkServiceFixture::TearDown();
    }

    static std::shared_ptr<CommodityDto> Commodity(const char* key, const char* category, int cap)
    {
        auto commodity = std::make_shared<CommodityDto>();
        commodity->Key = key;
        commodity->CategoryKey = category;
        commodity->Cap = cap;
        return commodity;
    }
    // Sets the scripted answer for the manifest route. Call it before running the frames in which
    // the request is answered.
    void Reply(const char* version, std::map<std::string, std::shared_ptr<CommodityDto>> commodities)
    {
        Response<CommodityManifestResponse<CommodityDto>> reply;
        reply.Data = std::make_shared<CommodityManifestResponse<CommodityDto>>();
        reply.Data->Version = version;
        reply.Data->AllCommodities = std::move(commodities);
        Http->Set(Route, testing::ScriptedHttp::Protobuf(nettest::Encode(reply)));
    }
    // URL of the newest request; at least one must have been made.
    std::string LastQuery() const { return Http->Requests().back().Request.Url; }
};

TEST_F(CommodityServiceTest, TheManifestIsFetchedByVersionCachedAndMirroredIntoTheSharedTable)
{
    int completions = 0;
    ErrorPtr lastError;
    auto done = [&](const ErrorPtr& error) {
        ++completions;
        lastError = error;
    };
    {
        // The inner scope destroys the service while the registry still holds its registration,
        // the state checked just after it.
        CommodityService<CommodityDto> service;
        EXPECT_EQ(service.CommodityManifest(), nullptr);
        Reply("7",
            {{"gems", Commodity("gems", "currency", 100)}, {"rolls", Commodity("rolls", "bonus", 5)},
                {"coins", Commodity("coins", "currency", 9)}});
        service.UpdateCommodities(done);
        // The request is only queued so far. These frames send it and deliver the reply, so the
        // completion count is read after them.
        Frames(6);
        ASSERT_EQ(completions, 1);
        EXPECT_EQ(lastError, nullptr);
        // The parameter is sent even when no version is held yet.
        EXPECT_NE(LastQuery().find("version="), std::string::npos);
        auto manifest = service.CommodityManifest();
        ASSERT_TRUE(manifest);
        EXPECT_EQ(manifest->Count(), 3U);
        EXPECT_EQ(manifest->GetCategoryKey("rolls"), "bonus");
        EXPECT_EQ(manifest->GetCommoditiesByCategory("currency").size(), 2U);
        EXPECT_TRUE(manifest->GetCommoditiesByCategory("Currency").empty());
        ASSERT_TRUE(BaseCommodityManifest::GetCommodity("rolls"));
        EXPECT_EQ(BaseCommodityManifest::GetCommodity("rolls")->Cap, 5);
    }
    EXPECT_EQ(CommodityServiceRegistry::Count(), 1U) << "a destroyed service stays listed but does nothing";
    // The destructor cleared the registration's callback, so this call does not reach the
    // destroyed service.
    CommodityServiceRegistry::ShutDownAll();

    // A restart: the cached manifest is read before any call, and the same version changes nothing.
    BaseCommodityManifest::Clear();
    CommodityService<CommodityDto> restarted;
    // This read loads the cached manifest and mirrors it, which is why the next line finds gems in
    // a table that was just cleared.
    ASSERT_TRUE(restarted.CommodityManifest());
    EXPECT_TRUE(BaseCommodityManifest::GetCommodity("gems"));
    // Same version, different content: had the reply been taken, the count below would be 1
    // instead of 3.
    Reply("7", {{"other", Commodity("other", "x", 1)}});
    restarted.UpdateCommodities(done);
    Frames(6);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(lastError, nullptr);
    EXPECT_NE(LastQuery().find("version=7"), std::string::npos) << LastQuery();
    EXPECT_EQ(restarted.CommodityManifest()->Count(), 3U);

    // A failed reply keeps the manifest and hands its error on.
    Http->Set(Route, testing::ScriptedHttp::Protobuf(nettest::ErrorReply(500, "down"), 500));
    restarted.UpdateCommodities(done);
    Frames(6);
    EXPECT_EQ(completions, 3);
    EXPECT_NE(lastError, nullptr);
    EXPECT_EQ(restarted.CommodityManifest()->Count(), 3U);

    CommodityServiceRegistry::ShutDownAll();
    EXPECT_EQ(restarted.CommodityManifest()->Count(), 3U) << "shut-down forgets; the next read uses the cache";
}

// The same service with files on: a restart empties the disk cache's memory, so what survives is what was
// written to its files.
class CommodityCacheTest : public CommodityServiceTest {
protected:
    // An empty component whose only use is to give LocalStorage a host on a game object.
    struct StorageHost final : engine::Component { };

    // The base set-up turns files off, so they are turned on after it. The cache is then shut down
    // to begin with nothing in memory.
    void SetUp() override
    {
        CommodityServiceTest::SetUp();
        DeploymentSettings settings = DeploymentSettings::Current();
        settings.ScrambleMask = 0x5C; // a throwaway test mask
        DeploymentSettings::Install(settings);
        BackgroundWork::SetUseThread(false);
        LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<StorageHost>());
        StepFrames(1); // starts the storage worker
        OrvantaServices::IsFilePersistenceEnabled = true;
        DiskBasedCache::ShutDown();
    }
    // Storage is shut down before the background thread setting is restored and before the base
    // fixture clears the rest.
    void TearDown() override
    {
        LocalStorage::ShutDown({});
        BackgroundWork::SetUseThread(true);
        CommodityServiceTest::TearDown();
    }

    // Hides the base fixture's version so that the same steps can encode either definition type.
    template<class T> void Reply(const char* version, std::map<std::string, std::shared_ptr<T>> commodities)
    {
        Response<CommodityManifestResponse<T>> reply;
        reply.Data = std::make_shared<CommodityManifestResponse<T>>();
        reply.Data->Version = version;
        reply.Data->AllCommodities = std::move(commodities);
        Http->Set(Route, testing::ScriptedHttp::Protobuf(nettest::Encode(reply)));
    }

    template<class T> static std::shared_ptr<T> Definition(const char* key, int cap)
    {
        auto commodity = std::make_shared<T>();
        commodity->Key = key;
        commodity->CategoryKey = "currency";
        commodity->Cap = cap;
        // Only the game's own type gets a FrameName, which is read back later to show that the
        // extra field survives the files.
        if constexpr (std::is_same_v<T, VuroDurirozazOzo>)
            commodity->FrameName = std::string("gold-") + key;
        return commodity;
    }

    // Fetch, restart, read back from the files, and ask the server again with the cached version.
    template<class T> void ManifestSurvivesARestart()
    {
        {
            CommodityService<T> service;
            Reply<T>("v9", {{"gems", Definition<T>("gems", 100)}, {"rolls", Definition<T>("rolls", 5)}});
            // A null completion is allowed; the service tests it before calling.
            service.UpdateCommodities(nullptr);
            Frames(6);
            ASSERT_TRUE(service.CommodityManifest());
        }
        EXPECT_TRUE(std::filesystem::exists(DiskBasedCache::FilePath(CacheKeys::CommodityManifestKey)));
        EXPECT_EQ(Logs->Count(LogLevel::Error, ""), 0U);

        // Together these three calls drop the service's manifest, the cache's memory and the
        // shared table, so whatever the new service reads must come from the files.
        CommodityServiceRegistry::ShutDownAll();
        DiskBasedCache::ShutDown();
        BaseCommodityManifest::Clear();

        CommodityService<T> restarted;
        auto manifest = restarted.CommodityManifest();
        ASSERT_TRUE(manifest) << "the manifest was not read back from the disk cache";
        ASSERT_EQ(manifest->Count(), 2U);
        ASSERT_TRUE(manifest->GetCommodity("gems"));
        EXPECT_EQ(manifest->GetCommodity("gems")->Cap, 100);
        EXPECT_EQ(manifest->GetCategoryKey("rolls"), "currency");
        // The field is tested at compile time by type, so the same body also builds for
        // CommodityDto.
        if constexpr (std::is_same_v<T, VuroDurirozazOzo>) {
            EXPECT_EQ(manifest->GetCommodity("rolls")->FrameName, "gold-rolls") << "the game's own fields are kept";
        }
        ASSERT_TRUE(BaseCommodityManifest::GetCommodity("rolls"));
        EXPECT_EQ(BaseCommodityManifest::GetCommodity("rolls")->Cap, 5);

        // The cached version goes with the next request, and the same version leaves the manifest as read.
        Reply<T>("v9", {{"other", Definition<T>("other", 1)}});
        // The reply repeats v9 with other content. The manifest must keep its two entries and not
        // gain "other".
        restarted.UpdateCommodities(nullptr);
        Frames(6);
        EXPECT_NE(LastQuery().find("version=v9"), std::string::npos) << LastQuery();
        EXPECT_EQ(restarted.CommodityManifest()->Count(), 2U);
        EXPECT_FALSE(restarted.CommodityManifest()->GetCommodity("other"));
    }
};

TEST_F(CommodityCacheTest, TheManifestAndItsVersionSurviveARestartForBothDefinitionTypes)
{
    {
        SCOPED_TRACE("CommodityDto");
        ManifestSurvivesARestart<CommodityDto>();
    }
    // Both runs use the same cache keys and the same version v9. If the second still held the
    // first run's manifest, its reply would count as unchanged and rolls would come back without a
    // FrameName.
    CommodityServiceRegistry::ShutDownAll();
    DiskBasedCache::Flush();
    {
        SCOPED_TRACE("VuroDurirozazOzo");
        ManifestSurvivesARestart<VuroDurirozazOzo>();
    }
}

} // namespace
} // namespace ruvo
