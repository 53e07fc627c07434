/*
 * Runs a manager with a small gameboard catalogue frame by frame and checks how it queues,
 * downloads, reports and caches the skins. The fixture registers fake texture and bundle services,
 * then Manager() fills the catalogue, the content list and the disk before frames advance. File
 * answers are held back, so a test can look at the queue while a download is open and then release
 * it with DeliverFiles. Caching comes after downloading: it goes through the bundle fake, whose
 * records of loads and releases show what was fetched and what was evicted.
 */
#include "features/economy/commodities/CommodityAssetManager.h"

#include "features/economy/commodities/CommodityAssetTestSupport.h"
#include "services/content/DownloadableContentService.h"
#include "services/features/FeatureService.h"
#include "services/network/RawContentDownload.h"
#include "services/settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace commodityassettest;
using GameboardPtr = CommodityAssetManager::GameboardPtr;

// Records the strategy of every load and answers each skin with an asset of its own.
class SkinBundles final : public IAssetBundleManager {
public:
    std::vector<std::pair<std::string, AssetBundleLoadStrategy>> Loads; // "bundle/asset"
    std::vector<std::string> Released;
    bool Deferred = false;
    std::vector<std::function<void()>> Pending;

    void LoadAssetOfType(const std::optional<std::string>& bundle, const std::optional<std::string>& asset,
        const AssetType&, AssetHandler handler, AssetBundleLoadStrategy strategy, bool, bool) override
    {
        // Loads and Released share this asset name, which lets a test match a release to its load,
        // for example "a.vanitygameboard/GameboardSkin_A".
        const auto name = bundle.value_or("") + "/" + asset.value_or("");
        Loads.emplace_back(name, strategy);
        // The closure copies the handler and the name, so it stays valid in Pending after this
        // call has returned. The single byte merely gives the asset some content; tests tell
        // assets apart by name.
        auto deliver
            = [handler, name] { handler(std::make_shared<engine::TextAsset>(name, std::vector<std::uint8_t> {1})); };
        // Without Deferred the handler runs before LoadAssetOfType returns, so a caller must
        // already be in a state to take the answer.
        if (Deferred)
            Pending.push_back(deliver);
        else
            deliver();
    }
    std::shared_ptr<engine::Asset> GetAssetBundleIfLoadedOfType(
        const std::string&, const std::string&, const AssetType&) override
    {
        // No asset ever counts as already loaded here, so a caller has to go through
        // LoadAssetOfType, where the request is recorded.
        return nullptr;
    }
    void UseAssetOfType(const std::optional<std::string>&, const std::optional<std::string>&, const AssetType&,
        AssetRoutine, AssetBundleLoadStrategy, bool, bool) override
    { }
    void PreloadAssetBundleToDisk(const std::string&, std::function<void()>) override { }
    void SimulateLoadAsset(
        const std::optional<std::string>&, const std::string&, std::function<void(engine::GameObject*)>) override
    { }
    // Notes the name instead of keeping the pointer, so the record does not prolong the life of a
    // released asset. A null asset leaves no entry.
    void ReleaseLoadedAsset(const std::shared_ptr<engine::Asset>& asset) override
    {
        if (asset)
            Released.push_back(asset->Name());
    }
    engine::CallbackList<std::shared_ptr<engine::Asset>>& OnDestroying() override { return _destroying; }

private:
    engine::CallbackList<std::shared_ptr<engine::Asset>> _destroying;
};

class GameboardSkinsTest : public nettest::GameSettingsFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, which keeps it alive for as long as
        // the fakes are registered.
        GameSettingsFixture::SetUp();
        Textures = std::make_shared<FakePictures>();
        CommonServiceFactory::Register<ITextureManager>(Textures);
        Bundles = std::make_shared<SkinBundles>();
        CommonServiceFactory::Register<IAssetBundleManager>(Bundles);
        FeatureService::Instance(); // the download trigger waits for the feature service
    }
    void TearDown() override
    {
        // Registrations are made on the factory itself and not on the fixture, so they must be
        // removed here or they would outlast the test that made them.
        CommonServiceFactory::Unregister<ITextureManager>();
        CommonServiceFactory::Unregister<IAssetBundleManager>();
        CommonServiceFactory::Unregister<FeatureService>();
        GameSettingsFixture::TearDown();
    }
    // The manager with these gameboards in the catalogue, each listed in the content (and on disk when named so).
    TestAssetManager& Manager(const std::vector<std::string>& keys, const std::set<std::string>& onDisk = {},
        const std::set<std::string>& unlisted = {})
    {
        // The component belongs to the world, so the returned reference is good until its game
        // object is destroyed.
        auto& manager = World().CreateGameObject("Singletons").AddComponent<TestAssetManager>();
        manager.Ready = true;
        manager.GameboardsFeature = true;
        // Holds each file request open until DeliverFiles, otherwise the queue could drain before
        // a test had looked at it.
        manager.DeferFiles = true;
        for (const auto& key : keys) {
            manager.Gameboards.push_back(std::make_shared<VanityGameboardSkin>(key));
            // Content and disk entries go by the bundle name, "a.vanitygameboard", while onDisk
            // and unlisted are matched against the key as written, "A.VanityGameboard".
            const auto name = CommodityAssetManager::GetVanityGameboardAssetBundleName(key);
            // An unlisted gameboard stays in the catalogue but gets no content item, which is the
            // case the queue has to leave out.
            if (!unlisted.contains(key))
                manager.AddItem(name);
            if (onDisk.contains(key))
                manager.OnDisk.insert(name + "/AssetBundle");
        }
        return manager;
    }
    // Keeps the order of the list, so comparing the result checks the sequence as well as the
    // membership.
    static std::vector<std::string> Keys(const std::vector<GameboardPtr>& list)
    {
        std::vector<std::string> keys;
        for (const auto& gameboard : list)
            keys.push_back(gameboard->CommodityKey);
        return keys;
    }

    std::shared_ptr<FakePictures> Textures;
    std::shared_ptr<SkinBundles> Bundles;
};

TEST_F(GameboardSkinsTest, AnEmptyCatalogueStartsTheDownloadsAndFinishesARun)
{
    auto& manager = Manager({});
    Frames(4);
    EXPECT_TRUE(manager.GameboardDownloadsStarted());
    EXPECT_FALSE(manager.IsDownloadingGameboards());
    EXPECT_TRUE(manager.HasDownloadedGameboardsBefore());
    // Both names derive from the key: the asset name puts the part before the dot behind a prefix,
    // the bundle name is the whole key in lower case.
    EXPECT_EQ(CommodityAssetManager::GetSkinDataAssetName("Neon.VanityGameboard"), "GameboardSkin_Neon");
    EXPECT_EQ(CommodityAssetManager::GetVanityGameboardAssetBundleName("Neon.VanityGameboard"), "neon.vanitygameboard");
}

TEST_F(GameboardSkinsTest, TheQueueHoldsTheSkinsOnDiskFirstLeavesOutThoseWithoutContentAndPutsTheEarlyPriorityAhead)
{
    auto& manager = Manager(
        {"A.VanityGameboard", "B.VanityGameboard", "C.VanityGameboard", "D.VanityGameboard", "E.VanityGameboard"},
        {"B.VanityGameboard", "D.VanityGameboard"}, {"C.VanityGameboard"});
    // Asked for before any frame has run, so the manager has to remember the wish until it builds
    // the queue.
    manager.PrioritiseVanityGameboardAssetsDownload(manager.Gameboards[4]);
    Frames(3);
    ASSERT_TRUE(manager.GameboardDownloadsStarted());
    // E leads by priority, B and D follow because they are on disk, and A comes last. Within the
    // disk group the catalogue order is kept, and C is gone.
    EXPECT_EQ(Keys(manager.DownloadQueue()),
        std::vector<std::string>({"E.VanityGameboard", "B.VanityGameboard", "D.VanityGameboard", "A.VanityGameboard"}));
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "No DLC exists for commodity - C.VanityGameboard"), 1U);
    EXPECT_TRUE(manager.Gameboards[0]->HasDownloadableContent);
    EXPECT_FALSE(manager.Gameboards[2]->HasDownloadableContent);
    EXPECT_EQ(manager.CurrentVanityGameboardDownload().CommodityKey, "E.VanityGameboard");

    // While E downloads: D at index 2 moves right behind it; B at index 1 stays; C is in no queue.
    manager.PrioritiseVanityGameboardAssetsDownload(manager.Gameboards[3]);
    EXPECT_EQ(Keys(manager.DownloadQueue()),
        std::vector<std::string>({"E.VanityGameboard", "D.VanityGameboard", "B.VanityGameboard", "A.VanityGameboard"}));
    // D already stands right behind the running download, so the request is answered with a log
    // line and no move.
    manager.PrioritiseVanityGameboardAssetsDownload(manager.Gameboards[3]);
    EXPECT_EQ(Logs->Count(LogLevel::Info, "This skin is already the priority download."), 1U);
    manager.PrioritiseVanityGameboardAssetsDownload(manager.Gameboards[2]);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "This skin doesn't need to be downloaded"), 1U);

    // One download at a time, each answer taking its gameboard off the queue; a run over all of them, then done.
    for (int answered = 1; answered <= 4; ++answered) {
        manager.DeliverFiles();
        // Gives the manager time to take the answer and open the next request, which the next
        // DeliverFiles then answers. The queue shrinks from 4 to 3, 2, 1 and 0.
        Frames(2);
        EXPECT_EQ(manager.DownloadQueue().size(), static_cast<std::size_t>(4 - answered));
    }
    EXPECT_TRUE(manager.HasDownloadedGameboardsBefore());
    EXPECT_TRUE(manager.Gameboards[0]->IsSkinDownloaded());
    EXPECT_FALSE(manager.Gameboards[2]->IsSkinDownloaded());
}

TEST_F(GameboardSkinsTest, ProgressOfTheDownloadUnderWayCountsInDecimalMegabytesAndNeverGoesBack)
{
    auto& manager = Manager({"A.VanityGameboard"});
    // The download must be under way before the events are raised, because a report is matched by
    // the content item of the current download.
    Frames(3);
    int announced = 0;
    manager.OnPropertyChanged.Subscribe([&](const std::string& name) {
        announced += name == CommodityAssetManager::kVanityGameboardDownloadProperty ? 1 : 0;
    });
    // Held by reference, so the checks below read the values as the events have changed them.
    const auto& current = manager.CurrentVanityGameboardDownload();
    ASSERT_TRUE(current.ContentItem);
    // A report for a different item must leave the size at -1 and the progress at 0, the values
    // from before the first matching report.
    DownloadRawContentProgressEvent other;
    other.ItemBeingDownloaded = std::make_shared<ContentItem>();
    other.DownloadSizeInBytes = 9'000'000;
    other.Progress = 0.9F;
    DomainEvents::Raise(other);
    EXPECT_EQ(current.DownloadSize, -1);
    EXPECT_EQ(current.DownloadProgress, 0);
    DownloadRawContentProgressEvent mine;
    mine.ItemBeingDownloaded = current.ContentItem;
    mine.DownloadSizeInBytes = 2'500'000;
    mine.Progress = 0.4F;
    DomainEvents::Raise(mine);
    // The second report falls from 0.4 to 0.2, so it is dropped as a whole: the size stays at
    // 2,500,000 / 1,000,000 = 2.5 and does not become 7.
    mine.DownloadSizeInBytes = 7'000'000;
    mine.Progress = 0.2F;
    DomainEvents::Raise(mine);
    EXPECT_FLOAT_EQ(current.DownloadSize, 2.5F);
    EXPECT_FLOAT_EQ(current.DownloadProgress, 0.4F);
    EXPECT_EQ(announced, 3) << "every report is announced, matching or not";
}

TEST_F(GameboardSkinsTest, TheCacheEvictsTheOldestSkinAtItsCapacityAndAHarvestGameLoadsEveryAsset)
{
    LoadSettings({});
    auto& manager = Manager({"A.VanityGameboard", "B.VanityGameboard", "C.VanityGameboard", "D.VanityGameboard"});
    manager.LowMemory = true;
    Frames(3);
    // All four skins are downloaded before caching begins, one answer per round.
    for (int i = 0; i < 4; ++i) {
        manager.DeliverFiles();
        Frames(2);
    }
    // Stops the test here if the capacity differs, since the eviction expected below rests on a
    // limit of three.
    ASSERT_EQ(manager.VanityGameboardCacheCapacity(), 3) << "a low-memory device without the setting";
    int completed = 0;
    for (int i = 0; i < 4; ++i) {
        // The first argument is true for the last skin alone, which is why its load uses a
        // different strategy from the first one.
        manager.LoadVanityGameboardAssetsIntoCache(i == 3, manager.Gameboards[i], [&] { ++completed; });
        Frames(2);
    }
    EXPECT_EQ(completed, 4);
    // A, B and C fill the three places; adding D pushes out A, the one that has been in longest.
    EXPECT_EQ(Keys(manager.CachedVanityGameboardSkins()),
        std::vector<std::string>({"B.VanityGameboard", "C.VanityGameboard", "D.VanityGameboard"}));
    // Eviction has to undo all of it: the cached flag, the reference to the skin data and the
    // loaded asset, which is handed back to the bundle manager.
    EXPECT_FALSE(manager.Gameboards[0]->IsSkinCached);
    EXPECT_FALSE(manager.Gameboards[0]->SkinData);
    EXPECT_EQ(Bundles->Released, std::vector<std::string>({"a.vanitygameboard/GameboardSkin_A"}));
    ASSERT_EQ(Bundles->Loads.size(), 4U);
    EXPECT_EQ(Bundles->Loads[0].second, AssetBundleLoadStrategy::LoadWithSubAssets);
    EXPECT_EQ(Bundles->Loads[3].first, "d.vanitygameboard/GameboardSkin_D");
    EXPECT_EQ(Bundles->Loads[3].second, AssetBundleLoadStrategy::LoadAllAssets);

    // A second request for a listed skin loads nothing more, warns, and is still answered.
    manager.LoadVanityGameboardAssetsIntoCache(false, manager.Gameboards[3], [&] { ++completed; });
    Frames(2);
    EXPECT_EQ(completed, 5);
    EXPECT_EQ(Bundles->Loads.size(), 4U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "D.VanityGameboardis already cached, this should not have happened."), 1U);
}

TEST_F(GameboardSkinsTest, TheCapacityComesFromTheSettingOfTheDevicesClass)
{
    struct Case {
        bool LowMemory;
        nettest::SettingsTable Settings;
        int Capacity;
    };
    // Without a setting the limit is 5, or 3 on a low-memory device. The high-end key is tried
    // with an ordinary device and the low-end key with a low-memory one.
    const std::vector<Case> cases {{false, {}, 5}, {true, {}, 3},
        {false, {{"vanity-gameboard-cache-capacity-high-end", "8"}}, 8},
        {true, {{"vanity-gameboard-cache-capacity-low-end", "2"}}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Capacity);
        LoadSettings(c.Settings);
        auto& manager = Manager({});
        manager.LowMemory = c.LowMemory;
        Frames(3);
        EXPECT_EQ(manager.VanityGameboardCacheCapacity(), c.Capacity);
        // Manager and settings are both destroyed so the next case starts from its own table. The
        // pointer is cleared because its object is going away, and a frame passes before
        // replacements are made.
        World().Destroy(&manager.GetGameObject());
        World().Destroy(&Settings->GetGameObject());
        Settings = nullptr;
        Frames(1);
    }
}

} // namespace
} // namespace ruvo::ui
