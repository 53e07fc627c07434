/*
 * Checks which collaborators the two gameboard factories hand out. A table of game types is run
 * through the selection methods of the dynamic factory, and further tests build whole boards and
 * look at their class, their submitter and whether they asked for a cached turn. The fixture puts
 * a fixed user and a counting games manager into the service locator before each test and takes
 * them out afterwards. Submitters made for one game are disposed by the test that got them, while
 * the shared default ones are left alone.
 */
#include "game/gameboard/GameboardFactory.h"
#include "game/gameboard/DynamicGameboardFactory.h"

#include "game/gameboard/AbstractTurnSubmitter.h"
#include "game/gameboard/DefaultOnlineTurnSubmitter.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/EventGameTurnSubmitter.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/gameboard/LocalTurnSubmitter.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/model/ReusableGameModesGameData.h"
#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/GameModesRuleService.h"
#include "game/rules/LocalRollService.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// Counts the boards that ask for the cached half-played turn.
class CountingGamesManager final : public IGameboardGamesManager {
public:
    // Answers within the call that there is no cached turn, so a test can read Asked as soon as
    // the board is made.
    void GetGameTurnDto(const std::string&, std::function<void(std::shared_ptr<GameTurnDto>)> callback) override
    {
        ++Asked;
        callback(nullptr);
    }
    void UpdateCachedGameTurnDtos(std::shared_ptr<GameTurnDto>) override { }
    void DownloadGame(const std::string&, std::function<void(const GameDownloadResult&)>) override { }
    int Asked = 0;
};

class GameboardFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
    }
    void TearDown() override
    {
        // The locator is shared by the whole process, so a service left here would still be found
        // by the next test.
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
        CommonServiceFactory::Unregister<ILoggedInUser>();
    }
    // Each call makes a new game, so a test that compares game data by pointer has to keep the one
    // it passed in.
    static std::shared_ptr<HeadToHeadGame> Game(GameType type)
    {
        return std::make_shared<HeadToHeadGame>(MakeGame(std::vector<std::int32_t>(15, 3)), type);
    }
    static std::shared_ptr<GameEventData> Event(GameEventType type)
    {
        auto event = std::make_shared<GameEventData>();
        event->EventId = "e1";
        event->EventType = type;
        return event;
    }
    std::shared_ptr<CountingGamesManager> Games = std::make_shared<CountingGamesManager>();
};

// What a table row expects. Shared means the factory's own default object, compared by pointer;
// Variant, Online and Local stand for a class that is checked with a dynamic cast.
enum class Made { Shared, Variant, Online, Event, Local };

TEST_F(GameboardFactoryTest, EachGameTypeGetsItsRulesRollsSubmitterAndFlow)
{
    // Flow is a std::type_index because the std::type_info that typeid yields cannot be copied
    // into a row.
    struct Row {
        GameType Type;
        Made Rules;
        Made Rolls;
        Made Submitter;
        std::type_index Flow;
    };
    const std::type_index plain = typeid(DefaultTurnSubmissionFlow);
    const Row rows[] = {
        {GameType::None, Made::Shared, Made::Shared, Made::Shared, plain},
        {GameType::Columns, Made::Variant, Made::Shared, Made::Shared, plain},
        {GameType::Bingo, Made::Variant, Made::Shared, Made::Shared, plain},
        {GameType::Solitaire, Made::Variant, Made::Shared, Made::Shared, typeid(SolitaireTurnSubmissionFlow)},
        {GameType::Stars, Made::Variant, Made::Shared, Made::Shared, typeid(StarsTurnSubmissionFlow)},
        // Until the family feast brings its submitter, the inert one says that the turn was not sent.
        {GameType::FamilyFeast, Made::Shared, Made::Shared, Made::Shared, plain},
        {GameType::Puzzles, Made::Variant, Made::Shared, Made::Shared, plain},
        {GameType::Survivor, Made::Shared, Made::Shared, Made::Shared, plain},
        {GameType::Harvest, Made::Variant, Made::Shared, Made::Shared, typeid(HarvestTurnSubmissionFlow)},
        {GameType::Tutorial, Made::Shared, Made::Shared, Made::Shared, plain},
        {GameType::PvP, Made::Shared, Made::Online, Made::Online, plain},
        {GameType::PvPWagering, Made::Shared, Made::Online, Made::Online, plain},
        {GameType::PvPRanked, Made::Shared, Made::Shared, Made::Online, plain},
        {GameType::Tournament, Made::Shared, Made::Shared, Made::Shared, plain},
        // Likewise the showdown's submitter.
        {GameType::DMS, Made::Shared, Made::Online, Made::Shared, plain},
        {GameType::FastPlay, Made::Shared, Made::Shared, Made::Shared, plain},
        {GameType::LuckyDazu, Made::Shared, Made::Shared, Made::Shared, plain},
        {GameType::TreeClimb, Made::Shared, Made::Online, Made::Online, plain},
        {GameType::Local, Made::Shared, Made::Shared, Made::Local, plain},
    };
    // One factory serves all rows, so a Shared result must be the same object from the first row
    // to the last.
    DynamicGameboardFactory factory;
    for (const auto& row : rows) {
        // Adds the game type to the message of a failure inside the loop, which would otherwise
        // not tell the row.
        SCOPED_TRACE(wire::EnumToString(row.Type));
        const auto data = Game(row.Type);

        const auto rules = factory.GetRulesServiceForGameMode(data);
        if (row.Rules == Made::Shared)
            EXPECT_EQ(rules, factory.DefaultRulesService());
        else
            EXPECT_TRUE(std::dynamic_pointer_cast<GameModesRuleService>(rules));

        const auto rolls = factory.GetRollServiceForGameMode(row.Type, GameEventType::None);
        if (row.Rolls == Made::Shared)
            EXPECT_EQ(rolls, factory.DefaultRollService());
        else
            EXPECT_TRUE(std::dynamic_pointer_cast<OnlineGameRollService>(rolls));

        // Null event data leaves the choice to the game type. For PvP the result is an online
        // submitter holding this very game data; for Tournament it is the shared default.
        const auto submitter = factory.GetTurnSubmitterForGameMode(data, rules, nullptr);
        switch (row.Submitter) {
        case Made::Shared:
            EXPECT_EQ(submitter, factory.DefaultTurnSubmitter());
            break;
        case Made::Online: {
            const auto online = std::dynamic_pointer_cast<DefaultOnlineTurnSubmitter>(submitter);
            // A failed ASSERT returns from the whole test, so later rows are not checked; it is
            // needed here because the next line dereferences the pointer.
            ASSERT_TRUE(online);
            EXPECT_EQ(online->GameData(), data);
            break;
        }
        case Made::Local:
            EXPECT_TRUE(std::dynamic_pointer_cast<LocalTurnSubmitter>(submitter));
            break;
        // A submitter column with a value that has no case above is an error in the table and
        // fails instead of passing unchecked.
        default:
            ADD_FAILURE();
        }
        // The shared submitter is still needed by later rows, so only one made for this row is
        // disposed.
        if (submitter != factory.DefaultTurnSubmitter())
            submitter->Dispose();

        // With event data every type goes to the event submitter, with the flow of its variant.
        const auto event = std::dynamic_pointer_cast<EventGameTurnSubmitter>(
            factory.GetTurnSubmitterForGameMode(data, rules, Event(GameEventType::VictoryRush)));
        ASSERT_TRUE(event);
        // The flow must exist before typeid dereferences it: on a null pointer typeid throws
        // std::bad_typeid. With a valid one it gives the dynamic class, for example
        // StarsTurnSubmissionFlow in the Stars row.
        ASSERT_TRUE(event->GameTypeTurnSubmissionFlow);
        EXPECT_EQ(std::type_index(typeid(*event->GameTypeTurnSubmissionFlow)), row.Flow);
        event->Dispose();
    }
}

// Bingo without an event gets the shared rolls in the table above, so the online service found
// here can only come from the event type.
TEST_F(GameboardFactoryTest, RuvoWorldEventsRollOnlineWhateverTheGameType)
{
    DynamicGameboardFactory factory;
    for (auto event : {GameEventType::ZaveVirerLobby, GameEventType::ZaveVirerPtr}) {
        EXPECT_TRUE(std::dynamic_pointer_cast<OnlineGameRollService>(
            factory.GetRollServiceForGameMode(GameType::Bingo, event)));
    }
    // An event alone does not switch to online rolls: the Survivor event with the Survivor game
    // keeps the shared service.
    EXPECT_EQ(
        factory.GetRollServiceForGameMode(GameType::Survivor, GameEventType::Survivor), factory.DefaultRollService());
    // Null game data is accepted and gives null rules, not the default ones.
    EXPECT_EQ(factory.GetRulesServiceForGameMode(nullptr), nullptr);
}

TEST_F(GameboardFactoryTest, TheDynamicFactoryBuildsBoardsThatShareTheClassicCollaborators)
{
    DynamicGameboardFactory factory;
    EXPECT_EQ(factory.CreateGameboard(Game(GameType::Tournament)), nullptr) << "the one-argument form makes none";

    // Tournament and FastPlay both have a shared submitter in the table, which is why the two
    // boards can be compared by pointer below.
    const auto first = factory.CreateGameboard(Game(GameType::Tournament), nullptr);
    ASSERT_TRUE(std::dynamic_pointer_cast<DynamicGameboard>(first));
    EXPECT_EQ(Games->Asked, 1) << "the board asks for the cached turn";
    // Asked must stay at 1, the count left by the first board.
    const auto second = factory.CreateGameboardWithoutGetGameTurnDto(Game(GameType::FastPlay), nullptr);
    ASSERT_TRUE(std::dynamic_pointer_cast<DynamicGameboard>(second));
    EXPECT_EQ(Games->Asked, 1) << "this one does not";
    EXPECT_EQ(first->TurnSubmitter(), second->TurnSubmitter());
    EXPECT_EQ(first->TurnSubmitter(), factory.DefaultTurnSubmitter());
    EXPECT_EQ(factory.DefaultRollService()->NumberOfDazuToRoll(), 5);

    // This game data is of the game-modes kind, not head-to-head, and the dynamic factory still
    // has to build a board for it.
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "mode-1";
    game->GameType = GameType::Stars;
    const auto modes = std::make_shared<DefaultReusableGameModesGameData>(game, false);
    const auto eventBoard = factory.CreateGameboard(modes, Event(GameEventType::TournamentsX));
    ASSERT_TRUE(eventBoard);
    EXPECT_TRUE(std::dynamic_pointer_cast<EventGameTurnSubmitter>(eventBoard->TurnSubmitter()));
    EXPECT_EQ(eventBoard->GameEventData()->EventType, GameEventType::TournamentsX);
    // The event submitter was made for this board alone, so it is disposed here.
    eventBoard->TurnSubmitter()->Dispose();
}

TEST_F(GameboardFactoryTest, TheClassicFactoryBuildsTheStaticSheetForHeadToHeadGamesOnly)
{
    GameboardFactory factory;
    const auto pvp = Game(GameType::PvP);
    // The same event data would give an event submitter in the dynamic factory; here the PvP type
    // decides and the submitter is the online one.
    const auto board = factory.CreateGameboard(pvp, Event(GameEventType::VictoryRush));
    ASSERT_TRUE(std::dynamic_pointer_cast<StaticGameboard>(board));
    EXPECT_EQ(board->GameData(), pvp);
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultOnlineTurnSubmitter>(board->TurnSubmitter()))
        << "the event data is not used";
    EXPECT_EQ(Games->Asked, 1);
    board->TurnSubmitter()->Dispose();

    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "mode-1";
    // The cast to head-to-head data fails and yields null, yet a board is still made.
    const auto modes = factory.CreateGameboard(std::make_shared<DefaultReusableGameModesGameData>(game, false));
    ASSERT_TRUE(modes);
    EXPECT_FALSE(modes->GameData()) << "no head-to-head game: the sheet gets none";
    EXPECT_EQ(factory.CreateGameboardWithoutGetGameTurnDto(pvp, nullptr), nullptr);
}

} // namespace
} // namespace ruvo
