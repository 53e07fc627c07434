/*
 * Tests the popups at two levels and the swap snapshot by itself. The first fixture runs the view
 * model without its scene and records the triggers it raises, which covers timing, order and the
 * stored dialog. The second draws a camera into a small texture through the software backend. The
 * third builds the real popup content, so a raised event has to travel through view model,
 * animator and presenter before the prompt appears, and one result is compared with a reference
 * picture.
 */
#include "features/gameboard/GameplayPopupsViewModel.h"

#include "features/gameboard/GameboardContextualPromptViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/gameboard/GameboardSwapTransitionViewModel.h"
#include "features/gameboard/GameplayPopupsScene.h"
#include "features/presentation/DazuTrayTestSupport.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/popups/PopupPayloads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace presentationtest;
using namespace testing_screen;

// The view model stands alone on its object here, so what the journal holds is what the view model
// raised, with no animator involved.
class GameplayPopupsTest : public GameboardScreenFixture {
protected:
    GameplayPopupsTest()
    {
        RegisterTypes();
        // Frames of 10 milliseconds keep the measured waits fine enough for the tolerance of 0.02
        // seconds, which is two frames.
        FrameInterval = std::chrono::milliseconds(10);
        Popups = &World().CreateGameObject("GameplayPopups").AddComponent<GameplayPopupsViewModel>();
        Popups->AddListener(Raised);
        // One frame lets Start run, where the view model subscribes; events raised earlier would
        // go unheard.
        StepFrames(1);
    }
    // The flag is static and would leak into later tests if an assertion ended one before it was
    // reset.
    ~GameplayPopupsTest() override { shell::ScreenManager::ForceLandscape = false; }

    std::vector<std::string> Triggers() const
    {
        std::vector<std::string> tags;
        for (const auto& trigger : Raised.Triggers)
            tags.push_back(trigger.Tag);
        return tags;
    }
    double Now() { return World().GetTime().ScaledTime(); }
    // Seconds until the next celebration starts (its first trigger).
    double CelebrationWait(bool first)
    {
        // Triggers left from an earlier step would end the loop below at once and give a wait of
        // zero.
        Raised.Triggers.clear();
        const double start = Now();
        if (first)
            DomainEvents::Raise(FirstQuintaraRolledEvent {});
        else
            DomainEvents::Raise(ExtraQuintaraRolledEvent {});
        // The limit of 10 seconds turns a celebration that never starts into a failed comparison
        // instead of an endless loop.
        while (Raised.Triggers.empty() && Now() - start < 10)
            StepFrames(1);
        return Now() - start;
    }

    GameplayPopupsViewModel* Popups = nullptr;
    TriggerJournal Raised;
};

// Three celebrations in a row: the base of 1 second, then 1 plus the announced 2, then 1 again
// because the extra delay was used up.
TEST_F(GameplayPopupsTest, CelebrationsWaitTheBaseDelayPlusAnAnnouncedDelayOnce)
{
    EXPECT_NEAR(CelebrationWait(true), 1.0, 0.02);
    DomainEvents::Raise(DelayNextQuintaraAnimationEvent(2));
    EXPECT_NEAR(CelebrationWait(false), 3.0, 0.02);
    EXPECT_NEAR(CelebrationWait(false), 1.0, 0.02) << "an announced delay holds one celebration";
}

TEST_F(GameplayPopupsTest, AFirstAndAnExtraFiveOfAKindShowTheirTextsAndTriggers)
{
    // Called for its stepping, not its result. It stops in the frame of the first trigger, and as
    // all three are raised in one call, the list is complete by then.
    CelebrationWait(true);
    EXPECT_EQ(Triggers(), (std::vector<std::string> {"RolledQuintara", "RolledFirstQuintara", "DogQuintara"}));
    EXPECT_TRUE(Popups->IsFirstFiveOfKind());
    EXPECT_EQ(
        Popups->FiveOfKindBonusText(), "Great job! And remember, you can score multiple Five of a Kinds each game!");
    CelebrationWait(false);
    EXPECT_EQ(Triggers(), (std::vector<std::string> {"RolledQuintara", "RolledMultipleQuintara", "DogQuintara"}));
    EXPECT_EQ(Popups->FiveOfKindBonusText(), "Score this turn like you normally would and get 50 BONUS POINTS!");
}

TEST_F(GameplayPopupsTest, PromptsRaiseTheirKindsTriggerAndKeepTheirDialog)
{
    Journal<HighlightScoreTipsEvent> highlights;
    struct Case {
        int Kind;
        const char* Trigger;
    };
    // Kinds 0 and 9 have no case of their own in the view model and must both end in the general
    // trigger.
    for (const Case& c : {Case {0, "ContextualPrompt"}, Case {1, "BonusRollNUX"}, Case {2, "ScoreTips"},
             Case {3, "Quintara"}, Case {9, "ContextualPrompt"}}) {
        Raised.Triggers.clear();
        // A new dialog for each case, so comparing the pointers shows that the latest one replaced
        // the one before.
        auto dialog = std::make_shared<DialogDto>("Tip", "Try this", "OK", "", "", nullptr, nullptr, false, false);
        DomainEvents::Raise(GameboardContextualPromptEvent(dialog, static_cast<ContextualPromptType>(c.Kind)));
        EXPECT_EQ(Triggers(), (std::vector<std::string> {c.Trigger})) << c.Kind;
        EXPECT_EQ(Popups->GetDialogDto(), dialog) << c.Kind;
        EXPECT_TRUE(Popups->IsModalActive()) << c.Kind;
    }
    // One event for the whole loop: kind 2 occurs once, and the other kinds must not raise it.
    EXPECT_EQ(highlights.Events.size(), 1u) << "the score-tips prompt highlights the menu's entry";

    // The last prompt left the modal flag on, so the false answer below can come only from the
    // landscape setting.
    shell::ScreenManager::ForceLandscape = true;
    EXPECT_FALSE(Popups->IsModalActive()) << "never while the screen is forced to landscape";
    // Reset before the next event, or the last check would pass because of landscape and prove
    // nothing about ModalActiveEvent.
    shell::ScreenManager::ForceLandscape = false;
    DomainEvents::Raise(ModalActiveEvent {false});
    EXPECT_FALSE(Popups->IsModalActive());
}

// No frame is stepped between raising and checking, so these triggers have to be raised inside the
// event calls themselves.
TEST_F(GameplayPopupsTest, TheOtherGameplayEventsRaiseTheirTriggers)
{
    Journal<QuintaraSkippedEvent> skipped;
    DomainEvents::Raise(TripleReplayUsedEvent::Instance());
    DomainEvents::Raise(GameplayHelpEvent {});
    DomainEvents::Raise(FreshStartEvent {});
    // Called directly, as the view model ties this method to no event; the scene reaches it by its
    // registered name.
    Popups->SkipQuintaraAnimation();
    EXPECT_EQ(Triggers(),
        (std::vector<std::string> {"TripleReplay", "ToggleHelpDropDown", "FreshStart", "SkipQuintaraAnimation"}));
    EXPECT_EQ(skipped.Events.size(), 1u);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<GameplayPopupsViewModel>(), Popups);
}

// The swap snapshot: the main camera drawn once into a texture of the screen's size.
class GameboardSwapTransitionTest : public GameboardScreenFixture {
protected:
    GameboardSwapTransitionTest()
    {
        RegisterTypes();
        auto& camera = World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        // A strong red that the test can recognise in the snapshot's pixels.
        camera.BackgroundColor = {0.8f, 0.1f, 0.1f, 1};
        Camera = &camera;
        auto& screen = World().CreateGameObject("Screen");
        Swap = &World().CreateGameObject("Swap", &screen).AddComponent<GameboardSwapTransitionViewModel>();
        Swap->AddListener(Raised);
        StepFrames(1);
    }
    // Members are built in this order before the constructor's body runs, so the screen size is in
    // force when the backend and the UI system are created. The sides differ, 64 by 48, so swapped
    // width and height would show.
    uikit::ScopedScreen ScreenSize {{64, 48, 160, uikit::ScreenOrientation::Portrait, {0, 0, 64, 48}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    uikit::Camera* Camera = nullptr;
    GameboardSwapTransitionViewModel* Swap = nullptr;
    TriggerJournal Raised;
};

TEST_F(GameboardSwapTransitionTest, TheSnapshotDrawsTheCameraOnceAndHidingItAlwaysAnnouncesBoth)
{
    EXPECT_FALSE(Swap->ShouldShowSnapShot());
    Swap->StartCoroutine(Swap->ReplaceCurrentViewWithSnapShot());
    // One frame is enough for the routine to take its picture.
    StepFrames(1);
    ASSERT_TRUE(Swap->ShouldShowSnapShot());
    const auto texture = Swap->CameraSnapShot();
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 48);
    // A target texture left on the camera would keep later frames off the screen.
    EXPECT_EQ(Camera->TargetTexture, nullptr) << "the camera draws to the screen again";
    const auto& pixels = texture->Image().pixels;
    ASSERT_FALSE(pixels.empty());
    // The camera's red of 0.8 is about 204 as a byte and its green and blue of 0.1 about 26, so a
    // value above 180 tells the clear colour from an empty picture.
    EXPECT_GT(pixels[0], 180) << "the camera's clear colour is in the snapshot";

    Swap->StartCoroutine(Swap->ReplaceCurrentViewWithSnapShot());
    StepFrames(1);
    // Compares the pointers, not the contents: the texture is reused instead of being allocated
    // for each swap.
    EXPECT_EQ(Swap->CameraSnapShot(), texture) << "a second snapshot draws into the same texture";

    // Drops what the snapshots announced, so the list below holds just the two hide calls. The
    // second one finds the snapshot already hidden and still has to announce both properties.
    Raised.Properties.clear();
    Swap->HideSnapShot();
    Swap->HideSnapShot();
    EXPECT_FALSE(Swap->ShouldShowSnapShot());
    EXPECT_EQ(Raised.Properties,
        (std::vector<std::string> {"CameraSnapShot", "ShouldShowSnapShot", "CameraSnapShot", "ShouldShowSnapShot"}));
}

// The popups' scene as it loads: its prompt host plays the prompt triggers and hands the prompt its dialog.
class GameplayPopupsSceneTest : public GameboardScreenFixture {
protected:
    // Builds the content on a canvas with the function the scene itself uses, so a trigger
    // misspelled in the controller or the bindings fails here, though not in the first fixture.
    GameplayPopupsSceneTest()
    {
        RegisterTypes();
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0.12f, 0.17f, 0.40f, 1};
        auto& canvas = scenes::AddScreenCanvas(World(), "GameplayPopupsCanvas", 10);
        auto& root = scenes::AddRect(World(), canvas.GetGameObject(), "GameplayPopups", scenes::Stretch());
        Popups = &BuildGameplayPopupsContent(World(), root);
        // The argument true includes inactive objects; the prompt starts hidden and would not be
        // found without it.
        Prompt = root.GetComponentInChildren<GameboardContextualPromptViewModel>(true);
        StepFrames(1);
    }

    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    GameplayPopupsViewModel* Popups = nullptr;
    GameboardContextualPromptViewModel* Prompt = nullptr;
};

// Runs all four triggers through one prompt, so each round also shows that the dismissal before it
// left the prompt ready to come in again.
TEST_F(GameplayPopupsSceneTest, EachKindOfPromptComesInWithItsDialogAndItsDismissalTakesItOut)
{
    ASSERT_NE(Prompt, nullptr);
    EXPECT_FALSE(Prompt->GetGameObject().ActiveSelf()) << "hidden until a prompt is raised";
    for (int kind : {3, 0, 1, 2}) {
        auto dialog = std::make_shared<DialogDto>(
            "Tip " + std::to_string(kind), "Try this", "GOT IT", "", "", nullptr, nullptr, false, false);
        DomainEvents::Raise(GameboardContextualPromptEvent(dialog, static_cast<ContextualPromptType>(kind)));
        // Leaves frames for the trigger to pass through the animator to the clip's event, which is
        // where the dialog is handed over.
        StepFrames(3);
        EXPECT_TRUE(Prompt->GetGameObject().ActiveInHierarchy()) << kind;
        EXPECT_EQ(Prompt->Title(), dialog->Title) << kind;
        EXPECT_TRUE(Popups->IsModalActive()) << kind;
        Prompt->Dismiss();
        // The dismissal takes time to play out, so the prompt is checked only after 30 frames.
        StepFrames(30);
        EXPECT_FALSE(Prompt->GetGameObject().ActiveInHierarchy()) << kind;
        // The view model clears its flag in answer to ModalActiveEvent, so this also shows that
        // the dismissal raises that event.
        EXPECT_FALSE(Popups->IsModalActive()) << kind;
    }
}

TEST_F(GameplayPopupsSceneTest, AMisplacedQuintaraPromptShowsOverTheShadeWithItsNeverShowAgainBox)
{
    // Unlike the dialogs above, this one carries a preference name and a first flag of true, and
    // the box is expected to show.
    DomainEvents::Raise(GameboardContextualPromptEvent(
        std::make_shared<DialogDto>("HEY, WAIT!",
            "You can score 50 points on a Quintara with that dice combination! Just letting you know!", "GOT IT", "",
            "MisplacementofQuintara", nullptr, nullptr, true, false),
        ContextualPromptType::MisplacedQuintara));
    StepFrames(3);
    ASSERT_TRUE(Prompt->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Prompt->ShowPlayerPref());
    const auto image = Backend->ReadScreen();
    // Stops here if the backend returns no picture, since the comparison dereferences it.
    ASSERT_TRUE(image);
    ruvo::testing::ExpectMatchesReference(*image,
        std::string(RUVO_GAMEBOARD_SCREENSHOTS) + "/GameplayPopupsContextualPrompt.png",
        std::string(RUVO_GAMEBOARD_TESTDATA) + "/GameplayPopupsContextualPrompt.png", "GameplayPopupsContextualPrompt");
}

} // namespace
} // namespace ruvo::ui
