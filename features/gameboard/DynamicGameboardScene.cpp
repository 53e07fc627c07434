#include "features/gameboard/DynamicGameboardScene.h"

#include "features/boards/solitaire/SolitaireScenes.h"
#include "features/boards/stars/StarsBoardScene.h"
#include "features/gameboard/CategoryCellSlots.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameActionsDynamicViewModel.h"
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

void AddSlot(engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec)
{
    auto& slot = AddPanel(world, parent, name, spec, Palette::Paper).GetGameObject();
    AddLabel(world, slot, "Score", Stretch(), "", 36, Palette::Ink);
}

void BuildTwoColumnLayout(engine::World& world, engine::GameObject& board)
{
    auto& layout = AddRect(world, board, "TwoColumnLayout", Stretch());
    // The cells find the skin as their nearest skin view model above.
    auto& sheet = AddRect(world, layout, "Sheet", Stretch());
    sheet.AddComponent<GameboardSkinViewModel>();
    const float width = 300;
    for (int column = 0; column < 2; ++column) {
        const float x = column == 0 ? -170.0f : 170.0f;
        for (int row = 0; row < DynamicGameboardViewModel::MaxRowCount; ++row) {
            const float y = (DynamicGameboardViewModel::MaxRowCount - 1) * 0.5f * (SlotHeight + SlotGap)
                - row * (SlotHeight + SlotGap);
            auto& cell = BuildCategoryCell(world, sheet, "Cell" + std::to_string(column) + "_" + std::to_string(row),
                Centered(width, SlotHeight, x, y));
            // The upper-bonus animation runs down the left column to its bonus box.
            if (column == 0)
                AddCellSectionBonusSteps(world, cell);
        }
    }
    // Above the cells, which find it as they become visible.
    AddBoardSectionBonusSequencer(world, layout);
    BindActive(layout, "IsTwoColumn");
    // On the board, which is always active: the cells have their data before the board's transition in.
    board.AddComponent<CategoryCellSlots>().propertyName = "ColumnLayoutCellCount";
}

void BuildBingoLayout(engine::World& world, engine::GameObject& board)
{
    auto& layout = AddRect(world, board, "BingoLayout", Stretch());
    constexpr int side = 5;
    constexpr float cell = 124;
    constexpr float gap = 12;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float x = (column - (side - 1) * 0.5f) * (cell + gap);
            const float y = ((side - 1) * 0.5f - row) * (cell + gap);
            AddSlot(world, layout, "Cell" + std::to_string(row * side + column + 1), Centered(cell, cell, x, y));
        }
    }
    BindActive(layout, "IsBingo");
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
    BuildTwoColumnLayout(world, board);
    BuildBingoLayout(world, board);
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
