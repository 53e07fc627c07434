/*
 * Drives the avatar widget inside a small engine world and checks its picture, arrival flags,
 * level and avatar object. The texture manager is replaced by a fake that stores each request
 * until the test answers it, so late, failed and pending downloads can be produced in a chosen
 * order. The fixture sets up the types, the application, a camera and a canvas for each test, and
 * the last test compares a rendered frame with a reference image.
 */
#include "features/login/AvatarViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/PlayerDto.h"
#include "features/scenes/SceneParts.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace ruvo::ui {
namespace {

// Pictures answered when the test says.
class FakePictures final : public ITextureManager {
public:
    // One recorded GetSprite call, with the callback that Answer runs later.
    struct Request {
        std::string Url;
        const void* Requester;
        std::function<void(std::shared_ptr<uikit::Sprite>)> OnLoaded;
    };
    // Only records the call, so the widget always gets back from its request before a picture can
    // arrive.
    void GetSprite(const std::string& url, const void* requester, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        Requests.push_back({url, requester, std::move(onLoaded)});
    }
    // Does nothing, like the two overrides below; they are here because the interface requires
    // them.
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)>) override
    { }
    void PrefetchToDiskCache(const std::string&) override { }
    // Indexes follow the order of the requests. Answered entries stay in the list, so later
    // indexes do not shift, and an index that was never requested makes at() throw.
    void Answer(std::size_t index, std::shared_ptr<uikit::Sprite> sprite)
    {
        Requests.at(index).OnLoaded(std::move(sprite));
    }
    std::vector<Request> Requests;
};

// Builds a record through the same adapter type the widget reads. Leaving out both addresses gives
// a player without a picture, and the default level of 7 is high enough to show the badge.
std::shared_ptr<ClientPlayerData> Player(std::int32_t id, const std::string& name, std::optional<std::string> large,
    std::optional<std::string> small = std::nullopt, std::int32_t level = 7)
{
    auto dto = std::make_shared<PlayerDto>();
    dto->UserId = id;
    dto->Name = name;
    dto->PictureUrlLarge = std::move(large);
    dto->PictureUrlSmall = std::move(small);
    dto->Level = level;
    return std::make_shared<PlayerDtoClientPlayerData>(dto);
}

class AvatarViewModelVeoTest : public ruvo::testing::EngineFixture {
protected:
    // The types are registered before any component is added, and the fake before any widget can
    // ask for a picture. Pictures is ready here because member initializers run before the
    // constructor body.
    AvatarViewModelVeoTest()
    {
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        AvatarViewModelVeo::Register(registry);
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        CommonServiceFactory::Register<ITextureManager>(Pictures);
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = scenes::Palette::Night;
        Canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        StepFrames(1);
    }
    // Takes the fake out of the shared factory so that it does not outlive its test there; the
    // next fixture registers its own.
    ~AvatarViewModelVeoTest() override
    {
        CommonServiceFactory::Unregister<ITextureManager>();
        TandriApplication::ResetAfterShutdown();
    }

    // Each call adds another widget to the canvas. Setting the template after AddComponent is
    // early enough, since it is read at the first SetPlayer.
    AvatarViewModelVeo& Widget(float size = 180)
    {
        auto& object = scenes::AddRect(World(), *Canvas, "Avatar", scenes::Centered(size, size));
        auto& widget = object.AddComponent<AvatarViewModelVeo>();
        widget.AvatarPrefab = AvatarTemplates::AvatarPrefab();
        return widget;
    }
    // The pointer from TryGet can be followed without a check because PlayerAvatar() boxes a
    // sprite pointer even when that pointer is null.
    static std::shared_ptr<uikit::Sprite> Shown(const AvatarViewModelVeo& widget)
    {
        return *widget.PlayerAvatar().TryGet<std::shared_ptr<uikit::Sprite>>();
    }
    static const StaticImages& Images() { return CommonServiceFactory::GetService<StaticImages>(); }

    std::shared_ptr<FakePictures> Pictures = std::make_shared<FakePictures>();
    engine::GameObject* Canvas = nullptr;
};

// Follows one widget through four players' worth of rules: first load, repeated record, late
// answer and failed download.
TEST_F(AvatarViewModelVeoTest, ThePictureIsFetchedForTheShownPlayerAndMarksItsArrival)
{
    auto& widget = Widget();
    EXPECT_EQ(widget.InstantiatedAvatar(), nullptr);
    const auto marla
        = Player(12, "marla", "https://pictures.example/large/12.png", "https://pictures.example/s/12.png");
    widget.SetPlayer(marla);
    ASSERT_NE(widget.InstantiatedAvatar(), nullptr) << "made from the template on the first player";
    EXPECT_EQ(widget.InstantiatedAvatar()->Parent(), &widget.GetGameObject());
    ASSERT_EQ(Pictures->Requests.size(), 1U);
    EXPECT_EQ(Pictures->Requests[0].Url, "https://pictures.example/large/12.png") << "the largest address first";
    EXPECT_EQ(Pictures->Requests[0].Requester, &widget);
    EXPECT_EQ(Shown(widget), Images().GetDefaultProfilePicture(12)) << "the default picture until it arrives";
    EXPECT_FALSE(widget.FinishedFetchingAvatarImage());
    EXPECT_TRUE(widget.FinishedFetchingEmblemImage()) << "no family emblem to fetch yet";

    widget.SetPlayer(marla);
    EXPECT_EQ(Pictures->Requests.size(), 1U) << "the same record is ignored";

    // Any sprite other than the default picture will do, since the checks only compare pointers.
    const auto picture = Images().XPGoldBannerSprite;
    Pictures->Answer(0, picture);
    EXPECT_EQ(Shown(widget), picture);
    EXPECT_TRUE(widget.FinishedFetchingAvatarImage());

    // A new player while the picture downloads: the late answer for the old one is dropped.
    auto* avatar = widget.InstantiatedAvatar();
    // The three records give the widget counter values 1, 2 and 3 and the fake indexes 0, 1 and 2.
    // Answer(1) carries value 2 while the widget is at 3, so it changes neither the picture nor
    // the flag.
    widget.SetPlayer(Player(30, "tobin", "https://pictures.example/large/30.png"));
    widget.SetPlayer(Player(31, "ada", "https://pictures.example/large/31.png"));
    EXPECT_EQ(widget.InstantiatedAvatar(), avatar) << "the avatar object is made once";
    Pictures->Answer(1, picture);
    EXPECT_FALSE(widget.FinishedFetchingAvatarImage());
    EXPECT_EQ(Shown(widget), Images().GetDefaultProfilePicture(31));
    // A null sprite stands for a failed download; the callback replaces it with the default
    // picture for id 31.
    Pictures->Answer(2, nullptr);
    EXPECT_TRUE(widget.FinishedFetchingAvatarImage()) << "a failed download ends with the default picture";
    EXPECT_EQ(Shown(widget), Images().GetDefaultProfilePicture(31));
}

// Covers the paths that finish inside SetPlayer, where no request reaches the fake.
TEST_F(AvatarViewModelVeoTest, WithoutAnAddressOrForTheBotTheFetchesEndAtOnce)
{
    auto& widget = Widget();
    widget.SetPlayer(Player(5, "guest", std::nullopt));
    EXPECT_TRUE(Pictures->Requests.empty());
    EXPECT_TRUE(widget.FinishedFetchingAvatarImage());
    EXPECT_TRUE(widget.FinishedFetchingEmblemImage());
    EXPECT_EQ(widget.Level(), 7);
    EXPECT_TRUE(widget.ShowLevel());

    // The flag is set before the player because loading reads it. This player has an address, so
    // the empty request list shows that the bot's path skips it.
    auto& bot = Widget();
    bot.SetIsOnboardingBot(true);
    bot.SetPlayer(Player(6, "bot", "https://pictures.example/bot.png"));
    EXPECT_TRUE(Pictures->Requests.empty());
    EXPECT_EQ(Shown(bot), Images().OnboardingBotSprite);
    EXPECT_FALSE(bot.ShowLevel());
    EXPECT_TRUE(bot.FinishedFetchingAvatarImage() && bot.FinishedFetchingEmblemImage());

    // After a reset the flags are false again although nothing is loading, and the picture is the
    // alternate one, not a player's default.
    widget.Reset();
    EXPECT_EQ(widget.Player(), nullptr);
    EXPECT_FALSE(widget.FinishedFetchingAvatarImage());
    EXPECT_EQ(Shown(widget), Images().AlternateProfilePictureSprite);
}

// Deactivated before SetPlayer, the widget only notes that it has to load. Activating it runs
// OnEnable, which sends the request at once, so no frame needs to be stepped.
TEST_F(AvatarViewModelVeoTest, AnInactiveWidgetFetchesWhenItIsShown)
{
    auto& widget = Widget();
    widget.GetGameObject().SetActive(false);
    widget.SetPlayer(Player(12, "marla", "https://pictures.example/large/12.png"));
    EXPECT_TRUE(Pictures->Requests.empty());
    EXPECT_FALSE(widget.FinishedFetchingAvatarImage());
    widget.GetGameObject().SetActive(true);
    EXPECT_EQ(Pictures->Requests.size(), 1U);
}

TEST_F(AvatarViewModelVeoTest, ACopyOfTheWidgetKeepsItsTemplateAndMakesItsOwnAvatar)
{
    // As a list copies its cell template for each entry.
    auto& widget = Widget();
    // Copied before any player is set, so the copy has no avatar object yet and has to make its
    // own from the copied setting.
    auto& copy = engine::Instantiate(widget.GetGameObject(), Canvas);
    auto* copied = copy.GetComponent<AvatarViewModelVeo>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->AvatarPrefab, widget.AvatarPrefab);
    // Without an address the load ends locally, which keeps this test to the template and the
    // parent of the new object.
    copied->SetPlayer(Player(12, "marla", std::nullopt));
    ASSERT_NE(copied->InstantiatedAvatar(), nullptr);
    EXPECT_EQ(copied->InstantiatedAvatar()->Parent(), &copy);
    EXPECT_EQ(widget.InstantiatedAvatar(), nullptr) << "the original is left alone";
}

// Renders in software at a fixed screen size, so that the frame can be compared with a stored
// image.
TEST_F(AvatarViewModelVeoTest, TheWidgetIsDrawnWithItsPictureFrameAndBadge)
{
    auto backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::ScopedScreen screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
    uikit::UiSystem ui {World(), backend};
    auto& widget = Widget(260);
    widget.SetPlayer(Player(12, "marla", "https://pictures.example/large/12.png"));
    // Answered before the frames are stepped, so the captured frame shows the delivered picture.
    Pictures->Answer(0, Images().GetDefaultProfilePicture(3));
    StepFrames(3);
    const std::filesystem::path file = "AvatarWidget.png";
    ruvo::testing::ExpectMatchesReference(backend->Frame(), std::filesystem::path(RUVO_LOGIN_SCREENSHOTS) / file,
        std::filesystem::path(RUVO_LOGIN_REFERENCES) / file, "AvatarWidget");
}

} // namespace
} // namespace ruvo::ui
