/*
 * Runs TextureManager as a component in a test world, with scripted HTTP answers in place of the
 * network. A test scripts answers by file name, issues requests, runs frames so that the fetch
 * routines advance, and then reads the collected handler calls, the recorded HTTP requests and the
 * memory and disk caches. The fixture gives each test a fresh manager and two requester
 * identities. Requests served from memory are checked without running a frame, since their handler
 * runs inside the call. Several tests change process-wide state (size limits, deployment settings,
 * analytics, storage), so the order of their set-up and clean-up steps matters.
 */
#include "ui/theming/TextureManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "platform/media/JpegCodec.h"
#include "platform/sdk/PlatformSdk.h"
#include "platform/ui/Png.h"
#include "platform/ui/Texture.h"
#include "services/analytics/AnalyticsService.h"
#include "services/content/DiskLRUCache.h"
#include "services/core/LocalStorage.h"
#include "services/network/NetworkTestSupport.h"
#include "services/sdk/PellidorPlatform.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "testing/ScriptedHttp.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ruvo::ui {
namespace {

using Texture = TextureManager::Texture;

// A uniform picture whose four bytes per pixel are all 200. Width is widened to size_t before
// multiplying, so the byte count is not computed in int; 20 by 10 gives 800 bytes.
media::RgbaImage Image(int width, int height)
{
    media::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 200);
    return image;
}

// Real encoded bytes, so that the manager's own decoder runs. The result is dereferenced directly,
// so use only sizes the encoder accepts.
std::vector<std::uint8_t> PngBytes(int width, int height)
{
    return *uikit::Png::Encode(Image(width, height)).value;
}

std::vector<std::uint8_t> JpegBytes(int width, int height)
{
    return *media::EncodeJpeg(Image(width, height)).value;
}

// Sets the body alone; the other fields keep their defaults, which the tests use as a successful
// answer. Failures are scripted separately, by status code, TransportFailure or Hang.
testing::ScriptedHttp::Answer Body(std::vector<std::uint8_t> bytes)
{
    testing::ScriptedHttp::Answer answer;
    answer.Body = std::move(bytes);
    return answer;
}

// An empty component that lets a test start routines on an object other than the manager's, and so
// end them by destroying that object.
class Caller final : public engine::Component { };

// Collects what a handler received and how often it ran.
struct Received {
    // A null texture is recorded too, so a list holding one nullptr means "called once, without a
    // texture", while an empty list means "never called".
    std::vector<Texture> Calls;
    TextureManager::TextureHandler Handler()
    {
        // The handler captures this collector's address, so the collector must stay in place until
        // the frames that may call the handler have run.
        return [this](Texture texture) { Calls.push_back(std::move(texture)); };
    }
};

// Puts the manager on an object named Singletons. Manager and Singletons are raw pointers to
// objects the test world owns.
class TextureManagerTest : public nettest::NetworkServiceFixture {
protected:
    static constexpr const char* Base = BaseUrl;

    void SetUp() override
    {
        // The base fixture comes first because it provides the world used below.
        NetworkServiceFixture::SetUp();
        Singletons = &World().CreateGameObject("Singletons");
        Manager = &Singletons->AddComponent<TextureManager>();
        // One frame passes before the test body, so requests are not made in the frame that
        // created the manager.
        Frames(1);
    }
    void TearDown() override
    {
        NetworkServiceFixture::TearDown();
        // The limits are static and outlive the manager; without this reset a test that lowers
        // them would change the outcome of later tests. The numbers must match the defaults in the
        // header.
        TextureManager::MaxImageBytes = 16U * 1024U * 1024U;
        TextureManager::MaxImageSide = 4096;
    }
    // A new manager over the same data folder, as after a restart.
    void Restart()
    {
        // Pointers and references taken from the old manager, its caches included, must not be
        // used after this. The frame that follows separates the old manager's destruction from the
        // creation of its successor.
        World().Destroy(Singletons);
        Frames(1);
        Singletons = &World().CreateGameObject("Singletons");
        Manager = &Singletons->AddComponent<TextureManager>();
        Frames(3);
    }

    engine::GameObject* Singletons = nullptr;
    TextureManager* Manager = nullptr;
    // Only the addresses of these two serve, as distinct requester identities; their values are
    // never read.
    int RequesterA = 0, RequesterB = 0;
};

// Both requests are made before any frame runs, so the second arrives while the first is still in
// flight and must wait for it instead of downloading again.
TEST_F(TextureManagerTest, TwoRequestersInOneFrameShareOneDownloadAndOneTextureFreedAfterBoth)
{
    Http->Set("a.png", Body(PngBytes(20, 10)));
    Received a, b;
    Manager->GetTextureAsync(&RequesterA, std::string(Base) + "/a.png", a.Handler());
    Manager->GetTextureAsync(&RequesterB, std::string(Base) + "/a.png", b.Handler());
    Frames(5);

    EXPECT_EQ(Http->CountFor("a.png"), 1U);
    ASSERT_EQ(a.Calls.size(), 1U);
    ASSERT_EQ(b.Calls.size(), 1U);
    // A null result would make the width and name checks below dereference nothing, hence the
    // assertion that stops the test.
    ASSERT_TRUE(a.Calls[0]);
    EXPECT_EQ(a.Calls[0], b.Calls[0]);
    EXPECT_EQ(a.Calls[0]->Width(), 20);
    EXPECT_EQ(a.Calls[0]->Name(), std::string(Base) + "/a.png");
    EXPECT_EQ(Http->Requests()[0].Request.Headers, (net::HttpHeaderList {{"Accept", "image/png,image/jpeg"}}));

    std::weak_ptr<uikit::Texture2D> watch = a.Calls[0];
    // Keeps the texture alive through both releases, so that the checks below tell whether the
    // manager still knows it and not whether the object still exists.
    const Texture texture = a.Calls[0];
    a.Calls.clear();
    b.Calls.clear();
    // Requester B still holds the texture, so the first release must leave it cached.
    Manager->ReleaseTexture(&RequesterA, texture);
    EXPECT_TRUE(Manager->IsTextureCached(texture));
    // This sprite is built here and was not handed out by the manager; releasing it must still
    // find the texture behind it and drop B's hold.
    auto sprite = TextureManager::BuildSprite(texture);
    Manager->ReleaseSprite(&RequesterB, sprite);
    EXPECT_EQ(sprite, nullptr);
    EXPECT_FALSE(Manager->IsTextureCached(texture));
    EXPECT_FALSE(Manager->TextureCache().Contains(std::string(Base) + "/a.png"));
}

// Holds are counted per requester and not per request: after two requests by A, a single release
// must empty the cache entry.
TEST_F(TextureManagerTest, ARequesterAskingTwiceHoldsTheTextureOnce)
{
    Http->Set("b.jpg", Body(JpegBytes(16, 12)));
    Received first, second;
    Manager->GetTextureAsync(&RequesterA, std::string(Base) + "/b.jpg", first.Handler());
    Frames(3);
    Manager->GetTextureAsync(&RequesterA, std::string(Base) + "/b.jpg", second.Handler());
    ASSERT_EQ(second.Calls.size(), 1U); // served from memory inside the call
    EXPECT_EQ(first.Calls.at(0), second.Calls[0]);
    EXPECT_EQ(Http->CountFor("b.jpg"), 1U);

    // Releases by address instead of by texture; the manager finds the entry under the name it was
    // cached with.
    Manager->ReleaseTexture(&RequesterA, std::string(Base) + "/b.jpg");
    EXPECT_FALSE(Manager->IsTextureCached(first.Calls[0]));
}

// The address is normalised before it becomes a cache key, so "c>d.png" and "c%3Ed.png" must lead
// to one texture.
TEST_F(TextureManagerTest, NormalisesAddressesAndKeepsReadabilityPerTexture)
{
    Http->Set("c>d.png", Body(PngBytes(12, 12)));
    Http->Set("InlineIcons/e.png", Body(PngBytes(12, 12)));
    Received angle, escaped, inlineIcon, readableAgain;
    Manager->GetTextureAsync(&RequesterA, std::string(Base) + "/c>d.png", angle.Handler());
    Frames(3);
    ASSERT_EQ(Http->Requests().size(), 1U);
    EXPECT_EQ(Http->Requests()[0].Request.Url, std::string(Base) + "/c%3Ed.png");
    // No frame runs before the next check, so the escaped spelling has to be found in memory.
    Manager->GetTextureAsync(&RequesterB, std::string(Base) + "/c%3Ed.png", escaped.Handler());
    EXPECT_EQ(escaped.Calls.at(0), angle.Calls.at(0));
    EXPECT_FALSE(Manager->IsReadable(angle.Calls[0]));

    // The request leaves readable at false, yet an address under InlineIcons must come back
    // readable.
    Manager->GetTextureAsync(&RequesterA, std::string(Base) + "/InlineIcons/e.png", inlineIcon.Handler());
    Frames(3);
    EXPECT_TRUE(Manager->IsReadable(inlineIcon.Calls.at(0)));

    // A readable request for a texture held without readability fetches again (from the disk file) and hands out
    // the new texture; the memory cache keeps the one it held.
    Manager->GetTextureAsync(&RequesterB, std::string(Base) + "/c>d.png", readableAgain.Handler(), true);
    Frames(3);
    ASSERT_EQ(readableAgain.Calls.size(), 1U);
    EXPECT_NE(readableAgain.Calls[0], angle.Calls[0]);
    EXPECT_TRUE(Manager->IsReadable(readableAgain.Calls[0]));
    // Still one download in all, although two different textures were made from this address.
    EXPECT_EQ(Http->CountFor("c>d.png"), 1U);
    EXPECT_EQ(*Manager->TextureCache().Get(&RequesterB, std::string(Base) + "/c%3Ed.png"), angle.Calls[0]);
}

// Follows the recovery path: the file is found on disk, fails to decode, is evicted, and the
// address is then fetched from the network.
TEST_F(TextureManagerTest, ACorruptCacheFileIsEvictedAndFetchedAgainWithOneHandlerCallAndOneFailureEvent)
{
    // Analytics is reset after the configuration is installed, and the platform is created last,
    // so that the events counted below belong to this test.
    DeploymentSettings::InstallPlatformSdkConfig(
        std::string(R"({"appKey": ")") + testing::TestSecrets::AnalyticsAppKey + R"("})");
    analytics::AnalyticsService::ResetInstance();
    PellidorPlatform::Instance();

    const std::string url = std::string(Base) + "/f.png";
    // Seven bytes that begin like a PNG but hold no image, so the failure comes from decoding and
    // not from a missing file.
    const std::vector<std::uint8_t> garbage {0x89, 'P', 'N', 'G', 1, 2, 3};
    const auto path = Manager->DiskCache().Put(url, garbage);
    // Without a stored file the request would go straight to the network and the recovery path
    // would go untested.
    ASSERT_TRUE(path);
    WaitForWorker(); // the bad file is on disk
    Http->Set("f.png", Body(PngBytes(30, 30)));
    Received received;
    Manager->GetTextureAsync(&RequesterA, url, received.Handler());
    Frames(5);

    // One call only: the handler must not hear of the failed disk read before the good download
    // arrives.
    ASSERT_EQ(received.Calls.size(), 1U);
    ASSERT_TRUE(received.Calls[0]);
    EXPECT_EQ(received.Calls[0]->Width(), 30);
    EXPECT_EQ(Http->CountFor("f.png"), 1U);
    std::size_t failures = 0;
    for (const auto& event : analytics::AnalyticsService::Instance().PendingEvents())
        if (event.Name == TextureManager::CacheFailureEvent) {
            ++failures;
            EXPECT_TRUE(event.Parameters->contains("url"));
            EXPECT_TRUE(event.Parameters->contains("error"));
        }
    EXPECT_EQ(failures, 1U);
    // The good download replaced the bad file.
    const auto stored = Manager->DiskCache().Get(url);
    ASSERT_TRUE(stored);
    // Anything above the seven garbage bytes shows that the file was rewritten.
    EXPECT_GT(std::filesystem::file_size(*stored), garbage.size());

    // Undoes the process-wide registrations made at the start, so that later tests do not inherit
    // this platform or its configuration.
    CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
    analytics::AnalyticsService::ResetInstance();
    DeploymentSettings::InstallPlatformSdkConfig(std::nullopt);
}

// The file alone is not enough after a restart: the cache index must have been saved too, so the
// test turns on persistence and storage before it prefetches.
TEST_F(TextureManagerTest, APrefetchLeavesOnlyAFileWhichARestartServes)
{
    DeploymentSettings scrambling = DeploymentSettings::Current();
    scrambling.ScrambleMask = 0xA7; // a throwaway test mask for the stored index
    DeploymentSettings::Install(scrambling);
    // exchange returns the previous setting, which the last line of the test puts back.
    const bool persistence = OrvantaServices::IsFilePersistenceEnabled.exchange(true);
    LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<Caller>());
    const std::string url = std::string(Base) + "/g.jpg";
    Http->Set("g.jpg", Body(JpegBytes(40, 20)));
    Received prefetched;
    Manager->PopulateDiskCacheAsync(url, prefetched.Handler());
    Frames(3);
    // The handler is told that the prefetch ended, but gets no texture.
    EXPECT_EQ(prefetched.Calls, std::vector<Texture> {nullptr});
    EXPECT_EQ(Manager->TextureCache().Count(), 0U);
    EXPECT_TRUE(Manager->DiskCache().Get(url));

    // With an interval of 2 seconds this advances 2.5, enough for a periodic save to fall due.
    AdvanceTime(TextureManager::DiskCacheSaveIntervalSeconds + 0.5); // the index is saved
    Frames(1);
    // The index is written in the background; restarting before the write ends could leave the new
    // manager without the entry.
    while (LocalStorage::IsWriting())
        std::this_thread::yield();
    Restart();
    // From here the network can only fail, so a texture can come from nowhere but the disk file.
    Http->Set("g.jpg", testing::ScriptedHttp::TransportFailure());
    Received afterRestart;
    Manager->GetTextureAsync(&RequesterA, url, afterRestart.Handler());
    Frames(3);
    ASSERT_EQ(afterRestart.Calls.size(), 1U);
    ASSERT_TRUE(afterRestart.Calls[0]);
    EXPECT_EQ(afterRestart.Calls[0]->Width(), 40);
    // The one request is the prefetch; a second would mean that the restarted manager had tried
    // the network.
    EXPECT_EQ(Http->CountFor("g.jpg"), 1U);
    Frames(1);
    LocalStorage::ShutDown({});
    OrvantaServices::IsFilePersistenceEnabled = persistence;
}

// Each case must end in one handler call with null and leave nothing in either cache. The request
// count tells sources refused up front (0) from those that fail after the answer (1).
TEST_F(TextureManagerTest, RefusesOtherSourcesOversizedBodiesAndImagesAndFailedDownloads)
{
    // A valid image just beside the data folder, so a refusal can only be due to its location. The
    // block around the stream closes the file before the manager could read it.
    const auto outside = DataFolder().parent_path() / "outside.png";
    {
        std::ofstream file(outside, std::ios::binary);
        const auto bytes = PngBytes(10, 10);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    TextureManager::MaxImageBytes = 4096;
    TextureManager::MaxImageSide = 64;
    // Each file breaks one limit: 5000 bytes exceed the 4096 allowed, while the 65 by 2 image is a
    // small body whose width exceeds 64.
    Http->Set("big-body.png", Body(std::vector<std::uint8_t>(5000, 0x89)));
    Http->Set("big-image.png", Body(PngBytes(65, 2)));
    Http->Set("missing.png", [] {
        testing::ScriptedHttp::Answer answer;
        answer.StatusCode = 404;
        return answer;
    }());
    struct Case {
        std::string Url;
        std::size_t RequestsSent;
    };
    // The path with ".." begins inside the data folder as text but leads out of it, so comparing
    // prefixes without resolving the path would let it through.
    const std::vector<Case> cases {
        {"ftp://img.test/a.png", 0},
        {"img.test/a.png", 0},
        {"file:///etc/hostname", 0},
        {"file://" + outside.string(), 0},
        {"file://" + (DataFolder() / ".." / "outside.png").string(), 0},
        {std::string(Base) + "/big-body.png", 1},
        {std::string(Base) + "/big-image.png", 1},
        {std::string(Base) + "/missing.png", 1},
    };
    for (const auto& [url, sent] : cases) {
        // The request log grows over the whole loop, so each case is judged by the difference.
        const auto before = Http->Requests().size();
        Received received;
        Manager->GetTextureAsync(&RequesterA, url, received.Handler());
        Frames(3);
        EXPECT_EQ(received.Calls, std::vector<Texture> {nullptr}) << url;
        EXPECT_EQ(Http->Requests().size() - before, sent) << url;
        EXPECT_FALSE(Manager->TextureCache().Contains(url)) << url;
        EXPECT_FALSE(Manager->DiskCache().Get(url)) << url;
    }
    std::filesystem::remove(outside);
}

// A single side of 8 pixels is enough to make the image invalid; the other side here is 30.
TEST_F(TextureManagerTest, AnImageEightPixelsWideIsHandedOutButNeitherCachedNorKept)
{
    Http->Set("h.png", Body(PngBytes(8, 30)));
    Received received;
    Manager->GetTextureAsync(&RequesterA, std::string(Base) + "/h.png", received.Handler());
    Frames(3);
    ASSERT_EQ(received.Calls.size(), 1U);
    ASSERT_TRUE(received.Calls[0]);
    EXPECT_FALSE(Manager->IsTextureCached(received.Calls[0]));
    EXPECT_FALSE(Manager->DiskCache().Get(std::string(Base) + "/h.png"));
    std::weak_ptr<uikit::Texture2D> watch = received.Calls[0];
    auto sprite = TextureManager::BuildSprite(received.Calls[0]);
    // Drops the collector's reference, leaving the sprite to keep the texture alive, so the
    // release below must free it.
    received.Calls.clear();
    // Starts capturing just before the release, to show that releasing a texture the manager never
    // recorded logs nothing.
    testing::CapturedLog log;
    Manager->ReleaseSprite(&RequesterA, sprite);
    EXPECT_TRUE(watch.expired()); // gone with its last holder
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TextureManagerTest, BytesInMemoryAreCachedByNameAndTemporaryDownloadsBypassTheCaches)
{
    Received fromBytes, again, garbage;
    const auto png = PngBytes(14, 9);
    Manager->GetTextureAsync(&RequesterA, png, "avatar:7", fromBytes.Handler(), true);
    Manager->GetTextureAsync(&RequesterB, std::vector<std::uint8_t> {1, 2, 3}, "avatar:7", again.Handler());
    // The same bytes under a name not yet cached must be decoded, and so end in a null texture.
    Manager->GetTextureAsync(&RequesterA, std::vector<std::uint8_t> {1, 2, 3}, "avatar:8", garbage.Handler());
    ASSERT_EQ(fromBytes.Calls.size(), 1U);
    ASSERT_TRUE(fromBytes.Calls[0]);
    EXPECT_EQ(fromBytes.Calls[0]->Name(), "avatar:7");
    EXPECT_TRUE(Manager->IsReadable(fromBytes.Calls[0]));
    EXPECT_EQ(again.Calls.at(0), fromBytes.Calls[0]); // found by name: the bytes are not read again
    EXPECT_EQ(garbage.Calls, std::vector<Texture> {nullptr});
    // Both requesters hold the entry, although only A's call supplied a usable image.
    EXPECT_EQ(Manager->TextureCache().GetRefHolders("avatar:7")->size(), 2U);

    Http->Set("k.png", Body(PngBytes(11, 11)));
    Http->Set("gone.png", testing::ScriptedHttp::TransportFailure());
    Received temporary, failed;
    // The routines run on other components, since this form works without the manager's own
    // object.
    World().CreateGameObject("Screen").AddComponent<Caller>().StartCoroutine(
        Manager->DownloadReadableTemporaryTexture(std::string(Base) + "/k.png", temporary.Handler()));
    Singletons->AddComponent<Caller>().StartCoroutine(
        Manager->DownloadReadableTemporaryTexture(std::string(Base) + "/gone.png", failed.Handler()));
    Frames(3);
    ASSERT_EQ(temporary.Calls.size(), 1U);
    ASSERT_TRUE(temporary.Calls[0]);
    EXPECT_FALSE(Manager->IsTextureCached(temporary.Calls[0]));
    EXPECT_FALSE(Manager->TextureCache().Contains(std::string(Base) + "/k.png"));
    EXPECT_FALSE(Manager->DiskCache().Get(std::string(Base) + "/k.png"));
    EXPECT_TRUE(failed.Calls.empty()); // a failed temporary download calls nobody
}

// An address left in the in-flight set would make the later request wait on a fetch that no longer
// runs.
TEST_F(TextureManagerTest, AnAbandonedFetchFreesItsAddressForLaterRequests)
{
    testing::ScriptedHttp::Answer hang;
    hang.Hang = true;
    Http->Set("i.png", hang);
    auto& callerObject = World().CreateGameObject("Screen");
    auto& caller = callerObject.AddComponent<Caller>();
    Received abandoned, later;
    // The caller's component runs the routine, so destroying its object ends the fetch. The last
    // two arguments ask for an unreadable texture that is kept in memory.
    caller.StartCoroutine(Manager->GetTexture(&caller, std::string(Base) + "/i.png", abandoned.Handler(), false, true));
    // Lets the request go out and hang before its owner is destroyed.
    Frames(2);
    World().Destroy(&callerObject);
    Frames(1);
    ASSERT_EQ(Http->Requests().size(), 1U);
    EXPECT_TRUE(Http->Requests()[0].Aborted);

    Http->Set("i.png", Body(PngBytes(10, 10)));
    Manager->GetTextureAsync(&RequesterA, std::string(Base) + "/i.png", later.Handler());
    Frames(3);
    EXPECT_TRUE(abandoned.Calls.empty());
    ASSERT_EQ(later.Calls.size(), 1U);
    EXPECT_TRUE(later.Calls[0]);
}

// Screens see only the interface, so the test goes through the service locator and must find the
// same manager there.
TEST_F(TextureManagerTest, ServesTheSpritesOfTheScreensInterface)
{
    Http->Set("j.png", Body(PngBytes(24, 12)));
    ITextureManager* screens = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    ASSERT_EQ(screens, Manager);
    std::shared_ptr<uikit::Sprite> sprite;
    screens->GetSprite(std::string(Base) + "/j.png", &RequesterA, false,
        [&](std::shared_ptr<uikit::Sprite> loaded) { sprite = std::move(loaded); });
    Frames(3);
    ASSERT_TRUE(sprite);
    // The sprite spans the full 24 pixel width, with its pivot in the middle and 100 pixels per
    // unit.
    EXPECT_EQ(sprite->TextureRect().Width, 24);
    EXPECT_EQ(sprite->Pivot().X, 0.5f);
    EXPECT_EQ(sprite->PixelsPerUnit(), 100);
    EXPECT_TRUE(Manager->IsSpriteCached(sprite));
    // Taken before the release so that there is still a texture to ask about afterwards.
    const auto texture = sprite->Texture();
    screens->ReleaseSprite(sprite, &RequesterA);
    EXPECT_FALSE(Manager->IsTextureCached(texture));
}

} // namespace
} // namespace ruvo::ui
