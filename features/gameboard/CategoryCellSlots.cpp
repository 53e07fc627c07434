/*
 * Gives the category cells of a dynamic board their data and shows whichever of two cell sets
 * suits the board. Cells are matched by object name, so the scene must name them after their
 * position. The incoming value serves only as a signal: the cells and the board are read afresh
 * from the screen above.
 */
#include "features/gameboard/CategoryCellSlots.h"

#include "features/boards/puzzle/PuzzleGameboardCategoryCellViewModel.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/model/GameData.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace ruvo::ui {

void CategoryCellSlots::Register(engine::TypeRegistry& registry)
{
    // Makes a repeated call harmless, as the type is defined only once in a registry.
    if (registry.Find(typeid(CategoryCellSlots)))
        return;
    registry.Define<CategoryCellSlots, PropertyBinding>("CategoryCellSlots")
        .Creatable()
        .Setting("PlainCells", &CategoryCellSlots::PlainCells)
        .Setting("PuzzleCells", &CategoryCellSlots::PuzzleCells);
}

void CategoryCellSlots::ReceiveValue(const engine::Value& /*value*/)
{
    auto* screen = GetGameObject().GetComponentInParent<DynamicGameboardViewModel>(true);
    const auto cells = screen ? screen->ColumnLayoutCells() : std::nullopt;
    const auto board = screen ? screen->CurrentDynamicGameboard() : nullptr;
    // Without a screen, a board or game data this is false, so the plain set is shown.
    const bool puzzle = board && board->HasGameData() && board->GameData()->IsUsingPuzzle();
    // The set that is shown is chosen first, so that its cells take their data while active.
    if (auto* plain = PlainCells.Get())
        plain->SetActive(!puzzle);
    if (auto* puzzleCells = PuzzleCells.Get())
        puzzleCells->SetActive(puzzle);
    for (auto* cell : GetGameObject().GetComponentsInChildren<GameboardCategoryCellViewModel>(true)) {
        std::shared_ptr<GameboardCategoryCellInfo> info;
        // True when the kinds agree: a puzzle cell on a puzzle board, or a plain cell on another
        // board.
        const bool fits = (dynamic_cast<PuzzleGameboardCategoryCellViewModel*>(cell) != nullptr) == puzzle;
        if (cells && fits) {
            // An info with X 2 and Y 0 goes to the object named "Cell2_0"; the first match wins.
            for (const auto& candidate : *cells) {
                if (candidate
                    && cell->GetGameObject().Name()
                        == "Cell" + std::to_string(candidate->X) + "_" + std::to_string(candidate->Y)) {
                    info = candidate;
                    break;
                }
            }
        }
        // Cells without a match are handed an empty info instead of being skipped, so that none is
        // left with the data of an earlier board.
        cell->SetData(engine::Value::Boxed(info));
    }
}

} // namespace ruvo::ui
