/*
 * Drives the bonus view model through gameboards and raised events, then reads its properties and
 * the events it sends in return. Open sets up a game and its board, Score writes both sheets and
 * the last roll, and FirstDieLands stands in for the landing animation. Open has to come before
 * Score, which dereferences the game and the board. The table tests use one view model for all
 * rows, so what one row leaves behind is still there when the next begins.
 */
#include "features/gameboard/BonusSectionViewModel.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/PresentationTestSupport.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/model/GameLayout.h"
#include "game/model/SubmittedDazu.h"
#include "game/rules/AbstractRollService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace presentationtest;
using namespace testing_screen;

class BonusSectionViewModelTest : public GameboardScreenFixture {
protected:
    BonusSectionViewModelTest()
    {
        RegisterTypes();
        Box = &World().CreateGameObject("BonusSection").AddComponent<BonusSectionViewModel>();
        // The frame lets the component's Start run, which is where it begins to listen; without it
        // a landed die would reach nobody.
        StepFrames(1);
    }

    // Replaces the game and the board together, so a second call within a test begins with fresh
    // sheets while the view model stays the same and finds the new board through the service.
    void Open(GameType type = GameType::PvP)
    {
        Game = std::make_shared<HeadToHeadGame>(MakeGame(std::vector<std::int32_t>(40, 3)), type);
        auto rolls = std::make_shared<OnlineGameRollService>();
        rolls->NumberOfDazuToRoll(5);
        Service->Board = std::make_shared<StaticGameboard>(
            Game, std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(), rolls);
    }

    // The device player's sheet (Ones .. Sixes, the rest empty) and last roll: its cell and points.
    void Score(std::vector<std::int32_t> upper, int cellId, int points, std::vector<std::int32_t> opponent = {})
    {
        // Short lists are filled up with -1, the empty cell, to the sheet's 13 cells, so an empty
        // list means a blank sheet.
        upper.resize(13, -1);
        Game->Record->Player1->State->GameBoard = upper;
        opponent.resize(13, -1);
        Game->Record->Player2->State->GameBoard = opponent;
        // The dice stay five sixes whatever points are passed, as these tests depend on the stored
        // cell and points and not on scoring the dice again. The points are not written to the
        // sheet either: the caller puts them into the upper cells.
        Service->Board->DevicePlayer()->LastRoll = std::make_shared<SubmittedDazu>(
            cellId, TwoColumnGameLayout::GetDefaultLayout(), points, std::vector<std::int32_t> {6, 6, 6, 6, 6});
    }

    void FirstDieLands(bool tutorial = false)
    {
        PlayerDieMovedtoScoreboardEvent landed;
        // Index 0 marks the first die, the one the view model reacts to.
        landed.DieIndex = 0;
        landed.IsTutorial = tutorial;
        DomainEvents::Raise(landed);
    }

    BonusSectionViewModel* Box = nullptr;
    std::shared_ptr<HeadToHeadGame> Game;
};

TEST_F(BonusSectionViewModelTest, TheFirstLandedDieStartsTheSectionAnimationAndAnnouncesABonusOnce)
{
    Open();
    Journal<BonusSectionIncreaseEvent> increases;
    Journal<BonusAttainedEvent> attained;
    struct Case {
        const char* Name;
        std::vector<std::int32_t> Upper;
        int CellId;
        int Points;
        std::int64_t Initial; // -1: no increase
        std::int64_t Final;
        bool Gutter;
        std::size_t Attained;
    };
    // The first sheet adds up to 3 + 8 + 12 + 16 + 15 + 9 = 63, and its last 9 are the new roll,
    // so the animation runs from 54 to 63.
    const Case cases[] = {
        // 63 of 63 counts as reached, and is announced only the first time.
        {"63 of 63", {3, 8, 12, 16, 15, 9}, 6, 9, 54, 63, true, 1},
        {"63 again", {3, 8, 12, 16, 15, 9}, 6, 9, 54, 63, true, 0},
        // A five of a kind in Sixes for 30 with its 50-point bonus adds 30.
        {"80 points", {3, -1, -1, -1, -1, 30}, 6, 80, 3, 33, true, 0},
        {"0 points", {0, -1, -1, -1, -1, -1}, 1, 0, -1, 0, false, 0},
        {"lower section", {3, -1, -1, -1, -1, -1}, 13, 22, -1, 0, false, 0},
    };
    for (const auto& c : cases) {
        increases.Events.clear();
        attained.Events.clear();
        // A refresh remembers the bonuses reached so far: they are never announced again.
        Box->OnGameboardRefreshed(GameDataUpdateContext::Unknown);
        // The refresh just before this still saw the sheet of the previous row. That is why the
        // second row, with the same 63 points, announces nothing, and why the rows can't be
        // reordered freely.
        Score(c.Upper, c.CellId, c.Points);
        FirstDieLands();
        if (c.Initial < 0) {
            EXPECT_TRUE(increases.Events.empty()) << c.Name;
        } else {
            // An assertion rather than an expectation, since the lines below index the first
            // event.
            ASSERT_EQ(increases.Events.size(), 1u) << c.Name;
            EXPECT_EQ(increases.Events[0].InitialPoints, c.Initial) << c.Name;
            EXPECT_EQ(increases.Events[0].FinalPoints, c.Final) << c.Name;
            EXPECT_EQ(increases.Events[0].PointsForBonus, 63) << c.Name;
            // Cells count from 1 and indices from 0: Sixes is cell 6 and index 5.
            EXPECT_EQ(increases.Events[0].Index, c.CellId - 1) << c.Name;
            EXPECT_FALSE(increases.Events[0].IsTutorial) << c.Name;
        }
        EXPECT_EQ(Box->ShouldHaveGutterVisible(), c.Gutter) << c.Name;
        EXPECT_EQ(attained.Events.size(), c.Attained) << c.Name;
    }
    // Only the 3 in Ones is on the last row's sheet; its 22 points belong to a roll in cell 13,
    // outside the upper section.
    EXPECT_EQ(Box->DevicePlayerBonus(), "3/63");
}

TEST_F(BonusSectionViewModelTest, TheBoxReadsEachPlayersSumAgainstTheRequiredSum)
{
    Open();
    // The opponent's first three cells give 1 + 2 + 3 = 6 and the empty ones add nothing.
    Score({3, 8, 12, 16, 15, 9}, 6, 9, {1, 2, 3});
    Box->ResetState();
    EXPECT_EQ(Box->UpperSectionMaxValue(), 63);
    EXPECT_EQ(Box->DevicePlayerBonus(), "63/63");
    EXPECT_EQ(Box->OpponentBonus(), "6/63");
    EXPECT_FLOAT_EQ(Box->DevicePlayerRadialFillRatio(), 1.0f);
    EXPECT_FLOAT_EQ(Box->OpponentRadialFillRatio(), 6.0f / 63);
    EXPECT_TRUE(Box->DevicePlayerHasAttainedBonus());
    EXPECT_FALSE(Box->OpponentHasAttainedBonus());
    EXPECT_TRUE(Box->HasOpponent());

    // Without a board nothing is reached: the required sum of 0 must not read as a bonus or a threshold.
    Service->Board.reset();
    EXPECT_EQ(Box->UpperSectionMaxValue(), 0);
    EXPECT_EQ(Box->DevicePlayerBonus(), "0/0");
    EXPECT_FLOAT_EQ(Box->DevicePlayerRadialFillRatio(), 0.0f);
    EXPECT_FALSE(Box->DevicePlayerHasAttainedBonus());
    EXPECT_FALSE(Box->OpponentHasAttainedBonus());
    EXPECT_FALSE(Box->DevicePlayerHasAttainedScoreThreshold());
    EXPECT_FALSE(Box->HasOpponent());
}

TEST_F(BonusSectionViewModelTest, APassAndPlayOrTutorialLandingStartsNoSectionAnimation)
{
    Open(GameType::Local);
    Journal<BonusSectionIncreaseEvent> increases;
    // A roll of 9 points in Sixes would start the animation in an online game, so here only the
    // local game type holds it back.
    Score({3, 8, 12, 16, 15, -1}, 6, 9);
    FirstDieLands();
    // A fresh game of the default type for the second half, so that the tutorial flag is the one
    // remaining reason for silence.
    Open();
    Score({3, 8, 12, 16, 15, -1}, 6, 9);
    FirstDieLands(true);
    EXPECT_TRUE(increases.Events.empty());
}

TEST_F(BonusSectionViewModelTest, TheThresholdStepPicksTheMessageOfTheLastRoll)
{
    Open();
    presentationtest::Journal<HighScoreThresholdEvent> high;
    presentationtest::Journal<MediumScoreThresholdEvent> medium;
    presentationtest::Journal<LowerScoreThresholdEvent> lower;
    presentationtest::Journal<ScoreBelowThresholdsEvent> below;
    struct Case {
        int Points;
        const char* Expected;
        bool Flag;
    };
    // The values sit on the edges: 19 is the last one below every threshold, while 20, 30 and 40
    // are the first of their steps. The second 19 shows that the static flag is cleared again
    // after a roll that set it.
    for (const Case& c : {Case {19, "below", false}, Case {20, "lower", true}, Case {30, "medium", true},
             Case {40, "high", true}, Case {19, "below", false}}) {
        high.Events.clear();
        medium.Events.clear();
        lower.Events.clear();
        below.Events.clear();
        // A blank sheet and a cell outside the upper section are enough, because the threshold
        // step looks at the roll's points alone.
        Score({}, 13, c.Points);
        EXPECT_TRUE(Box->QueueThresholdAnimation());
        EXPECT_TRUE(below.Events.empty() && lower.Events.empty()) << "queued, not run at once";
        // One second covers the step and the 0.75-second delay queued behind it, so the next row
        // does not have to wait for this one.
        AdvanceTime(1.0);
        // Reduces the four journals to one word, so that a failure names the message that came, or
        // "none".
        const std::string raised = !high.Events.empty() ? "high"
            : !medium.Events.empty()                    ? "medium"
            : !lower.Events.empty()                     ? "lower"
            : !below.Events.empty()                     ? "below"
                                                        : "none";
        EXPECT_EQ(raised, c.Expected) << c.Points;
        EXPECT_EQ(BonusSectionViewModel::DidLastScoreSubmitPlayThresholdAnimation, c.Flag) << c.Points;
    }
}

} // namespace
} // namespace ruvo::ui
