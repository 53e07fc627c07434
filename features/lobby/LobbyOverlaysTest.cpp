// The waiting overlay over the service waits, and the first Showdown game's explanation over the board, with their
// pictures drawn by the software back end.
#include "features/lobby/LobbyOverlayScenes.h"

#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/onboarding/ContextualPromptsManager.h"
#include "features/scenes/SceneParts.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/overlays/FirstDMSGameOverlayViewModel.h"
#include "ui/overlays/OverlayTypes.h"
#include "ui/overlays/WaitingForServiceViewModel.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// Empty service types that the fixture does not register, so a wait for one stays open until the
// test registers it or the wait times out.
struct FirstService { };
struct SecondService { };

// The board's screen: the parent view whose transitions the Showdown overlay follows.
class BoardScreen final : public ViewModel { };

// Gives each test a canvas with a backdrop, the registered overlay types and a tips service over
// the world's preferences. Tests build the overlay they need themselves, then drive it with
// events, transitions, frames and time.
class LobbyOverlaysTest : public GameboardScreenFixture {
protected:
    LobbyOverlaysTest()
    {
        shell::ServiceUtility::Reset();
        OverlayTypes::Register(engine::TypeRegistry::Shared());
        CommonServiceFactory::Register<IFirstDMSGamePrompts>(Prompts);
        auto& canvas = scenes::AddScreenCanvas(World(), "OverlayCanvas", 0);
        Canvas = &canvas.GetGameObject();
        scenes::AddPanel(World(), *Canvas, "Backdrop", scenes::Stretch(), scenes::Palette::Deep);
    }
    // The service registry and the wait state are static and outlive the fixture. Whatever a test
    // may have registered is taken out here, or it would answer the waits of the next test at
    // once.
    ~LobbyOverlaysTest() override
    {
        CommonServiceFactory::Unregister<IFirstDMSGamePrompts>();
        CommonServiceFactory::Unregister<FirstService>();
        CommonServiceFactory::Unregister<SecondService>();
        shell::ServiceUtility::Reset();
    }

    // A board of that game type and its screen with the overlay, the screen about to transition in.
    FirstDMSGameOverlayViewModel& ShowBoard(GameType type)
    {
        auto game = std::make_shared<HeadToHeadGame>(MakeGame(std::vector<std::int32_t>(15, 2), "game-1"), type);
        Service->Board = std::make_shared<DynamicGameboard>(game, std::make_shared<DefaultRulesService>(),
            std::make_shared<FakeSubmitter>(), std::make_shared<LocalRollService>(), true, nullptr);
        auto& screen = scenes::AddRect(World(), *Canvas, "Board", scenes::Stretch());
        Screen = &screen.AddComponent<BoardScreen>();
        auto& overlay = *LobbyOverlayScenes::BuildFirstDMSGameOverlay(World(), screen)
                             .GetComponent<FirstDMSGameOverlayViewModel>();
        // The frames let the new view models start before the screen announces its transition; the
        // last one lets the overlay react.
        StepFrames(2);
        Screen->OnWillTransitionIn();
        StepFrames(1);
        return overlay;
    }

    // A key that was never written also reads as 0, so a test that must prove nothing was stored
    // checks HasKey as well.
    int Seen() { return World().GetPreferences().GetInt(IFirstDMSGamePrompts::DMSGameboardNUXComplete, 0); }

    // Kept by the fixture so that a test can unregister the service and later register the same
    // object. It works on the same preferences that Seen reads.
    std::shared_ptr<ContextualPromptsManager> Prompts
        = std::make_shared<ContextualPromptsManager>(World().GetPreferences());
    engine::GameObject* Canvas = nullptr;
    // Set by ShowBoard to the latest board's screen. Once that object is destroyed the pointer
    // must not be used until ShowBoard has run again.
    BoardScreen* Screen = nullptr;
};

TEST_F(LobbyOverlaysTest, TheFirstShowdownGameShowsTheExplanationUntilItIsDismissedOnce)
{
    auto& overlay = ShowBoard(GameType::DMS);
    EXPECT_TRUE(overlay.ShowOverlay());
    EXPECT_TRUE(overlay.CanDismiss());

    overlay.Dismiss();
    EXPECT_FALSE(overlay.ShowOverlay());
    EXPECT_EQ(Seen(), 1) << "kept on the device";

    // The same screen transitions in again, as it would for a later game; the stored 1 has to keep
    // the explanation hidden.
    Screen->OnWillTransitionIn();
    EXPECT_FALSE(overlay.ShowOverlay()) << "a later Showdown game shows nothing";
}

TEST_F(LobbyOverlaysTest, TheBackKeyOrARollDismissTheExplanation)
{
    for (const bool back : {true, false}) {
        // The first pass stores 1, so without this the second pass would never see the explanation
        // and its assertion would stop the test.
        World().GetPreferences().DeleteKey(IFirstDMSGamePrompts::DMSGameboardNUXComplete);
        auto& overlay = ShowBoard(GameType::DMS);
        ASSERT_TRUE(overlay.ShowOverlay());
        if (back)
            DomainEvents::Raise(HardwareBackEvent {});
        else
            DomainEvents::Raise(NewDevicePlayerRollEvent(TurnData {}, false));
        EXPECT_FALSE(overlay.ShowOverlay()) << (back ? "back" : "roll");
        EXPECT_EQ(Seen(), 1) << (back ? "back" : "roll");
        // The board of this pass has to go before the next one is built, or two overlays would
        // listen to the same events. The frame lets the removal take effect.
        World().Destroy(&Screen->GetGameObject());
        StepFrames(1);
    }
}

TEST_F(LobbyOverlaysTest, OnAnotherBoardTheExplanationNeverShowsNorTakesTheBackKeyOrRolls)
{
    auto& overlay = ShowBoard(GameType::PvP);
    EXPECT_FALSE(overlay.ShowOverlay());
    EXPECT_FALSE(overlay.CanDismiss());
    // Either event dismisses a visible explanation and stores 1. On a PvP board they must leave
    // the preference unwritten, or the player would miss the explanation in the first Showdown
    // game.
    DomainEvents::Raise(HardwareBackEvent {});
    DomainEvents::Raise(NewDevicePlayerRollEvent(TurnData {}, false));
    EXPECT_EQ(Seen(), 0) << "still due for the first Showdown game";
    EXPECT_FALSE(World().GetPreferences().HasKey(IFirstDMSGamePrompts::DMSGameboardNUXComplete));
}

TEST_F(LobbyOverlaysTest, WithoutTheTipsServiceTheExplanationStaysHidden)
{
    // The fixture's constructor registered the service, so it is removed before the board is built
    // and the overlay starts without it.
    CommonServiceFactory::Unregister<IFirstDMSGamePrompts>();
    auto& overlay = ShowBoard(GameType::DMS);
    EXPECT_FALSE(overlay.ShowOverlay());
    CommonServiceFactory::Register<IFirstDMSGamePrompts>(Prompts);
    StepFrames(2);
    // The transition inside ShowBoard ran while the service was absent, so it is announced again
    // now that the overlay has had frames to find it.
    Screen->OnWillTransitionIn();
    EXPECT_TRUE(overlay.ShowOverlay()) << "the wait found the service that came later";
}

TEST_F(LobbyOverlaysTest, TwoOverlappingServiceWaitsShowTheWaitingOverlayOnceUntilBothHaveEnded)
{
    auto& overlay = LobbyOverlayScenes::BuildWaitingForServiceOverlay(World(), *Canvas);
    StepFrames(2);
    EXPECT_FALSE(overlay.ActiveSelf()) << "hidden until something waits";

    // Counts the service callbacks: it must be 1 after the first registration and 2 after the
    // second, so neither wait is answered early or twice.
    int served = 0;
    shell::ServiceUtility::WaitForService<FirstService>([&](FirstService&) { ++served; });
    AdvanceTime(1);
    EXPECT_TRUE(overlay.ActiveSelf());
    shell::ServiceUtility::WaitForService<SecondService>([&](SecondService&) { ++served; });
    AdvanceTime(1);
    EXPECT_TRUE(overlay.ActiveSelf());

    // This ends one of two open waits. An overlay that hid at the first end, instead of following
    // both waits, would fail the check below.
    CommonServiceFactory::Register<FirstService>(std::make_shared<FirstService>());
    AdvanceTime(1);
    EXPECT_EQ(served, 1);
    EXPECT_TRUE(overlay.ActiveSelf()) << "the second wait is still open";

    CommonServiceFactory::Register<SecondService>(std::make_shared<SecondService>());
    AdvanceTime(2);
    EXPECT_EQ(served, 2);
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST_F(LobbyOverlaysTest, AWaitThatTimesOutAlsoTakesTheWaitingOverlayAway)
{
    auto& overlay = LobbyOverlayScenes::BuildWaitingForServiceOverlay(World(), *Canvas);
    StepFrames(2);
    bool timedOut = false;
    // The time limit is 2. After 1 the wait is still open; after 3 more, 4 in all, it has run out.
    // FirstService is never registered, so the wait can end in no other way.
    shell::ServiceUtility::WaitForService<FirstService>([](FirstService&) {}, 2, [&] { timedOut = true; });
    AdvanceTime(1);
    EXPECT_TRUE(overlay.ActiveSelf());
    AdvanceTime(3);
    EXPECT_TRUE(timedOut);
    EXPECT_FALSE(overlay.ActiveSelf());
}

// Both overlays drawn by the software back end on a 375 x 667 portrait screen.
class LobbyOverlaysScreenshotTest : public LobbyOverlaysTest {
protected:
    LobbyOverlaysScreenshotTest()
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
    }
    // Runs a few frames so that the picture shows the current state, then compares it with the
    // reference of that name. The image is checked first because it is dereferenced.
    void ExpectScreen(const std::string& name)
    {
        StepFrames(3);
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_LOBBY_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_LOBBY_TESTDATA) + "/" + name + ".png", name);
    }
    // Members are built in the order written: the screen size is in force and the back end exists
    // before the UI system starts. They are destroyed in reverse, so the UI system goes first. The
    // base fixture has already built the canvas by then.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(LobbyOverlaysScreenshotTest, TheFirstShowdownGameOverlay)
{
    // The visibility check comes first, so a hidden overlay fails here and not as a puzzling
    // picture difference.
    ASSERT_TRUE(ShowBoard(GameType::DMS).ShowOverlay());
    ExpectScreen("FirstDMSGameOverlay");
}

TEST_F(LobbyOverlaysScreenshotTest, TheWaitingForServiceOverlay)
{
    auto& overlay = LobbyOverlayScenes::BuildWaitingForServiceOverlay(World(), *Canvas);
    StepFrames(2);
    // Nothing registers FirstService in this test, so the wait is still open when the picture is
    // taken.
    shell::ServiceUtility::WaitForService<FirstService>([](FirstService&) {});
    AdvanceTime(1);
    ASSERT_TRUE(overlay.ActiveSelf());
    ExpectScreen("WaitingForServiceOverlay");
}

} // namespace
} // namespace ruvo::ui
