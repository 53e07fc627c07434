// The game-over events: what each constructor sets, and that each reaches its listeners once per raise.
#include "game/manager/GameOverEvents.h"
#include "core/competitive/Towers.h"
#include "core/games/GameDtoV2.h"
#include "services/core/DomainEvents.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// Builds each game-over event directly to read its fields back, then raises the three event types
// through DomainEvents and counts the deliveries. The first test needs no listeners; the second
// registers one counting handler per type. DomainEvents is reached through static calls and the
// handlers capture locals of the test body, so the fixture shuts it down after each test.
class GameOverEventsTest : public ::testing::Test {
protected:
    void TearDown() override { DomainEvents::ShutDown(); }
};

TEST_F(GameOverEventsTest, EachConstructorSetsItsFieldsAndLeavesTheRestAtTheirDefaults)
{
    auto game = std::make_shared<GameDto>();
    bool handled = false;
    const GameOverEvent pvp(
        game, nullptr, nullptr, GameType::PvP, {}, nullptr, [&] { handled = true; }, true);
    EXPECT_EQ(pvp.GameDto, game);
    EXPECT_EQ(pvp.GameType, GameType::PvP);
    EXPECT_EQ(pvp.EventType, GameEventType::None);
    EXPECT_TRUE(pvp.IsForfeit);
    EXPECT_FALSE(pvp.IsEndGamePromptGameEnd);
    EXPECT_EQ(pvp.RewardsDto, nullptr);
    EXPECT_EQ(pvp.EventTypeAsString(), "PvP");
    // The call goes through a const event, and handled turns true only if the constructor stored
    // the callable it was given.
    pvp.EventHandledCallback();
    EXPECT_TRUE(handled);

    // No game type is passed, so DMS must come from the constructor itself, and it must accept
    // null game data. Two rewards tell a stored list from the empty default.
    const GameOverEvent tower(std::shared_ptr<DmsGameData>(), std::vector<GrantedRewardDto>(2));
    EXPECT_EQ(tower.GameType, GameType::DMS);
    EXPECT_EQ(tower.DmsGrantedRewards.size(), 2U);
    EXPECT_EQ(tower.EventTypeAsString(), "DMS");

    auto board = std::make_shared<GameDtoV2>();
    // The game type stays None here, so the text has to come from the event type.
    const GameOverEvent solitaire(board, nullptr, "event-7", GameEventType::TournamentsX, true, true);
    EXPECT_EQ(solitaire.GameType, GameType::None);
    EXPECT_EQ(solitaire.GameDtoV2, board);
    EXPECT_EQ(solitaire.EntityId, "event-7");
    EXPECT_TRUE(solitaire.IsForfeit);
    EXPECT_TRUE(solitaire.IsEndGamePromptGameEnd);
    EXPECT_EQ(solitaire.EventTypeAsString(), "TournamentsX");

    const GameOverEvent entry(board, "survivor-1", GameEventType::Survivor);
    EXPECT_EQ(entry.EntityId, "survivor-1");
    EXPECT_FALSE(entry.IsForfeit);
    EXPECT_EQ(entry.EventTypeAsString(), "Survivor");

    const GameOverAcceptedEvent accepted(GameType::TreeClimb, GameStatus::Won, 12);
    EXPECT_EQ(accepted.GameType, GameType::TreeClimb);
    EXPECT_EQ(accepted.EventType, GameEventType::None);
    EXPECT_EQ(accepted.WinningPlayerId, 12);
    EXPECT_EQ(accepted.GameDto, nullptr);
    const GameOverAcceptedEvent towerAccepted(std::make_shared<TowerInfoModel>(), GameStatus::Won, 3, "master");
    EXPECT_EQ(towerAccepted.GameType, GameType::DMS);
    EXPECT_EQ(towerAccepted.DMSOpponentId, "master");
    // The enum type of the first argument picks the overload: a GameEventType fills EventType and
    // leaves GameType at None. A tie passes no winner.
    const GameOverAcceptedEvent rush(GameEventType::VictoryRush, GameStatus::Tied, std::nullopt);
    EXPECT_EQ(rush.GameType, GameType::None);
    EXPECT_EQ(rush.EventType, GameEventType::VictoryRush);
}

TEST_F(GameOverEventsTest, EachEventReachesItsListenersOncePerRaise)
{
    int over = 0;
    int accepted = 0;
    int rematch = 0;
    auto a = DomainEvents::RegisterDomainEventHandler<GameOverEvent>([&](const GameOverEvent&) { ++over; });
    auto b = DomainEvents::RegisterDomainEventHandler<GameOverAcceptedEvent>(
        [&](const GameOverAcceptedEvent&) { ++accepted; });
    auto c = DomainEvents::RegisterDomainEventHandler<RematchEndOfGameEvent>(
        [&](const RematchEndOfGameEvent&) { ++rematch; });
    DomainEvents::Raise(
        GameOverEvent(std::make_shared<GameDto>(), nullptr, nullptr, GameType::PvP, {}, nullptr, {}, false));
    DomainEvents::Raise(GameOverAcceptedEvent(GameType::PvP, GameStatus::Won, 1));
    DomainEvents::Raise(RematchEndOfGameEvent {});
    // A count of 0 would mean a lost event and 2 a double delivery. The counts are read straight
    // after raising, so delivery has to be immediate.
    EXPECT_EQ(over, 1);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(rematch, 1);
}

} // namespace
} // namespace ruvo
