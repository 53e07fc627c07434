/*
 * Drives the download service through whole scenarios: a changing manifest, a real archive
 * download, archives that must be refused, and files that are missing from an item. Where a test
 * needs a manifest, it scripts the reply before it starts the service, because the start-up
 * routine asks for it. Replies and manifest purges take effect over later frames, so the tests
 * pump frames until a condition holds and only then look at folders and callbacks. Item folders
 * are often made by hand, which gives a purge something to delete without a download.
 */
#include "services/content/DownloadableContentService.h"

#include "services/content/ContentTestSupport.h"

#include "platform/crypto/HexDigit.h"
#include "platform/crypto/Sha256.h"
#include "platform/net/CurlHttpClient.h"
#include "services/network/NetworkDownloadHandler.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/ZipWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace ruvo {
namespace {

using DownloadableContentTest = contenttest::ContentFixture;
namespace fs = std::filesystem;
using namespace nettest;
using namespace contenttest;
using ::testing::ElementsAre;
using testing::ZipBytes;
using testing::ZipEntry;

// One service sees three manifest replies (version 1, version 2, version 2 again); a second one
// then starts with a failing network and has only the cache file to go by.
TEST_F(DownloadableContentTest, TheManifestIsAppliedCachedAndAChangedOrDroppedItemIsPurged)
{
    Http->Set(ManifestRoute,
        Manifest("1",
            {Item("dice", "https://cdn/dice.zip"), Item("skins", "https://cdn/s.zip"),
                Item("old", "https://cdn/old.zip")}));
    auto& service = Start();
    FramesUntil([&] { return service.IsContentReady(); });
    EXPECT_EQ(ReadyEvents, 1);
    ASSERT_NE(service.GetContentManifestItem("dice", true), nullptr);
    EXPECT_EQ(service.CachedManifestVersion(), "1");
    EXPECT_EQ(Http->Requests().back().Request.Url.find("version="), std::string::npos) << "no version known yet";
    for (const char* name : {"dice", "skins", "old"})
        fs::create_directories(Folder(name));

    // A new version: the stamp of dice changed and old is gone; skins stays. A holder of old's lock delays its purge.
    std::vector<std::string> deleted;
    service.OnCachedItemDeleted.Subscribe([&deleted](const std::string& name) { deleted.push_back(name); });
    service.LockItem("old");
    Http->Set(
        ManifestRoute, Manifest("2", {Item("dice", "https://cdn/dice.zip", 2), Item("skins", "https://cdn/s.zip")}));
    std::optional<bool> outcome;
    service.UpdateContent([&outcome](bool ok) { outcome = ok; });
    FramesUntil([&] { return outcome.has_value(); });
    EXPECT_TRUE(*outcome);
    EXPECT_NE(Http->Requests().back().Request.Url.find("version=1"), std::string::npos);
    // The callback reports the reply, while purges run as routines of their own. The extra frames
    // let the purge of dice finish and show that the one of old is still held back.
    Frames(3);
    EXPECT_THAT(deleted, ElementsAre("dice"));
    EXPECT_TRUE(fs::exists(Folder("old")));
    // Releasing the lock is enough: the waiting purge notices it in a later frame, with no further
    // manifest request.
    service.ReleaseLock("old");
    Frames(3);
    EXPECT_THAT(deleted, ElementsAre("dice", "old"));
    EXPECT_FALSE(fs::exists(Folder("dice")));
    EXPECT_TRUE(fs::exists(Folder("skins")));
    EXPECT_EQ(service.GetContentManifestItem("old", false), nullptr);

    // The same version again changes nothing but still tells that content is ready.
    outcome.reset();
    service.UpdateContent([&outcome](bool ok) { outcome = ok; });
    FramesUntil([&] { return outcome.has_value(); });
    // One event per reply so far, 1 + 1 + 1, including the reply whose version was already known.
    EXPECT_EQ(ReadyEvents, 3);
    EXPECT_TRUE(fs::exists(Folder("skins")));

    // The next launch has the manifest at once.
    while (LocalStorage::IsWriting())
        std::this_thread::yield();
    // The first service is destroyed before the second starts, so nothing held in its memory can
    // reach it. The wait above lets pending writes end first.
    CommonServiceFactory::Unregister<DownloadableContentService>();
    Service.reset();
    OrvantaServices::IsInitialized = false;
    Http->Set(ManifestRoute, testing::ScriptedHttp::TransportFailure());
    auto& again = Start();
    // No frame is pumped here between the start and this check, and the scripted reply is a
    // failure, so the manifest can only come from the cache.
    EXPECT_TRUE(again.IsContentReady());
    EXPECT_NE(again.GetContentManifestItem("skins", false), nullptr);
}

// Two callers ask for the same file before the archive has arrived; they must share one download.
// Afterwards a manifest without the item must remove its folder.
TEST_F(DownloadableContentTest, AnItemIsDownloadedFromTheLoopbackServerOnceUnpackedAndPurged)
{
    const auto archive = ZipBytes({{"images/", ""}, {"images/dice.png", "PNG"}, {"about.txt", "hello"}});
    // The handler holds the archive by reference, so the archive is declared first and outlives
    // the server. It answers any path alike, which is why the requested path is checked separately
    // below.
    testing::LoopbackHttpServer server(testing::LoopbackHttpServer::Security::Plain, [&archive](const auto&) {
        testing::LoopbackHttpServer::Reply reply;
        reply.Headers = {{"Content-Type", "application/zip"}};
        reply.Body = archive;
        return reply;
    });
    // The ">" is allowed in a folder name but has to be escaped in a URL: the folder keeps
    // "InlineIcons>dice", while the server sees "InlineIcons%3Edice.zip".
    auto item = Item("InlineIcons>dice", server.BaseUrl() + "/content/InlineIcons>dice.zip");
    // The digest is taken over the zip bytes as sent, not over the unpacked files, and written as
    // lower-case hex.
    item->Metadata = std::map<std::string, std::string> {{"sha256", crypto::LowerHex(crypto::Sha256(archive))}};
    Http->Set(ManifestRoute, Manifest("1", {item}));
    auto& service = Start();
    FramesUntil([&] { return service.IsContentReady(); });

    // The real client replaces the scripted one only after the manifest has arrived, so the
    // archive alone goes through the loopback server.
    auto curl = std::make_shared<net::CurlHttpClient>();
    CommonServiceFactory::Register<net::IHttpTransport>(curl);
    NetworkDownloadHandler::Init(1);
    const auto listed = service.GetContentManifestItem("InlineIcons>dice", false);
    std::vector<std::optional<std::string>> paths;
    for (int i = 0; i < 2; ++i)
        service.GetContentFilename(
            listed, "images/dice.png", [&paths](std::optional<std::string> path) { paths.push_back(path); }, false,
            true);
    FramesUntil([&] { return paths.size() == 2; }, curl.get());
    EXPECT_EQ(server.RequestCount(), 1U) << "one download for both callers";
    EXPECT_EQ(server.Requests().at(0).Path(), "/content/InlineIcons%3Edice.zip");
    ASSERT_TRUE(paths[0] && paths[1]);
    EXPECT_EQ(*paths[0], (Folder("InlineIcons>dice") / "images" / "dice.png").string());
    EXPECT_EQ(ReadText(*paths[0]), "PNG");
    EXPECT_TRUE(service.HasDeployedItem(listed));
    EXPECT_TRUE(service.HasContentFilename(listed, "about.txt"));
    // A temporary folder left beside the item would appear as a second entry here.
    for (const auto& entry : fs::directory_iterator(DownloadableContentService::ContentRoot()))
        EXPECT_EQ(entry.path().filename(), "InlineIcons>dice") << "no temporary folder is left";

    // Gone from the next manifest: purged.
    CommonServiceFactory::Register<net::IHttpTransport>(Http);
    std::vector<std::string> deleted;
    service.OnCachedItemDeleted.Subscribe([&deleted](const std::string& name) { deleted.push_back(name); });
    Http->Set(ManifestRoute, Manifest("2", {Item("other", "https://cdn/other.zip")}));
    std::optional<bool> outcome;
    service.UpdateContent([&outcome](bool ok) { outcome = ok; });
    // Waits for the deletion itself, since the reply's callback may come before the purge has run.
    FramesUntil([&] { return !deleted.empty(); });
    EXPECT_FALSE(fs::exists(Folder("InlineIcons>dice")));
    // The handler was set up through a static call, so its state would otherwise carry over into
    // later tests.
    NetworkDownloadHandler::RestoreInitialState();
}

TEST_F(DownloadableContentTest, ArchivesThatReachOutsideTheirFolderOrFailTheirChecksAreRefusedWhole)
{
    struct Case {
        const char* What;
        std::vector<ZipEntry> Entries;
        std::optional<std::string> Digest;
    };
    // In a link entry the text is the link's target. "up" pointing to ".." would turn
    // "up/evil.txt" into a file beside the item folder, although neither name climbs by itself.
    // "./evil.txt" would stay inside but is refused as well. The last case has a harmless entry,
    // so only the digest can cause its refusal.
    const std::vector<Case> cases = {
        {"parent", {{"../evil.txt", "x"}}, {}},
        {"absolute", {{"/tmp/evil.txt", "x"}}, {}},
        {"nested parent", {{"images/../../evil.txt", "x"}}, {}},
        {"backslash", {{"images\\..\\..\\evil.txt", "x"}}, {}},
        {"dot part", {{"./evil.txt", "x"}}, {}},
        {"link", {{"images/link", "/etc/passwd", true}}, {}},
        {"link then file through it", {{"up", "..", true}, {"up/evil.txt", "x"}}, {}},
        {"file and folder of one name", {{"a", "x"}, {"a/b", "y"}}, {}},
        {"wrong digest", {{"fine.txt", "x"}}, std::string(64, '0')},
    };
    // The archive is unpacked to "item" below this otherwise empty folder, so an empty root
    // afterwards proves that neither the item nor a temporary folder remains.
    const fs::path root = DataFolder() / "unpack";
    fs::create_directories(root);
    for (const auto& c : cases) {
        // A good entry comes first in each archive, so a refusal that left earlier entries on disk
        // would be noticed.
        std::vector<ZipEntry> entries = {{"first.txt", "written before the bad entry is met"}};
        entries.insert(entries.end(), c.Entries.begin(), c.Entries.end());
        std::string error;
        EXPECT_FALSE(
            DownloadableContentService::ExtractZipToDisk(ZipBytes(entries), (root / "item").string(), c.Digest, error))
            << c.What;
        EXPECT_FALSE(error.empty()) << c.What;
        EXPECT_TRUE(fs::is_empty(root)) << c.What << ": nothing is left behind";
        EXPECT_FALSE(fs::exists(DataFolder() / "evil.txt")) << c.What;
    }
    std::string error;
    EXPECT_FALSE(DownloadableContentService::ExtractZipToDisk({1, 2, 3}, (root / "item").string(), {}, error));
    const auto good = ZipBytes({{"a/b/c.txt", "deep"}});
    // The same target works after all the refusals. The archive has no entries for "a/" or "a/b/",
    // so the parent folders must be made from the file's path.
    EXPECT_TRUE(DownloadableContentService::ExtractZipToDisk(
        good, (root / "item").string(), crypto::LowerHex(crypto::Sha256(good)), error))
        << error;
    EXPECT_EQ(ReadText(root / "item" / "a" / "b" / "c.txt"), "deep");

    // Names from the manifest that would leave the content folder are never used as paths.
    for (const char* name : {"..", ".", "a/b", "../x", "a\\b", ""})
        EXPECT_FALSE(DownloadableContentService::IsValidItemName(name)) << name;
    EXPECT_TRUE(DownloadableContentService::IsValidItemName("InlineIcons>dice"));
    // "a//b" climbs nowhere but has an empty part, which is refused too.
    for (const char* path : {"../x", "/etc/passwd", "a/../../x", "a//b"})
        EXPECT_FALSE(DownloadableContentService::IsValidContentPath(path)) << path;
    auto& service = Start();
    std::vector<std::optional<std::string>> paths;
    // With synchronous loading the callback has run by the time the call returns, so the results
    // are compared without pumping frames.
    service.GetContentFilename(
        Item("..", "https://cdn/x.zip"), "a.txt", [&paths](auto path) { paths.push_back(path); }, true, true);
    service.GetContentFilename(
        Item("dice", "https://cdn/x.zip"), "../../a.txt", [&paths](auto path) { paths.push_back(path); }, true, true);
    EXPECT_THAT(paths, ElementsAre(std::nullopt, std::nullopt));
    // The start-up routine may already have asked for the manifest, so a request on that route is
    // accepted.
    EXPECT_TRUE(Http->Requests().empty() || Http->Requests().back().Route == ManifestRoute) << "nothing downloaded";
}

TEST_F(DownloadableContentTest, AMissingFileDeletesARequiredItemAndRefreshesAnOptionalOne)
{
    Http->Set(ManifestRoute, Manifest("1", {Item("dice", "https://cdn/dice.zip", 7)}));
    auto& service = Start();
    FramesUntil([&] { return service.IsContentReady(); });
    const auto item = service.GetContentManifestItem("dice", false);
    fs::create_directories(Folder("dice"));
    std::ofstream(Folder("dice") / "face@2x.png") << "2x";

    std::vector<std::optional<std::string>> paths;
    auto record = [&paths](std::optional<std::string> path) { paths.push_back(std::move(path)); };
    service.GetContentFilename(item, "face.png", record, true, true);
    ASSERT_THAT(paths, ElementsAre((Folder("dice") / "face@2x.png").string()));

    service.GetContentFilename(item, "missing.png", record, true, false);
    EXPECT_EQ(paths.back(), std::nullopt);
    EXPECT_TRUE(fs::exists(Folder("dice"))) << "an optional file keeps the item";
    // The next new manifest sees the item's stamp lowered, so the item counts as changed and is purged.
    Http->Set(ManifestRoute, Manifest("2", {Item("dice", "https://cdn/dice.zip", 7)}));
    std::vector<std::string> deleted;
    service.OnCachedItemDeleted.Subscribe([&deleted](const std::string& name) { deleted.push_back(name); });
    service.UpdateContent();
    FramesUntil([&] { return !deleted.empty(); });
    // Both manifests carry 7, but the service's entry reads 6, one lower.
    EXPECT_EQ(service.GetContentManifestItem("dice", false)->TimeStamp, 6);

    // The purge has just removed the folder, so it is made again for the required case.
    fs::create_directories(Folder("dice"));
    service.GetContentFilename(item, "required.png", record, true, true);
    EXPECT_EQ(paths.back(), std::nullopt);
    EXPECT_FALSE(fs::exists(Folder("dice"))) << "a required file that is missing deletes the item";
}

} // namespace
} // namespace ruvo
