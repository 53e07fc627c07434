/*
 * Tests the gameboard's tips, threshold messages and score header by raising domain events and
 * reading the view models afterwards. The tests build their components in the fixture's world, and
 * those that need a game call OpenScripted first. Add puts a component on an object of its own,
 * and Tip makes a tool-tip event with a fixed pivot and offsets. Where silence or repetition
 * matters, announcements are counted as well as final values.
 */
#include "features/gameboard/ScoreTips.h"

#include "features/feast/FeastGameData.h"
#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/gameboard/GameboardScoresViewModel.h"
#include "features/gameboard/ThresholdMessagesViewModel.h"
#include "features/gameboard/UpperBonusTipViewModel.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/survivor/TimedJackpotGameData.h"
#include "ui/widgets/TransformExtensions.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace testing_look;

class GameboardTipsTest : public LookFixture {
protected:
    template<class T> T& Add(const char* name)
    {
        // The RectTransform goes on first so that it is in place when T is added.
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        return object.AddComponent<T>();
    }
    static ToolTipsDisplayedEvent Tip(const char* type, engine::Vector3 at, bool above = true)
    {
        // The fixed 10 and -20 shift the board tip from its anchor, and {0.3, 0.7} becomes its
        // pivot; the expected positions in the test rely on these numbers.
        return ToolTipsDisplayedEvent(above, at, {0.3f, 0.7f}, type, 10, -20, true);
    }
};

TEST_F(GameboardTipsTest, TipBubblesFollowTheirAnchorsOnlyWhenTheyChange)
{
    auto& score = Add<ScoreTip>("ScoreTip");
    auto& board = Add<GameboardTip>("BoardTip");
    auto* boardRect = board.GetComponent<uikit::RectTransform>();
    DomainEvents::Raise(Tip(ToolTipsDisplayedEvent::ScoreTip, {5, 6, 0}, true));
    EXPECT_EQ(score.TargetPosition(), (engine::Vector3 {5, 6, 0}));
    EXPECT_EQ(score.GetComponent<uikit::RectTransform>()->Pivot().Y, 0.0F) << "above: the arrow points down";
    EXPECT_EQ(boardRect->Position(), (uikit::Vector3 {0, 0, 0})) << "a score tip never moves the board's tip";
    // The above flag is the one thing that differs here. Since the anchor is unchanged, the event
    // is ignored and the bubble stays above.
    DomainEvents::Raise(Tip(ToolTipsDisplayedEvent::ScoreTip, {5, 6, 0}, false));
    EXPECT_TRUE(score.DisplayAboveTarget()) << "the same anchor leaves the bubble as it was";

    DomainEvents::Raise(Tip(ToolTipsDisplayedEvent::BingoBonusTip, {100, 200, 0}));
    // The anchor plus the offsets: 100 + 10 = 110 and 200 - 20 = 180.
    EXPECT_EQ(boardRect->Position(), (uikit::Vector3 {110, 180, 0}));
    // Moved by hand to the origin, so that a second placement at (110, 180) would show.
    boardRect->SetAnchoredPosition({0, 0});
    DomainEvents::Raise(Tip(ToolTipsDisplayedEvent::BingoBonusTip, {100, 200, 0}));
    EXPECT_EQ(boardRect->Position(), (uikit::Vector3 {0, 0, 0})) << "the same anchor moves it once";
    DomainEvents::Raise(Tip(ToolTipsDisplayedEvent::SolitaireTip, {50, 50, 0}));
    EXPECT_EQ(boardRect->Position(), (uikit::Vector3 {60, 30, 0}));
    EXPECT_EQ(boardRect->Pivot(), (uikit::Vector2 {0.3f, 0.7f}));
}

TEST_F(GameboardTipsTest, ThresholdFlagsRaiseEachTrueAndClearSilently)
{
    OpenScripted();
    auto& messages = Add<ThresholdMessagesViewModel>("Thresholds");
    messages.OnLoaded();
    Announcements heard(messages);
    DomainEvents::Raise(HighScoreThresholdEvent::Instance());
    // Raised twice on purpose: the flag is already true the second time, yet it must be announced
    // again.
    DomainEvents::Raise(HighScoreThresholdEvent::Instance());
    EXPECT_EQ(heard.Count("ShouldShowHighAnimationThreshold"), 2) << "a second high roll shows again";
    DomainEvents::Raise(ScoreBelowThresholdsEvent::Instance());
    DomainEvents::Raise(TurnSubmitStartEvent::GetInstance(Board->GameId()));
    EXPECT_FALSE(messages.ShouldShowHighAnimationThreshold());
    // Still the two from the high rolls, so neither the low score nor the submit announced
    // anything.
    EXPECT_EQ(heard.Names.size(), 2U) << "cleared without an announcement";
    DomainEvents::Raise(LowerScoreThresholdEvent::Instance());
    messages.OnGameboardRefreshed(GameDataUpdateContext::OpenNewGameboard);
    EXPECT_FALSE(messages.ShouldShowLowerAnimationThreshold()) << "a new board clears them";
}

TEST_F(GameboardTipsTest, TheUpperBonusTipOpensOnlyForItsOwnBoardAndClosesOnTapOrRefresh)
{
    OpenScripted();
    auto& real = Add<GameboardUpperSectionBonusTipViewModel>("RealTip");
    auto& tutorialObject = World().CreateGameObject("TutorialTip");
    tutorialObject.AddComponent<uikit::RectTransform>();
    auto& tutorial = tutorialObject.AddComponent<GameboardUpperSectionBonusTipViewModel>();
    tutorial._isTutorial = true;
    // The event's first argument says whether it is meant for the tutorial, and a tip opens only
    // when its own _isTutorial matches.
    DomainEvents::Raise(OpenUpperBonusTipEvent(true, 0));
    EXPECT_TRUE(tutorial.ShowUpperBonusTip());
    EXPECT_FALSE(real.ShowUpperBonusTip());
    DomainEvents::Raise(OpenUpperBonusTipEvent(false, 0));
    EXPECT_TRUE(real.ShowUpperBonusTip());
    EXPECT_EQ(real.UpperScoreNeededForBonus(), 63);
    EXPECT_EQ(real.UpperScoreBonus(), 35);
    tutorial.OnTap();
    EXPECT_FALSE(tutorial.ShowUpperBonusTip());
    EXPECT_TRUE(real.ShowUpperBonusTip()) << "a tutorial close leaves the real board's tip";
    real.OnGameboardRefreshed(GameDataUpdateContext::TurnSubmitted);
    EXPECT_FALSE(real.ShowUpperBonusTip());
}

TEST_F(GameboardTipsTest, TheHeaderHoldsTheOpponentTotalUntilItsDiceLandAndReadsFeastAndSurvivorTargets)
{
    OpenScripted();
    auto& sheet = *Sheet;
    auto& scores = BuildGameboardScoresPanel(World(), sheet, scenes::Centered(420, 150));
    StepFrames(1);
    scores.OnLoaded();
    std::vector<ScoreChangedEvent> changes;
    int finished = 0;
    // Declared after changes and finished, which its lambdas capture by reference, so it is
    // destroyed before them.
    GameboardEventRegistrations listen;
    listen.Listen<ScoreChangedEvent>([&](const ScoreChangedEvent& e) { changes.push_back(e); });
    listen.Listen<OpponentScoreCountUpFinishedEvent>([&](const OpponentScoreCountUpFinishedEvent&) { ++finished; });

    DomainEvents::Raise(ResetOpponentGameboardScoreVisualEvent {});
    EXPECT_TRUE(scores.WillCountUpOpponentScore());
    EXPECT_EQ(scores._opponentScoreTweener->CurrentValue(), 0) << "8 less the 8 of the last cell";
    DomainEvents::Raise(ResetPlayersScoresEvent {});
    EXPECT_EQ(scores._opponentScoreTweener->CurrentValue(), 0) << "a reset leaves the held total alone";
    DomainEvents::Raise(OpponentDieMovedtoScoreboardEvent(RollCategory::Twos, 2));
    // Stops the test here if nothing was raised, since changes[0] would then read from an empty
    // vector.
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_FALSE(changes[0].IsDevicePlayer);
    EXPECT_EQ(changes[0].Score, 8);
    // The count-up is started by hand, and 60 frames are enough for it to reach its end.
    scores._opponentScoreTweener->SetTargetValue(8);
    scores._opponentScoreTweener->StartTween();
    StepFrames(60);
    EXPECT_EQ(finished, 1) << "the count-up's end releases the hold";
    EXPECT_FALSE(scores.WillCountUpOpponentScore());

    auto feastRecord = std::make_shared<GameDtoV2>();
    auto feast = std::make_shared<FeastGameData>(feastRecord, true);
    feast->CurrentIndividualMilestone = std::make_shared<FamilyFeastIndividualMilestoneDto>();
    feast->CurrentIndividualMilestone->TargetScore = 150;
    auto jackpot = std::make_shared<TimedJackpotGameData>(std::make_shared<GameDtoV2>(), true);
    jackpot->TargetScore = 220;
    struct Case {
        std::shared_ptr<ruvo::GameData> Game;
        GameType Type;
        int Opponent;
    };
    // The type under test is the one on the record; the Type in each case only labels a failure.
    feastRecord->GameType = GameType::FamilyFeast;
    auto jackpotRecord = jackpot->Game();
    jackpotRecord->GameType = GameType::Survivor;
    for (const auto& c : std::vector<Case> {{feast, GameType::FamilyFeast, 150}, {jackpot, GameType::Survivor, 220}}) {
        // The same scores object is asked again after the service's board is swapped, with no
        // refresh between, so the target has to be read from the current board on each call.
        Service->Board = std::make_shared<DynamicGameboard>(
            c.Game, std::make_shared<DefaultRulesService>(), Submitter, std::make_shared<OnlineGameRollService>());
        EXPECT_EQ(scores.OpponentScore(), c.Opponent) << static_cast<int>(c.Type);
    }
}

} // namespace
} // namespace ruvo::ui
