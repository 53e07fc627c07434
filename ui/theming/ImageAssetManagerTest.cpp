/*
 * Runs the image asset manager together with a real texture manager over scripted HTTP answers.
 * The helpers build the list replies and the PNG files, and the fixture decides through LoggedIn
 * when the lists may be requested. One test follows requests from before login to their images,
 * with one list failed and one key doubled; the other checks that bad calls are refused.
 */
#include "ui/theming/ImageAssetManager.h"

#include "core/content/ImageAssetResponse.h"
#include "platform/ui/Png.h"
#include "platform/ui/Texture.h"
#include "services/network/NetworkTestSupport.h"
#include "ui/theming/TextureManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using Types = ImageAssetManager::AssetTypes;

// Keeps the pairs in the order given, so a key can be listed twice and the test knows which
// address came first.
std::vector<std::uint8_t> AssetList(const std::vector<std::pair<std::string, std::string>>& keysAndUrls)
{
    Response<ImageAssetResponse> reply;
    reply.Data = std::make_shared<ImageAssetResponse>();
    reply.Data->ImageAssets.emplace();
    for (const auto& [key, url] : keysAndUrls) {
        auto asset = std::make_shared<ImageAssetDto>();
        asset->Key = key;
        asset->Url = url;
        reply.Data->ImageAssets->push_back(asset);
    }
    return nettest::Encode(reply);
}

// A reply that arrives but reports failure and carries no data.
std::vector<std::uint8_t> FailedList()
{
    Response<ImageAssetResponse> reply;
    reply.IsSuccess = false;
    return nettest::Encode(reply);
}

// A flat picture whose size serves as its identity: a test can tell by the width which file was
// loaded. Four bytes per pixel, so 20 by 20 needs 1600 bytes.
testing::ScriptedHttp::Answer Png(int width, int height)
{
    media::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 90);
    testing::ScriptedHttp::Answer answer;
    answer.Body = *uikit::Png::Encode(image).value;
    return answer;
}

class ImageAssetManagerTest : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        // Set before the manager is added, because its Awake starts the coroutine that asks this
        // hook. The hook reads LoggedIn afresh on each call, so a test can log in midway.
        ImageAssetManager::CanLoadLists = [this] { return LoggedIn; };
        auto& singletons = World().CreateGameObject("Singletons");
        // Added first, so that the texture manager is there when the image asset manager looks for
        // it.
        singletons.AddComponent<TextureManager>();
        Manager = &singletons.AddComponent<ImageAssetManager>();
        Frames(1);
    }
    void TearDown() override
    {
        // The hook is static and captures this fixture; left set, it would call into a destroyed
        // object in a later test.
        ImageAssetManager::CanLoadLists = nullptr;
        NetworkServiceFixture::TearDown();
    }
    std::string Url(const std::string& file) const { return std::string(BaseUrl) + "/" + file; }

    bool LoggedIn = false;
    ImageAssetManager* Manager = nullptr;
};

// Covers the whole path in one run: the wait before login, the shared batch, a failed kind, an
// unknown key and a doubled key.
TEST_F(ImageAssetManagerTest, ServesRequestsMadeBeforeTheListsOnceAllHaveAnsweredAndAKindWhoseListFailedHasNone)
{
    // The three lists travel together, in the order of the kinds.
    Http->Set("$batchparallel",
        testing::ScriptedHttp::Protobuf(nettest::BatchReply({AssetList({{"gold", Url("dice/gold.png")}}), FailedList(),
            AssetList({{"banner", Url("store/banner.png")}, {"banner", Url("x.png")}})})));
    Http->Set("dice/gold.png", Png(20, 20));
    Http->Set("store/banner.png", Png(30, 10));

    // Lists rather than single values, so that a handler called twice or called with none can be
    // told from one not called at all.
    std::vector<std::shared_ptr<uikit::Texture2D>> gold, sameGold, board, unknown;
    std::shared_ptr<uikit::Sprite> banner;
    bool bannerCalled = false;
    Manager->GetTexture(Types::SuperDazu, "gold", [&](auto texture) { gold.push_back(texture); });
    Frames(5);
    EXPECT_TRUE(gold.empty()); // the lists are not asked for before the player is ready
    EXPECT_EQ(Http->CountFor("$batchparallel"), 0U);

    // The requests below are made after login but before the lists have arrived, so they have to
    // wait as well.
    LoggedIn = true;
    Manager->GetTexture(Types::SuperDazu, "gold", [&](auto texture) { sameGold.push_back(texture); });
    Manager->GetTexture(Types::VanityGameboards, "classic", [&](auto texture) { board.push_back(texture); });
    Manager->GetTexture(Types::Store, "none", [&](auto texture) { unknown.push_back(texture); });
    // The flag is needed besides the sprite, because a call with none would leave banner looking
    // as if nothing had happened.
    Manager->GetSprite(Types::Store, "banner", [&](auto sprite) {
        banner = sprite;
        bannerCalled = true;
    });
    // Stops as soon as the images are in and gives up after 60 frames, so a lost answer fails the
    // checks below instead of hanging. The two requests without an image need no download and are
    // not waited for.
    for (int frame = 0; frame < 60 && !(bannerCalled && gold.size() == 1 && sameGold.size() == 1); ++frame)
        Frames(1);

    EXPECT_TRUE(Manager->ImageAssetDtosReady());
    ASSERT_EQ(gold.size(), 1U);
    ASSERT_EQ(sameGold.size(), 1U);
    ASSERT_TRUE(gold[0]);
    EXPECT_EQ(gold[0], sameGold[0]); // one texture through the texture manager
    EXPECT_EQ(Http->CountFor("dice/gold.png"), 1U);
    EXPECT_EQ(board, std::vector<std::shared_ptr<uikit::Texture2D>> {nullptr});
    EXPECT_EQ(unknown, std::vector<std::shared_ptr<uikit::Texture2D>> {nullptr});
    ASSERT_TRUE(banner); // a key listed twice keeps its first address
    EXPECT_EQ(banner->Texture()->Width(), 30);
    EXPECT_EQ(Http->CountFor("x.png"), 0U);
    // A kind whose list failed and a key missing from a good list give the same warning, one per
    // request.
    EXPECT_EQ(
        Logs->Count(LogLevel::Warn, "No Image Asset is configured with AssetType: VanityGameboards, and Key: classic."),
        1U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "No Image Asset is configured with AssetType: Store, and Key: none."), 1U);
    ASSERT_EQ(Http->CountFor("$batchparallel"), 1U);
    std::vector<std::string> routes;
    // Unpacks the single batch into its entries, to check that all three lists were asked for in
    // it and in which order.
    for (const auto& sent : Http->Requests())
        if (sent.Route == "$batchparallel")
            for (const auto& entry : nettest::DecodeBatchBody(sent.Request.Body))
                routes.push_back(entry.MethodName.value_or(""));
    EXPECT_EQ(routes,
        (std::vector<std::string> {
            "image-asset/list/SuperDazu", "image-asset/list/VanityGameboards", "image-asset/list/Store"}));
}

TEST_F(ImageAssetManagerTest, RefusesAMissingHandlerOrKey)
{
    // LoggedIn stays false here: refusal happens before any wait for the lists. Only the empty key
    // has a handler to answer, so exactly one none is received; the calls without a handler just
    // log.
    std::vector<std::shared_ptr<uikit::Sprite>> received;
    Manager->GetSprite(Types::Store, "", [&](auto sprite) { received.push_back(sprite); });
    Manager->GetSprite(Types::Store, "banner", nullptr);
    Manager->GetTexture(Types::Store, "banner", nullptr);
    EXPECT_EQ(received, std::vector<std::shared_ptr<uikit::Sprite>> {nullptr});
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Do not pass a null string to ImageAssetManager.GetSprite"), 1U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Do not pass a null sprite handler to ImageAssetManager.GetSprite"), 1U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Do not pass a null sprite handler to ImageAssetManager.GetTexture"), 1U);
}

} // namespace
} // namespace ruvo::ui
