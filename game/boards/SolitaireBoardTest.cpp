/*
 * Checks the solitaire board from dice to total score, then its parts one by one: the stack bonus,
 * the cleared test, lookups, ordering and the sample layout. Card and Board build the records, and
 * a ScoringBoard provides the scoring rules and the device player's scores. Cleared stacks are
 * tested along two separate paths, since SolitaireGameState reads points from the saved cell
 * states while SolitaireStack asks the gameboard. A change to the rule on one side does not show
 * up in the tests of the other.
 */
#include "game/boards/SolitaireBoard.h"

#include "game/boards/BoardTestSupport.h"
#include "game/model/TextResources.h"
#include "testing/CapturedLog.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <map>

namespace ruvo {
namespace {

using testing::ScoringBoard;

// The column comes before the row, and z is the place in the stack.
std::shared_ptr<SolitaireGameCellDto> Card(int id, RollCategory category, int column, int row, int z)
{
    auto cell = std::make_shared<SolitaireGameCellDto>();
    cell->GameCellId = id;
    cell->Category = category;
    cell->Column = column;
    cell->Row = row;
    cell->StackPosition = z;
    return cell;
}

// Stacks: (0,0) cards 1 and 2; (1,0) cards 3 and 4; (0,1) card 5.
std::shared_ptr<GameLayoutDto> Board(std::optional<int> bonusPoints)
{
    auto dto = std::make_shared<GameLayoutDto>();
    dto->SolitaireLayout = std::make_shared<SolitaireGameLayoutDto>();
    // An unset value is passed on as unset, so a test can check that the layout reads it as 0.
    dto->SolitaireLayout->BonusPoints = bonusPoints;
    dto->SolitaireLayout->GameCells
        = std::vector<std::shared_ptr<SolitaireGameCellDto>> {Card(1, RollCategory::Ones, 0, 0, 0),
            Card(2, RollCategory::Sixes, 0, 0, 1), Card(3, RollCategory::FullHouse, 1, 0, 0),
            Card(4, RollCategory::Twos, 1, 0, 1), Card(5, RollCategory::Chance, 0, 1, 0)};
    return dto;
}

TEST(SolitaireBoard, FullGameFromADiceScript)
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "solitaire-1";
    game->Status = PvEGameStatus::Playing;
    game->GameLayout = Board(40);
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    // States are stored in id order from 1, so the turn loop finds a card's state at index cellId
    // - 1.
    for (int id = 1; id <= 5; ++id) {
        game->Player->State->Gameboard->push_back(GameCellStateDto {id, -1, false, false});
    }
    // Goes through bytes and back, so the data holds its own record and the turns below have to
    // change data.Game().
    SolitaireGameData data(testing::ValueOf<std::shared_ptr<GameDtoV2>>(testing::BytesOf(*game)));
    auto layout = std::dynamic_pointer_cast<const SolitaireGameLayout>(data.GameLayout());
    ASSERT_TRUE(layout);
    // The stack bonus is added by SolitaireGameState::Score, so the player's state must be of that
    // type for the totals below to hold.
    ASSERT_TRUE(std::dynamic_pointer_cast<SolitaireGameState>(data.DevicePlayer()->GetGameStateBase()));
    ScoringBoard board;

    // Worked out by hand, 40 points per cleared stack: five of a kind is no full house, but scores the
    // five-of-a-kind value in any card; Twos scores nothing and keeps its stack open to the end.
    struct Turn {
        int cellId;
        std::vector<std::int32_t> dice;
        int points;
        std::int64_t score;
    };
    // Card 1 alone gives 2, since card 2 at -1 keeps the stack open; card 2 brings 18 and clears
    // it, making 20 + 40. Card 3 adds 50, but its stack still waits for card 4, which scores 0 and
    // leaves the total at 110. Card 5 is a stack by itself, so its 19 points clear it at once: 89
    // + 80 = 169.
    const Turn turns[] = {
        {1, {1, 1, 2, 3, 4}, 2, 2},
        {2, {6, 6, 6, 2, 3}, 18, 20 + 40},
        {3, {5, 5, 5, 5, 5}, 50, 70 + 40},
        {4, {1, 3, 4, 5, 6}, 0, 70 + 40},
        {5, {6, 5, 4, 3, 1}, 19, 89 + 80},
    };
    int turnCount = 0;
    for (const auto& turn : turns) {
        EXPECT_FALSE(data.HasDeviceUserSubmittedLastTurn());
        SolitaireCellInfo card(
            &board, layout->GetSolitaireGameCellDto(turn.cellId), layout->MaxRowIndex(), layout->MaxColumnIndex());
        const int points = card.Evaluate(turn.dice);
        EXPECT_EQ(points, turn.points) << turn.cellId;
        auto& record = *data.Game();
        // Points and turn count are written before UpdateGameData gets the record, so the score
        // below reflects the turn just played.
        record.Player->State->Gameboard->at(turn.cellId - 1).Points = points;
        record.Player->State->TurnCount = ++turnCount;
        data.UpdateGameData(data.Game());
        EXPECT_EQ(data.DevicePlayer()->GetGameStateBase()->Score(), turn.score) << turn.cellId;
    }
    EXPECT_TRUE(data.HasDeviceUserSubmittedLastTurn());
    // The bonus-roll store closes with the game, when the server's record says it is over.
    EXPECT_FALSE(data.DisableGameboardBonusRollStore());
    data.Game()->Status = PvEGameStatus::Won;
    EXPECT_TRUE(data.DisableGameboardBonusRollStore());
    EXPECT_TRUE(data.QualifyForBonusWithSingleQuintara());
    EXPECT_EQ(data.GameType(), GameType::Solitaire);
}

TEST(SolitaireBoard, StackBonusInTheScore)
{
    struct Case {
        std::optional<int> bonusPoints;
        std::vector<GameCellStateDto> cells;
        std::int64_t score;
    };
    // Stacks (0,0) and (0,1) cleared, (1,0) holds a 0: 180 + 2 x 25. A negative cell counts as 0 and
    // keeps its stack open; a cell state without a card adds points but no stack.
    const Case cases[] = {
        {25,
            {{1, 40, false, false}, {2, 60, false, false}, {3, 50, false, false}, {4, 0, false, false},
                {5, 30, false, false}},
            230},
        {std::nullopt, {{1, 40, false, false}, {2, 60, false, false}}, 100},
        {25, {{1, 40, false, false}, {2, -5, false, false}}, 40},
        {25, {{9, 40, false, false}}, 40},
    };
    for (const auto& c : cases) {
        // Made through the general factory function, which has to choose the solitaire layout from
        // the record; otherwise Score would find no stacks and the 230 would come out as 180.
        auto layout = GameLayout::MakeGameLayout(Board(c.bonusPoints), "g");
        auto player = std::make_shared<GamePlayerBaseDto>();
        player->State = std::make_shared<ClientGameStateDto>();
        player->State->Gameboard = c.cells;
        EXPECT_EQ(SolitaireGameState(player, layout).Score(), c.score);
        // Without a layout the total is 0, although the cells hold points.
        EXPECT_EQ(SolitaireGameState(player, nullptr).Score(), 0);
    }
}

TEST(SolitaireBoard, StackClearedByDevicePlayerScores)
{
    ScoringBoard board;
    // The cards keep a plain pointer to the board, so the board has to outlive the stacks. All
    // cards share one position, which is fine because IsStackCleared looks at ids and scores, not
    // at places.
    auto stackOf = [&](std::vector<int> ids) {
        auto stack = std::make_shared<SolitaireStack>(0, 0, 25);
        for (int id : ids) {
            stack->AddCellInfo(
                std::make_shared<SolitaireCellInfo>(&board, Card(id, RollCategory::Ones, 0, 0, 0), 0, 0));
        }
        return stack;
    };
    // Card 3 has a score of 0 and card 6 has none at all; both must keep a stack open, for
    // different reasons.
    board.Scores = {{1, 5}, {2, 12}, {3, 0}, {4, 30}, {5, 50}};
    EXPECT_FALSE(stackOf({1, 2, 3})->IsStackCleared());
    EXPECT_TRUE(stackOf({1, 2, 4})->IsStackCleared());
    EXPECT_TRUE(stackOf({5})->IsStackCleared());
    EXPECT_FALSE(stackOf({1, 6})->IsStackCleared());
    EXPECT_TRUE(stackOf({})->IsStackCleared());

    auto bad = stackOf({1});
    // Replaced after construction, because the constructor derives the text from a number and
    // cannot produce a bad id.
    bad->SolitaireCellInfoList->front()->GameCellId = "x";
    testing::CapturedLog log;
    EXPECT_FALSE(bad->IsStackCleared());
    EXPECT_EQ(log.Count(LogLevel::Warn, "Parsing solitaire stack completion, but the cell id's are invalid"), 1U);
    // Taking out the bad card empties the stack, and an empty stack counts as cleared.
    bad->RemoveCellInfo();
    EXPECT_TRUE(bad->IsStackCleared());
}

TEST(SolitaireBoard, LayoutLookUpsAndOrder)
{
    auto dto = Board(std::nullopt);
    // Repeats id 1 with another category, at a column and row beyond the rest of the board. The
    // one card therefore tests the lookups by id and also sets the largest row to 2 and the
    // largest column to 3.
    dto->SolitaireLayout->GameCells->push_back(Card(1, RollCategory::Sixes, 3, 2, 0));
    SolitaireGameLayout layout(dto);
    EXPECT_EQ(layout.BonusPoints(), 0);
    EXPECT_EQ(layout.CellCount(), 6);
    EXPECT_EQ(layout.MaxRowIndex(), 2);
    EXPECT_EQ(layout.MaxColumnIndex(), 3);
    // The list search finds the first card of a repeated id, the index holds the later one.
    EXPECT_EQ(layout.GetCellDtoById(1)->Category, RollCategory::Ones);
    EXPECT_EQ(layout.GetRollCategoryByCellId(1), RollCategory::Sixes);
    // Walks the list, so it finds card 2 and the repeated card 1.
    EXPECT_EQ(layout.GetCellsOfRollCategory(RollCategory::Sixes).size(), 2U);

    auto empty = std::make_shared<GameLayoutDto>();
    empty->SolitaireLayout = std::make_shared<SolitaireGameLayoutDto>();
    empty->SolitaireLayout->GameCells.emplace();
    // An existing but empty list gives 0, and a layout made from no record at all answers lookups
    // with nothing found.
    EXPECT_EQ(SolitaireGameLayout(empty).MaxRowIndex(), 0);
    EXPECT_EQ(SolitaireGameLayout(nullptr).GetRollCategoryByCellId(1), std::nullopt);

    std::vector<std::shared_ptr<SolitaireCellInfo>> cards;
    for (int z : {2, 0, 1}) {
        // The order depends on the stack position alone, so the cards need no gameboard.
        cards.push_back(std::make_shared<SolitaireCellInfo>(nullptr, Card(z, RollCategory::Ones, 0, 0, z), 0, 0));
    }
    // A negative result means "comes before", which turns the three-way comparison into the strict
    // order that std::sort needs.
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    EXPECT_EQ(cards[0]->Z, 0);
    EXPECT_EQ(cards[2]->Z, 2);
    SolitaireRow three(3), one(1);
    EXPECT_GT(three.CompareTo(&one), 0);
    EXPECT_EQ(one.CompareTo(nullptr), 1);
}

} // namespace
} // namespace ruvo

namespace ruvo {
namespace {

// The sample board of the previews comes from the application's resource; without it there is no board.
TEST(SolitaireBoard, TheSampleLayoutComesFromItsResource)
{
    const auto sample = SolitaireGameLayout::GetTestSolitaireGameLayout();
    ASSERT_TRUE(sample);
    EXPECT_TRUE(sample->IsSolitaireLayout());
    // These values pin the contents of the resource, so editing the sample board means updating
    // them too. The indexes start at 0: a largest column of 3 and a largest row of 1 describe a
    // grid of four by two.
    EXPECT_EQ(sample->CellCount(), 12);
    EXPECT_EQ(sample->BonusPoints(), 35);
    EXPECT_EQ(sample->MaxColumnIndex(), 3);
    EXPECT_EQ(sample->MaxRowIndex(), 1);
    const auto second = sample->GetSolitaireGameCellDto(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->StackPosition, 1);
    EXPECT_EQ(second->Category, RollCategory::Twos);

    // No text plays a missing resource and a lone bracket plays malformed JSON; both must end the
    // same way, with one warning and then the exception.
    for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>("[")}) {
        testing::CapturedLog log;
        // Lives for one pass of the loop, so each case sets its own replacement text.
        TextResources::ScopedOverride replaced("SolitaireGameLayout", text);
        EXPECT_THROW(SolitaireGameLayout::GetTestSolitaireGameLayout(), DefaultGameLayoutError);
        EXPECT_EQ(
            log.Count(LogLevel::Warn, "Failed reading default game layout from SolitaireGameLayout.json, exception: "),
            1U);
    }
}

} // namespace
} // namespace ruvo
