/*
 * Drives a play button built from its scene through its layouts, taps, bounce, prices and drawn
 * screens. The fixture records the triggers raised and the CanRoll values announced, and the tests
 * clear those lists between steps so that an expectation sees only the latest request. Single
 * frames show the delays between triggers, while Settle lets an animation finish before the layout
 * is read.
 */
#include "features/gameboard/PlayerActionsViewModel.h"
#include "features/gameboard/PlayButtonScene.h"
#include "features/gameboard/PlayControlsTestSupport.h"
#include "ui/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

class PlayerActionsViewModelTest : public PlayControlsFixture {
protected:
    PlayerActionsViewModelTest()
    {
        Button = &scenes::BuildPlayButton(World(), *Canvas);
        Button->GetGameObject().GetComponent<uikit::RectTransform>()->SetAnchoredPosition({0, -560});
        StepFrames(1);
        // The recorder is attached after the first frame, so what the button raises while starting
        // up is not in the lists.
        Recorder.emplace(*Button);
        Recorder->OnTrigger = [this](const std::string& trigger) { Triggers.push_back(trigger); };
        Recorder->OnPropertyChanged = [this](const std::string& name, const engine::Value& value) {
            if (name == "CanRoll")
                CanRollAnnounced.push_back(value.Get<bool>());
        };
    }

    // One second is enough for the layout animations the tests start, so the state read afterwards
    // is a resting one.
    void Settle() { AdvanceTime(1); }

    PlayerActionsViewModel* Button = nullptr;
    std::optional<ruvo::testing::ViewModelRecorder> Recorder;
    std::vector<std::string> Triggers;
    std::vector<bool> CanRollAnnounced;
};

TEST_F(PlayerActionsViewModelTest, ThePlayButtonSlidesInExpandsAFrameLaterAndContracts)
{
    Button->OnPlayButtonStateChanged(ButtonState::PlayButton);
    EXPECT_EQ(Triggers, (std::vector<std::string> {"PlayButtonSlideIn"}));
    // This frame ends the wait in ExpandPlayButtonDelayed; until then only the slide in has been
    // raised.
    StepFrames(1);
    EXPECT_EQ(Triggers, (std::vector<std::string> {"PlayButtonSlideIn", "PlayButtonExpand"}));
    Settle();
    EXPECT_EQ(Button->CurrentButtonState(), ButtonState::PlayButton);

    Triggers.clear();
    Button->OnPlayButtonStateChanged(ButtonState::PlayButton);
    EXPECT_TRUE(Triggers.empty()) << "the layout it is in is not asked for again";

    // From the play button alone this request only contracts, which ends at the roll button. The
    // same request is made again below to bring the play button in beside it.
    Button->OnPlayButtonStateChanged(ButtonState::RollAndPlayButton);
    EXPECT_EQ(Triggers, (std::vector<std::string> {"PlayButtonContract"}));
    Settle();
    EXPECT_EQ(Button->CurrentButtonState(), ButtonState::RollButton);

    Button->OnPlayButtonStateChanged(ButtonState::RollAndPlayButton);
    Settle();
    EXPECT_EQ(Button->CurrentButtonState(), ButtonState::RollAndPlayButton);
    Triggers.clear();
    Button->OnPlayButtonStateChanged(ButtonState::PlayButton);
    EXPECT_EQ(Triggers, (std::vector<std::string> {"PlayButtonExpand"})) << "from beside the roll it only expands";
    Settle();
    Triggers.clear();
    // Contracts and slides in again first, because the slide out is raised only from the layout
    // with both buttons.
    Button->OnPlayButtonStateChanged(ButtonState::RollButton);
    Settle();
    Button->OnPlayButtonStateChanged(ButtonState::RollAndPlayButton);
    Settle();
    Triggers.clear();
    Button->OnPlayButtonStateChanged(ButtonState::RollButton);
    EXPECT_EQ(Triggers, (std::vector<std::string> {"PlayButtonSlideOut"}));
    Settle();
    EXPECT_EQ(Button->CurrentButtonState(), ButtonState::RollButton);
}

TEST_F(PlayerActionsViewModelTest, TapsAndCanRollWaitWhileTheAnimatorIsInATransition)
{
    int rolls = 0;
    const auto token = Button->RollAction.Subscribe([&] { ++rolls; });
    Button->SetCanRoll(true);
    Button->OnPlayButtonStateChanged(ButtonState::RollAndPlayButton);
    // One frame leaves the slide unfinished, which is the moment this test needs.
    StepFrames(1);
    EXPECT_TRUE(Button->IsInTransition());
    EXPECT_FALSE(Button->CanRoll()) << "the game actions allow it, the slide does not yet";
    Button->Roll();
    EXPECT_EQ(rolls, 0);

    // No time has passed, so the slide is still running and only the override changes the answer.
    Button->SetOverrideTransition(true);
    EXPECT_TRUE(Button->CanRoll());
    Button->Roll();
    EXPECT_EQ(rolls, 1) << "an override ignores the animator";
    Button->SetOverrideTransition(false);

    // Drops what was announced during the slide, so the last entry comes from its end.
    CanRollAnnounced.clear();
    Settle();
    ASSERT_FALSE(CanRollAnnounced.empty());
    EXPECT_TRUE(CanRollAnnounced.back()) << "announced again a frame after the slide ended";
    Button->Roll();
    EXPECT_EQ(rolls, 2);

    // The animator is at rest and rolling is allowed, so only the empty subscriber list holds this
    // tap back.
    Button->RollAction.Unsubscribe(token);
    Button->Roll();
    EXPECT_EQ(rolls, 2) << "an action without subscribers is not invoked";
}

TEST_F(PlayerActionsViewModelTest, TheRollButtonBouncesOnceFiveSecondsAfterItIsOffered)
{
    auto bounces = [this] { return std::count(Triggers.begin(), Triggers.end(), "Bounce"); };
    Button->ResetBounceAnimation();
    // 4.9 and then 0.2 seconds put the two checks on either side of the five-second wait, at 4.9
    // and 5.1.
    AdvanceTime(4.9);
    EXPECT_EQ(bounces(), 0);
    AdvanceTime(0.2);
    EXPECT_EQ(bounces(), 1);
    // The finished wait's handle is still held, so this call starts nothing, however long the test
    // waits.
    Button->ResetBounceAnimation();
    AdvanceTime(6);
    EXPECT_EQ(bounces(), 1) << "not again until the buttons are reset";

    Button->ResetButtonStates();
    Button->ResetBounceAnimation();
    AdvanceTime(5.1);
    EXPECT_EQ(bounces(), 2);
}

TEST_F(PlayerActionsViewModelTest, PricesReadFreeOrTheirCostAndSetTheirIcon)
{
    EXPECT_EQ(Button->BonusRollCost(), "") << "no gameboard";
    auto board = OpenBoard();
    // After three rolls the next one costs 1. The bonus roll given below brings the cost under 1,
    // which reads as free and hides the icon.
    for (int roll = 0; roll < 3; ++roll)
        board->Roll();
    EXPECT_EQ(Button->BonusRollCost(), "1");
    EXPECT_TRUE(Button->BonusRollButtonIconEnabled());
    board->DevicePlayer()->SetGameBonusRollCount(1);
    EXPECT_EQ(Button->BonusRollCost(), "FREE");
    EXPECT_FALSE(Button->BonusRollButtonIconEnabled());
    EXPECT_EQ(Button->PlayButtonText(), "Play");
}

TEST_F(PlayerActionsViewModelTest, WithoutAnAnimatorTheLayoutStaysAndNothingBlocks)
{
    auto& bare = World().CreateGameObject("Bare").AddComponent<PlayerActionsViewModel>();
    StepFrames(1);
    // The frame just stepped may have logged the missing animator already, so the count starts
    // from here.
    Console().Clear();
    bare.OnPlayButtonStateChanged(ButtonState::PlayButton);
    EXPECT_FALSE(bare.IsInTransition());
    // One look-up comes from the layout request, which returns at once, and one from
    // IsInTransition.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, PlayerActionsViewModel::MissingAnimator), 2u)
        << "logged at each look-up that finds none";
}

TEST_F(PlayerActionsViewModelTest, ThePlayButtonsThreeLayoutsAreDrawn)
{
    StartDrawing();
    OpenBoard();
    Button->SetShowRollFull(true);
    Button->SetRollsRemaining(3);
    // SetShowRollFull and SetRollsRemaining only store their values, so the bindings need this
    // refresh before the screen is drawn.
    Button->RefreshAllValues();
    StepFrames(2);
    ExpectScreen("PlayButtonRoll");

    Button->OnPlayButtonStateChanged(ButtonState::RollAndPlayButton);
    Settle();
    ExpectScreen("PlayButtonRollAndPlay");

    Button->OnPlayButtonStateChanged(ButtonState::PlayButton);
    Settle();
    ExpectScreen("PlayButtonPlay");
}

} // namespace
} // namespace ruvo::ui
