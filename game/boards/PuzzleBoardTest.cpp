/*
 * Checks the puzzle board from its records upward: single elements, the layout's indexes, category
 * and multiplier choice on a cell, and a whole game played from fixed dice. Element, Column and
 * Board build plain records, which the tests wrap in PuzzleGameLayout, PuzzleElement and
 * PuzzleCategoryCellInfo. A ScoringBoard supplies the scoring rules and the turn on which each
 * side played a cell. The looping-category test also registers a service that the layout looks up
 * by itself, so that test has to unregister it before it ends.
 */
#include "game/boards/PuzzleBoard.h"

#include "core/common/CommonServiceFactory.h"
#include "game/boards/BoardTestSupport.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "testing/CapturedLog.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace ruvo {
namespace {

using testing::ScoringBoard;

// Multiplier and category stay unset unless given, and the tests rely on that to build a looping
// element without a category and a multiplier without a value. The display cell equals the scoring
// cell, so no test here tells the two apart.
std::shared_ptr<PuzzleElementDto> Element(int id, std::string_view type, int cellId, PuzzleElementStatus status,
    std::optional<float> multiplier = std::nullopt, std::optional<RollCategory> category = std::nullopt)
{
    auto dto = std::make_shared<PuzzleElementDto>();
    dto->PuzzleElementId = id;
    dto->PuzzleType = std::string(type);
    dto->CellId = cellId;
    dto->DisplayCellId = cellId;
    dto->Status = status;
    dto->Multiplier = multiplier;
    dto->Category = category;
    return dto;
}

// Builds a column without a bonus; Board adds one to the left column afterwards. The cells keep
// the order of the list.
std::shared_ptr<ColumnDto> Column(std::vector<std::pair<int, RollCategory>> cells)
{
    auto column = std::make_shared<ColumnDto>();
    // The cell list is optional in the record and has to exist before the loop dereferences it.
    column->GameCells.emplace();
    for (auto [id, category] : cells) {
        auto cell = std::make_shared<GameCellDto>();
        cell->GameCellId = id;
        cell->Category = category;
        column->GameCells->push_back(cell);
    }
    return column;
}

// Left: 1 Ones (flying x2), 2 Twos (fixed x3, inactive), 3 Threes (ice), bonus 35 at 25. Right:
// 4 Quintara, 5 Chance (the device player's inactive looping five of a kind), 6 FullHouse (the
// opponent's active looping Sixes).
std::shared_ptr<GameLayoutDto> Board()
{
    auto dto = std::make_shared<GameLayoutDto>();
    dto->PuzzleLayout = std::make_shared<PuzzleLayoutDto>();
    auto& puzzle = *dto->PuzzleLayout;
    puzzle.LeftColumn = Column({{1, RollCategory::Ones}, {2, RollCategory::Twos}, {3, RollCategory::Threes}});
    puzzle.LeftColumn->Bonus = std::make_shared<ColumnBonusDto>();
    puzzle.LeftColumn->Bonus->BonusScoreThreshold = 25;
    puzzle.LeftColumn->Bonus->BonusPoints = 35;
    puzzle.RightColumn = Column({{4, RollCategory::Quintara}, {5, RollCategory::Chance}, {6, RollCategory::FullHouse}});
    using enum PuzzleElementStatus;
    puzzle.PuzzleElements = std::vector {Element(1, PuzzleType::FlyingMultiplier, 1, Active, 2.0F),
        Element(2, PuzzleType::StaticMultiplier, 2, Inactive, 3.0F), Element(3, PuzzleType::Ice, 3, Active),
        Element(4, PuzzleType::LoopingCategory, 5, Inactive, std::nullopt, RollCategory::Quintara)};
    // The opponent's element reuses id 1. That does not clash with the player's id 1, because the
    // layout keeps the two sides in separate maps.
    puzzle.OpponentPuzzleElements
        = std::vector {Element(1, PuzzleType::LoopingCategory, 6, Active, std::nullopt, RollCategory::Sixes)};
    return dto;
}

// Filters by the scoring cell and not by the map's key, which is the element id. Element 4, for
// example, is found under cell 5. The result is empty when nothing lies on the cell.
PuzzleElementList OnCell(const PuzzleElementMap& elements, int cellId)
{
    PuzzleElementList found;
    for (const auto& [id, element] : elements) {
        if (element->CellId() == cellId) {
            found.push_back(element);
        }
    }
    return found;
}

TEST(PuzzleBoard, FullGameFromADiceScript)
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "puzzle-1";
    game->Status = PvEGameStatus::Playing;
    game->IsNewGame = true;
    game->GameLayout = Board();
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    // Cell states are stored in id order from 1, which is why the turn loop can reach a cell's
    // state at index cellId - 1. They start at -1 points, a value that adds nothing to the score.
    for (int id = 1; id <= 6; ++id) {
        game->Player->State->Gameboard->push_back(GameCellStateDto {id, -1, false, false});
    }
    // The record is written to bytes and read back, so the game data works on its own copy. Later
    // changes must go through data.Game(); changing game here would have no effect.
    DefaultPuzzleGameData data(testing::ValueOf<std::shared_ptr<GameDtoV2>>(testing::BytesOf(*game)), true);
    auto layout = std::dynamic_pointer_cast<const PuzzleGameLayout>(data.GameLayout());
    ASSERT_TRUE(layout);
    ASSERT_TRUE(std::dynamic_pointer_cast<DefaultReusableGameModesGameState>(data.DevicePlayer()->GetGameStateBase()));
    EXPECT_TRUE(data.RequiresIntroAnimation);
    EXPECT_TRUE(layout->ContainsIce() && layout->ContainsLoopingCategory() && layout->ContainsFlyingMultiplier());
    EXPECT_FALSE(layout->ContainsMultiplierBubble() || layout->ContainsLoopingMultiplier());
    ScoringBoard board;
    const auto& rules = board.Rules();

    // Worked out by hand: cell 1 doubles, cell 2 triples (a fixed multiplier counts in any status),
    // cell 5 scores five of a kind through the device player's looping element, cell 6 Sixes through
    // the opponent's active one; the left column's 30 points reach 25 and earn 35.
    struct Turn {
        int cellId;
        std::vector<std::int32_t> dice;
        RollCategory scoredAs;
        int points;
        std::int64_t score;
        bool qualifiesForBonus;
    };
    // The dice are picked so that a wrong category shows. On cell 5 five sixes would give 30 as
    // Chance but give 50 as five of a kind, and on cell 6 the roll is also a valid full house. The
    // column bonus is reached with multiplied points: 6 + 12 + 12 = 30, while the plain dice sums
    // 3 + 4 + 12 = 19 would miss the threshold of 25.
    const Turn turns[] = {
        {1, {1, 1, 1, 4, 5}, RollCategory::Ones, 6, 6, false},
        {2, {2, 2, 3, 4, 6}, RollCategory::Twos, 12, 18, false},
        {3, {3, 3, 3, 3, 1}, RollCategory::Threes, 12, 30 + 35, false},
        {5, {6, 6, 6, 6, 6}, RollCategory::Quintara, 50, 115, true},
        {4, {5, 5, 5, 5, 5}, RollCategory::Quintara, 50, 165, true},
        {6, {6, 6, 2, 2, 2}, RollCategory::Sixes, 12, 177, true},
    };
    int turnCount = 0;
    for (const auto& turn : turns) {
        // Asked before the turn is played, so the sixth pass proves that five filled cells do not
        // yet count as the last turn.
        EXPECT_FALSE(data.HasDeviceUserSubmittedLastTurn());
        auto dto = layout->GetCellDtoById(turn.cellId);
        // The cell settles its category from the elements of both sides while it is built, so it
        // is made anew for each turn with the elements lying on that cell.
        PuzzleCategoryCellInfo cell(&board, dto, 0, 0, OnCell(layout->PlayerPuzzleElements, turn.cellId),
            OnCell(layout->OpponentPuzzleElements, turn.cellId));
        EXPECT_EQ(cell.CellCategory, turn.scoredAs) << turn.cellId;
        const int points = cell.Evaluate(turn.dice);
        EXPECT_EQ(points, turn.points) << turn.cellId;
        auto& record = *data.Game();
        // The stored points already include the cell's multiplier. Points and turn count are both
        // in place before UpdateGameData receives the record, and the score and bonus checks
        // follow it.
        record.Player->State->Gameboard->at(turn.cellId - 1).Points = points;
        record.Player->State->TurnCount = ++turnCount;
        data.UpdateGameData(data.Game());
        EXPECT_EQ(data.DevicePlayer()->GetGameStateBase()->Score(), turn.score) << turn.cellId;
        // Turns false to true on the fourth turn, when the looping cell scores its 50, and stays
        // true for the rest of the game.
        EXPECT_EQ(data.DevicePlayerQualifiesForQuintaraBonus(&rules), turn.qualifiesForBonus) << turn.cellId;
    }
    // The looping five of a kind qualified first; the standard cell on its own qualifies too.
    EXPECT_TRUE(data.HasDevicePlayerScoredAQuintaraInALoopingCategoryQuintaraCell(&rules));
    EXPECT_TRUE(data.HasDevicePlayerScoredAQuintaraInAStandardQuintaraCell(&rules));
    // Without scoring rules the answer is no, even though two qualifying cells are on the board by
    // now.
    EXPECT_FALSE(data.DevicePlayerQualifiesForQuintaraBonus(nullptr));

    // The board is full; the bonus-roll store closes when the server's record says the game is over.
    EXPECT_TRUE(data.HasDeviceUserSubmittedLastTurn());
    EXPECT_FALSE(data.DisableGameboardBonusRollStore());
    data.Game()->Status = PvEGameStatus::Won;
    EXPECT_TRUE(data.IsGameOver());
    EXPECT_TRUE(data.DisableGameboardBonusRollStore());
    EXPECT_EQ(data.GameType(), GameType::Puzzles);
    EXPECT_EQ(data.TrackingGameId(), "puzzle-1");
    EXPECT_TRUE(data.IsUsingPuzzle() && data.CanHaveQuintaraBonusOnQuintaraCell());
}

TEST(PuzzleBoard, ElementsWithoutRecordAndAnimationOrder)
{
    // An element without a record must still answer each question: ids read as -1, the type as
    // empty and the status as inactive, so callers need no null check of their own.
    PuzzleElement none(nullptr, "g", true);
    EXPECT_EQ(none.PuzzleType(), "");
    EXPECT_FALSE(none.HasData());
    EXPECT_EQ(none.CellId(), -1);
    EXPECT_EQ(none.DisplayCellId(), -1);
    EXPECT_EQ(none.PuzzleElementId(), -1);
    EXPECT_TRUE(none.IsInactive());
    EXPECT_FALSE(none.IsActive() || none.IsMultiplierPuzzle() || none.BlocksCell());
    EXPECT_EQ(none.AnimationOrderWeight(), 0);

    struct Case {
        std::string_view type;
        int weight;
        bool multiplier;
    };
    // All cases share id 7 and cell 4, so the differences in weight come from the type alone.
    // Weight and multiplier are independent: a MultiplierBubble weighs as much as a
    // FlyingMultiplier without being a multiplier, while a StaticMultiplier is one and has no
    // weight.
    const Case cases[] = {{PuzzleType::Ice, 996, false}, {PuzzleType::FlyingMultiplier, 1996, true},
        {PuzzleType::LoopingMultiplier, 1996, true}, {PuzzleType::MultiplierBubble, 1996, false},
        {PuzzleType::MultiplierBubbleMultiplier, 2996, true}, {PuzzleType::StaticMultiplier, 0, true},
        {PuzzleType::LoopingCategory, 0, false}};
    for (const auto& c : cases) {
        // A fresh log for each case keeps a warning from one type out of the count of the next.
        testing::CapturedLog log;
        PuzzleElement element(Element(7, c.type, 4, PuzzleElementStatus::Active), "g", true);
        EXPECT_EQ(element.AnimationOrderWeight(), c.weight) << c.type;
        EXPECT_EQ(element.IsMultiplierPuzzle(), c.multiplier) << c.type;
        // A type without a weight warns once for the single AnimationOrderWeight call above, so a
        // second call in this loop would upset the count. The type name follows the message text
        // directly, without a space.
        EXPECT_EQ(
            log.Count(LogLevel::Warn, "No animation order weight implemented for puzzle type" + std::string(c.type)),
            c.weight == 0 ? 1U : 0U);
    }
}

TEST(PuzzleBoard, ComparerAndLayoutIndex)
{
    auto dto = Element(5, PuzzleType::Ice, 1, PuzzleElementStatus::Active);
    auto player = std::make_shared<PuzzleElement>(dto, "g", true);
    // The copy takes over the source's record and differs in the side it belongs to.
    auto mirror = std::make_shared<PuzzleElement>(*player, false);
    EXPECT_EQ(mirror->Dto, dto);
    // The side is part of equality: the same record seen from both sides makes two different
    // elements.
    EXPECT_FALSE(PuzzleElementComparer::Equals(player.get(), mirror.get()));
    EXPECT_TRUE(PuzzleElementComparer::Equals(nullptr, nullptr));
    EXPECT_FALSE(PuzzleElementComparer::Equals(player.get(), nullptr));
    // The comparer serves as both hash and equality. The third element is a separate object with
    // the same record and side as the first, so it is dropped as a duplicate and two remain.
    std::unordered_set<PuzzleElementPtr, PuzzleElementComparer, PuzzleElementComparer> set {
        player, mirror, std::make_shared<PuzzleElement>(dto, "g", true)};
    EXPECT_EQ(set.size(), 2U);
    EXPECT_EQ(PuzzleElementComparer::GetHashCode(nullptr), 0U);

    // A repeated id keeps the later element.
    auto layoutDto = Board();
    // The record now lists five elements with four distinct ids. Id 1 was a flying multiplier on
    // cell 1 and becomes ice on cell 2.
    layoutDto->PuzzleLayout->PuzzleElements->push_back(Element(1, PuzzleType::Ice, 2, PuzzleElementStatus::Active));
    PuzzleGameLayout layout(layoutDto, "g");
    // The size is asserted before the lookups by id that follow.
    ASSERT_EQ(layout.PlayerPuzzleElements.size(), 4U);
    EXPECT_EQ(layout.PlayerPuzzleElements.at(1)->PuzzleType(), PuzzleType::Ice);
    EXPECT_EQ(layout.OpponentPuzzleElements.at(1)->IsPlayer, false);
    // Both columns count: three cells on the left and three on the right.
    EXPECT_EQ(layout.CellCount(), 6);
    EXPECT_EQ(PuzzleUtilities::GetPuzzleElementForCell(&layout.PlayerPuzzleElements, 5, PuzzleType::LoopingCategory)
                  ->PuzzleElementId(),
        4);
    EXPECT_EQ(PuzzleUtilities::GetPuzzleElementForCell(nullptr, 5, PuzzleType::LoopingCategory), nullptr);
}

// Hands the layout whichever board a test puts into Board, null meaning that no board is open. The
// pointer is borrowed, so the board must live as long as the service can be asked.
struct OpenBoard final : ICurrentGameboardScoring {
    const IGameboardScoring* Board = nullptr;
    const IGameboardScoring* CurrentGameboard() const override { return Board; }
};

TEST(PuzzleBoard, LoopingCategoryFollowsWhoPlayedTheCellLast)
{
    using enum PuzzleElementStatus;
    // Fours belong to the player and Fives to the opponent throughout, so the resulting category
    // tells which side's element was chosen.
    PuzzleElement fours(
        Element(1, PuzzleType::LoopingCategory, 9, Inactive, std::nullopt, RollCategory::Fours), "g", true);
    PuzzleElement fives(
        Element(2, PuzzleType::LoopingCategory, 9, Inactive, std::nullopt, RollCategory::Fives), "g", false);
    PuzzleElement activeFours(
        Element(1, PuzzleType::LoopingCategory, 9, Active, std::nullopt, RollCategory::Fours), "g", true);
    PuzzleElement activeFives(
        Element(2, PuzzleType::LoopingCategory, 9, Active, std::nullopt, RollCategory::Fives), "g", false);
    PuzzleElement noCategory(Element(3, PuzzleType::LoopingCategory, 9, Active), "g", true);
    struct Case {
        // Null means that this side has no element on the cell. The pointers refer to the elements
        // declared above.
        const PuzzleElement* player;
        const PuzzleElement* opponent;
        int playerTurn;
        int opponentTurn;
        std::optional<RollCategory> expected;
    };
    // With both elements inactive the player's category needs a strictly later turn: 3 against 1
    // gives Fours, while a tie at 2, or -1 on both sides, gives the opponent's Fives. An active
    // element overrides the turns: the player's wins at -1 against 5 when both are active, and the
    // opponent's wins at 1 against 7 when the player's is inactive. A lone element decides without
    // any turn played, and an element without a category yields none.
    const Case cases[] = {
        {&fours, &fives, 3, 1, RollCategory::Fours},
        {&fours, &fives, 1, 3, RollCategory::Fives},
        {&fours, &fives, -1, -1, RollCategory::Fives},
        {&fours, &fives, 2, 2, RollCategory::Fives},
        {&activeFours, &activeFives, -1, 5, RollCategory::Fours},
        {&fours, &activeFives, 7, 1, RollCategory::Fives},
        {&fours, nullptr, -1, -1, RollCategory::Fours},
        {&noCategory, nullptr, 1, 0, std::nullopt},
        {nullptr, nullptr, 1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        ScoringBoard board;
        // Turns are keyed by cell id and by whether the device player made them. The board is new
        // for each case, so no turn carries over.
        board.TurnPlayedIndex = {{{9, true}, c.playerTurn}, {{9, false}, c.opponentTurn}};
        EXPECT_EQ(PuzzleUtilities::GetCurrentLoopingPuzzleCategory(c.player, c.opponent, 9, &board), c.expected)
            << c.playerTurn << " " << c.opponentTurn;
    }

    // The layout asks the open board; without one every cell scores its own category.
    PuzzleGameLayout layout(Board(), "g");
    EXPECT_EQ(layout.GetRollCategoryByCellId(5), RollCategory::Chance);
    auto open = std::make_shared<OpenBoard>();
    CommonServiceFactory::Register<ICurrentGameboardScoring>(open);
    // A registered service that has no board open behaves like no service at all: cell 5 keeps its
    // own Chance.
    EXPECT_EQ(layout.GetRollCategoryByCellId(5), RollCategory::Chance);
    ScoringBoard board;
    open->Board = &board;
    // With a board open, the looping elements replace the categories of cells 5 and 6, while cell
    // 4 has no looping element and keeps its own.
    EXPECT_EQ(layout.GetRollCategoryByCellId(5), RollCategory::Quintara);
    EXPECT_EQ(layout.GetRollCategoryByCellId(6), RollCategory::Sixes);
    EXPECT_EQ(layout.GetRollCategoryByCellId(4), RollCategory::Quintara);
    // The registration outlasts the test unless it is removed, and it would leave later tests with
    // a pointer to a destroyed board. The checks above are EXPECT and not ASSERT, so a failed one
    // still reaches this line.
    CommonServiceFactory::Unregister<ICurrentGameboardScoring>();
}

TEST(PuzzleBoard, CellMultiplierAndElementLists)
{
    using enum PuzzleElementStatus;
    auto fixed
        = std::make_shared<PuzzleElement>(Element(1, PuzzleType::StaticMultiplier, 1, Inactive, 3.0F), "g", true);
    auto flying = std::make_shared<PuzzleElement>(Element(2, PuzzleType::FlyingMultiplier, 1, Active, 2.0F), "g", true);
    auto unset = std::make_shared<PuzzleElement>(Element(3, PuzzleType::LoopingMultiplier, 1, Active), "g", true);
    auto opponent
        = std::make_shared<PuzzleElement>(Element(4, PuzzleType::StaticMultiplier, 1, Active, 5.0F), "g", false);
    auto cellDto = std::make_shared<GameCellDto>();
    cellDto->GameCellId = 1;
    cellDto->Category = RollCategory::Sixes;
    struct Case {
        PuzzleElementList player;
        float multiplier;
    };
    // The first multiplier in the player's list decides; values are neither multiplied together
    // nor compared. Fixed before flying gives 3, the reverse gives 2. An element without a value
    // counts as 1 and does not pass the choice on to the next one. The opponent's 5 on the same
    // cell has no influence.
    const Case cases[] = {{{fixed, flying}, 3.0F}, {{flying, fixed}, 2.0F}, {{unset, fixed}, 1.0F}, {{}, 1.0F}};
    ScoringBoard board;
    for (const auto& c : cases) {
        PuzzleCategoryCellInfo cell(&board, cellDto, 0, 1, c.player, {opponent});
        EXPECT_FLOAT_EQ(cell.Multiplier(), c.multiplier);
        // The two sixes make 12, so the cases score 36, 24, 12 and 12.
        EXPECT_EQ(cell.Evaluate(std::vector<std::int32_t> {6, 6, 1, 2, 3}), static_cast<int>(12 * c.multiplier));
    }

    PuzzleCategoryCellInfo cell(&board, cellDto, 0, 1, {fixed}, {});
    EXPECT_TRUE(cell.IsPuzzleCell());
    // Adding an element that is already on the cell changes nothing, which is why the list below
    // holds two elements and not three.
    cell.AddPuzzleToList(fixed, true);
    cell.AddPuzzleToList(flying, true);
    EXPECT_EQ(cell.PlayerPuzzleElements.size(), 2U);
    EXPECT_TRUE(cell.HasPuzzleElement(PuzzleType::FlyingMultiplier, true));
    EXPECT_FALSE(cell.HasPuzzleElement(PuzzleType::FlyingMultiplier, false));
    // The fixed multiplier is on the cell but inactive, so being present is not the same as being
    // active.
    EXPECT_FALSE(cell.IsPuzzleActive(PuzzleType::StaticMultiplier, true));
    // Carries the same id and type as the flying multiplier it replaces; the lookup by type must
    // then return this very object.
    auto replacement
        = std::make_shared<PuzzleElement>(Element(2, PuzzleType::FlyingMultiplier, 1, Inactive, 4.0F), "g", true);
    cell.UpdatePuzzleElement(replacement, true);
    EXPECT_EQ(cell.GetPuzzleElement(PuzzleType::FlyingMultiplier, true), replacement);
    cell.RemovePuzzleFromList(1, true);
    EXPECT_EQ(cell.GetPuzzleElements(PuzzleType::StaticMultiplier, true).size(), 0U);
    PuzzleElementPtr found;
    EXPECT_FALSE(cell.TryGetPuzzleElement(PuzzleType::Ice, true, found));
    auto above = std::make_shared<GameCellDto>();
    above->GameCellId = 7;
    // A single neighbour is enough for adjacency: id 7 matches the cell above, and id 8 matches
    // none.
    cell.CellAbove = above;
    EXPECT_TRUE(cell.IsCellAdjacent(7));
    EXPECT_FALSE(cell.IsCellAdjacent(8));
}

} // namespace
} // namespace ruvo
