/*
 * Tests the dynamic gameboard without a screen or a server: layouts and game records are built in
 * memory, a DynamicGameboard is made over them, and the results are read from its getters, the
 * turns a fake submitter recorded and an event log. One fixture covers head-to-head games with a
 * prepared dice queue, the other the game modes (bingo, solitaire, puzzle). Both depend on the
 * process-wide CommonServiceFactory, so what a test registers is unregistered in TearDown. Open
 * can be called several times in one test; each call replaces the board and the submitter, so
 * recorded turns start from none.
 */
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardTestSupport.h"

#include "core/live_events/GameEventResponse.h"

#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/LocalRollService.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// Gives the JSON objects of a run of cells, comma-separated without brackets, so that Layout can
// put them inside an array. The category follows from the id and wraps after 13: id 1 gives 0, id
// 13 gives 12 and id 20 gives 19 % 13 = 6. A count of 0 gives an empty text, thus an empty array.
std::string Cells(int firstId, int count, double multiplier = 1.0)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i ? "," : "") + std::string("{\"GameCellId\":") + std::to_string(firstId + i) + ",\"Category\":"
            + std::to_string((firstId + i - 1) % 13) + ",\"Multiplier\":" + std::to_string(multiplier) + "}";
    }
    return text;
}

// Builds the layout by way of ReadGameLayoutJson, so the tests go through the JSON reader as well.
// The bonus is written into the left column object, where it takes a row of its own below: six
// cells and the bonus make seven rows.
std::shared_ptr<TwoColumnGameLayout> Layout(const std::string& left, const std::string& right, bool bonus)
{
    std::string json = "{\"ColumnLayout\":{\"LeftColumn\":{\"GameCells\":[" + left + "]"
        + (bonus ? ",\"Bonus\":{\"BonusScoreThreshold\":63,\"BonusPoints\":35}" : "")
        + "},\"RightColumn\":{\"GameCells\":[" + right + "]}}}";
    return std::make_shared<TwoColumnGameLayout>(ReadGameLayoutJson(json));
}

class DynamicGameboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
    }
    // The board is destroyed before the services are unregistered, so they can still be found
    // while it is torn down.
    void TearDown() override
    {
        Board.reset();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
    }

    // Starts a fresh head-to-head game and board. The queue holds the dice values in the order
    // they are rolled; a null layout leaves the game with the one it has. Listeners and selections
    // of an earlier board don't carry over, so a test sets them up again after calling it.
    void Open(std::vector<std::int32_t> queue, std::shared_ptr<TwoColumnGameLayout> layout = nullptr)
    {
        // Pads a short queue with twos and cuts a long one to 15 values, enough for three rolls of
        // five dice. {1, 2, 3, 4, 6} becomes those five followed by ten twos.
        queue.resize(15, 2);
        Games->Cache.clear();
        Game = std::make_shared<HeadToHeadGame>(MakeGame(std::move(queue)));
        // The layout has to be in the game before the board is made from it further down.
        if (layout) {
            Game->SetGameLayout(layout);
        }
        Submitter = std::make_shared<FakeSubmitter>();
        auto rolls = std::make_shared<OnlineGameRollService>();
        rolls->NumberOfDazuToRoll(5);
        Board = std::make_unique<DynamicGameboard>(Game, std::make_shared<DefaultRulesService>(), Submitter, rolls);
    }

    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<HeadToHeadGame> Game;
    std::shared_ptr<FakeSubmitter> Submitter;
    std::unique_ptr<DynamicGameboard> Board;
};

TEST_F(DynamicGameboardTest, BuildsTheTwoColumnCellsLevelWithEachOther)
{
    // One layout and the shape expected of it. Rows holds for both columns, since the shorter one
    // is filled up with placeholders.
    struct Case {
        const char* Name;
        std::shared_ptr<TwoColumnGameLayout> Layout;
        int Rows;
        int LeftCells;
        int LeftPlaceholders;
        int RightPlaceholders;
    };
    const std::vector<Case> cases {
        // Six upper cells and the bonus against seven lower cells.
        {"classic", TwoColumnGameLayout::GetDefaultLayout(), 7, 6, 0, 0},
        // A left column of eight keeps six; the short right column is padded.
        {"long left", Layout(Cells(1, 8), Cells(20, 3), false), 8, 6, 2, 5},
        {"short right", Layout(Cells(1, 6), Cells(7, 2), true), 7, 6, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The dice don't matter here because nothing is rolled; the cells are there as soon as the
        // board is built.
        Open({}, c.Layout);
        int leftCells = 0;
        // Both arrays are indexed by the cell's X, 0 for the left column and 1 for the right, so
        // this loop relies on there being two columns.
        int placeholders[2] = {0, 0};
        int rows[2] = {0, 0};
        for (const auto& cell : Board->GameboardCategoryCells()) {
            EXPECT_EQ(cell->MaxRows, c.Rows);
            // Counts cells of every kind, the bonus included. In the classic case the left column
            // reaches 7 with six regular cells, no placeholder and the bonus, which neither of the
            // other counters picks up.
            ++rows[cell->X];
            // Placeholders are sorted out first, so one can't end up among the regular cells
            // whatever its base type is.
            if (dynamic_cast<const EmptyCategoryCellInfo*>(cell.get())) {
                ++placeholders[cell->X];
            } else if (cell->X == 0 && dynamic_cast<const RegularCategoryCellInfo*>(cell.get())) {
                ++leftCells;
            }
        }
        EXPECT_EQ(rows[0], c.Rows);
        EXPECT_EQ(rows[1], c.Rows);
        EXPECT_EQ(leftCells, c.LeftCells);
        // For the long left column, 6 kept cells and 2 placeholders give 8 rows; the right one has
        // 3 cells and needs 5 more.
        EXPECT_EQ(placeholders[0], c.LeftPlaceholders);
        EXPECT_EQ(placeholders[1], c.RightPlaceholders);
    }
}

TEST_F(DynamicGameboardTest, ScoresTheChosenCellThroughItsDescription)
{
    // Chance doubled by its multiplier.
    Open({1, 2, 3, 4, 6}, Layout(Cells(1, 6), Cells(7, 7, 2.0), true));
    EventLog log;
    log.Listen<SelectedGameboardCellChangedEvent>();
    Board->Roll();
    Board->SelectCellId(13);
    // Cell 13 scores the sum of the dice: 1 + 2 + 3 + 4 + 6 = 16, times the multiplier 2.
    EXPECT_EQ(Board->PendingScore(), 32);
    Board->SelectCellId(13); // the same cell again: nothing happens
    Board->SelectCellId(10);
    // Cell 10 takes the run 1-2-3-4 for 30 points, doubled to 60. The new choice replaces the
    // pending 32 and isn't added to it.
    EXPECT_EQ(Board->PendingScore(), 60);
    // Three selections but two events, as choosing the selected cell again raises none.
    EXPECT_EQ(log.Names.size(), 2U);
    // False goes with a turn that did reach the submitter; further down, true goes with none
    // submitted. The result must not be read as "the turn was sent".
    EXPECT_FALSE(Board->TrySubmitTurn());
    EXPECT_EQ(Submitter->Turns.at(0).Score, 60);

    // A die the rules refuse, doubled, is still no score.
    Open({1, 2, 3, 4, 9}, Layout(Cells(1, 6), Cells(7, 7, 2.0), true));
    Board->Roll();
    Board->SelectCellId(13);
    EXPECT_FALSE(Board->HasPendingScore());
    EXPECT_TRUE(Board->TrySubmitTurn());
    // This is the submitter made by the second Open, so the turn of the first half isn't in it.
    EXPECT_TRUE(Submitter->Turns.empty());
}

TEST_F(DynamicGameboardTest, GrantsTheFiveOfAKindBonusOnlyOnceTheFiveOfAKindCellHoldsPoints)
{
    // QuintaraCell is what the player's five-of-a-kind cell holds before the roll, with -1 for an
    // open cell. An empty Event means that neither of the two events is raised.
    struct Case {
        int QuintaraCell;
        const char* Event;
        int Bonus;
    };
    // Open cell: the first five of a kind; 50 in it: a bonus; filled with 0: neither.
    const std::vector<Case> cases {
        {-1, "FirstQuintaraRolledEvent", 0}, {50, "ExtraQuintaraRolledEvent", 50}, {0, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.QuintaraCell);
        Open({4, 4, 4, 4, 4});
        // Written after the board was built, so the board has to read the record at roll time; a
        // copy taken in its constructor would still show the cell as it was. Player1 is the device
        // player.
        Game->Record->Player1->State->GameBoard->at(ToInt(RollCategory::Quintara)) = c.QuintaraCell;
        EventLog log;
        log.Listen<FirstQuintaraRolledEvent, ExtraQuintaraRolledEvent>();
        Board->Roll();
        // An empty log is turned into an empty string, so the case without an event goes through
        // the same comparison.
        EXPECT_EQ(log.Names.empty() ? std::string() : log.Names.back(), c.Event);
        Board->SelectCellId(13);
        EXPECT_EQ(Board->HasDevicePlayerPendingQuintaraBonus(13), c.Bonus > 0);
        Board->TrySubmitTurn();
        // The turn is played in cell 13, not in the five-of-a-kind cell: 5 x 4 = 20. The bonus
        // travels in its own field and is not part of the score, so the second case sends 20 and
        // 50, not 70.
        EXPECT_EQ(Submitter->Turns.at(0).Score, 20);
        EXPECT_EQ(Submitter->Turns.at(0).Bonus, c.Bonus);
    }
}

TEST_F(DynamicGameboardTest, ReadsEachPlayersCellsAndUpperSection)
{
    // Open isn't used because the record has to be filled before the game is made from it. The
    // board gets no submitter, which is enough as no turn is played here.
    auto record = MakeGame({});
    record->Player2->State->GameBoard->at(1) = 8;
    // The record is indexed from 0 and the getters take cell ids from 1, so index 5 is read back
    // as cell 6.
    record->Player1->State->GameBoard->at(0) = 3;
    record->Player1->State->GameBoard->at(5) = 24;
    Game = std::make_shared<HeadToHeadGame>(record);
    Board = std::make_unique<DynamicGameboard>(
        Game, std::make_shared<DefaultRulesService>(), nullptr, std::make_shared<OnlineGameRollService>());
    // True asks for the opponent, false for the device player, whose upper section is 3 + 24 = 27.
    EXPECT_EQ(Board->GetUpperSectionScore(true), 8);
    EXPECT_EQ(Board->GetOpponentPlayerScore(2), 8);
    EXPECT_EQ(Board->GetUpperSectionScore(false), 27);
    EXPECT_EQ(Board->GetDevicePlayerScore(6), 24);
    EXPECT_TRUE(Board->HasDevicePlayerScore(1));
    EXPECT_FALSE(Board->HasDevicePlayerScore(2));
}

// A game-mode game whose device player has one (unscored) entry per layout cell.
std::shared_ptr<GameDtoV2> ModeGame(std::shared_ptr<GameLayoutDto> layout, const std::vector<int>& cellIds)
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "mode-1";
    game->Status = PvEGameStatus::Playing;
    game->GameLayout = std::move(layout);
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->State = std::make_shared<ClientGameStateDto>();
    // Gameboard is optional and has to be created before entries can be added through it.
    game->Player->State->Gameboard.emplace();
    for (int id : cellIds) {
        // The -1 marks a cell without a score. The ids are given separately from the layout and
        // nothing here compares the two, so the caller must list the layout's cells.
        game->Player->State->Gameboard->push_back(GameCellStateDto {id, -1, false, false});
    }
    return game;
}

// Scores a cell directly in the player's state, as if it had been played earlier. An id without an
// entry changes nothing. The game must have its player, state and gameboard, as ModeGame gives it.
void SetPoints(GameDtoV2& game, int cellId, int points)
{
    for (auto& cell : *game.Player->State->Gameboard) {
        if (cell.GameCellId == cellId) {
            cell.Points = points;
        }
    }
}

class ModeBoardTest : public ::testing::Test {
protected:
    // Runs after tests that registered neither service too; the board goes first here as well.
    void TearDown() override
    {
        Board.reset();
        CommonServiceFactory::Unregister<IGameboardGameModes>();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
    }
    void Open(std::shared_ptr<ruvo::GameData> data, std::shared_ptr<ruvo::GameEventData> eventData = nullptr)
    {
        // The fixture shares the data with the board, so a test can check what the board has put
        // into it.
        Data = std::move(data);
        Submitter = std::make_shared<FakeSubmitter>();
        Board = std::make_unique<DynamicGameboard>(Data, std::make_shared<DefaultRulesService>(), Submitter,
            std::make_shared<LocalRollService>(), true, std::move(eventData));
    }
    std::shared_ptr<ruvo::GameData> Data;
    std::shared_ptr<FakeSubmitter> Submitter;
    std::unique_ptr<DynamicGameboard> Board;
};

// A 3 x 3 bingo grid, id = 3 x row + column + 1.
std::shared_ptr<GameLayoutDto> Grid()
{
    auto dto = std::make_shared<GameLayoutDto>();
    dto->GridLayout = std::make_shared<GridGameLayoutDto>();
    dto->GridLayout->GameCells.emplace();
    // Added from last to first, so the reading order the bingo test expects can't come from the
    // order of the input.
    for (int id = 9; id >= 1; --id) {
        auto cell = std::make_shared<GridGameCellDto>();
        cell->GameCellId = id;
        cell->Row = (id - 1) / 3;
        cell->Column = (id - 1) % 3;
        dto->GridLayout->GameCells->push_back(cell);
    }
    return dto;
}

TEST_F(ModeBoardTest, BingoGridCellsAndLines)
{
    auto game = ModeGame(Grid(), {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Fills the top row (1, 2, 3) and the falling diagonal (1, 5, 9), two lines that share cell 1.
    // No column and not the rising diagonal is complete.
    for (int id : {1, 2, 3, 5, 9}) {
        SetPoints(*game, id, 4);
    }
    Open(std::make_shared<BingoGameData>(game));
    // Refers to the first board's cells, so it must not be used after the second Open below, which
    // destroys that board.
    const auto& cells = Board->GameboardCategoryCells();
    ASSERT_EQ(cells.size(), 9U);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->CellIdInt(), static_cast<int>(i) + 1) << "reading order";
        EXPECT_EQ(cells[i]->MaxRows, 3);
        EXPECT_TRUE(cells[i]->IsBingoCell());
    }
    // Row 0 and the falling diagonal through (2, 2); (1, 1) lies on both diagonals and its row and column.
    auto atCorner = Board->GetNewBingos(2, 2);
    ASSERT_TRUE(atCorner);
    ASSERT_EQ(atCorner->size(), 1U);
    EXPECT_TRUE(atCorner->at(0).IsTopLeftToBottomRight());
    // The corner cell 1 lies on both complete lines, the centre cell 5 on the diagonal alone.
    EXPECT_EQ(Board->GetNewBingos(0, 0)->size(), 2U);
    EXPECT_EQ(Board->GetNewBingos(1, 1)->size(), 1U);
    EXPECT_EQ(Board->GetAllBingos()->size(), 2U);
    EventLog log;
    log.Listen<BingoAchievedEvent>();
    // Cell 1 completes two lines yet raises a single event; index 7 is cell 8, which is open and
    // on no complete line, and adds none.
    Board->AchieveBingoWhenNewBingoDetected(*cells[0]);
    Board->AchieveBingoWhenNewBingoDetected(*cells[7]);
    EXPECT_EQ(log.Names.size(), 1U);

    // A family-games objective counts only its own direction.
    auto vertical = ModeGame(Grid(), {1, 2, 3, 4, 5, 6, 7, 8, 9});
    vertical->Objective = std::make_shared<GameObjectiveDto>();
    vertical->Objective->GameObjectiveTypeId = "BingoLinesVertical";
    for (int id : {1, 2, 3}) {
        SetPoints(*vertical, id, 4);
    }
    auto familyGames = std::make_shared<ruvo::GameEventData>();
    familyGames->EventType = GameEventType::FamilyGames;
    // The objective is in the game and the event type in the event data; both are set before the
    // board is built.
    Open(std::make_shared<BingoGameData>(vertical), familyGames);
    // Row 0 is complete but horizontal, so it isn't a new bingo for the vertical objective.
    // GetAllBingos doesn't filter by direction and still reports it.
    EXPECT_TRUE(Board->GetNewBingos(0, 0)->empty());
    EXPECT_EQ(Board->GetAllBingos()->size(), 1U);
}

// Answers a draw at once with whatever Next holds, so a test can check the outcome right after
// DrawCard returns. A null Next stands for a failed request. The Stars calls drop their callback
// without an answer.
class FakeDraw final : public IGameboardGameModes {
public:
    void StarsRespin(GameEventType, const std::string&, ReplyCallback) override { }
    void StarsNudge(GameEventType, const std::string&, int, const std::string&, int, ReplyCallback) override { }
    void StarsBuyTurns(GameEventType, const std::string&, const std::string&, int, ReplyCallback) override { }
    void SolitaireDraw(
        GameEventType, const std::string& eventId, int cellId, int, const std::string&, ReplyCallback callback) override
    {
        Draws.push_back(eventId + " " + std::to_string(cellId));
        callback(Next);
    }
    void CheckEndOfGameWarning(GameEventType, std::function<void()> onDismissed) override { onDismissed(); }
    std::vector<std::string> Draws;
    std::shared_ptr<GameEventResponse> Next;
};

// Lays out three stacks: cards 1 and 2 on top of each other at column 0, row 0, card 3 at column
// 1, row 0, and card 4 at column 0, row 1. The category of card 2 is a parameter, so two layouts
// can differ in that card alone.
std::shared_ptr<GameLayoutDto> Stacks(RollCategory secondCard)
{
    auto dto = std::make_shared<GameLayoutDto>();
    dto->SolitaireLayout = std::make_shared<SolitaireGameLayoutDto>();
    dto->SolitaireLayout->BonusPoints = 40;
    dto->SolitaireLayout->GameCells.emplace();
    auto card = [&dto](int id, RollCategory category, int column, int row, int z) {
        auto cell = std::make_shared<SolitaireGameCellDto>();
        cell->GameCellId = id;
        cell->Category = category;
        cell->Column = column;
        cell->Row = row;
        cell->StackPosition = z;
        dto->SolitaireLayout->GameCells->push_back(cell);
    };
    // The cards are added out of order, so the sorted rows, columns and stack positions the test
    // checks are not those of the input.
    card(3, RollCategory::Sixes, 1, 0, 0);
    card(2, secondCard, 0, 0, 1);
    card(1, RollCategory::Ones, 0, 0, 0);
    card(4, RollCategory::Chance, 0, 1, 0);
    return dto;
}

TEST_F(ModeBoardTest, SolitaireRowsStacksAndDraws)
{
    auto game = ModeGame(Stacks(RollCategory::Twos), {1, 2, 3, 4});
    // Card 3 is the one card of its stack, so scoring it clears the stack at row 0, column 1.
    SetPoints(*game, 3, 18);
    Open(std::make_shared<SolitaireGameData>(game));
    EXPECT_TRUE(Board->GameboardCategoryCells().empty()) << "cards live in the map and the rows only";
    EXPECT_EQ(Board->CellInfoById().size(), 4U);
    const auto& rows = Board->SolitaireRows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]->Index, 0);
    ASSERT_EQ(rows[0]->SolitaireStacks->size(), 2U);
    EXPECT_EQ(rows[0]->SolitaireStacks->at(0)->ColumnIndex, 0);
    EXPECT_EQ(rows[0]->SolitaireStacks->at(0)->SolitaireCellInfoList->at(0)->Z, 0);
    EXPECT_EQ(rows[0]->SolitaireStacks->at(0)->SolitaireCellInfoList->at(1)->Z, 1);
    EXPECT_TRUE(Board->IsSolitaireStackCleared(0, 1));
    EXPECT_FALSE(Board->IsSolitaireStackCleared(0, 0));
    // A row that doesn't exist counts as not cleared.
    EXPECT_FALSE(Board->IsSolitaireStackCleared(5, 0));
    EXPECT_EQ(Board->CurrentTopVisibleSolitaireCellPosition(0, 0), 1);
    // The -1 fits the cleared stack of card 3 at column 1, row 0; row 1, column 0 holds the open
    // card 4. Column comes first here, whereas IsSolitaireStackCleared takes the row first.
    EXPECT_EQ(Board->CurrentTopVisibleSolitaireCellPosition(1, 0), -1);

    // A draw turns the card into what the reply's layout says, and the game data takes the reply.
    auto modes = std::make_shared<FakeDraw>();
    // Both services are registered after the board was built, so the board has to look them up
    // when it draws.
    CommonServiceFactory::Register<IGameboardGameModes>(modes);
    auto games = std::make_shared<FakeGamesManager>();
    CommonServiceFactory::Register<IGameboardGamesManager>(games);
    modes->Next = std::make_shared<GameEventResponse>();
    modes->Next->Game = ModeGame(Stacks(RollCategory::FullHouse), {1, 2, 3, 4});
    int finished = 0;
    int failed = 0;
    Board->DrawCard(
        GameEventType::TournamentsX, 2, [&finished](const auto&) { ++finished; }, [&failed] { ++failed; });
    EXPECT_EQ(finished, 1);
    auto card = std::dynamic_pointer_cast<SolitaireCellInfo>(Board->CellInfoById().at("2"));
    EXPECT_EQ(card->CellCategory, RollCategory::FullHouse);
    // Compares pointers: the game data takes over the reply's game object itself, not a copy of
    // its content.
    EXPECT_EQ(Data->Game(), modes->Next->Game);

    // A draw that ends the game: the game-over event, then the failure signal.
    modes->Next = std::make_shared<GameEventResponse>();
    modes->Next->Game = ModeGame(Stacks(RollCategory::Twos), {1, 2, 3, 4});
    modes->Next->Game->Status = PvEGameStatus::Lost;
    Board->DrawCard(
        GameEventType::TournamentsX, 2, [&finished](const auto&) { ++finished; }, [&failed] { ++failed; });
    // The reply did arrive, but a lost game doesn't reach the success callback; that count is
    // still 1 at the end of the test.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(games->GameOvers.size(), 1U);
    // No reply (the request failed): the failure signal.
    modes->Next = nullptr;
    Board->DrawCard(
        GameEventType::TournamentsX, 2, [&finished](const auto&) { ++finished; }, [&failed] { ++failed; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(failed, 2);
}

// Makes an ice element lying on one cell. The puzzle test also uses it as a base for another
// element type by overwriting PuzzleType.
std::shared_ptr<PuzzleElementDto> Ice(int id, int cellId, PuzzleElementStatus status)
{
    auto dto = std::make_shared<PuzzleElementDto>();
    dto->PuzzleElementId = id;
    dto->PuzzleType = std::string(PuzzleType::Ice);
    dto->CellId = cellId;
    dto->Status = status;
    return dto;
}

TEST_F(ModeBoardTest, PuzzleCellsIceAndTheFakeTurn)
{
    auto layout = std::make_shared<GameLayoutDto>();
    layout->PuzzleLayout = std::make_shared<PuzzleLayoutDto>();
    layout->PuzzleLayout->LeftColumn
        = ReadGameLayoutJson("{\"ColumnLayout\":{\"LeftColumn\":{\"GameCells\":[" + Cells(1, 2) + "]}}}")
              ->ColumnLayout->LeftColumn;
    // This JSON names its column LeftColumn too, and it is read back from there; the assignment is
    // what makes it the right column.
    layout->PuzzleLayout->RightColumn
        = ReadGameLayoutJson("{\"ColumnLayout\":{\"LeftColumn\":{\"GameCells\":[" + Cells(7, 1) + "]}}}")
              ->ColumnLayout->LeftColumn;
    layout->PuzzleLayout->PuzzleElements
        = std::vector {Ice(1, 1, PuzzleElementStatus::Active), Ice(2, 2, PuzzleElementStatus::Active)};
    // Sits on the opponent's side alone and the ice on the device player's alone, so each check
    // below can tell whose elements the board is showing.
    auto looping = Ice(5, 7, PuzzleElementStatus::Inactive);
    looping->PuzzleType = std::string(PuzzleType::LoopingCategory);
    looping->Category = RollCategory::Fives;
    layout->PuzzleLayout->OpponentPuzzleElements = std::vector {looping};
    auto game = ModeGame(layout, {1, 2, 7});
    game->IsNewGame = true;
    game->Opponent = std::make_shared<GamePlayerBaseDto>();
    // With cell 7 filled, the open cells are 1 and 2, both under active ice. Left open, cell 7
    // would give the player somewhere to play and the ice wouldn't block.
    SetPoints(*game, 7, 20);
    auto data = std::make_shared<DefaultPuzzleGameData>(game, true);
    Open(data);

    // The cells know their neighbours in the column and their side's elements.
    auto first = Board->GetPuzzleCategoryCellInfo(1);
    auto second = Board->GetPuzzleCategoryCellInfo(2);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsCellAdjacent(2));
    EXPECT_TRUE(second->IsCellAdjacent(1));
    // True means the device player's side here, the reverse of GetUpperSectionScore, where true is
    // the opponent.
    EXPECT_TRUE(first->HasPuzzleElement(PuzzleType::Ice, true));
    // While the intro plays the opponent's board mirrors the device player's.
    EXPECT_TRUE(Board->RequiresPuzzleIntroAnimation());
    EXPECT_TRUE(first->HasPuzzleElement(PuzzleType::Ice, false));
    EXPECT_TRUE(Board->GetPuzzleElementsOfType(PuzzleType::LoopingCategory, false).empty());
    // From here on the opponent's side shows its own elements, so the looping element appears.
    Board->DisableRequiresIntroAnimation();
    EXPECT_FALSE(Board->RequiresPuzzleIntroAnimation());
    ASSERT_EQ(Board->GetPuzzleElementsOfType(PuzzleType::LoopingCategory, false).size(), 1U);
    EXPECT_EQ(Board->GetCellPuzzleElementOfType(7, PuzzleType::LoopingCategory, false)->PuzzleElementId(), 5);
    EXPECT_EQ(Board->GetCellPuzzleElementOfType(7, PuzzleType::LoopingCategory, true), nullptr);
    // The looping category decides the cell's category on this board, open or not.
    EXPECT_EQ(Board->GetRollCategoryByCellId(7), RollCategory::Fives);
    EXPECT_EQ(Board->GetRollCategoryByCellId(1), RollCategory::Ones);

    // Every open cell is under active ice: no roll, and the board plays the turn for the player.
    EXPECT_TRUE(Board->AreIceBlocksBlockingPlay());
    EXPECT_FALSE(Board->CanRoll());
    EventLog log;
    log.Listen<ResetIceBlockAnimationStateOnCellSelected, SelectedGameboardCellChangedEvent, TurnSubmitResultEvent>();
    Board->SubmitFakePuzzleTurnIfNeeded();
    ASSERT_EQ(Submitter->Turns.size(), 1U);
    // One turn is sent for both iced cells; it names the second of them and scores nothing.
    EXPECT_EQ(Submitter->Turns[0].CellId, 2);
    EXPECT_EQ(Submitter->Turns[0].Score, 0);
    EXPECT_EQ(Submitter->Turns[0].Rolls, 2) << "a roll of ones for each iced cell";
    EXPECT_EQ(Submitter->RollValidationDisabled, 1);
    EXPECT_EQ(log.Names.front(), "ResetIceBlockAnimationStateOnCellSelected");
    EXPECT_EQ(log.Names.back(), "TurnSubmitResultEvent");

    // Thawed ice, or an open cell without ice, lets the player play.
    layout->PuzzleLayout->PuzzleElements->at(1)->Status = PuzzleElementStatus::Inactive;
    EXPECT_FALSE(Board->AreIceBlocksBlockingPlay());
    Board->SubmitFakePuzzleTurnIfNeeded();
    EXPECT_EQ(Submitter->Turns.size(), 1U);
}

} // namespace
} // namespace ruvo
