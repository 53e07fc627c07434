/*
 * Runs the wagering bubble in a test world whose server clock is pinned to Now. The fixture builds
 * and loads the bubble, and each test then places a game on the fake service with Game and reads
 * the bubble's text, swipes it, steps time or sends it refreshes. The bubble is not told when Game
 * replaces the board, so the text cases rely on it looking up the current board when asked. The
 * dismissal tests watch WillTransitionOut, and the countdown test watches TimerText changes.
 */
#include "features/gameboard/NewGameBoardPvpWageringBubbleViewModel.h"

#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "game/model/PvpGameData.h"
#include "platform/ui/RichText.h"
#include "services/network/ServerDateTime.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// Every remaining time in these tests is measured from this fixed moment, so expected texts do not
// depend on when the tests run.
const DateTime Now(DateTime::UnixEpochTicks + 3000 * TimeSpan::TicksPerMinute, DateTimeKind::Utc);

class WageringBubbleTest : public GameboardScreenFixture {
protected:
    WageringBubbleTest()
    {
        // The clock is pinned and the types are registered before the bubble is built, and one
        // frame passes before OnLoaded, so loading sees a bubble that has already been through a
        // frame.
        ServerClock::Reset(Now);
        RegisterGameboardExtrasTypes(engine::TypeRegistry::Shared());
        auto& screen = World().CreateGameObject("Screen");
        screen.AddComponent<uikit::RectTransform>();
        Bubble = &BuildPvpWageringBubble(World(), screen);
        StepFrames(1);
        Bubble->OnLoaded();
    }

    // A wagering game whose opponent ("bob") is to play, accepted or not, after that many turns of the first player.
    std::shared_ptr<GameDto> Game(
        std::optional<int> limitMinutes, bool accepted = true, bool opponentTurn = true, int turns = 1)
    {
        auto record = MakeGame(std::vector<std::int32_t>(15, 2));
        record->Player2->DisplayName = "bob";
        record->CurrentPlayerId = opponentTurn ? OpponentUserId : DeviceUserId;
        record->IsGameAccepted = accepted;
        record->TurnTimeLimitMinutes = limitMinutes;
        // With the last move at Now the whole limit is still left: a limit of 60 leaves exactly
        // one hour, 59 leaves just under one.
        record->LastMoveDate = Now;
        record->Player1->State->TurnCount = turns;
        record->GameMode = GameMode::PvP;
        record->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
        record->PvPWageringTier->TierKey = "HighRollers.Tier1";
        // The board works on this same record, so a test can change the returned record afterwards
        // and the bubble sees it, as with the renamed opponent and the older move date.
        Service->Board = std::make_shared<DynamicGameboard>(std::make_shared<PvpGameData>(record),
            std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(),
            std::make_shared<LocalRollService>(), true, nullptr);
        return record;
    }

    NewGameBoardPvpWageringBubbleViewModel* Bubble = nullptr;
};

TEST_F(WageringBubbleTest, TheTextNamesTheOpponentsHoursAndAnHourLimitReadsAsLessThanAnHour)
{
    struct Case {
        std::optional<int> limit;
        bool accepted;
        bool opponentTurn;
        int turns;
        std::string expected;
    };
    // With no limit set, a fresh move reads as 23 hours. The text is empty on the player's own
    // turn, accepted or not, and an unaccepted bet is announced after the first player's first
    // turn but no longer after the second.
    const std::vector<Case> cases = {
        {std::nullopt, true, true, 1, "bob has 23 hours to play their turn."},
        {59, true, true, 1, "bob has less than an hour to play their turn."},
        {60, true, true, 1, "bob has 1 hours to play their turn."},
        {60, true, false, 1, ""},
        {std::nullopt, false, true, 1, "Game on! bob has 23 hours to call your bet."},
        {59, false, true, 1, "Game on! bob has less than an hour to call your bet."},
        {60, false, true, 2, ""},
        {60, false, false, 1, ""},
    };
    for (const auto& c : cases) {
        Game(c.limit, c.accepted, c.opponentTurn, c.turns);
        // A missing limit is printed as -1 when a case fails.
        EXPECT_EQ(Bubble->PvpWageringBubbleText(), c.expected)
            << c.limit.value_or(-1) << " accepted " << c.accepted << " opponent " << c.opponentTurn;
    }
    auto record = Game(60);
    record->Player2->DisplayName = "<b>bob</b>";
    // The expectation goes through the same Escape call, so it checks that the name is escaped
    // without fixing how the markup is written.
    EXPECT_EQ(
        Bubble->PvpWageringBubbleText(), uikit::RichText::Escape("<b>bob</b>") + " has 1 hours to play their turn.")
        << "the name is escaped";
}

TEST_F(WageringBubbleTest, OnlyAFastUpwardSwipeLongerThanTheThresholdDismisses)
{
    Game(60);
    Bubble->Show();
    ASSERT_TRUE(Bubble->IsBubbleActive());
    struct Case {
        float dy;
        double seconds;
        bool dismisses;
    };
    // Each of the first three cases fails one condition: 80 downward, 50 upward but too short, and
    // 80 upward but slow at 160 units per second. The last covers 80 in 0.1 s, or 800 per second,
    // and passes. It comes last because it sends the bubble away.
    for (const auto& c : std::vector<Case> {{-80, 0.1, false}, {50, 0.1, false}, {80, 0.5, false}, {80, 0.1, true}}) {
        bool out = false;
        auto leaving = Bubble->WillTransitionOut.Subscribe([&out] { out = true; });
        Bubble->BeginSwipe({100, 100});
        AdvanceTime(c.seconds);
        Bubble->EndSwipe({100, 100 + c.dy});
        EXPECT_EQ(out, c.dismisses) << c.dy << " in " << c.seconds << " s";
        // The handler refers to this pass's local flag, so it has to be removed before the flag
        // goes out of scope.
        Bubble->WillTransitionOut.Unsubscribe(leaving);
    }
}

TEST_F(WageringBubbleTest, TheCountdownAndTheDismissalRestartWhenShownAgain)
{
    Game(60);
    std::vector<std::string> timer;
    // Records the text at each change notice, so an empty list later proves that no notice was
    // raised.
    auto listener = MakePropertyChangedListener(
        [&timer, this](bool, const engine::Value&) { timer.push_back(Bubble->TimerText()); });
    Bubble->AddOnPropertyChangedListener(listener, "TimerText");
    // The end-of-turn handler activates a hidden bubble before it shows: enabling starts its routines.
    Bubble->GetGameObject().SetActive(false);
    Bubble->GetGameObject().SetActive(true);
    Bubble->Show();
    StepFrames(1);
    ASSERT_FALSE(timer.empty());
    // The first notice already shows one second less than the full hour.
    EXPECT_EQ(timer.front(), TimeSpanExtensions::FriendlyText(TimeSpan(0, 59, 59), 2));

    // Shown again before it leaves: both routines start over.
    bool out = false;
    auto leaving = Bubble->WillTransitionOut.Subscribe([&out] { out = true; });
    // Show is called again 1.2 s in. After another 1.0 s the first delay would be 2.2 s old but
    // the new one only 1.0 s, so nothing has left yet. At 1.6 s after the second Show the bubble
    // must be leaving, which places the delay between 1.0 and 1.6 s and shows that it restarted.
    AdvanceTime(1.2);
    Bubble->Show();
    AdvanceTime(1.0);
    EXPECT_FALSE(out) << "the dismissal delay restarted";
    AdvanceTime(0.6);
    EXPECT_TRUE(out);
    Bubble->WillTransitionOut.Unsubscribe(leaving);

    timer.clear();
    auto record = Game(60);
    // The move is 61 minutes old against a limit of 60, so the remaining time is minus one minute
    // when the routines start again.
    record->LastMoveDate = Now - TimeSpan::FromMinutes(61);
    Bubble->GetGameObject().SetActive(false);
    Bubble->GetGameObject().SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(timer.empty()) << "a countdown at or below zero raises nothing";
}

TEST_F(WageringBubbleTest, ARefreshHidesTheBubbleWhereItDoesNotApply)
{
    Game(60);
    Bubble->OnGameboardRefreshed(GameDataUpdateContext::NewOpponentTurn);
    EXPECT_TRUE(Bubble->GetGameObject().ActiveSelf());
    Bubble->OnGameboardRefreshed(GameDataUpdateContext::OpenNewGameboard);
    EXPECT_FALSE(Bubble->GetGameObject().ActiveSelf()) << "opening a new board always hides it";
    // Reactivated first, so that the next hide can only come from the player's own turn and not
    // from the previous refresh.
    Bubble->GetGameObject().SetActive(true);
    Game(60, true, false);
    Bubble->OnGameboardRefreshed(GameDataUpdateContext::TurnSubmitted);
    EXPECT_FALSE(Bubble->GetGameObject().ActiveSelf()) << "the player's own turn";
}

} // namespace
} // namespace ruvo::ui
