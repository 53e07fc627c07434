#pragma once

// The Bingo board's scenes, built by code. "BingoScoreSheet": the score sheet (BingoScoreSheetViewModel) with the
// bonus-tip area ("Header/BonusTip", TapBingoToolSection), the tally ("Header/Tally", TallyNumber), the star row
// ("Stars", a horizontal scroll view of star items bound to BingoStars), the 3 by 3 and 4 by 4 grids ("Grid3x3",
// "Grid4x4", shown by Is3x3Grid / Is4x4Grid), each of slots "Cell<x>_<y>" holding the tile ("Tile",
// BingoBackgroundCellViewModel) and the score cell ("Score", BingoCellViewModel, with its four tip locations and its
// line-flash animation "Flash"), each grid's gutter lines ("Gutters/Row<i>", "Column<i>", "Diagonal0" top-left to
// bottom-right, "Diagonal1"; triggers "On" / "Off", each with its line animation), and the line sequencer
// ("Sequencer", BingoAnimationSequencer with its flying-star template). "BingoCelebration": the celebration
// (BingoCelebratoryViewModel) with its animation. The cells of the grid that fits the game get their cell infos each
// time the sheet rebuilds its stars (BingoCellSlots). Main thread.

#include "features/gameboard/GameboardVariantScenes.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"
#include "ui/framework/bindings/PropertyBinding.h"

namespace ruvo::ui {

class BingoCelebratoryViewModel;
class BingoCellViewModel;
class BingoScoreSheetViewModel;

struct BingoScenes {
    static constexpr const char* ScoreSheetScene = "BingoScoreSheet";
    static constexpr const char* CelebrationScene = "BingoCelebration";
    // How long the celebration plays.
    static constexpr float CelebrationSeconds = 1.5f;

    static constexpr const char* LoadSceneKey = "LoadScene.Bingo";

    static void RegisterTypes(engine::TypeRegistry& registry);
    // What the gameboard service loads for a Bingo game: the sheet's scene, then the celebration's; ready once the
    // sheet is loaded (IsLoaded). A board refreshes the sheet, which reads the board itself.
    static GameboardVariantScenes::Variant Variant();
};

// Sits on the sheet and, whenever the sheet announces its stars (a new board or game, or none once the board has
// left), clears every slot and hands each slot "Cell<x>_<y>" of the grid that fits the game the board's cell info at
// that column and row.
class BingoCellSlots final : public PropertyBinding {
public:
    static void Register(engine::TypeRegistry& registry);
    void ReceiveValue(const engine::Value& value) override;
};

BingoScoreSheetViewModel& BuildBingoScoreSheet(engine::World& world, engine::GameObject& parent);
BingoCelebratoryViewModel& BuildBingoCelebration(engine::World& world, engine::GameObject& parent);

} // namespace ruvo::ui
