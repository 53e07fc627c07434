/*
 * Checks the sub-header view model against boards made for each case, on a server clock pinned to
 * one instant. The fixture builds the header once, and Game then swaps a new board into the
 * service; the properties read the board on demand, so the next assertion sees the new game
 * without a refresh. Tests that need settings or a timer add those components themselves and step
 * a frame before relying on them.
 */
#include "features/gameboard/GameboardSubHeaderViewModel.h"

#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "game/model/PvpGameData.h"
#include "services/network/ServerDateTime.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// Far enough past the epoch that moves dated back from it stay positive: the longest step used is
// 90 minutes out of 3000.
const DateTime Now(DateTime::UnixEpochTicks + 3000 * TimeSpan::TicksPerMinute, DateTimeKind::Utc);

class GameboardSubHeaderTest : public GameboardScreenFixture {
protected:
    GameboardSubHeaderTest()
    {
        ServerClock::Reset(Now);
        RegisterGameboardExtrasTypes(engine::TypeRegistry::Shared());
        auto& screen = World().CreateGameObject("Screen");
        screen.AddComponent<uikit::RectTransform>();
        Header = &BuildGameboardSubHeader(World(), screen, 150);
        // The new components get a frame before OnLoaded is called by hand.
        StepFrames(1);
        Header->OnLoaded();
    }

    // A head-to-head game of that type on the device player's turn (or the opponent's), the last move that many
    // minutes ago.
    std::shared_ptr<GameDto> Game(
        GameType type, bool playerTurn, std::optional<int> limitMinutes = std::nullopt, double minutesAgo = 0)
    {
        auto record = MakeGame(std::vector<std::int32_t>(15, 2));
        record->CurrentPlayerId = playerTurn ? DeviceUserId : OpponentUserId;
        record->TurnTimeLimitMinutes = limitMinutes;
        // Counted back from the pinned clock, so a limit of 60 with a move 50 minutes ago leaves
        // exactly 10 minutes.
        record->LastMoveDate = Now - TimeSpan::FromMinutes(minutesAgo);
        // A wagering game has the PvP mode too; the tier added below is what sets it apart.
        record->GameMode = type == GameType::TreeClimb ? GameMode::TreeClimb : GameMode::PvP;
        if (type == GameType::PvPWagering) {
            record->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
            record->PvPWageringTier->TierKey = "HighRollers.Tier1";
        }
        Service->Board = std::make_shared<DynamicGameboard>(std::make_shared<PvpGameData>(record),
            std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(),
            std::make_shared<LocalRollService>(), true, nullptr);
        return record;
    }

    GameboardSubHeaderViewModel* Header = nullptr;
};

TEST_F(GameboardSubHeaderTest, OneStripShowsAtATime)
{
    // Must come before the first call of Game, while the service still has no board.
    EXPECT_TRUE(Header->ShowDefault()) << "no board";
    EXPECT_EQ(Header->Inventory(), "");
    Game(GameType::PvP, false);
    EXPECT_TRUE(Header->ShowOpponentTurn());
    EXPECT_FALSE(Header->ShowDefault());
    EXPECT_FALSE(Header->ShowDefaultBackground());
    Game(GameType::PvP, true);
    EXPECT_FALSE(Header->ShowOpponentTurn());
    EXPECT_TRUE(Header->ShowDefault()) << "neither inventory, opponent turn nor bingo";
    EXPECT_FALSE(Header->IsTreeClimb() && Header->ShowInventory());
    Game(GameType::TreeClimb, true);
    EXPECT_TRUE(Header->IsTreeClimb());

    auto bingo = BingoGame(3);
    // The score makes this bingo game a solo game as well, so one board serves the three checks
    // below.
    bingo->Game()->SoloWinConditionScore = 200;
    Service->Board = std::make_shared<DynamicGameboard>(bingo, std::make_shared<DefaultRulesService>(),
        std::make_shared<FakeSubmitter>(), std::make_shared<LocalRollService>(), true, nullptr);
    EXPECT_TRUE(Header->ShowBingo());
    EXPECT_FALSE(Header->ShowOpponentTurn()) << "a solo game never shows the opponent's turn";
    EXPECT_TRUE(Header->IsSoloGame());
}

TEST_F(GameboardSubHeaderTest, AWageringTurnExpiresBelowTheSettingsMinutes)
{
    Game(GameType::PvPWagering, true, 60, 50);
    EXPECT_EQ(Header->PlayerWageringTimeLeft(), TimeSpan::FromMinutes(10));
    EXPECT_FALSE(Header->IsWageringPlayerTurnExpiring()) << "no settings service: never expiring";

    // Added only now, so that the checks above run without a settings service.
    auto& settings = World().CreateGameObject("GameSettings").AddComponent<ConfigManagerV2>();
    StepFrames(1);
    ASSERT_EQ(CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>(), &settings);
    EXPECT_FALSE(Header->IsWageringPlayerTurnExpiring()) << "exactly 10 minutes left";
    // One sixtieth of a minute is one second, which takes the time left from 10:00 to 9:59, just
    // under the threshold.
    Game(GameType::PvPWagering, true, 60, 50 + 1.0 / 60);
    EXPECT_TRUE(Header->IsWageringPlayerTurnExpiring()) << "9:59 left";
    EXPECT_EQ(Header->WageringExpirationTimer(), TimeSpanExtensions::FriendlyText(TimeSpan(0, 9, 59), 2));

    // 60 minus 90 is -30 minutes, clamped to zero, and zero is still below the threshold.
    Game(GameType::PvPWagering, true, 60, 90);
    EXPECT_EQ(Header->PlayerWageringTimeLeft(), TimeSpan::Zero()) << "a passed deadline is zero";
    EXPECT_TRUE(Header->IsWageringPlayerTurnExpiring());

    // Five minutes would remain by the clock, but the result has no value because the turn is not
    // the player's.
    Game(GameType::PvPWagering, false, 60, 55);
    EXPECT_EQ(Header->PlayerWageringTimeLeft(), std::nullopt) << "the opponent's turn";
    Game(GameType::PvP, true, 60, 55);
    EXPECT_EQ(Header->PlayerWageringTimeLeft(), std::nullopt) << "not a wagering game";
}

TEST_F(GameboardSubHeaderTest, TheTickAnnouncesOnlyAnExpiringTurnWhileTheScreenIsShown)
{
    auto& timer = World().CreateGameObject("Timer").AddComponent<CentralTimer>();
    World().CreateGameObject("GameSettings").AddComponent<ConfigManagerV2>();
    StepFrames(1);
    std::vector<std::string> raised;
    // The listener hears one property only, so the timer text raised in the same tick does not add
    // to the count.
    auto listener = MakePropertyChangedListener(
        [&raised](bool, const engine::Value&) { raised.push_back("IsWageringPlayerTurnExpiring"); });
    Header->AddOnPropertyChangedListener(listener, "IsWageringPlayerTurnExpiring");
    // Subscribes the header to the tick, so the timer has to be registered by this point.
    Header->OnParentWillTransitionIn();
    Game(GameType::PvPWagering, false, 60, 55);
    timer.OnOneSecondTick.Raise("tick");
    EXPECT_TRUE(raised.empty()) << "the opponent's turn raises nothing";
    // Five minutes are left, below the default threshold of 10, so one tick gives one
    // notification.
    Game(GameType::PvPWagering, true, 60, 55);
    timer.OnOneSecondTick.Raise("tick");
    EXPECT_EQ(raised.size(), 1U);
    // The turn is still expiring afterwards, so only the ended subscription can explain the
    // silence of the next tick.
    Header->OnParentWillTransitionOut();
    timer.OnOneSecondTick.Raise("tick");
    EXPECT_EQ(raised.size(), 1U) << "not after the screen left";
}

} // namespace
} // namespace ruvo::ui
