/*
 * Tests three things: which board state the factory picks for a layout, what the default state
 * answers when it has no player record, and how submitted-dice objects come out of played turns
 * and last rolls. The factory cases run through a helper that sets chosen members on a layout
 * record and wraps it in one layout class, so the outcome depends on the record's members and not
 * on the class. The dice cases use the default two-column layout to turn cell ids into categories.
 */
#include "game/boards/BingoBoard.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/SolitaireBoard.h"
#include "game/boards/StarsBoard.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/model/GameLayout.h"
#include "game/model/SubmittedDazu.h"

#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// A layout object over a record that sets the given members, whatever the factory would build.
class RecordLayout final : public TwoColumnGameLayout {
public:
    using TwoColumnGameLayout::TwoColumnGameLayout;
};

// Builds the record member by member from short names. A name that matches no branch sets nothing,
// so a misspelt one yields a layout with fewer kinds than the test intends, and an empty list
// yields a layout of no kind.
std::shared_ptr<const GameLayout> LayoutSetting(std::initializer_list<const char*> members)
{
    auto dto = std::make_shared<GameLayoutDto>();
    // Iterating as string_view makes the comparisons below compare text; comparing the char
    // pointers themselves would compare addresses.
    for (std::string_view member : members) {
        if (member == "columns")
            dto->ColumnLayout = std::make_shared<ColumnGameLayoutDto>();
        else if (member == "puzzle")
            dto->PuzzleLayout = std::make_shared<PuzzleLayoutDto>();
        else if (member == "feast")
            dto->FamilyFeastLayout = std::make_shared<FamilyFeastGameLayoutDto>();
        else if (member == "grid")
            dto->GridLayout = std::make_shared<GridGameLayoutDto>();
        else if (member == "stars")
            dto->StarsLayout = std::make_shared<StarsGameLayoutDto>();
        else if (member == "solitaire")
            dto->SolitaireLayout = std::make_shared<SolitaireGameLayoutDto>();
        else if (member == "harvest")
            dto->HarvestLayout = std::make_shared<HarvestGameLayoutDto>();
        else if (member == "survivor")
            dto->SurvivorLayout = std::make_shared<GridGameLayoutDto>();
    }
    return std::make_shared<RecordLayout>(dto);
}

TEST(GameStateFactory, DefaultStateForColumnAndPuzzleBoardsOnly)
{
    // One default player serves all the cases, so the layout is the one thing that varies between
    // them.
    auto player = std::make_shared<GamePlayerBaseDto>();
    for (auto layout : {LayoutSetting({"columns"}), LayoutSetting({"puzzle"}), LayoutSetting({"columns", "puzzle"})}) {
        auto state = GameStateBase::MakeGameState(player, layout);
        // The cast gives null both for another kind of state and for no state at all, so this
        // check covers both failures.
        EXPECT_TRUE(std::dynamic_pointer_cast<DefaultReusableGameModesGameState>(state));
    }
    // A kind earlier in the order wins over columns. The boards not in this build yet give the player no
    // state, never a later kind's. Neither does a layout of no kind, or none at all.
    EXPECT_TRUE(std::dynamic_pointer_cast<BingoGameState>(
        GameStateBase::MakeGameState(player, LayoutSetting({"grid", "columns"}))));
    EXPECT_TRUE(std::dynamic_pointer_cast<SolitaireGameState>(
        GameStateBase::MakeGameState(player, LayoutSetting({"solitaire", "columns"}))));
    // Stars and solitaire each have a state of their own, so this pair checks the order between
    // two supported kinds and not just precedence over columns.
    EXPECT_TRUE(std::dynamic_pointer_cast<StarsGameState>(
        GameStateBase::MakeGameState(player, LayoutSetting({"stars", "solitaire"}))));
    EXPECT_TRUE(std::dynamic_pointer_cast<HarvestGameState>(
        GameStateBase::MakeGameState(player, LayoutSetting({"harvest", "columns"}))));
    // Feast with grid expects null although grid alone has a bingo state: the first kind found
    // decides, even when it has no board. Survivor with puzzle likewise must not fall through to
    // the default state.
    for (auto layout :
        {LayoutSetting({"feast", "columns"}), LayoutSetting({"feast", "grid"}), LayoutSetting({"survivor"}),
            LayoutSetting({"survivor", "puzzle"}), LayoutSetting({}), std::shared_ptr<const GameLayout>()}) {
        // A fresh capture for each layout, so the count of one below belongs to this single call.
        testing::CapturedLog log;
        EXPECT_EQ(GameStateBase::MakeGameState(player, layout), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warn, "Unsupported GameState"), 1U);
    }
}

TEST(GameStateFactory, StateWithoutRecordAnswersFallbacks)
{
    // The layout is present and the player record is null, so the answers below come from the
    // missing record.
    DefaultReusableGameModesGameState state(nullptr, LayoutSetting({"columns"}));
    EXPECT_EQ(state.TurnCount(), 0);
    EXPECT_EQ(state.GameboardSize(), 0);
    EXPECT_EQ(state.Score(), 0);
    EXPECT_FALSE(state.HasPlayedQuintara());
    EXPECT_EQ(state.RollIndicesList(), std::nullopt);
    EXPECT_EQ(state.HasUsedBonusRollIfAvailable(), std::nullopt);
    // Points and turn index fall back to -1, not 0, because 0 is also a real score and a real
    // index.
    EXPECT_EQ(state.GetRawPointsByCellId(1), -1);
    EXPECT_EQ(state.GetCellTurnPlayedIndex(1), -1);
    EXPECT_EQ(state.ClientGameStateDto(), nullptr);
    EXPECT_EQ(state.TurnsPlayed(), nullptr);
}

TEST(SubmittedDazu, FromPlayedTurnsAndLastRolls)
{
    auto classic = TwoColumnGameLayout::GetDefaultLayout();
    // Cell 11, 40 points and the dice. On the default layout cell 11 is the large straight, whose
    // ordinal is 10, one below the cell id.
    common::GameTurnDto played {11, 40, std::vector<std::int32_t> {2, 3, 4, 5, 6}};
    auto fromTurn = GameTurnDtoSubmittedDazu::FromGameTurnDto(&played, classic);
    // Stops the test here on null, since the lines below dereference the result.
    ASSERT_TRUE(fromTurn);
    EXPECT_EQ(fromTurn->Category(), RollCategory::LargeStraight);
    EXPECT_EQ(fromTurn->CategoryOrdinal(), 10);
    // The object holds its own record, not the one it was made from.
    EXPECT_EQ(*fromTurn->GetGameTurnDto(), played);
    // Equal content at a different address means a copy was made. The source is a local variable,
    // so keeping its address would leave a dangling pointer once it goes out of scope.
    EXPECT_NE(fromTurn->GetGameTurnDto().get(), &played);
    // The same cell and points without dice: a turn that lacks its dice gives no object.
    common::GameTurnDto noDice {11, 40, std::nullopt};
    EXPECT_EQ(GameTurnDtoSubmittedDazu::FromGameTurnDto(&noDice, classic), nullptr);
    EXPECT_EQ(GameTurnDtoSubmittedDazu::FromGameTurnDto(nullptr, classic), nullptr);

    LastRollDto last;
    last.Category = RollCategory::Chance;
    last.Points = 22;
    // The dice add up to the 22 points set above: 3 + 4 + 5 + 5 + 5.
    last.Ruvo = std::vector<std::int32_t> {3, 4, 5, 5, 5};
    last.ActiveBuffIds = std::vector<std::string> {"buff"};
    auto fromLast = LastRollDtoSubmittedDazu::FromLastRollDto(&last);
    ASSERT_TRUE(fromLast);
    // The last roll names a category and no cell, so the cell id is derived: Chance becomes cell
    // 13.
    EXPECT_EQ(fromLast->GameCellId(), 13);
    EXPECT_EQ(fromLast->Points(), 22);
    EXPECT_EQ(fromLast->Ruvo(), *last.Ruvo);
    EXPECT_EQ(fromLast->Category(), RollCategory::Chance);
    // Its record carries category, points and dice only.
    EXPECT_EQ(fromLast->GetLastRollDto()->ActiveBuffIds, std::nullopt);
    EXPECT_EQ(fromLast->GetLastRollDto()->Category, RollCategory::Chance);
    EXPECT_EQ(LastRollDtoSubmittedDazu::FromLastRollDto(nullptr), nullptr);
    // Categories without a classic cell have no last roll on the classic board.
    for (auto category : {RollCategory::TwoPair, RollCategory::Evens, static_cast<RollCategory>(-3)}) {
        // Points and dice stay as they were in the successful case, so the category alone causes
        // the null. The value -3 stands for a number outside the named categories.
        last.Category = category;
        EXPECT_EQ(LastRollDtoSubmittedDazu::FromLastRollDto(&last), nullptr);
    }

    // A cell that the layout does not know, or no layout, reports Ones.
    testing::CapturedLog log;
    SubmittedDazu unknown(99, classic, 5, {1, 1, 1, 1, 1});
    EXPECT_EQ(unknown.Category(), RollCategory::Ones);
    // Cell 13 is Chance on the classic board, as seen above, so Ones here is due to the missing
    // layout.
    SubmittedDazu noLayout(13, nullptr, 5, {});
    EXPECT_EQ(noLayout.Category(), RollCategory::Ones);
}

} // namespace
} // namespace ruvo
