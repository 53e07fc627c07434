#include "features/gameboard/DynamicGameboardScene.h"

#include "features/boards/puzzle/PuzzleGameboardCategoryCellViewModel.h"
#include "features/boards/puzzle/PuzzleScenes.h"
#include "features/boards/solitaire/SolitaireScenes.h"
#include "features/boards/stars/StarsBoardScene.h"
#include "features/gameboard/CategoryCellSlots.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameActionsDynamicViewModel.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/gameboard/GameboardLookScenes.h"
#include "features/gameboard/GameboardScoresViewModel.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/gameboard/GameboardStaticSkins.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/gameboard/GameplayPopupsScene.h"
#include "features/gameboard/PlayButtonScene.h"
#include "features/gameboard/PlayerActionsViewModel.h"
#include "features/gameboard/SubmitToolScene.h"
#include "features/gameboard/ThresholdMessagesViewModel.h"
#include "features/gameboard/UpperBonusTipViewModel.h"
#include "features/presentation/DazuTrayScene.h"
#include "features/presentation/OpponentDazuTrayScene.h"
#include "features/presentation/TurnAnimationScenes.h"
#include "features/scenes/SceneParts.h"
#include "ui/bindings/ImageBindings.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr float SlotHeight = 110;
constexpr float SlotGap = 14;

// One set of the two columns' cells: the plain category cell, or the puzzle board's.
engine::GameObject& BuildTwoColumnSheet(engine::World& world, engine::GameObject& layout, const char* name, bool puzzle)
{
    // The cells find the skin as their nearest skin view model above.
    auto& sheet = AddRect(world, layout, name, Stretch());
    sheet.AddComponent<GameboardSkinViewModel>();
    const float width = 300;
    for (int column = 0; column < 2; ++column) {
        const float x = column == 0 ? -170.0f : 170.0f;
        for (int row = 0; row < DynamicGameboardViewModel::MaxRowCount; ++row) {
            const float y = (DynamicGameboardViewModel::MaxRowCount - 1) * 0.5f * (SlotHeight + SlotGap)
                - row * (SlotHeight + SlotGap);
            const auto cellName = "Cell" + std::to_string(column) + "_" + std::to_string(row);
            const auto spec = Centered(width, SlotHeight, x, y);
            GameboardCategoryCellViewModel& cell = puzzle ? BuildPuzzleCategoryCell(world, sheet, cellName, spec)
                                                          : BuildCategoryCell(world, sheet, cellName, spec);
            // The upper-bonus animation runs down the left column to its bonus box.
            if (column == 0)
                AddCellSectionBonusSteps(world, cell);
        }
    }
    return sheet;
}

void BuildTwoColumnLayout(engine::World& world, engine::GameObject& board)
{
    auto& layout = AddRect(world, board, "TwoColumnLayout", Stretch());
    auto& plain = BuildTwoColumnSheet(world, layout, "Sheet", false);
    auto& puzzle = BuildTwoColumnSheet(world, layout, "PuzzleSheet", true);
    puzzle.SetActive(false);
    // Above the cells, which find it as they become visible.
    AddBoardSectionBonusSequencer(world, layout);
    BindActive(layout, "IsTwoColumn");
    // On the board, which is always active: the cells have their data before the board's transition in.
    auto& slots = board.AddComponent<CategoryCellSlots>();
    slots.propertyName = "ColumnLayoutCellCount";
    slots.PlainCells = engine::Handle<engine::GameObject>(&plain);
    slots.PuzzleCells = engine::Handle<engine::GameObject>(&puzzle);
}

} // namespace

DynamicGameboardViewModel& BuildDynamicGameboardScreen(engine::World& world, engine::GameObject& parent)
{
    return BuildDynamicGameboardContent(world, AddRect(world, parent, "DynamicGameboard", Stretch()));
}

DynamicGameboardViewModel& BuildDynamicGameboardContent(engine::World& world, engine::GameObject& screen)
{
    // The default skins come first: the skin view model equips one when it starts.
    screen.AddComponent<GameboardStaticSkins>(BuildDefaultGameboardSkins());
    AddPanel(world, screen, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Deep, Palette::Night, "GameboardBackground"));

    auto& header = BuildGameboardHeader(world, screen);
    auto& menu = AddRect(world, header, "Menu", Centered(120, 90, 300, 0));
    BuildGameboardMenuButton(world, menu, Stretch());
    BindActive(menu, "ShouldShowHamburgerMenu");
    BuildGameboardSubHeader(world, screen, 150);

    auto& board = AddRect(world, screen, "Board", Centered(DesignWidth, 900, 0, -40));
    // A Bingo board's grid is its own scene, docked beside this screen.
    BuildTwoColumnLayout(world, board);
    auto& solitaire = AddRect(world, board, "SolitaireLayout", Stretch());
    SolitaireScenes::BuildScoreSheet(world, solitaire);
    BindActive(solitaire, "IsSolitaire");
    BuildStarsBoard(world, board);

    auto& trays = AddPanel(world, screen, "Trays", BottomBand(160), Palette::Deep).GetGameObject();
    auto& tray = BuildDevicePlayerDazuTray(world, trays, Stretch());
    auto& playButton = BuildPlayButton(world, trays);
    AddBonusRollShow(world, trays, tray, playButton.GetGameObject().Find("RollSide/BonusRoll"));
    // The game actions must know their play button when they wake.
    auto& actions = AddRect(world, screen, "GameActions", Stretch());
    actions.SetActive(false);
    actions.AddComponent<GameActionsDynamicViewModel>()._playerActionsViewModel = &playButton;
    actions.SetActive(true);
    BuildSubmitTool(world, screen);
    // Hidden except while the opponent's last roll is replayed, over the bottom of the board.
    BuildOpponentDazuTray(world, screen, BottomBand(200, 170));
    BuildSwapTransition(world, screen);
    AddRect(world, screen, "ThresholdMessages", Stretch()).AddComponent<ThresholdMessagesViewModel>();
    AddRect(world, screen, "UpperBonusTip", Stretch()).AddComponent<GameboardUpperSectionBonusTipViewModel>();
    BuildPvpWageringBubble(world, screen);
    BuildGameboardTipOverlays(world, screen);
    BuildStarsComboOverlay(world, screen);
    BuildFiveOfKindOverlay(world, screen);
    // Last: the menu and its backdrop lie over everything else on the board.
    BuildGameboardMenu(world, screen);
    return screen.AddComponent<DynamicGameboardViewModel>();
}

} // namespace ruvo::ui
