/*
 * Builds the data, the board and the cells for the Puzzle tests in a fixed order. PuzzleGame makes
 * the game from elements and points, OpenPuzzle turns it into the current board, Cell builds a
 * view for one of its cells, and TransitionIn starts the cells. Requests the cells then send are
 * collected in States, in the order they arrive.
 */
#pragma once

// A Puzzle board under test: a solo game of one column of cells 1 to 4 (rows 0 to 3, scoring Ones to Fours) and a
// right column of cell 7, with the elements the test gives, made current in the screen fixture's gameboard service;
// puzzle score cells built from their template; and a log of the element-state requests the cells send.

#include "core/live_events/PuzzleLayoutDto.h"
#include "features/boards/puzzle/MultiplierBubbleViewModel.h"
#include "features/boards/puzzle/PuzzleElementKinds.h"
#include "features/boards/puzzle/PuzzleGameboardCategoryCellViewModel.h"
#include "features/boards/puzzle/PuzzleScenes.h"
#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "game/model/GameLayout.h"
#include "services/core/DomainEvents.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::ui::testing_puzzle {

using namespace testing_screen;

// The element is both placed and displayed in the same cell; a test that needs them apart changes
// DisplayCellId on the result.
inline std::shared_ptr<PuzzleElementDto> Element(int id, int cellId, std::string_view type, bool active = true)
{
    auto dto = std::make_shared<PuzzleElementDto>();
    dto->PuzzleElementId = id;
    dto->PuzzleType = std::string(type);
    dto->CellId = cellId;
    dto->DisplayCellId = cellId;
    dto->Status = active ? PuzzleElementStatus::Active : PuzzleElementStatus::Inactive;
    return dto;
}

// The category is the id less one, so PuzzleCells(1, 4) gives ids 1 to 4 with categories 0 to 3,
// parted by commas, and PuzzleCells(7, 1) gives id 7 with category 6. The enclosing brackets are
// left to the caller.
inline std::string PuzzleCells(int firstId, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string("{\"GameCellId\":") + std::to_string(firstId + i)
            + ",\"Category\":" + std::to_string(firstId + i - 1) + ",\"Multiplier\":1}";
    return text;
}

inline std::shared_ptr<DefaultPuzzleGameData> PuzzleGame(std::vector<std::shared_ptr<PuzzleElementDto>> player,
    std::vector<std::shared_ptr<PuzzleElementDto>> opponent = {}, const std::vector<std::pair<int, int>>& points = {})
{
    auto layout = std::make_shared<GameLayoutDto>();
    layout->PuzzleLayout = std::make_shared<PuzzleLayoutDto>();
    // The text is read as an ordinary column layout, whose left column is then taken over. The
    // right column below goes through the same "LeftColumn" key.
    layout->PuzzleLayout->LeftColumn
        = ReadGameLayoutJson("{\"ColumnLayout\":{\"LeftColumn\":{\"GameCells\":[" + PuzzleCells(1, 4) + "]}}}")
              ->ColumnLayout->LeftColumn;
    layout->PuzzleLayout->RightColumn
        = ReadGameLayoutJson("{\"ColumnLayout\":{\"LeftColumn\":{\"GameCells\":[" + PuzzleCells(7, 1) + "]}}}")
              ->ColumnLayout->LeftColumn;
    layout->PuzzleLayout->PuzzleElements = std::move(player);
    layout->PuzzleLayout->OpponentPuzzleElements = std::move(opponent);
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "puzzle-1";
    game->Status = PvEGameStatus::Playing;
    game->GameLayout = layout;
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    // These ids have to match the cells of the two columns above, so that each cell has a state.
    for (int id : {1, 2, 3, 4, 7})
        game->Player->State->Gameboard->push_back(GameCellStateDto {id, -1, false, false});
    // Each pair is a cell id and its points: {4, 8} gives cell 4 eight points. An id that is not
    // on the board changes nothing.
    for (auto [id, value] : points)
        for (auto& cell : *game->Player->State->Gameboard)
            if (cell.GameCellId == id)
                cell.Points = value;
    return std::make_shared<DefaultPuzzleGameData>(game, true);
}

// Comparable by value, so a test can check States against a list of expected requests, order
// included.
struct StateRequest {
    PuzzleElementState State;
    int Id;
    bool IsPlayer;
    friend bool operator==(const StateRequest&, const StateRequest&) = default;
};

class PuzzleFixture : public GameboardScreenFixture {
protected:
    PuzzleFixture()
    {
        // Done before a cell is built, as the template's bindings reach properties and methods by
        // name.
        PuzzleScenes::RegisterTypes(engine::TypeRegistry::Shared());
        Canvas = &scenes::AddScreenCanvas(World(), "PuzzleCanvas", 0).GetGameObject();
        Requests.Listen<SetPuzzleElementStateEvent>([this](const SetPuzzleElementStateEvent& event) {
            States.push_back({event.State, event.PuzzleElementId, event.IsPlayer});
        });
    }

    std::shared_ptr<DynamicGameboard> OpenPuzzle(std::shared_ptr<DefaultPuzzleGameData> game)
    {
        // Has to run before Info, Cell or TransitionIn, which all use Board. The service gets the
        // same board, so code that asks for the current one finds it.
        Game = std::move(game);
        Board = std::make_shared<DynamicGameboard>(Game, std::make_shared<DefaultRulesService>(),
            std::make_shared<FakeSubmitter>(), std::make_shared<LocalRollService>(), true, nullptr);
        Service->Board = Board;
        return Board;
    }

    std::shared_ptr<PuzzleCategoryCellInfo> Info(int id) const { return Board->GetPuzzleCategoryCellInfo(id); }

    // The cell of the template for that id, shown by the board's transition in; its starting states are sent once
    // the next frame has run.
    PuzzleGameboardCategoryCellViewModel& Cell(int id, float y = 0)
    {
        auto& cell
            = BuildPuzzleCategoryCell(World(), *Canvas, "Cell" + std::to_string(id), scenes::Centered(300, 110, 0, y));
        // The frame lets the new cell and its bindings start, so that they are listening when the
        // data comes.
        StepFrames(1);
        // The pointer is turned into one to the base info first, because the boxed value carries
        // the type it is given here.
        cell.SetData(engine::Value::Boxed(std::shared_ptr<GameboardCategoryCellInfo>(Info(id))));
        return cell;
    }
    void TransitionIn() { DomainEvents::Raise(OnGameboardWillTransitionInEvent(Board, false, false)); }

    std::shared_ptr<DefaultPuzzleGameData> Game;
    std::shared_ptr<DynamicGameboard> Board;
    engine::GameObject* Canvas = nullptr;
    GameboardEventRegistrations Requests;
    std::vector<StateRequest> States;
};

} // namespace ruvo::ui::testing_puzzle
