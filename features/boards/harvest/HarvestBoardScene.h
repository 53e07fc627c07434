#pragma once

// The harvest board's score sheet built in code: the sheet's view model with the board's crop sequencer, asset
// manager and skin, the fertilizer and cancel buttons with the price, and the two columns, whose cells
// (HarvestCellSpawner) are made from one cell template per item of the sheet: a score cell with its crop
// background, score, fertilizer bag and multiplier badge; a bonus cell with its basket, both players' points over
// the threshold and its tick; or a filler. The board shows in the lazy scene "HarvestBoard". Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"
#include "ui/framework/bindings/PropertyBinding.h"

namespace ruvo::ui {

class HarvestScoreSheetViewModel;

// Sits on the columns and makes one cell per item whenever the sheet announces its items, at the item's column and
// row; the cells of the previous items go.
class HarvestCellSpawner final : public PropertyBinding {
public:
    static constexpr float CellWidth = 330;
    static constexpr float CellHeight = 96;
    static constexpr float RowGap = 8;

    static void Register(engine::TypeRegistry& registry);
    void ReceiveValue(const engine::Value& value) override;
};

void RegisterHarvestBoardTypes(engine::TypeRegistry& registry);

// One item's cell, named "Cell<x>_<y>", under the columns.
engine::GameObject& BuildHarvestCell(engine::World& world, engine::GameObject& columns, int x, int y);
HarvestScoreSheetViewModel& BuildHarvestBoard(engine::World& world, engine::GameObject& parent);

} // namespace ruvo::ui
