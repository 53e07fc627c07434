#pragma once

// The harvest board's score sheet built in code: the sheet's view model with the board's crop sequencer, asset
// manager and skin, the fertilizer and cancel buttons with the price, and the two columns, whose cells
// (HarvestCellSpawner) are made from one cell template per item of the sheet: a score cell with its crop
// background (which grows), the point crops fall from, score, fertilizer bag and multiplier badge; a bonus cell with
// its basket (which celebrates), its effects, both players' points over the threshold and its tick; or a filler.
// Over the cells lie the celebration's darkened screen and one bonus tip per chunk; the inactive "Templates" hold
// the watering can and the falling crop of the crop sequence's pools. The board shows in the lazy scene
// "HarvestBoard". Main thread.

#include "features/gameboard/GameboardVariantScenes.h"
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

// Sits on a bonus cell (with its own canvas) and lifts it above the celebration's darkened screen while its
// BonusCellSortingLayer is above the resting one.
class HarvestBonusCellSorting final : public PropertyBinding {
public:
    static void Register(engine::TypeRegistry& registry);
    void ReceiveValue(const engine::Value& value) override;
};

class HarvestBonusTipViewModel;

void RegisterHarvestBoardTypes(engine::TypeRegistry& registry);

// A chunk's bonus tip (closed), named "BonusTip<x>_<y>" after its basket, under the board's tips.
HarvestBonusTipViewModel& BuildHarvestBonusTip(engine::World& world, engine::GameObject& tips, int x, int y);

// What the gameboard service loads for a Harvest game ("LoadScene.Harvest"): the board's scene, ready once its sheet
// view model has registered itself; a board hands the sheet view model its score sheet and refreshes it.
inline constexpr const char* HarvestLoadSceneKey = "LoadScene.Harvest";
GameboardVariantScenes::Variant HarvestBoardVariant();

// One item's cell, named "Cell<x>_<y>", under the columns.
engine::GameObject& BuildHarvestCell(engine::World& world, engine::GameObject& columns, int x, int y);
HarvestScoreSheetViewModel& BuildHarvestBoard(engine::World& world, engine::GameObject& parent);

} // namespace ruvo::ui
