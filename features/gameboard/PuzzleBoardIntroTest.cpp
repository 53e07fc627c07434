/*
 * Plays puzzle boards on a real dynamic gameboard screen and checks when elements appear, when the
 * end steps run and when a fake turn is submitted. The helpers build a small game from layout text
 * and element records; Enter opens it on the screen and runs the screen's entry, after which a
 * test raises the slides event or lets time pass. The fixture listens both to the screen's
 * triggers and to the domain events of the intro, and notes the scaled time of each element so
 * that the gaps can be measured.
 */
#include "features/gameboard/PuzzleBoardIntro.h"

#include "core/live_events/PuzzleLayoutDto.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/boards/PuzzleBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// Writes the cells as JSON with consecutive ids and a category one below the id: Cells(1, 3) gives
// ids 1, 2, 3 with categories 0, 1, 2, and Cells(7, 1) gives id 7 with category 6. The comma goes
// before each cell but the first.
std::string Cells(int firstId, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string("{\"GameCellId\":") + std::to_string(firstId + i)
            + ",\"Category\":" + std::to_string(firstId + i - 1) + ",\"Multiplier\":1}";
    return text;
}

std::shared_ptr<PuzzleElementDto> Element(int id, int cellId, std::string_view type)
{
    auto dto = std::make_shared<PuzzleElementDto>();
    dto->PuzzleElementId = id;
    dto->PuzzleType = std::string(type);
    dto->CellId = cellId;
    dto->Status = PuzzleElementStatus::Active;
    return dto;
}

// A new solo puzzle game whose player has the given elements on cells 1 to 3 and 7.
std::shared_ptr<DefaultPuzzleGameData> PuzzleGame(std::vector<std::shared_ptr<PuzzleElementDto>> elements)
{
    auto layout = std::make_shared<GameLayoutDto>();
    layout->PuzzleLayout = std::make_shared<PuzzleLayoutDto>();
    layout->PuzzleLayout->LeftColumn
        = ReadGameLayoutJson("{\"ColumnLayout\":{\"LeftColumn\":{\"GameCells\":[" + Cells(1, 3) + "]}}}")
              ->ColumnLayout->LeftColumn;
    // The reader is given a left column again and the result is stored as the right one, so both
    // columns can share the same text.
    layout->PuzzleLayout->RightColumn
        = ReadGameLayoutJson("{\"ColumnLayout\":{\"LeftColumn\":{\"GameCells\":[" + Cells(7, 1) + "]}}}")
              ->ColumnLayout->LeftColumn;
    layout->PuzzleLayout->PuzzleElements = std::move(elements);
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "puzzle-1";
    game->Status = PvEGameStatus::Playing;
    game->GameLayout = layout;
    game->IsNewGame = true;
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    // These ids repeat the cells of the two columns above, so a cell added there needs its state
    // entry here as well.
    for (int id : {1, 2, 3, 7})
        game->Player->State->Gameboard->push_back(GameCellStateDto {id, -1, false, false});
    return std::make_shared<DefaultPuzzleGameData>(game, true);
}

// Records the element intros and the speed-up triggers with the intro's time.
class PuzzleBoardIntroTest : public GameboardScreenFixture, private IViewModelListener {
protected:
    // The screen gets a frame and then OnLoaded before a test can raise anything, because the
    // intro's handlers are meant to be registered once the scene has loaded. The fixture's own
    // handlers are in place before a game is entered, so they also record the visibility events of
    // the entry.
    PuzzleBoardIntroTest()
    {
        auto& object = World().CreateGameObject("DynamicGameboard");
        object.AddComponent<uikit::RectTransform>();
        Screen = &object.AddComponent<DynamicGameboardViewModel>();
        StepFrames(1);
        Screen->OnLoaded();
        Screen->AddListener(*this);
        _intro = DomainEvents::RegisterDomainEventHandler<IntroAnimationTriggerEvent>(
            std::function<void(const IntroAnimationTriggerEvent&)>([this](const IntroAnimationTriggerEvent& e) {
                Intros.push_back({e.CellId, Now()});
            }));
        _glow = DomainEvents::RegisterDomainEventHandler<CategoryCellGlowAnimationEvent>(
            std::function<void(const CategoryCellGlowAnimationEvent&)>(
                [this](const CategoryCellGlowAnimationEvent& e) { Glows.push_back(e.CellId); }));
        _visible = DomainEvents::RegisterDomainEventHandler<PuzzleElementVisibilityEvent>(
            std::function<void(const PuzzleElementVisibilityEvent&)>(
                [this](const PuzzleElementVisibilityEvent& e) { Visibility.push_back(e.Visible); }));
    }
    // The handlers capture this fixture. Left registered, they would write into its destroyed
    // lists when a later test raises the same events.
    ~PuzzleBoardIntroTest() override
    {
        DomainEvents::UnregisterDomainEventHandler<IntroAnimationTriggerEvent>(*_intro);
        DomainEvents::UnregisterDomainEventHandler<CategoryCellGlowAnimationEvent>(*_glow);
        DomainEvents::UnregisterDomainEventHandler<PuzzleElementVisibilityEvent>(*_visible);
    }
    // Scaled time, to be compared with an intro clock that adds up frame times.
    double Now() { return World().GetTime().ScaledTime(); }
    // The game has to be open before the transition, as the entry step asks the current board
    // whether it needs an intro.
    std::shared_ptr<DynamicGameboard> Enter(std::shared_ptr<ruvo::GameData> game)
    {
        auto board = Open(std::move(game), *Screen);
        Screen->OnWillTransitionIn();
        return board;
    }

    DynamicGameboardViewModel* Screen = nullptr;
    std::vector<std::pair<int, double>> Intros;
    std::vector<int> Glows;
    std::vector<bool> Visibility;
    std::vector<float> SpeedUps;

private:
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& tag, const engine::Value& data) override
    {
        // Other triggers of the screen are left out, as is a speed-up trigger whose data is not a
        // float.
        if (tag == PuzzleBoardIntro::PuzzleIntroAnimationSpeedUpTrigger && data.TryGet<float>())
            SpeedUps.push_back(*data.TryGet<float>());
    }
    void OnRaisePropertyChanged(std::optional<std::string_view>, const engine::Value&) override { }

    std::shared_ptr<GenericHandler<IntroAnimationTriggerEvent>> _intro;
    std::shared_ptr<GenericHandler<CategoryCellGlowAnimationEvent>> _glow;
    std::shared_ptr<GenericHandler<PuzzleElementVisibilityEvent>> _visible;
};

TEST_F(PuzzleBoardIntroTest, ElementsComeEveryHalfSecondAndATapHalvesTheRemainingWaits)
{
    // Three elements that play an intro and one that does not, so a fourth entry in Intros would
    // show the looping element slipping through.
    auto board = Enter(PuzzleGame({Element(1, 1, PuzzleType::Ice), Element(2, 2, PuzzleType::Ice),
        Element(3, 3, PuzzleType::Ice), Element(4, 7, PuzzleType::LoopingCategory)}));
    EXPECT_EQ(Visibility, (std::vector<bool> {true, false})) << "hidden until the intro shows them";
    EXPECT_TRUE(Screen->PuzzleElementSpeedUpInputEnabled());
    EXPECT_TRUE(Screen->PuzzleIntro().NeedToAnimatePuzzleElements());

    const double start = Now();
    DomainEvents::Raise(PregameAndTutorialSlidesCompletedEvent {true});
    // No frame has been stepped since the event: the handler starts the routine, which runs up to
    // its first wait within the call.
    ASSERT_EQ(Intros.size(), 1U) << "the first element in the frame the intro starts";
    EXPECT_FALSE(Screen->PuzzleIntro().NeedToAnimatePuzzleElements());
    AdvanceTime(0.5);
    ASSERT_EQ(Intros.size(), 2U);
    // The clock is checked once a frame, so an element can be slightly late. One and a half frames
    // at 60 per second allow 0.025 s.
    EXPECT_NEAR(Intros[1].second - start, 0.5, 1.5 / 60);

    // The first call sets the speed to 2 and the second finds it already there. The 1 at the head
    // of the list comes from the routine's own reset at its start.
    Screen->PuzzleElementSpeedUpIntroAnimation();
    Screen->PuzzleElementSpeedUpIntroAnimation();
    EXPECT_EQ(SpeedUps, (std::vector<float> {1, 2})) << "the tap raises the trigger once";
    // At double speed, 0.25 s moves the clock by the 0.5 it needs for the third element.
    AdvanceTime(0.25);
    ASSERT_EQ(Intros.size(), 3U) << "the looping category plays no intro";
    EXPECT_NEAR(Intros[2].second - Intros[1].second, 0.25, 1.5 / 60);
    EXPECT_TRUE(board->RequiresPuzzleIntroAnimation()) << "the wait also follows the last element";
    // The wait after the third element takes another 0.25 s at this speed; 0.3 s leaves a small
    // margin for the frame step.
    AdvanceTime(0.3);
    EXPECT_FALSE(board->RequiresPuzzleIntroAnimation());
    EXPECT_FALSE(Screen->PuzzleElementSpeedUpInputEnabled());
    EXPECT_EQ(Glows, (std::vector<int> {1, 2, 3, 7})) << "a tutorial level's cells glow, the looping one too";
}

TEST_F(PuzzleBoardIntroTest, OnlyLoopingElementsPlayNoIntroButStillRunTheEndSteps)
{
    // Nothing is left to reveal, so the routine reaches its end steps without a single wait.
    auto board = Enter(PuzzleGame({Element(4, 7, PuzzleType::LoopingCategory)}));
    DomainEvents::Raise(PregameAndTutorialSlidesCompletedEvent {true});
    StepFrames(1);
    EXPECT_TRUE(Intros.empty());
    EXPECT_EQ(Glows, std::vector<int> {7}) << "on a tutorial level the looping element's cell glows";
    EXPECT_FALSE(board->RequiresPuzzleIntroAnimation());
    EXPECT_FALSE(Screen->PuzzleElementSpeedUpInputEnabled());
}

TEST_F(PuzzleBoardIntroTest, LeavingMidIntroKeepsItForTheNextEntry)
{
    auto board = Enter(PuzzleGame({Element(1, 1, PuzzleType::Ice), Element(2, 2, PuzzleType::Ice)}));
    DomainEvents::Raise(PregameAndTutorialSlidesCompletedEvent {false});
    // The second element is due at 0.5 s, so the screen is left during the wait after the first.
    AdvanceTime(0.2);
    Screen->HandleSegueOutComplete();
    // Long enough for the whole intro, which needs 1 s for two elements at normal speed. One
    // recorded element therefore means that the routine was stopped, not that it was slow.
    AdvanceTime(2);
    EXPECT_EQ(Intros.size(), 1U);
    EXPECT_TRUE(board->RequiresPuzzleIntroAnimation()) << "stopped before its end steps";
    EXPECT_TRUE(Glows.empty());
}

TEST_F(PuzzleBoardIntroTest, WithoutTheSlidesReportTheIntroStartsAfterABoundedWait)
{
    auto board = Enter(PuzzleGame({Element(1, 1, PuzzleType::Ice)}));
    // The two steps straddle the limit of 5 s: nothing at 4.9 s, the first element by 5.1 s.
    AdvanceTime(PuzzleBoardIntro::StartWaitLimitSeconds - 0.1);
    EXPECT_TRUE(Intros.empty());
    AdvanceTime(0.2);
    EXPECT_EQ(Intros.size(), 1U) << "the opponent replay is not held for ever";
    // Covers the 0.5 s wait after the single element, so the end steps have run and the board no
    // longer asks for an intro.
    AdvanceTime(1);
    EXPECT_FALSE(board->RequiresPuzzleIntroAnimation());

    Intros.clear();
    Visibility.clear();
    // On this entry Prepare shows the elements and returns before it starts the fallback timer, so
    // even waiting past the limit brings no intro.
    Screen->OnWillTransitionIn();
    EXPECT_EQ(Visibility, std::vector<bool> {true}) << "a board that no longer needs it shows its elements at once";
    AdvanceTime(PuzzleBoardIntro::StartWaitLimitSeconds + 1);
    EXPECT_TRUE(Intros.empty());
}

TEST_F(PuzzleBoardIntroTest, AFakeTurnWaitsForTheSubmissionAndOnlyOneWaits)
{
    // Ice on every open cell blocks play: the board plays the turn itself.
    auto game = PuzzleGame({Element(1, 1, PuzzleType::Ice), Element(2, 2, PuzzleType::Ice),
        Element(3, 3, PuzzleType::Ice), Element(4, 7, PuzzleType::Ice)});
    auto board = Enter(game);
    board->DisableRequiresIntroAnimation();
    ASSERT_TRUE(board->AreIceBlocksBlockingPlay());
    auto submitter = std::dynamic_pointer_cast<FakeSubmitter>(board->TurnSubmitter());
    ASSERT_TRUE(submitter);
    // Keeps the routine in its waiting loop until the test clears the flag, which stands for a
    // turn still on its way.
    submitter->Submitting = true;
    // Were both routines left waiting, each would go on to ask the board for a turn as soon as the
    // submitter is idle.
    Screen->TryPlayFakeTurnIfNeeded();
    Screen->TryPlayFakeTurnIfNeeded();
    StepFrames(3);
    EXPECT_TRUE(submitter->Turns.empty()) << "waits while a real turn is submitted";
    submitter->Submitting = false;
    StepFrames(2);
    EXPECT_EQ(submitter->Turns.size(), 1U) << "asking again replaced the waiting routine: one fake turn";

    Enter(HeadToHead(GameType::PvP));
    // The call returns at its game type check, before a routine is started.
    Screen->TryPlayFakeTurnIfNeeded();
    StepFrames(2);
    EXPECT_EQ(submitter->Turns.size(), 1U) << "another game type never starts one";
}

} // namespace
} // namespace ruvo::ui
