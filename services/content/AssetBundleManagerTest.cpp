/*
 * Checks, on real archive files and scripted HTTP replies, that loading and releasing assets keeps
 * the reference counts right and that failed loads answer with null. Every fixture test begins
 * with the archives on disk, the content manifest scripted, the content service started and a
 * manager that has finished loading its bundle manifest; the files and replies are put in place
 * first so that start-up finds them. Tests then request assets through one helper that runs frames
 * until the callbacks have come, and read the manager's cache directly. One test drives the cache
 * alone, without a world or a service.
 */
#include "services/content/AssetBundleManager.h"

#include "services/content/ContentTestSupport.h"
#include "testing/ZipWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ruvo {
namespace {

namespace fs = std::filesystem;
using namespace contenttest;

// The assets text is pasted unescaped between the array brackets, so it must be ready JSON objects
// separated by commas. The dependency list stays empty for every bundle; the link from dice to
// common is given in bundles.json instead.
std::string BundleManifest(const std::string& bundle, const std::string& assets)
{
    return R"({"format": "ruvo-bundle", "version": 1, "bundle": ")" + bundle + R"(", "dependencies": [], "assets": [)"
        + assets + "]}";
}

class AssetBundleManagerTest : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // Deployed items: the bundle manifest (dice needs common), and the two bundles.
        Deploy("Android",
            {{"manifest.json",
                 BundleManifest("Android",
                     R"({"name": "AssetBundleManifest", "type": "BundleManifest", "entry": "bundles.json"})")},
                {"bundles.json", R"({"bundles": {"dice": ["deps/common"], "common": []}})"}});
        Deploy("dice",
            {{"manifest.json", BundleManifest("dice", R"({"name": "Face", "type": "Text", "entry": "face.txt"},
                                          {"name": "Back", "type": "Text", "entry": "back.txt"})")},
                {"face.txt", "face"}, {"back.txt", "back"}});
        Deploy("common",
            {{"manifest.json", BundleManifest("common", R"({"name": "Palette", "type": "Text", "entry": "p.txt"})")},
                {"p.txt", "palette"}});
        // The item names must equal the folder names passed to Deploy, since Folder builds the
        // path from the item name.
        Http->Set(ManifestRoute,
            Manifest("1",
                {Item("Android", "https://cdn/a.zip"), Item("dice", "https://cdn/d.zip"),
                    Item("common", "https://cdn/c.zip")}));
        Start();
        Manager = &World().CreateGameObject("Singletons").AddComponent<AssetBundleManager>();
        FramesUntil([this] { return Manager->IsManifestLoaded(); });
    }

    void TearDown() override
    {
        // The manager is destroyed while the content service is still registered; the base
        // TearDown then unregisters the service and lets it go.
        World().Destroy(&Manager->GetGameObject());
        ContentFixture::TearDown();
    }

    // Writes the entries as the archive "<content root>/<item>/AssetBundle". The folder is created
    // first so that the archive has a place to go.
    static void Deploy(const std::string& item, const std::vector<testing::ZipEntry>& entries)
    {
        fs::create_directories(Folder(item));
        testing::WriteZip(Folder(item) / "AssetBundle", entries);
    }

    // Issues all requests before running a frame itself, so with count 2 the second request does
    // not wait for the first one's callback. Results are in callback order, and a failed load adds
    // a null, so the list has one element per request.
    std::vector<std::shared_ptr<engine::TextAsset>> Load(const std::string& bundle, const std::string& asset,
        AssetBundleLoadStrategy strategy = AssetBundleLoadStrategy::LoadSingleAsset, int count = 1)
    {
        std::vector<std::shared_ptr<engine::TextAsset>> got;
        int calls = 0;
        for (int i = 0; i < count; ++i)
            Manager->LoadAsset<engine::TextAsset>(
                bundle, asset,
                [&got, &calls](std::shared_ptr<engine::TextAsset> text) {
                    ++calls;
                    got.push_back(std::move(text));
                },
                strategy, false, false);
        // Waits for the number of callbacks, not for non-null results, so a load that fails also
        // ends the wait. The callbacks write to locals of this method, which is why it must not
        // return before they have run.
        FramesUntil([&] { return calls == count; });
        return got;
    }

    // Not owned: the game object made in SetUp holds the component, so the pointer is good only
    // until TearDown destroys that object.
    AssetBundleManager* Manager = nullptr;
};

TEST_F(AssetBundleManagerTest, TwoLoadsOfOneAssetShareItAndTheLastReleaseUnloadsTheBundle)
{
    const auto got = Load("dice", "Face", AssetBundleLoadStrategy::LoadSingleAsset, 2);
    ASSERT_EQ(got.size(), 2U);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0]->Text(), "face");
    // Find looks without counting; GetAsset would add a reference and turn the expected 2 into 3.
    // The returned pointer leads into the cache and must not be used after the releases below,
    // which erase the entry.
    const auto* entry = Manager->MemCache().Find("dice", std::string("Face"), AssetTypeOf<engine::TextAsset>().Name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->RefCount, 2);
    ASSERT_NE(Manager->MemCache().GetBundle("common"), nullptr) << "the dependency was loaded first and stays";

    std::vector<std::shared_ptr<engine::Asset>> destroying;
    Manager->OnDestroying().Subscribe([&destroying](const auto& object) { destroying.push_back(object); });
    // Keeps its own pointer to the bundle, because the cache drops its pointers on the last
    // release and IsUnloaded is still asked after that.
    const auto bundle = Manager->MemCache().GetBundle("dice");
    Manager->ReleaseLoadedAsset(got[0]);
    EXPECT_FALSE(bundle->IsUnloaded());
    Manager->ReleaseLoadedAsset(got[1]);
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_EQ(Manager->MemCache().GetBundle("dice"), nullptr);
    // The first release takes the counts from 2 to 1 and raises nothing; only the second, which
    // unloads the bundle, raises the event.
    ASSERT_EQ(destroying.size(), 1U);
    EXPECT_EQ(destroying[0], got[1]);
    EXPECT_EQ(Manager->GetAssetBundleIfLoaded<engine::TextAsset>("dice", "Face"), nullptr);

    // With every asset cached, the bundle stays after the caller's release.
    const auto all = Load("dice", "Face", AssetBundleLoadStrategy::LoadAllAssets);
    Manager->ReleaseLoadedAsset(all[0]);
    ASSERT_NE(Manager->MemCache().GetBundle("dice"), nullptr);
    EXPECT_FALSE(Manager->MemCache().GetBundle("dice")->IsUnloaded());
}

TEST(AssetBundleMemCache, EntriesAreKeptByTheirWholeKey)
{
    // Joined into one text, (bundle "a", asset "b:c") and (bundle "a:b", asset "c") would be one entry.
    AssetBundleMemCache cache;
    auto first = std::make_shared<engine::TextAsset>("b:c", std::vector<std::uint8_t> {1});
    auto second = std::make_shared<engine::TextAsset>("c", std::vector<std::uint8_t> {2});
    // With a null bundle the cache counts no bundle reference, so the keys can be tested without
    // building a bundle.
    cache.PutAsset("a", std::string("b:c"), "Text", first, nullptr);
    cache.PutAsset("a:b", std::string("c"), "Text", second, nullptr);
    ASSERT_NE(cache.Find("a", std::string("b:c"), "Text"), nullptr);
    EXPECT_EQ(cache.Find("a", std::string("b:c"), "Text")->Object, first);
    EXPECT_EQ(cache.Find("a:b", std::string("c"), "Text")->Object, second);
    EXPECT_EQ(cache.Find("a", std::string("b:c"), "Other"), nullptr) << "a request for another type misses";
}

TEST_F(AssetBundleManagerTest, AMissingBundleOrAssetGivesNoneAfterOneRetry)
{
    // An item whose download lacks the bundle file is purged and fetched once more before it gives up.
    fs::remove(Folder("common") / "AssetBundle");
    const auto broken = Load("common", "Palette");
    EXPECT_EQ(broken[0], nullptr);
    EXPECT_EQ(Logs->Count(LogLevel::Error, "File name is null or empty"), 1U);
    EXPECT_EQ(Http->Requests().back().Route, "https://cdn/c.zip") << "downloaded again";

    // This name is not among the three items of the content manifest, so the failure differs from
    // that of a listed item whose file is gone.
    const auto absent = Load("nowhere", "Face");
    ASSERT_EQ(absent.size(), 1U);
    EXPECT_EQ(absent[0], nullptr);
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Doesn't exist in ContentManifest"), 1U);

    // Here the bundle itself is present, and only the asset name is unknown.
    const auto missing = Load("dice", "Nothing");
    EXPECT_EQ(missing[0], nullptr);
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Failed to find an asset named Nothing"), 1U);
}

} // namespace
} // namespace ruvo
