/*
 * Builds small bundle archives on disk and runs them through AssetBundle, its catalog and the two
 * manifest parsers, checking both what loads and what is refused. The fixture writes two linked
 * bundles, where loading skins pulls in common, and the tests follow them through loading,
 * instantiating, unloading and loading spread over frames. Where a load is refused, the tests also
 * match part of the error text, so a refusal for the wrong reason fails too. The last two tests
 * need no files and parse JSON strings directly.
 */
#include "platform/engine/AssetBundle.h"

#include "platform/engine/World.h"
#include "testing/EngineFixture.h"
#include "testing/ZipWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace ruvo::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using testing::WriteZip;
using testing::ZipEntry;

// The arguments are pasted in unescaped: the bundle name goes between quotes already written here,
// while the two lists must bring their own quotes and commas. Dependencies of "c", "c" become the
// array ["c", "c"], and an empty string becomes an empty array.
std::string Manifest(const std::string& bundle, const std::string& dependencies, const std::string& assets)
{
    return R"({"format": "ruvo-bundle", "version": 1, "bundle": ")" + bundle + R"(", "dependencies": [)" + dependencies
        + R"(], "assets": [)" + assets + "]}";
}

class AssetBundleTest : public testing::EngineFixture {
protected:
    std::filesystem::path Folder() const { return DataFolder() / "bundles"; }
    // An output file stream does not create missing folders, so this one must exist before a test
    // writes into it.
    void SetUp() override { std::filesystem::create_directories(Folder()); }

    void WriteCommon()
    {
        WriteZip(Folder() / "common",
            {{"manifest.json",
                 Manifest("common", "",
                     R"({"name": "Palette", "type": "Text", "entry": "palette.json"},
                        {"name": "AssetBundleManifest", "type": "BundleManifest", "entry": "bundles.json"})")},
                {"palette.json", R"({"gold": "#FFD700"})"},
                {"bundles.json", R"({"bundles": {"skins": ["common"], "common": []}})"}});
    }
    // Depends on common, so a test that loads skins needs WriteCommon as well. SkinPopup names a
    // template instead of an archive entry, so its content comes from the world's registered
    // templates and not from this zip.
    void WriteSkins()
    {
        WriteZip(Folder() / "skins",
            {{"manifest.json",
                 Manifest("skins", R"("common")",
                     R"({"name": "Classic", "type": "Text", "entry": "skins/classic.json",
                         "subAssets": [{"name": "Classic.Shadow", "type": "Text", "entry": "skins/shadow.json"}]},
                        {"name": "SkinPopup", "type": "Template", "template": "Popups/Skin"})")},
                {"skins/classic.json", "classic"}, {"skins/shadow.json", "shadow"}});
    }
};

TEST_F(AssetBundleTest, ABundleLoadsByNameWithItsDependencyAndItsAssets)
{
    World().GetResources().AddTemplate(
        "Popups/Skin", [](engine::World& world, GameObject& root) { world.CreateGameObject("Preview", &root); });
    WriteCommon();
    WriteSkins();
    AssetBundleCatalog catalog(Folder());
    std::string error;
    auto skins = catalog.Load("skins", error);
    ASSERT_NE(skins, nullptr) << error;
    // Only skins was asked for; common is here because skins names it as a dependency.
    EXPECT_THAT(catalog.LoadedNames(), ElementsAre("common", "skins"));
    EXPECT_THAT(skins->GetAllAssetNames(), ElementsAre("Classic", "SkinPopup"));

    auto classic = skins->LoadAsset<TextAsset>("Classic");
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(classic->Text(), "classic");
    EXPECT_EQ(skins->LoadAsset<TextAsset>("Classic"), classic); // loaded once
    auto withSubs = skins->LoadAssetWithSubAssets("Classic");
    // The asset itself comes first and its sub-assets follow, here Classic and then
    // Classic.Shadow.
    ASSERT_EQ(withSubs.size(), 2u);
    EXPECT_EQ(withSubs[1]->Name(), "Classic.Shadow");
    EXPECT_EQ(skins->LoadAsset<AssetBundleManifest>("Classic"), nullptr); // wrong class
    EXPECT_EQ(skins->LoadAsset("Missing"), nullptr);

    auto popup = skins->LoadAsset<TemplateAsset>("SkinPopup");
    ASSERT_NE(popup, nullptr);
    GameObject& copy = popup->Instantiate(World());
    EXPECT_EQ(copy.Name(), "SkinPopup");
    EXPECT_NE(copy.Find("Preview"), nullptr);

    auto manifest = catalog.GetLoaded("common")->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    EXPECT_THAT(manifest->GetAllDependencies("skins"), ElementsAre("common"));

    // Unloading with the objects leaves handles to them null; the bundle gives nothing more.
    Handle<Asset> held(classic.get());
    // The variable classic still points to the asset here, so the handle turns null because
    // unloading destroyed the object, not because its last owner let go.
    EXPECT_TRUE(catalog.Unload("skins", true));
    EXPECT_EQ(held, nullptr);
    EXPECT_TRUE(skins->IsUnloaded());
    EXPECT_EQ(skins->LoadAsset("Classic"), nullptr);
    // Unloading skins does not take its dependency along; common stays until it is unloaded
    // itself.
    EXPECT_NE(catalog.GetLoaded("common"), nullptr);
    auto palette = catalog.GetLoaded("common")->LoadAsset<TextAsset>("Palette");
    catalog.Unload("common", false);
    EXPECT_FALSE(palette->IsDestroyed());
    EXPECT_EQ(palette->Text(), R"({"gold": "#FFD700"})");
}

TEST_F(AssetBundleTest, AnArchiveWithAnEntryOutsideTheBundleIsRefusedWhole)
{
    struct Case {
        const char* What;
        std::vector<ZipEntry> Extra;
    };
    // Names are refused for their form, not only for where they lead: skins/../../evil climbs out
    // of the root, but ./evil and skins//evil would resolve to places inside the bundle and are
    // refused all the same. The true in the last case marks the entry as a link whose content is
    // its target.
    const std::vector<Case> cases = {
        {"parent", {{"../evil.txt", "x"}}},
        {"absolute", {{"/etc/evil", "x"}}},
        {"nested parent", {{"skins/../../evil", "x"}}},
        {"backslash", {{"skins\\..\\evil", "x"}}},
        {"dot part", {{"./evil", "x"}}},
        {"empty part", {{"skins//evil", "x"}}},
        {"control character", {{"evil\n.txt", "x"}}},
        {"link", {{"skins/link", "/etc/passwd", true}}},
    };
    for (const auto& c : cases) {
        std::vector<ZipEntry> entries
            = {{"manifest.json", Manifest("evil", "", R"({"name": "A", "type": "Text", "entry": "a.txt"})")},
                {"a.txt", "fine"}};
        // The manifest and a.txt are fine and nothing refers to the extra entry, so its mere
        // presence must be enough to refuse the archive.
        entries.insert(entries.end(), c.Extra.begin(), c.Extra.end());
        WriteZip(Folder() / "evil", entries);
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromFile(Folder() / "evil", error), nullptr) << c.What;
        EXPECT_THAT(error, ::testing::AnyOf(HasSubstr("outside the archive"), HasSubstr("is a link"))) << c.What;
    }

    // A manifest that points an asset outside the bundle is refused as well.
    WriteZip(Folder() / "evil",
        {{"manifest.json", Manifest("evil", "", R"({"name": "A", "type": "Text", "entry": "../a.txt"})")}});
    std::string error;
    EXPECT_EQ(AssetBundle::LoadFromFile(Folder() / "evil", error), nullptr);
    EXPECT_THAT(error, HasSubstr("outside the bundle"));
}

TEST_F(AssetBundleTest, TheCatalogRefusesBadNamesWrongFilesCyclesAndBrokenArchives)
{
    // Loading a needs b, which needs a again, so the catalog has to notice the cycle instead of
    // recursing without end.
    WriteZip(Folder() / "a", {{"manifest.json", Manifest("a", R"("b")", "")}});
    WriteZip(Folder() / "b", {{"manifest.json", Manifest("b", R"("a")", "")}});
    WriteZip(Folder() / "c", {{"manifest.json", Manifest("other", "", "")}});
    WriteZip(Folder() / "d", {{"manifest.json", Manifest("d", R"("nowhere")", "")}});
    WriteZip(Folder() / "e",
        {{"manifest.json", Manifest("e", "", R"({"name": "A", "type": "Text", "entry": "missing.txt"})")}});
    std::ofstream(Folder() / "f") << "not a zip archive";
    AssetBundleCatalog catalog(Folder());
    struct Case {
        const char* Name;
        const char* Error;
    };
    for (const Case& c : std::vector<Case> {{"../a", "not a valid bundle name"}, {"a", "depends on itself"},
             {"c", "holds the bundle 'other'"}, {"d", "does not exist"}, {"e", "has no entry 'missing.txt'"},
             {"f", "not a valid archive"}}) {
        std::string error;
        EXPECT_EQ(catalog.Load(c.Name, error), nullptr) << c.Name;
        EXPECT_THAT(error, HasSubstr(c.Error)) << c.Name;
    }
}

TEST_F(AssetBundleTest, AsyncLoadsFinishAfterTheWorldsFramesForEachBundle)
{
    WriteCommon();
    WriteSkins();
    // Each bundle and each asset request takes this many frames. Loading skins also loads common,
    // so that request needs 2 + 2 = 4 steps, while the asset request further down is done after
    // its second.
    World().SetAsyncSceneFrames(2);
    AssetBundleCatalog catalog(Folder());
    auto request = catalog.LoadAsync(World(), "skins");
    std::vector<bool> done;
    for (int frame = 0; frame < 4; ++frame) {
        StepFrames(1);
        done.push_back(request->IsDone());
    }
    EXPECT_THAT(done, ElementsAre(false, false, false, true)); // two frames for skins, two for common
    ASSERT_NE(request->Bundle(), nullptr) << request->Error();
    EXPECT_THAT(catalog.LoadedNames(), ElementsAre("common", "skins"));

    auto assets = request->Bundle()->LoadAssetAsync(World(), "Classic", AssetBundleLoadStrategy::LoadWithSubAssets);
    StepFrames(1);
    EXPECT_FALSE(assets->IsDone());
    StepFrames(1);
    ASSERT_TRUE(assets->IsDone());
    EXPECT_EQ(assets->AllAssets().size(), 2u);
    EXPECT_EQ(assets->Asset()->Name(), "Classic");
}

TEST(AssetBundleManifestTest, AllDependenciesComeDepthFirstOnceAndCyclesAreCut)
{
    std::string error;
    auto manifest = AssetBundleManifest::Parse("m",
        R"({"bundles": {"top": ["left", "right"], "left": ["base"], "right": ["base", "top"], "base": [],
            "dlc/extra": ["base"]}})",
        error);
    ASSERT_NE(manifest, nullptr) << error;
    // A bundle is listed after its own dependencies. From top the walk goes to left and on to
    // base, giving base, left; right then finds base already listed and top to be the start, so
    // only right itself is added.
    EXPECT_THAT(manifest->GetAllDependencies("top"), ElementsAre("base", "left", "right"));
    EXPECT_THAT(manifest->GetDirectDependencies("right"), ElementsAre("base", "top"));
    EXPECT_THAT(manifest->GetAllDependencies("unknown"), ElementsAre());
    // A name with a slash such as dlc/extra counts as a bundle here, though ParseBundleManifest
    // refuses x/y as a dependency in the test below.
    EXPECT_EQ(manifest->GetAllAssetBundles().size(), 5u);
    for (const char* bad : {R"({"bundles": {"../x": []}})", R"({"bundles": {"x": ["/abs"]}})", R"({"bundles": 3})",
             R"([[[[[[[[[[[[]]]]]]]]]]]])", "not json"}) {
        EXPECT_EQ(AssetBundleManifest::Parse("m", bad, error), nullptr) << bad;
    }
}

TEST(BundleManifestTest, RefusesWhatCouldMisleadTheLoader)
{
    std::string error;
    // Shows that the helper yields an acceptable manifest, so the refusals below stem from what
    // each case changes.
    ASSERT_TRUE(ParseBundleManifest(Manifest("b", R"("c")", R"({"name": "A", "type": "Text", "entry": "a"})"), error))
        << error;
    struct Case {
        std::string Json;
        const char* Error;
    };
    // The first case is written out because Manifest fixes the version at 1. The last one shows
    // that sub-assets go one level deep: even an empty subAssets list inside a sub-asset is
    // refused.
    const std::vector<Case> cases = {
        {R"({"format": "ruvo-bundle", "version": 2, "bundle": "b", "assets": []})", "version 1"},
        {Manifest("../b", "", ""), "no valid bundle"},
        {Manifest("b", R"("b")", ""), "the bundle itself"},
        {Manifest("b", R"("c", "c")", ""), "listed twice"},
        {Manifest("b", R"("x/y")", ""), "not a valid bundle name"},
        {Manifest("b", "", R"({"name": "A", "type": "Script", "entry": "a"})"), "unknown type"},
        {Manifest(
             "b", "", R"({"name": "A", "type": "Text", "entry": "a"}, {"name": "A", "type": "Text", "entry": "b"})"),
            "listed twice"},
        {Manifest("b", "", R"({"name": "A", "type": "Text"})"), "has no entry"},
        {Manifest("b", "", R"({"name": "A", "type": "Template"})"), "names no template"},
        {Manifest("b", "",
             R"({"name": "A", "type": "Text", "entry": "a", "subAssets": [{"name": "B", "type": "Text", "entry": "b",
                 "subAssets": []}]})"),
            "malformed sub-assets"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ParseBundleManifest(c.Json, error)) << c.Json;
        EXPECT_THAT(error, HasSubstr(c.Error)) << c.Json;
    }
}

} // namespace
} // namespace ruvo::engine
