/*
 * Drives the splash view model and its manager inside a stepped engine world, with the navigation
 * stack and the texture manager replaced by fakes. A typical test asks the manager for a splash or
 * a scene load, moves frames or time forward, then compares flags, colours and texts on the splash
 * with the ordered strings that the fake stack wrote down. Artwork, downloads and event data enter
 * through SplashSeams, static callbacks that tests fill with lambdas and that both fixtures reset
 * afterwards. One test renders to pixels, and the last one uses a content fixture to compare
 * version numbers without the manager.
 */
#include "ui/shell/SplashScreens.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/GameEventData.h"
#include "game/model/GameData.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Png.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "services/content/ContentTestSupport.h"
#include "services/settings/SettingsTestSupport.h"
#include "testing/EngineFixture.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/shell/GameboardSplash.h"
#include "ui/shell/SceneDocking.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/ShellTestSupport.h"
#include "ui/shell/SplashSeams.h"
#include "ui/shell/VanityGameboard.h"
#include "ui/theming/HeadToHeadConfig.h"
#include "ui/theming/ITextureManager.h"
#include "ui/widgets/GradientEffects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace ruvo::shell {
namespace {

// The type's name matters: SetUp lists the same spelling as a string in lazyLoadViewModels, and
// that entry is how a request for this type finds its scene. Renaming one without the other turns
// the request into an unlisted one.
struct TreeClimbV2LobbyContainerViewModel final : ui::ViewModel { };
// Appears in no scene entry, so a request for it has to fail at the lookup. Its name is also part
// of the error text that the test counts.
struct UnlistedViewModel final : ui::ViewModel { };

// Records what the splash screens ask of the navigation stack.
class RecordingStack final : public ISplashNavigationStack {
public:
    void RemoveIsolatedViews() override { Calls.push_back("remove isolated"); }
    void Push(ui::ViewModel&) override { Calls.push_back("push splash"); }
    void ReplaceCurrentFromBehind(ui::ViewModel&) override { Calls.push_back("splash behind current"); }
    // The entry carries the game object's name and the back flag, so one string comparison shows
    // which view went behind the splash and whether going back is allowed: "behind splash:
    // TreeClimbLobby (back)".
    void AddViewBehind(ui::ViewModel& viewModel, ui::ViewModel&, bool allowBack) override
    {
        Calls.push_back("behind splash: " + viewModel.GetGameObject().Name() + (allowBack ? " (back)" : ""));
    }
    void PopWithoutTransitions(ui::ViewModel&) override { Calls.push_back("pop splash"); }
    void PopTop() override { Calls.push_back("pop top"); }
    // Answers from a field that tests switch by hand. While it is true, a splash's completion
    // callback has to stay pending.
    bool IsTransitioning(const ui::ViewModel&) const override { return Transitioning; }
    bool IsActiveAndOnTop(const ui::ViewModel&) const override { return true; }
    void PopBackTo(ui::ViewModel&) override { Calls.push_back("pop back to splash"); }
    std::vector<std::string> Calls;
    bool Transitioning = false;
};

// Hands out a sprite per address at once and counts what is given back.
class FakeTextures final : public ui::ITextureManager {
public:
    // Calls back before returning, so a test can look at sprites straight after ShowSplash without
    // stepping a frame. The request is logged first, which keeps the URL on record even though
    // nothing is fetched.
    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        Requested.push_back(url);
        onLoaded(Sprite(url));
    }
    // Counts calls and ignores which sprite came back, so a test can state how many releases
    // happened but not which image they were for.
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { ++Released; }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        onLoaded(nullptr);
    }
    void PrefetchToDiskCache(const std::string&) override { }
    // The name given to the 1 by 1 sprite is its identity: tests compare Name() to learn which
    // image reached the splash. It is static so that seam lambdas can build sprites without the
    // registered instance.
    static std::shared_ptr<uikit::Sprite> Sprite(const std::string& name)
    {
        return uikit::Sprite::Create(
            std::make_shared<uikit::Texture2D>(1, 1), {0, 0, 1, 1}, {0.5F, 0.5F}, 100, {}, name);
    }
    std::vector<std::string> Requested;
    int Released = 0;
};

// Stands for one board skin. The key is compared with the key of the running download to tell
// whether this board is the one being fetched, and Downloaded is public so that a test can finish
// the download between two frames.
class Board final : public ui::VanityGameboard {
public:
    explicit Board(std::string key, bool downloaded = false)
        : Downloaded(downloaded)
    {
        CommodityKey = std::move(key);
    }
    bool IsSkinDownloaded() const override { return Downloaded; }
    bool Downloaded;
};

// A game in which only the type varies. The other answers are fixed and both players are null, so
// differences between splashes come from the type or from the event data beside it.
class Game final : public GameData {
public:
    explicit Game(ruvo::GameType type)
        : _type(type)
    { }
    std::optional<std::string> GameId() const override { return "game"; }
    std::int32_t CurrentPlayerId() const override { return 1; }
    ruvo::GameType GameType() const override { return _type; }
    std::optional<DateTime> LastMoveDate() const override { return std::nullopt; }
    std::shared_ptr<ClientPlayerData> Player1() const override { return nullptr; }
    std::shared_ptr<ClientPlayerData> Player2() const override { return nullptr; }
    bool ShouldAlwaysShowInventory() const override { return false; }
    bool HasSoloWinConditionScore() const override { return false; }
    ruvo::GameOutcome GameOutcome() const override { return GameOutcome::Unknown; }
    ruvo::GameStatus GameStatus() const override { return GameStatus::Playing; }

private:
    ruvo::GameType _type;
};

// Builds the request that ShowSplash takes. A null board means there is no skin to wait for, so no
// loading bar is expected.
std::shared_ptr<VanityGameboardSplashScreenData> BoardSplash(GameType type, GameEventType event = GameEventType::None,
    std::shared_ptr<ui::VanityGameboard> board = nullptr, std::string eventId = "event-1")
{
    auto data = std::make_shared<VanityGameboardSplashScreenData>();
    data->GameData = std::make_shared<Game>(type);
    // For None the event data stays null and eventId is dropped, which leaves the game type to
    // pick the artwork. With an event present, the event decides: PvP together with FamilyGames
    // shows the game-night screen, not the PvP board.
    if (event != GameEventType::None) {
        data->GameEventData = std::make_shared<GameEventData>();
        data->GameEventData->EventType = event;
        data->GameEventData->EventId = std::move(eventId);
    }
    data->VanityGameboard = std::move(board);
    return data;
}

// A background colour setting per head-to-head key: the splash's gradient tells which configuration it took.
std::string Background(const char* top)
{
    // Only the upper colour varies and the lower one is always black. Tests pass values such as
    // "#200000", so the red channel alone, 32/255, identifies the configuration that was used.
    return std::string(R"({"Background": {"Colors": {"HexOne": ")") + top + R"(", "HexTwo": "#000000"}}})";
}

class SplashScreensTest : public nettest::GameSettingsFixture {
protected:
    // The base fixture goes first because the steps after it use World(). Both fakes are
    // registered before the loader, splash and manager are created, so they are in place whenever
    // those components first look for them.
    void SetUp() override
    {
        GameSettingsFixture::SetUp();
        CommonServiceFactory::Register<ISplashNavigationStack>(Stack);
        CommonServiceFactory::Register<ui::ITextureManager>(Textures);
        // The factory runs when the scene is loaded, not here. It supplies the view model that the
        // entry below promises; a test can register the same scene name again to break that
        // promise.
        World().RegisterScene("TreeClimbLobby", [](engine::World& world, engine::Scene) {
            auto& root = world.CreateGameObject("TreeClimbLobby");
            root.AddComponent<LoadSource>()._placementTag.clear();
            root.AddComponent<TreeClimbV2LobbyContainerViewModel>();
        });
        // Ties the scene's name to the view model's type name. This is the single entry, so any
        // other target counts as unlisted.
        auto entry = std::make_shared<SceneLoadingOptions>();
        entry->sceneName = "TreeClimbLobby";
        entry->lazyLoadViewModels = {"TreeClimbV2LobbyContainerViewModel"};
        // The batch stays open until SetUp returns, so the loader already has its scene list, and
        // the splash and manager both exist, when it closes.
        engine::ActivationBatch batch(World());
        auto& loaderObject = World().CreateGameObject("SceneLoader");
        World().DontDestroyOnLoad(loaderObject);
        loaderObject.AddComponent<SceneLoader>().scenesToLoad = {entry};
        // The world owns both components and these are plain pointers into it. Once a test
        // destroys the manager's object, Manager must not be used again in that test.
        Splash = &World().CreateGameObject("Splash").AddComponent<SplashScreensViewModelV2>();
        Manager = &World().CreateGameObject("Singletons").AddComponent<SplashScreenManager>();
    }
    // Services, the scene callback list and the seams are static and outlive the test. Several
    // seam lambdas capture test locals by reference, so leaving them set would let the next test
    // call into variables that no longer exist. HeadToHeadConfigService is removed here as well,
    // though SetUp does not register it.
    void TearDown() override
    {
        GameSettingsFixture::TearDown();
        CommonServiceFactory::Unregister<ISplashNavigationStack>();
        CommonServiceFactory::Unregister<ui::ITextureManager>();
        CommonServiceFactory::Unregister<ui::HeadToHeadConfigService>();
        SceneLoader::OnMainScenesLoaded.clear();
        SplashSeams::Reset();
    }
    engine::Color Top() const { return Splash->BackgroundColorGradient().at("ColorTop"); }

    // Googletest builds a new fixture object for each test, so the recorded calls and counters
    // start empty every time.
    std::shared_ptr<RecordingStack> Stack = std::make_shared<RecordingStack>();
    std::shared_ptr<FakeTextures> Textures = std::make_shared<FakeTextures>();
    testing::FeatureSwitch Features {{}};
    SplashScreensViewModelV2* Splash = nullptr;
    SplashScreenManager* Manager = nullptr;
};

TEST_F(SplashScreensTest, TheSplashCoversTheLoadForTheMinimumTimeAndThenRevealsTheTarget)
{
    StepFrames(2);
    TreeClimbV2LobbyContainerViewModel* pushed = nullptr;
    // Starts at -1 so that a removal callback that never runs fails the lower bound further down
    // instead of passing unnoticed.
    double removedAt = -1;
    bool ready = false;
    // The three callbacks mark the stages: the first is polled until the caller's data is there,
    // the second receives the loaded view model, and the third runs when the splash is gone.
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([&] { return ready; },
        [&](TreeClimbV2LobbyContainerViewModel& vm) { pushed = &vm; },
        [&](TreeClimbV2LobbyContainerViewModel&) { removedAt = World().GetTime().UnscaledTime(); });
    // No frame has passed since the request, so the flag and both stack calls have to happen
    // inside the call itself.
    EXPECT_TRUE(Splash->Flag("ShowTreeClimbSplashScreen"));
    EXPECT_EQ(Stack->Calls, (std::vector<std::string> {"remove isolated", "splash behind current"}));
    // A second request while loading is ignored.
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([] { return true; });

    const double start = World().GetTime().UnscaledTime();
    AdvanceTime(0.3); // the caller's data arrives; its wait counted towards the minimum time
    ready = true;
    // Two seconds leave ample room for the load, the reveal and the removal. Only the recorded
    // time of removal is judged, not the length of this step.
    AdvanceTime(2);
    ASSERT_NE(pushed, nullptr);
    // Index 2 directly follows the two calls made by the first request. Had the second request
    // been accepted, its own stack calls would have shifted this entry.
    EXPECT_EQ(Stack->Calls.at(2), "behind splash: TreeClimbLobby (back)");
    EXPECT_EQ(Stack->Calls.back(), "pop splash");
    // 0.8 s of countdown, falling twice as fast once the ticker runs beside the removal waits.
    EXPECT_GT(removedAt - start, 0.5);
    // The window lies after the 0.3 s at which the data arrived and before the full 0.8 s
    // countdown. A removal at 0.8 s or later would mean the accelerated part of the countdown was
    // missing.
    EXPECT_LT(removedAt - start, 0.8);
    EXPECT_FALSE(Manager->IsLoadingScene());
}

TEST_F(SplashScreensTest, AnUnlistedTargetLogsAndShowsNothing)
{
    StepFrames(1);
    // The refusal happens within the call: the error is counted and the stack is empty without
    // another frame. The loading flag has to stay down too, or later requests would be ignored.
    Manager->LoadAndTransitionToViewModelWithSplash<UnlistedViewModel>([] { return true; });
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Error, "ViewModel: UnlistedViewModel, with a Splash Screen"), 1U);
    EXPECT_TRUE(Stack->Calls.empty());
    EXPECT_FALSE(Manager->IsLoadingScene());
}

TEST_F(SplashScreensTest, AnAbortWhileWaitingForTheCallerAcceptsTheNextRequest)
{
    StepFrames(1);
    // A condition that is never true parks the request in its waiting stage, so the abort is sure
    // to arrive before any scene load has finished.
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([] { return false; });
    StepFrames(3);
    Manager->AbortSceneLoadingAndRemoveSplash("", "");
    EXPECT_FALSE(Manager->IsLoadingScene());
    // An abort pops whatever is on top, recorded as "pop top", whereas a finished or failed load
    // removes the splash by name with "pop splash".
    EXPECT_EQ(Stack->Calls.back(), "pop top");
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([] { return true; });
    EXPECT_TRUE(Manager->IsLoadingScene());
}

TEST_F(SplashScreensTest, AFailedLoadOrNoSceneLoaderTakesTheSplashAwayAndTheNextRequestIsAccepted)
{
    // The scene arrives without the view model it promised.
    World().RegisterScene("TreeClimbLobby", [](engine::World& world, engine::Scene) {
        // Registers the name from SetUp again with a root that lacks the view model. The scene
        // itself still loads, so the failure shows up only when the promised type is looked for.
        world.CreateGameObject("TreeClimbLobby").AddComponent<LoadSource>()._placementTag.clear();
    });
    StepFrames(2);
    bool pushed = false;
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>(
        [] { return true; }, [&](TreeClimbV2LobbyContainerViewModel&) { pushed = true; });
    AdvanceTime(1);
    EXPECT_FALSE(pushed);
    EXPECT_FALSE(Manager->IsLoadingScene());
    EXPECT_EQ(Stack->Calls.back(), "pop splash");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "could not load TreeClimbV2LobbyContainerViewModel"), 1U);

    // The second half removes the loader altogether. One frame is stepped so that the destruction
    // has taken effect before the next request.
    World().Destroy(World().Find("SceneLoader"));
    StepFrames(1);
    // Clearing makes the indexes below count from the new request: entry 0 is "remove isolated"
    // and entry 1 is the splash. If the request were refused, at(1) would throw and fail the test.
    Stack->Calls.clear();
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([] { return true; });
    EXPECT_EQ(Stack->Calls.at(1), "splash behind current") << "the request after a failure is accepted";
    AdvanceTime(1);
    // Even with no loader the splash is put up first and then taken down, so the player is not
    // left behind it and the loading flag drops again.
    EXPECT_FALSE(Manager->IsLoadingScene());
    EXPECT_EQ(Stack->Calls.back(), "pop splash");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "there is no scene loader"), 1U);
}

TEST_F(SplashScreensTest, TheSecondGenerationPlaysItsLoadedAnimationBeforeGoing)
{
    StepFrames(1);
    std::vector<std::string> triggers;
    testing::ViewModelRecorder recorder(*Splash);
    recorder.OnTrigger = [&](const std::string& tag) { triggers.push_back(tag); };
    // The trigger is sent during this call, while the pop waits for HideLoadingDelay, 0.5 s. The
    // checks at 0.45 s and 0.55 s sit on either side of it. The stack is empty at first because
    // this test never shows a splash.
    Manager->RemoveSplashImmediately();
    EXPECT_EQ(triggers, std::vector<std::string> {"GameLoaded"});
    AdvanceTime(0.45);
    EXPECT_TRUE(Stack->Calls.empty());
    AdvanceTime(0.1);
    EXPECT_EQ(Stack->Calls.back(), "pop splash");
    EXPECT_EQ(Manager->HideLoadingDelay(), 0.5F);
}

// Each game and event gets its artwork, bar colour and head-to-head configuration; the configuration's
// background colours win over the scene's pair, and the letterbox takes the gradient 30 % in from each end.
TEST_F(SplashScreensTest, TheGameBoardSplashFollowsTheGamesEventOrType)
{
    // Each key gets its own red value, from 0x10 to 0x70, so a splash that took the wrong
    // configuration gives a different number rather than a similar shade.
    LoadSettings({{"head-to-head-pvp", Background("#100000")}, {"head-to-head-highrollers", Background("#200000")},
        {"head-to-head-familyfeast", Background("#300000")}, {"head-to-head-prizeclimb", Background("#400000")},
        {"head-to-head-tournaments-mp", Background("#500000")}, {"head-to-head-victoryrush", Background("#600000")},
        {"head-to-head-zavevirer", Background("#700000")}});
    // These colours are chosen to be told apart: magenta, green and blue. The game-night pair is
    // blue at both ends and serves the one row that has no configuration.
    Splash->_HRLoadingBarColour = {1, 0, 1, 1};
    Splash->_feastLoadingBarColour = {0, 1, 0, 1};
    Splash->_gameNightBackground = {{0, 0, 1, 1}, {0, 0, 1, 1}};
    // One row of expectations. Blue in Bar means the splash left the bar colour alone, since each
    // round begins with blue.
    struct Case {
        GameType Type;
        GameEventType Event;
        const char* Flag;
        float Red; // the configuration's top colour, 0 for none
        engine::Color Bar;
    };
    const engine::Color blue {0, 0, 1, 1};
    // Some rows share settings on purpose: Local and DMS read the PvP configuration, and the
    // ZaveVirerPtr row expects the same green bar as FamilyFeast. The event rows show that an
    // event outranks the type.
    const Case cases[] {
        {GameType::PvP, GameEventType::None, "ShowPVPGameboardSplashScreen", 0x10, Splash->_PVPLoadingBarColourPem},
        {GameType::Local, GameEventType::None, "ShowPVPGameboardSplashScreen", 0x10, blue},
        {GameType::DMS, GameEventType::None, "ShowDMSGameboardSplashScreen", 0x10, blue},
        {GameType::PvPWagering, GameEventType::None, "ShowHRGameboardSplashScreen", 0x20, {1, 0, 1, 1}},
        {GameType::FamilyFeast, GameEventType::None, "ShowFeastGameboardSplashScreen", 0x30, {0, 1, 0, 1}},
        {GameType::TreeClimb, GameEventType::None, "ShowTreeClimbGameboardSplashScreen", 0x40, blue},
        {GameType::Columns, GameEventType::TournamentsX, "ShowTournamentsGameboardSplashScreen", 0x50, blue},
        {GameType::Columns, GameEventType::VictoryRush, "ShowVictoryRushGameboardSplashScreen", 0x60, blue},
        {GameType::Columns, GameEventType::ZaveVirerPtr, "ShowZaveVirerGameboardSplashScreen", 0x70, {0, 1, 0, 1}},
        {GameType::PvP, GameEventType::FamilyGames, "ShowGameNightScreen", 0, blue},
    };
    StepFrames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Flag);
        // The same splash serves every row, so without this reset the colour of an earlier row
        // would still be there and rows expecting no change would fail.
        Splash->LoadingBarColour = blue;
        Manager->ShowSplash(BoardSplash(c.Type, c.Event), true);
        EXPECT_TRUE(Splash->Flag(c.Flag));
        int shown = 0;
        // Counting the raised flags proves that the previous row's artwork was switched off, not
        // just that the new one is on. ShowGameNightScreen is not in this list, so the FamilyGames
        // row expects 0.
        for (const auto& flag : SplashScreensViewModel::GameboardFlags())
            shown += Splash->Flag(flag) ? 1 : 0;
        EXPECT_EQ(shown, c.Event == GameEventType::FamilyGames ? 0 : 1);
        EXPECT_EQ(Splash->LoadingBarColour, c.Bar);
        // For 0x30 the expected value is 48/255, about 0.188. A Red of 0 switches to the other
        // check, where the scene's own blue has to survive.
        if (c.Red > 0)
            EXPECT_FLOAT_EQ(Top().R, c.Red / 255.0F);
        else
            EXPECT_EQ(Top(), blue) << "the scene's pair without configuration";
        EXPECT_FALSE(Splash->Flag("ShowGameboardLoadingBar"));
    }
    // The splash still holds the last row, blue at both ends. Any mix of blue with blue is blue,
    // so the 30 % inset cannot alter this value.
    const auto letterbox = Splash->LetterBoxColor();
    EXPECT_FLOAT_EQ(letterbox[0].B, 1);
}

// The configuration's background image is fetched; a tower's override is laid over the head-to-head setting for
// the showdown board only; the tree-climb header image is given back when the splash goes.
TEST_F(SplashScreensTest, OverridesAndHeaderImagesComeFromTheirManagers)
{
    LoadSettings({{"head-to-head-pvp", Background("#100000")}});
    // Only the image is set and the colours are left empty. That makes a field-by-field overlay
    // visible: the red of 0x10 has to come from the setting and the image from the tower.
    auto tower = std::make_shared<HeadToHeadGameConfig>();
    tower->Background = HeadToHeadImageBlockConfig {
        std::nullopt, HeadToHeadImageConfig {"https://cdn.test/tower-bg.png", std::nullopt}};
    SplashSeams::TowerHeadToHeadOverride = [tower](const GameData&) { return tower; };
    SplashSeams::TowerHeaderTitleImage
        = [](const GameData&, SplashSeams::SpriteHandler handler) { handler(FakeTextures::Sprite("tower-title")); };
    SplashSeams::TreeClimbHeaderImage
        = [](SplashSeams::SpriteHandler handler) { handler(FakeTextures::Sprite("climb-header")); };
    SplashSeams::TournamentHeaderArtUrl
        = [](const std::string& id) -> std::optional<std::string> { return "https://cdn.test/" + id + ".png"; };
    StepFrames(1);

    Manager->ShowSplash(BoardSplash(GameType::DMS), true);
    EXPECT_FLOAT_EQ(Top().R, 0x10 / 255.0F) << "the override keeps the setting's colours";
    // The exact list shows that just the background went through the texture manager. The tower
    // title arrives through its own seam and so leaves no entry.
    EXPECT_EQ(Textures->Requested, std::vector<std::string> {"https://cdn.test/tower-bg.png"});
    ASSERT_TRUE(Splash->BackgroundSprite && Splash->DMSTowerImage);
    EXPECT_EQ(Splash->DMSTowerImage->Name(), "tower-title");
    // The image is tinted opaque white while a background image exists. The PvP splash below has
    // none and expects fully transparent, which hides the empty image.
    EXPECT_EQ(Splash->BackgroundImageColorGradient().at("ColorTop"), (engine::Color {1, 1, 1, 1}));

    // Follows the showdown splash on the same objects. If laying the override over the setting had
    // changed the stored setting itself, the tower's image would turn up here as well.
    Manager->ShowSplash(BoardSplash(GameType::PvP), true);
    EXPECT_FALSE(Splash->HeadToHeadConfig()->Background->Image) << "the plain head-to-head look";
    EXPECT_EQ(Splash->BackgroundImageColorGradient().at("ColorTop"), (engine::Color {0, 0, 0, 0}));

    Manager->ShowSplash(BoardSplash(GameType::Columns, GameEventType::TournamentsX, nullptr, "cup"), true);
    // The address is built from the event id, so "cup" becomes cup.png. This proves that the id
    // travels from the event data to the artwork lookup.
    EXPECT_EQ(Textures->Requested.back(), "https://cdn.test/cup.png");
    ASSERT_TRUE(Splash->TournamentGamemodeImage);

    Manager->ShowSplash(BoardSplash(GameType::TreeClimb), true);
    ASSERT_TRUE(Splash->TreeClimbImage);
    Manager->RemoveSplashImmediately();
    AdvanceTime(0.6);
    // The counter covers all four splashes of this test, so exactly 1 means the earlier images
    // were not handed back through this manager. The 0.6 s step outlasts the 0.5 s removal delay.
    EXPECT_EQ(Textures->Released, 1);
    EXPECT_FALSE(Splash->TreeClimbImage);
}

TEST_F(SplashScreensTest, ARuvoWorldLogoIsKeptForTheSameEventAndGivenBackForAnother)
{
    std::vector<std::string> loaded;
    int released = 0;
    // Each known event yields two keys, one for its lobby and one for its race, so "w1" gives
    // "w1-lobby" and "w1-race". An empty result makes the splash fall back to its built-in logo.
    SplashSeams::ZaveVirerEvent = [](const std::string& id) -> std::optional<SplashSeams::ZaveVirerEventKeys> {
        if (id == "unknown")
            return std::nullopt;
        return SplashSeams::ZaveVirerEventKeys {id + "-lobby", id + "-race"};
    };
    SplashSeams::LoadZaveVirerEventSprite
        = [&](const std::string& key, const std::string& asset, SplashSeams::SpriteHandler handler) {
              loaded.push_back(key + "/" + asset);
              handler(FakeTextures::Sprite(key));
          };
    // Releases of event logos go through this seam and not through the texture manager, so
    // FakeTextures does not count them.
    SplashSeams::ReleaseZaveVirerSprite = [&](const std::shared_ptr<uikit::Sprite>&) { ++released; };
    Splash->_zaveVirerHeaderLogo = FakeTextures::Sprite("built-in");
    StepFrames(1);

    Manager->ShowSplash(BoardSplash(GameType::Columns, GameEventType::ZaveVirerLobby, nullptr, "w1"), true);
    Manager->ShowSplash(BoardSplash(GameType::Columns, GameEventType::ZaveVirerPtr, nullptr, "w1"), true);
    // Lobby and race of "w1" load two different sprites without a release, so the decision to
    // release follows the event id and not the sprite key. Moving to "w2" is what brings the first
    // release.
    EXPECT_EQ(released, 0);
    EXPECT_EQ(loaded, (std::vector<std::string> {"w1-lobby/SquareLogo", "w1-race/SquareLogo"}));
    Manager->ShowSplash(BoardSplash(GameType::Columns, GameEventType::ZaveVirerLobby, nullptr, "w2"), true);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(Splash->ZaveVirerGamemodeImage->Name(), "w2-lobby");
    Manager->ShowSplash(BoardSplash(GameType::Columns, GameEventType::ZaveVirerLobby, nullptr, "unknown"), true);
    EXPECT_EQ(released, 2);
    // An event without keys still gives back the previous event's logo, which takes the count to
    // 2, and then shows the built-in sprite.
    EXPECT_EQ(Splash->ZaveVirerGamemodeImage->Name(), "built-in");
}

// A skin that is there already: no bar, and the completion waits only for the splash's own transition.
TEST_F(SplashScreensTest, ADownloadedSkinCompletesOnceTheSplashIsInPlace)
{
    StepFrames(1);
    int completed = 0;
    auto data = BoardSplash(GameType::PvP, GameEventType::None, std::make_shared<Board>("board", true));
    data->OnDownloadAndTransitionComplete = [&] { ++completed; };
    // Must be set before ShowSplash: the skin is already present, so the transition is the only
    // thing left that can hold the completion back.
    Stack->Transitioning = true;
    Manager->ShowSplash(data, true);
    EXPECT_FALSE(Splash->Flag("ShowGameboardLoadingBar"));
    StepFrames(3);
    EXPECT_EQ(completed, 0);
    Stack->Transitioning = false;
    StepFrames(2);
    // Exactly 1 after two frames, so the callback fires once and is not repeated on later frames.
    EXPECT_EQ(completed, 1);
}

// The gameboard services' splash, as start-up binds it: through the manager, completed once the splash is in place,
// and removed by the manager. A host without the manager lets the board load at once, with a warning.
TEST_F(SplashScreensTest, TheGameboardServicesSplashGoesThroughTheManager)
{
    StepFrames(1);
    // It is given no manager and still reads and drives the one in the world, as the flag check
    // just below shows.
    GameboardSplash splash;
    Manager->FakeGameboardDownload = true;
    EXPECT_TRUE(splash.FakeGameboardDownload());
    Manager->FakeGameboardDownload = false;
    int completed = 0;
    GameboardSplashRequest request;
    request.GameData = std::make_shared<Game>(GameType::PvP);
    request.OnDownloadAndTransitionComplete = [&] { ++completed; };
    Stack->Transitioning = true;
    splash.ShowSplash(request, true);
    EXPECT_TRUE(Splash->Flag("ShowPVPGameboardSplashScreen"));
    // A plain show pushes the splash on top, whereas a scene-load request puts it behind the
    // current view. Both clear the isolated views first.
    EXPECT_EQ(Stack->Calls, (std::vector<std::string> {"remove isolated", "push splash"}));
    StepFrames(3);
    EXPECT_EQ(completed, 0);
    Stack->Transitioning = false;
    StepFrames(2);
    EXPECT_EQ(completed, 1);
    splash.RemoveSplashImmediately();
    AdvanceTime(0.6);
    EXPECT_EQ(Stack->Calls.back(), "pop splash");

    // The same request is used again after the manager is gone. No frame is stepped after
    // ShowSplash, so the count of 2 shows that the completion runs inside the call.
    World().Destroy(&Manager->GetGameObject());
    StepFrames(1);
    splash.ShowSplash(request, true);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "There is no splash screen manager"), 1U);
}

// Another board downloads first: the wanted one is the second of two; the bar follows each progress notice and
// fills once the skin is on the device.
TEST_F(SplashScreensTest, TheDownloadBarFollowsTheSkinDownload)
{
    StepFrames(1);
    // Holds key, fraction and size in MB. A fraction of 0.5 of 4 MB gives "2.00 MB / 4.00 MB".
    // Since "other" is not the wanted key, the wanted board is still to come and the header reads
    // 1 / 2.
    std::optional<VanityGameboardDownload> current = VanityGameboardDownload {"other", 0.5F, 4};
    // Captures by reference, so assigning to current changes what the splash will read. The splash
    // refreshes its texts when the progress event is invoked.
    SplashSeams::CurrentVanityGameboardDownload = [&] { return current; };
    auto board = std::make_shared<Board>("wanted");
    int completed = 0;
    auto data = BoardSplash(GameType::PvP, GameEventType::None, board);
    data->OnDownloadAndTransitionComplete = [&] { ++completed; };
    Manager->ShowSplash(data, true);
    StepFrames(1);
    EXPECT_TRUE(Splash->Flag("ShowGameboardLoadingBar"));
    EXPECT_EQ(Splash->LoadingBarHeaderText(), "Downloading Content: - (1 / 2)");
    EXPECT_EQ(Splash->LoadingProgressText(), "(2.00 MB / 4.00 MB)");

    current = VanityGameboardDownload {"wanted", 0.25F, 2};
    SplashSeams::VanityGameboardDownloadProgressed.Invoke();
    EXPECT_EQ(Splash->LoadingBarHeaderText(), "Downloading Content: - (2 / 2)");
    EXPECT_EQ(Splash->LoadingBarPercentageText(), "25.0%");
    // A progress notice for the wanted board is not enough to finish: five frames pass without
    // completion because IsSkinDownloaded still answers false.
    StepFrames(5);
    EXPECT_EQ(completed, 0);

    // No event is invoked here, so the splash has to notice the change by asking the board on a
    // later frame. The bar then jumps from 25 % to full, using the last known size of 2 MB for its
    // text.
    board->Downloaded = true;
    StepFrames(3);
    EXPECT_FLOAT_EQ(Splash->LoadingBarProgress(), 1);
    EXPECT_EQ(Splash->LoadingProgressText(), "(2.00 MB / 2.00 MB)");
    EXPECT_FALSE(Splash->IsVanityGameboardDownloading());
    EXPECT_EQ(completed, 1);
    // The subscription has to end with the download, otherwise later notices would go on changing
    // the bar of a finished splash.
    EXPECT_EQ(SplashSeams::VanityGameboardDownloadProgressed.Count(), 0U);
}

// A board's download that outlives its splash leaves the next splash's bar alone.
TEST_F(SplashScreensTest, AnEarlierSplashsDownloadDoesNotEndTheNextOnesBar)
{
    StepFrames(1);
    auto first = std::make_shared<Board>("first");
    auto second = std::make_shared<Board>("second");
    int completed = 0;
    // This request has no completion callback, so the counter below can only come from the second
    // splash.
    Manager->ShowSplash(BoardSplash(GameType::PvP, GameEventType::None, first), true);
    auto data = BoardSplash(GameType::DMS, GameEventType::None, second);
    data->OnDownloadAndTransitionComplete = [&] { ++completed; };
    Manager->ShowSplash(data, true);
    // The first board finishes while the second splash is up. Its monitor has to stop without
    // touching the shared bar, which now belongs to the second board.
    first->Downloaded = true;
    StepFrames(3);
    EXPECT_TRUE(Splash->IsVanityGameboardDownloading());
    EXPECT_EQ(SplashSeams::VanityGameboardDownloadProgressed.Count(), 1U) << "the first monitor has stopped listening";
    second->Downloaded = true;
    StepFrames(3);
    EXPECT_FALSE(Splash->IsVanityGameboardDownloading());
    EXPECT_EQ(completed, 1);
}

// The simulated bar grows 1 MB per second to a size between 1.5 and 2 MB, its texts refreshed every 0.25 s.
TEST_F(SplashScreensTest, AFakeDownloadFillsTheBarAtOneMegabytePerSecond)
{
    StepFrames(1);
    std::vector<std::string> percentages;
    testing::ViewModelRecorder recorder(*Splash);
    recorder.OnPropertyChanged = [&](const std::string& name, const engine::Value&) {
        if (name == "LoadingBarPercentageText")
            percentages.push_back(Splash->LoadingBarPercentageText());
    };
    int completed = 0;
    // The skin is marked as present, so without FakeDownload there would be no bar. The flag is
    // what forces one.
    auto data = BoardSplash(GameType::PvP, GameEventType::None, std::make_shared<Board>("board", true));
    data->FakeDownload = true;
    data->OnDownloadAndTransitionComplete = [&] { ++completed; };
    Manager->ShowSplash(data, true);
    // The size differs from run to run, so it is read once here and the later bounds are worked
    // out from it.
    const float size = Splash->DownloadSizeMB();
    EXPECT_GE(size, 1.5F);
    EXPECT_LE(size, 2.0F);
    EXPECT_TRUE(Splash->Flag("ShowGameboardLoadingBar"));
    AdvanceTime(1.0);
    EXPECT_TRUE(Splash->IsVanityGameboardDownloading());
    // The bar shows the last refresh, at most 0.25 s old.
    EXPECT_GE(Splash->LoadingBarProgress() * size, 0.73F);
    EXPECT_LE(Splash->LoadingBarProgress() * size, 1.02F);
    // One second holds four refreshes of 0.25 s. A fifth is allowed for one more at either end of
    // the interval.
    EXPECT_GE(percentages.size(), 4U) << "refreshed every 0.25 s";
    EXPECT_LE(percentages.size(), 5U);
    // With the 1 s already passed, the total is size plus 0.1 s. At 1.8 MB this advances 0.9 s to
    // reach 1.9 s, just beyond the 1.8 s the download needs.
    AdvanceTime(size - 0.9);
    EXPECT_FALSE(Splash->IsVanityGameboardDownloading());
    EXPECT_EQ(Splash->LoadingBarPercentageText(), "100.0%");
    EXPECT_EQ(completed, 1);
}

// With "release-memory-splash-time-left" at 0 every removal first gives free memory back, then pauses for the
// configured wait before the countdown's last part.
TEST_F(SplashScreensTest, AReleaseThresholdOfZeroReleasesMemoryBeforeEveryRemoval)
{
    LoadSettings({{"release-memory-splash-time-left", "0"}, {"release-memory-splash-wait-time", "1"}});
    // The release steps are observed through these log lines, so the counts below depend on this
    // switch.
    Manager->_showReleaseMemoryLogs = true;
    StepFrames(2);
    double removedAt = -1;
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([] { return true; }, {},
        [&](TreeClimbV2LobbyContainerViewModel&) { removedAt = World().GetTime().UnscaledTime(); });
    const double start = World().GetTime().UnscaledTime();
    AdvanceTime(3);
    // Three single counts show that the check, the release and its end each happen once per
    // removal and are not repeated every frame.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "CHECK RELEASE MEMORY: time left: "), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "DO RELEASE MEMORY"), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "ENDED RELEASE MEMORY: time left: "), 1U);
    // The pause alone lasts 1 s, while the same load without these settings is over in under 0.8
    // s.
    EXPECT_GT(removedAt - start, 1.0) << "the release's pause";
}

// The game-board splash drawn through the software back end: the configuration's gradient behind the head-to-head
// artwork, and the download bar of the second of two boards at 40 %. The scene's elements follow the view's
// property changes as its bindings do.
TEST_F(SplashScreensTest, TheGameBoardSplashDrawsItsGradientArtworkAndDownloadBar)
{
    LoadSettings({{"head-to-head-pvp", R"({"Background": {"Colors": {"HexOne": "#1E3C8C", "HexTwo": "#0A0F28"}}})"}});
    // The pixel positions checked at the end are worked out for this 720 by 1280 size, so changing
    // it means working them out again.
    uikit::ScopedScreen screen({720, 1280, 320, {}, {0, 0, 720, 1280}});
    auto backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem ui(World(), backend);
    // The camera clears to black, so a gradient that fails to draw shows up as black in both
    // colour checks.
    World().CreateGameObject(CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
        = {0, 0, 0, 1};
    const uikit::Color artwork {1, 0.8F, 0.2F, 1};
    const uikit::Color barBack {0.15F, 0.15F, 0.2F, 1};

    engine::GameObject *background = nullptr, *pvp = nullptr, *dms = nullptr, *bar = nullptr, *fill = nullptr;
    uikit::Text *header = nullptr, *percent = nullptr;
    {
        engine::ActivationBatch batch(World());
        auto& root = uikit::testing::AddCanvas(World(), "SplashCanvas");
        background = &uikit::testing::AddRect(World(), root, "Background", uikit::testing::Stretch());
        background->AddComponent<uikit::Image>();
        background->AddComponent<ui::UIVerticalGradientEffect>();
        // Centred and raised by 200, so its middle lies 440 pixels from the top (640 - 200), where
        // the artwork is sampled. The red rectangle below is lowered by 150 and has its middle at
        // 790.
        pvp = &uikit::testing::AddRect(
            World(), root, "PvpArt", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 200}, {400, 300}});
        pvp->AddComponent<uikit::Image>().SetColor(artwork);
        dms = &uikit::testing::AddRect(
            World(), root, "DmsArt", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, -150}, {300, 100}});
        dms->AddComponent<uikit::Image>().SetColor({1, 0, 0, 1});
        bar = &uikit::testing::AddRect(World(), root, "Bar", {{0.1F, 0}, {0.9F, 0}, {0.5F, 0}, {0, 200}, {0, 40}});
        bar->AddComponent<uikit::Image>().SetColor(barBack);
        // Both horizontal anchors start at 0, so the fill has no width. Progress moves only the
        // right anchor, which makes the width a share of the bar: 0.4 of 576 is about 230 pixels.
        fill = &uikit::testing::AddRect(World(), *bar, "Fill", {{0, 0}, {0, 1}, {0, 0.5F}, {0, 0}, {0, 0}});
        fill->AddComponent<uikit::Image>();
        // Labels hang from the bar's top edge with their pivot at the bottom, so y is the gap
        // above the bar. With a height of 40, offsets 10 and 50 stack the two lines without
        // overlap.
        const auto label = [&](engine::GameObject& parent, const char* name, float y) -> uikit::Text& {
            auto& object = uikit::testing::AddRect(World(), parent, name, {{0, 1}, {1, 1}, {0.5F, 0}, {0, y}, {0, 40}});
            auto& text = object.AddComponent<uikit::Text>();
            text.SetFontSize(26);
            text.SetColor({1, 1, 1, 1});
            text.SetAlignment(uikit::TextAnchor::MiddleCenter);
            return text;
        };
        header = &label(*bar, "Header", 50);
        percent = &label(*bar, "Percent", 10);
    }
    auto& effect = *background->GetComponent<ui::UIVerticalGradientEffect>();
    // Plays the part of the scene's bindings: each notice from the splash is passed on to one
    // element. It has to be attached before ShowSplash, or the first changes would be missed.
    testing::ViewModelRecorder view(*Splash);
    view.OnPropertyChanged = [&](const std::string& name, const engine::Value& value) {
        if (name == "BackgroundColorGradient") {
            const auto& colours = *value.TryGet<ui::HeadToHeadColorMap>();
            const auto top = colours.at("ColorTop"), bottom = colours.at("ColorBottom");
            effect.SetColorTop({top.R, top.G, top.B, top.A});
            effect.SetColorBottom({bottom.R, bottom.G, bottom.B, bottom.A});
        } else if (name == "ShowPVPGameboardSplashScreen") {
            pvp->SetActive(value.Get<bool>());
        } else if (name == "ShowDMSGameboardSplashScreen") {
            dms->SetActive(value.Get<bool>());
        } else if (name == "ShowGameboardLoadingBar") {
            bar->SetActive(value.Get<bool>());
        } else if (name == "LoadingBarProgress") {
            uikit::RectTransform::Of(*fill)->SetAnchorMax({value.Get<float>(), 1});
        } else if (name == "LoadingBarHeaderText") {
            header->SetText(Splash->LoadingBarHeaderText());
        } else if (name == "LoadingBarPercentageText") {
            // Two texts share one label, and the label is rebuilt only on the percentage's notice,
            // so the megabyte text is read from the splash at that moment.
            percent->SetText(Splash->LoadingBarPercentageText() + "  " + Splash->LoadingProgressText());
        }
    };
    fill->GetComponent<uikit::Image>()->SetColor(Splash->LoadingBarColour);
    // What a binding reads when it binds.
    pvp->SetActive(Splash->Flag("ShowPVPGameboardSplashScreen"));
    // Notices report changes only. The showdown flag need not change in this test, so without this
    // first read the red artwork could stay visible and fail the check further down.
    dms->SetActive(Splash->Flag("ShowDMSGameboardSplashScreen"));
    bar->SetActive(Splash->Flag("ShowGameboardLoadingBar"));

    // The wanted board is itself the running download. At 0.4 of 3.5 MB the label shows 40.0% with
    // 1.40 MB of 3.50 MB.
    std::optional<VanityGameboardDownload> current = VanityGameboardDownload {"wanted", 0.4F, 3.5F};
    SplashSeams::CurrentVanityGameboardDownload = [&] { return current; };
    StepFrames(1);
    Manager->ShowSplash(BoardSplash(GameType::PvP, GameEventType::None, std::make_shared<Board>("wanted")), true);
    StepFrames(2);

    const auto& frame = backend->Frame();
    const std::filesystem::path shots = RUVO_SHELL_SCREENSHOTS;
    std::filesystem::create_directories(shots);
    // The picture is written before the pixels are checked, so it is there to look at when one of
    // those checks fails. A failed write ends the test.
    ASSERT_TRUE(uikit::Png::WriteFile(shots / "SplashGameboardDownload.png", frame));

    const auto pixel = [&](int x, int y) {
        // Four bytes per pixel, stored row by row from the top: (20, 2) starts at byte (2 * 720 +
        // 20) * 4 = 5840. Alpha is left out and reported as 1.
        const auto* p = &frame.pixels[(static_cast<std::size_t>(y) * frame.width + x) * 4];
        return uikit::Color {p[0] / 255.0F, p[1] / 255.0F, p[2] / 255.0F, 1};
    };
    const auto near = [](uikit::Color a, uikit::Color b) {
        // Allows about 7 steps out of 255 per channel. The gradient is sampled a few rows from its
        // ends, where the colour has already moved slightly, so an exact match would fail.
        return std::abs(a.R - b.R) < 0.03F && std::abs(a.G - b.G) < 0.03F && std::abs(a.B - b.B) < 0.03F;
    };
    // Column 20 lies left of both the bar, which starts at 72, and the artwork, which starts at
    // 160, so only the background is sampled.
    EXPECT_TRUE(near(pixel(20, 2), {0x1E / 255.0F, 0x3C / 255.0F, 0x8C / 255.0F, 1})) << "the gradient's top";
    EXPECT_TRUE(near(pixel(20, 1277), {0x0A / 255.0F, 0x0F / 255.0F, 0x28 / 255.0F, 1})) << "the gradient's bottom";
    EXPECT_TRUE(near(pixel(360, 440), artwork)) << "the head-to-head artwork";
    EXPECT_FALSE(near(pixel(360, 790), {1, 0, 0, 1})) << "no showdown artwork";
    // The bar spans 72 to 648 at 1040 to 1080 from the top; 40 % of it is filled.
    const int split = 72 + static_cast<int>(0.4F * 576);
    // 0.4 of 576 is cut to 230, so the edge lies at 302. The samples at 292 and 312 stay clear of
    // it, so rounding at the edge cannot decide the result.
    EXPECT_TRUE(near(pixel(split - 10, 1070), Splash->LoadingBarColour));
    EXPECT_TRUE(near(pixel(split + 10, 1070), barBack));
    // The header has no count here, because the wanted board was the running download from the
    // first look and no other board came before it.
    EXPECT_EQ(Splash->LoadingBarHeaderText(), "Downloading Content:");
}

class PostTowerRaceSplashTest : public contenttest::ContentFixture {
protected:
    // The seams are static here too, so they are cleared before the content fixture goes down and
    // do not reach the next test.
    void TearDown() override
    {
        SplashSeams::Reset();
        ContentFixture::TearDown();
    }
};

// The post-tower-race splash shows the lobby content's download bar only while the manifest lists a newer
// version of that content than the lobby last used.
TEST_F(PostTowerRaceSplashTest, TheLobbyDownloadBarShowsForANewerContentVersion)
{
    // Lists one item, "ptr-lobby", with version 7. The preference values used below are set around
    // that number.
    Http->Set(ManifestRoute, contenttest::Manifest("1", {contenttest::Item("ptr-lobby", "https://cdn/ptr.zip", 7)}));
    auto& content = Start();
    // The bar depends on the version in the manifest, so the splash is created only after the
    // content service reports ready.
    FramesUntil([&] { return content.IsContentReady(); });
    SplashSeams::IsZaveVirerActive = [] { return true; };
    SplashSeams::PTRLobbyDlcKey = [] { return std::string("ptr-lobby"); };
    // This fixture has no manager, so the view model is created and told what to show directly.
    auto& splash = World().CreateGameObject("Splash").AddComponent<SplashScreensViewModel>();
    std::vector<std::string> announced;
    testing::ViewModelRecorder recorder(splash);
    recorder.OnPropertyChanged = [&](const std::string& name, const engine::Value& value) {
        if (name == "ShowAssetBundleDownloadLoadingBar")
            announced.push_back(value.Get<bool>() ? "bar" : "no bar");
    };

    splash.ShowSplash(SplashViewModelType::PostTowerRace, nullptr, true);
    EXPECT_EQ(splash.AssetBundleDownloadName(), "ptr-lobby");
    EXPECT_TRUE(splash.ShowAssetBundleDownloadLoadingBar()) << "never used: version -1";
    // ShowSplash is not called again: the getter compares the stored version with the manifest on
    // each read, so 7 against 7 hides the bar at once.
    Preferences().SetInt(SplashScreensViewModel::ZaveVirerRaceLobbyVersionPreference, 7);
    EXPECT_FALSE(splash.ShowAssetBundleDownloadLoadingBar()) << "the lobby has this version";
    // Version 6 is older than 7 and would bring the bar back. That leaves the inactive event as
    // the only reason for the false result below.
    Preferences().SetInt(SplashScreensViewModel::ZaveVirerRaceLobbyVersionPreference, 6);
    SplashSeams::IsZaveVirerActive = [] { return false; };
    EXPECT_FALSE(splash.ShowAssetBundleDownloadLoadingBar()) << "Ruvo World is off";
    SplashSeams::IsZaveVirerActive = [] { return true; };
    splash.ShowSplash(SplashViewModelType::ZaveVirer, nullptr, true);
    EXPECT_EQ(splash.AssetBundleDownloadName(), "");
    // The getter changed its answer several times in between, yet only the two ShowSplash calls
    // sent a notice. A view that relies on notices therefore learns of a new value when a splash
    // is shown.
    EXPECT_EQ(announced, (std::vector<std::string> {"bar", "no bar"}));
}

} // namespace
} // namespace ruvo::shell
