/*
 * Checks the stars score sheet on a real gameboard with fake services: column windows, combos,
 * respin state, and how nudges, purchases and respins end. StarsGame builds a fixed game of three
 * reels, and the fixture wraps it in a board whose sheet is under test. A test sets the next reply
 * on the fake game-modes service, calls an action, and reads the recorded calls, game-over reports
 * and events. The fake answers at once, so results can be checked right after the call.
 */
#include "game/boards/StarsScoreSheet.h"

#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/LocalRollService.h"
#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// Ids stay distinct while a reel has fewer than ten rows: column 0, row 0 is 1 and column 2, row 4
// is 25.
constexpr int Id(int column, int row)
{
    return 10 * column + row + 1;
}

// Three reels of five rows. The left reel shows rows 4, 0 and 1; the others rows 0 to 2.
std::shared_ptr<GameDtoV2> StarsGame()
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "stars-1";
    game->Status = PvEGameStatus::Playing;
    game->GameLayout = std::make_shared<GameLayoutDto>();
    game->GameLayout->StarsLayout = std::make_shared<StarsGameLayoutDto>();
    auto& stars = *game->GameLayout->StarsLayout;
    stars.ComboBonuses = std::vector<std::int32_t> {30, 75, 150};
    stars.GameCells.emplace();
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->StarsStatus = std::make_shared<StarsStatusDto>();
    game->Player->StarsStatus->TurnsRemaining = 3;
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 5; ++row) {
            auto cell = std::make_shared<StarsGameCellDto>();
            cell->GameCellId = Id(column, row);
            cell->Category = RollCategory::Chance;
            cell->Column = column;
            cell->Row = row;
            // On the left reel row 4 maps to visible row 0, row 0 to 1 and row 1 to 2, so its
            // visible part crosses the end of the reel and exercises the wrap. On the other reels
            // rows 0 to 2 map to themselves. The remaining rows get -1, which means not visible.
            const int visible = column == 0 ? (row == 4 ? 0 : (row <= 1 ? row + 1 : -1)) : (row <= 2 ? row : -1);
            cell->VisibleRowIndex = visible;
            cell->IsVisible = visible >= 0;
            stars.GameCells->push_back(cell);
            // The -1 marks a cell without a score, so a new game has no combos until Score changes
            // some cells.
            game->Player->State->Gameboard->push_back(GameCellStateDto {cell->GameCellId, -1, false, false});
        }
    }
    return game;
}

// Runs each callback with Next before returning. Next stays set between calls, so a test has to
// replace it to get another answer, and a null Next stands for a failed call.
class FakeGameModes final : public IGameboardGameModes {
public:
    void StarsRespin(GameEventType, const std::string& eventId, ReplyCallback callback) override
    {
        Calls.push_back("respin " + eventId);
        callback(Next);
    }
    void StarsNudge(GameEventType, const std::string&, int column, const std::string& costKey, int costQuantity,
        ReplyCallback callback) override
    {
        Calls.push_back("nudge " + std::to_string(column) + " " + costKey + " " + std::to_string(costQuantity));
        callback(Next);
    }
    void StarsBuyTurns(
        GameEventType, const std::string&, const std::string& key, int quantity, ReplyCallback callback) override
    {
        Calls.push_back("buy " + key + " " + std::to_string(quantity));
        callback(Next);
    }
    void SolitaireDraw(GameEventType, const std::string&, int, int, const std::string&, ReplyCallback) override { }
    // Keeps the callback instead of running it, so a test can look at the state while the warning
    // is up and then call Dismiss itself.
    void CheckEndOfGameWarning(GameEventType, std::function<void()> onDismissed) override
    {
        Calls.push_back("warning");
        Dismiss = std::move(onDismissed);
    }
    std::shared_ptr<GameEventResponse> Next;
    std::vector<std::string> Calls;
    std::function<void()> Dismiss;
};

// Data is shared between the test and the board, so scores written through Data are seen by the
// sheet. Sheet is borrowed from Board and is invalid once Board is reset.
class StarsScoreSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
        CommonServiceFactory::Register<IGameboardGameModes>(Modes);
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
        Data = std::make_shared<StarsGameData>(StarsGame());
        Board = std::make_unique<DynamicGameboard>(
            Data, std::make_shared<DefaultRulesService>(), nullptr, std::make_shared<LocalRollService>(), true);
        Sheet = dynamic_cast<StarsScoreSheet*>(Board->ScoreSheet());
        ASSERT_TRUE(Sheet);
    }
    void TearDown() override
    {
        // The board goes first, while the three services are still registered.
        Board.reset();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
        CommonServiceFactory::Unregister<IGameboardGameModes>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
    }
    // Writes straight into the player's state, which combo detection reads on each call, so no
    // layout refresh is needed. An unknown id changes nothing.
    void Score(int cellId, int points)
    {
        for (auto& cell : *Data->Game()->Player->State->Gameboard) {
            if (cell.GameCellId == cellId) {
                cell.Points = points;
            }
        }
    }
    // Each reply carries a new unscored game with three turns left. Status and eventEnded are set
    // apart, so a test can end the event while the game is still playing.
    std::shared_ptr<GameEventResponse> Reply(PvEGameStatus status, bool eventEnded = false)
    {
        auto reply = std::make_shared<GameEventResponse>();
        reply->EventId = "ev";
        reply->EventType = GameEventType::TournamentsX;
        reply->EventHasEnded = eventEnded;
        reply->Game = StarsGame();
        reply->Game->Status = status;
        return reply;
    }

    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<FakeGameModes> Modes = std::make_shared<FakeGameModes>();
    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    std::shared_ptr<StarsGameData> Data;
    std::unique_ptr<DynamicGameboard> Board;
    StarsScoreSheet* Sheet = nullptr;
};

std::vector<int> Rows(const std::vector<std::shared_ptr<StarsCellInfo>>& cells)
{
    std::vector<int> rows;
    for (const auto& cell : cells) {
        // A null slot shows up as -1, so a gap in a window fails the comparison instead of
        // crashing.
        rows.push_back(cell ? cell->Y : -1);
    }
    return rows;
}

TEST_F(StarsScoreSheetTest, ColumnsCellsAndTheirWindows)
{
    EXPECT_EQ(Board->CellInfoById().size(), 15U);
    EXPECT_TRUE(Board->GameboardCategoryCells().empty());
    for (int column = 0; column < 3; ++column) {
        ASSERT_TRUE(Sheet->ColumnInfoByColumnIndex(column));
        EXPECT_EQ(Sheet->ColumnInfoByColumnIndex(column)->NumOfCells(), 5);
    }
    {
        testing::CapturedLog log;
        EXPECT_EQ(Sheet->ColumnInfoByColumnIndex(3), nullptr);
        EXPECT_EQ(Sheet->ColumnInfoByColumnIndex(-1), nullptr);
        // Indexes outside the list return null without a warning, while the two bad row lookups
        // below log one Debug line each.
        EXPECT_EQ(log.Count(LogLevel::Warn, "Game Modes Stars: Unexpected index"), 0U);
        EXPECT_EQ(Sheet->LeftColumnInfo()->GetCellAt(5), nullptr);
        EXPECT_EQ(Sheet->LeftColumnInfo()->GetCellAt(-1), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Debug, "[Marquee.GetItemByIndex]: Invalid index "), 2U);
    }
    // The window wraps around the reel: above the top visible cell, the three, below the bottom one.
    EXPECT_EQ(Rows(Sheet->LeftColumnInfo()->VisibleCellWithNeigboringCells()), (std::vector {3, 4, 0, 1, 2}));
    EXPECT_EQ(Rows(Sheet->MiddleColumnInfo()->VisibleCellWithNeigboringCells()), (std::vector {4, 0, 1, 2, 3}));
    // Sorted by reel row, so the cell at the top of the screen, row 4, comes last.
    auto visible = StarsScoreSheet::SpecifiedVisibleCells(Sheet->SpecifiedColumnCells(0));
    ASSERT_TRUE(visible);
    EXPECT_EQ(Rows(*visible), (std::vector {0, 1, 4}));

    // A spun reel: the cells stay, ids and visible rows follow the new layout, the window is rebuilt.
    auto spun = StarsGame();
    // Moves the middle reel by two: rows 2, 3 and 4 become visible rows 0, 1 and 2. IsVisible
    // stays as it was, which doesn't matter here because the window reads VisibleRowIndex.
    for (auto& cell : *spun->GameLayout->StarsLayout->GameCells) {
        if (cell->Column == 1) {
            cell->VisibleRowIndex = cell->Row >= 2 ? cell->Row - 2 : -1;
        }
    }
    auto* cellBefore = Sheet->MiddleColumnInfo()->GetCellAt(2).get();
    // The middle window was already full from the check above, so it changes only because the
    // refresh marks the column. Row 4 is now at the bottom, and its lower neighbour wraps to row
    // 0.
    Data->UpdateGameData(spun);
    Sheet->UpdateCellInfoWithGameLayout(*Board->GameLayout());
    EXPECT_EQ(Sheet->MiddleColumnInfo()->GetCellAt(2).get(), cellBefore);
    EXPECT_EQ(Rows(Sheet->MiddleColumnInfo()->VisibleCellWithNeigboringCells()), (std::vector {1, 2, 3, 4, 0}));
}

TEST_F(StarsScoreSheetTest, CombosAreFullLinesOfScoredCells)
{
    // Window positions (column, visible row) to cell ids.
    auto at = [](int column, int visibleRow) {
        // On the left reel visible rows 0, 1 and 2 are reel rows 4, 0 and 1, which gives ids 5, 1
        // and 2.
        return column == 0 ? Id(0, visibleRow == 0 ? 4 : visibleRow - 1) : Id(column, visibleRow);
    };
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            Score(at(column, row), 5);
        }
    }
    // Keeps the window the player chose from (the game data's previous window).
    Data->UpdateGameData(Data->Game());
    const auto* layout = Sheet->StarsGameLayout();
    auto all = Sheet->FindAllCombosInStarsLayout(layout);
    ASSERT_TRUE(all);
    // Nine scored cells make three rows and two diagonals.
    ASSERT_EQ(all->size(), 5U);
    // In the order of the left cells on the window list (rows 0 and 1 of the reel, then row 4).
    EXPECT_EQ(all->at(0).Row(), 1);
    EXPECT_EQ(all->at(1).Row(), 2);
    EXPECT_TRUE(all->at(2).IsBottomLeftToTopRight());
    EXPECT_EQ(all->at(3).Row(), 0);
    EXPECT_TRUE(all->at(4).IsTopLeftToBottomRight());

    const std::optional<std::vector<std::shared_ptr<const StarsGameCellDto>>> window(layout->VisibleStarsCellDtos());
    // The centre lies on its row and both diagonals, the top middle cell on its row alone, and the
    // top right cell on its row and one diagonal.
    EXPECT_EQ(Sheet->GetNewCombo(1, 1, window)->size(), 3U);
    EXPECT_EQ(Sheet->GetNewCombo(1, 0, window)->size(), 1U);
    EXPECT_EQ(Sheet->GetNewCombo(2, 0, window)->size(), 2U);

    // A scored zero breaks its row (and the diagonals through it); a bonus alone would count.
    Score(at(1, 1), 0);
    all = Sheet->FindAllCombosInStarsLayout(layout);
    ASSERT_TRUE(all);
    // The centre cell is on the middle row and both diagonals, so the top and bottom rows are what
    // remains of the five.
    EXPECT_EQ(all->size(), 2U);
    for (int column = 0; column < 3; ++column) {
        Score(at(column, 0), -1);
        Score(at(column, 2), -1);
    }
    EXPECT_EQ(Sheet->FindAllCombosInStarsLayout(layout), std::nullopt) << "none, not an empty list";

    // The played cell is judged on the window the player chose from.
    Sheet->AddCurrentTurnCombos({StarsCombo({layout->GetStarsGameCellDto(at(0, 1))})});
    EXPECT_TRUE(Sheet->StarsCellHasCombo(at(0, 1)));
    EXPECT_EQ(Sheet->CurrentTurnComboCount(), 1);
    // The cell at (2, 2) is unscored by now and completes no line, so the answer rests on the
    // stored combo and turns false once that is cleared.
    EXPECT_TRUE(Sheet->ShouldSkipAds(layout->GetStarsGameCellDto(at(2, 2)).get()));
    Sheet->ClearCurrentTurnCombos();
    EXPECT_FALSE(Sheet->ShouldSkipAds(layout->GetStarsGameCellDto(at(2, 2)).get()));
    EXPECT_EQ(Sheet->ComboBonuses(), (std::vector<std::int32_t> {30, 75, 150}));
}

TEST_F(StarsScoreSheetTest, RespinStates)
{
    EXPECT_FALSE(Sheet->IsRespinActive());
    // With no combos the count becomes 0, which still differs from the deactivated -1, so the
    // respin is active.
    Sheet->SyncRespinComboCount();
    EXPECT_TRUE(Sheet->IsRespinActive());
    EXPECT_EQ(Sheet->RespinComboCount(), 0);
    // The tournament flag hides the respin but keeps its count, so taking the flag back makes it
    // active again.
    Sheet->SetRespinTournamentOver(true);
    EXPECT_FALSE(Sheet->IsRespinActive());
    EXPECT_EQ(Sheet->RespinComboCount(), 0);
    Sheet->SetRespinTournamentOver(false);
    EXPECT_TRUE(Sheet->IsRespinActive());
    Sheet->SetRespinTournamentOver(true);
    // Deactivating resets the count as well, so clearing the tournament flag afterwards doesn't
    // bring the respin back.
    Sheet->DeactivateRespin();
    EXPECT_EQ(Sheet->RespinComboCount(), -1);
    Sheet->SetRespinTournamentOver(false);
    EXPECT_FALSE(Sheet->IsRespinActive());
}

TEST_F(StarsScoreSheetTest, NudgeTellsAFailureFromAFinishedGame)
{
    EventLog events;
    events.Listen<GameDataUpdateEvent>();
    std::vector<std::string> outcome;
    auto onSuccess = [&outcome](const Response<GameEventResponse>& response) {
        outcome.push_back(response.Succeeded() && response.Data ? "success" : "bad");
    };
    auto onFailure
        = [&outcome](StarsNudgeEnd end) { outcome.push_back("end " + std::to_string(static_cast<int>(end))); };

    // Next is still null, so the call fails: the player sees the alert and the caller gets Failed,
    // whose value is 0.
    Sheet->Nudge(GameEventType::TournamentsX, 1, onSuccess, onFailure);
    EXPECT_EQ(Presenter->Alerts, (std::vector<std::string> {"Sorry!|Oops! Something Went Wrong"}));
    EXPECT_EQ(outcome.back(), "end 0");

    Modes->Next = Reply(PvEGameStatus::Playing);
    Sheet->Nudge(GameEventType::TournamentsX, 1, onSuccess, onFailure);
    EXPECT_EQ(outcome.back(), "success");
    EXPECT_EQ(events.Names, (std::vector<std::string> {"GameDataUpdateEvent"}));

    Modes->Next = Reply(PvEGameStatus::Lost);
    Sheet->Nudge(GameEventType::TournamentsX, 2, onSuccess, onFailure);
    EXPECT_EQ(outcome.back(), "end 2");
    ASSERT_EQ(Games->GameOvers.size(), 1U);
    EXPECT_EQ(Games->GameOvers[0].first, "ev");
    EXPECT_EQ(events.Names.size(), 1U) << "no update event once the game is over";

    // The game is still playing here, so the result 1, EventEnded, comes from the event flag
    // alone.
    Modes->Next = Reply(PvEGameStatus::Playing, true);
    Sheet->Nudge(GameEventType::TournamentsX, 0, onSuccess, onFailure);
    EXPECT_EQ(outcome.back(), "end 1");
    EXPECT_EQ(Modes->Calls.back(), "warning");
    EXPECT_EQ(Games->GameOvers.size(), 1U) << "the game-over event waits for the warning";
    Modes->Dismiss();
    EXPECT_EQ(Games->GameOvers.size(), 2U);
}

TEST_F(StarsScoreSheetTest, BuyingTurnsThatEndTheGameAndTheButtons)
{
    EXPECT_FALSE(Sheet->ShouldDisableMenuButton());
    EXPECT_FALSE(Sheet->ShouldHideBackButton());
    GameDataUpdateContext context = GameDataUpdateContext::Unknown;
    bool gameOver = false;
    // The handler writes to local variables by reference, so it has to be unregistered before the
    // test ends.
    auto handler = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(
        std::function<void(const GameDataUpdateEvent&)>([&](const GameDataUpdateEvent& evt) {
            context = evt.UpdateContext;
            gameOver = evt.GameModeGameOver;
        }));
    int successes = 0;
    int failures = 0;
    Modes->Next = Reply(PvEGameStatus::Won);
    // Zero turns in the reply is what switches both buttons, which were available with the three
    // turns of the first game.
    Modes->Next->Game->Player->StarsStatus->TurnsRemaining = 0;
    Sheet->BuyTurns(
        GameEventType::None, "Stars", 40, [&](const auto&) { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(Modes->Calls.back(), "buy Stars 40");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(Games->GameOvers.size(), 1U);
    EXPECT_EQ(Games->GameOvers[0].second, GameEventType::TournamentsX) << "the reply's own event type";
    EXPECT_EQ(context, GameDataUpdateContext::NewOpponentTurn);
    EXPECT_TRUE(gameOver);
    EXPECT_TRUE(Sheet->ShouldDisableMenuButton());
    EXPECT_TRUE(Sheet->ShouldHideBackButton());

    // With a null reply the failure callback runs and the success count isn't touched.
    Modes->Next = nullptr;
    Sheet->BuyTurns(
        GameEventType::None, "Stars", 40, [&](const auto&) { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(failures, 1);

    // A respin takes the new game and announces it.
    Modes->Next = Reply(PvEGameStatus::Playing);
    int respins = 0;
    // The null failure callback is allowed because the sheet tests it before calling. The event's
    // flag also overwrites the true left in gameOver by the purchase.
    Sheet->Respin(
        GameEventType::TournamentsX, [&](const auto&) { ++respins; }, nullptr);
    EXPECT_EQ(respins, 1);
    EXPECT_EQ(context, GameDataUpdateContext::StarsRespin);
    EXPECT_FALSE(gameOver);
    DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*handler);
}

} // namespace
} // namespace ruvo
