#include "features/gameboard/ClassicGameboardScene.h"

#include "core/wire/WireEnum.h"
#include "features/gameboard/DevicePlayerScoreAnimationAdapter.h"
#include "features/gameboard/GameActionsViewModel.h"
#include "features/gameboard/GameBoardCellTutorialViewModel.h"
#include "features/gameboard/GameBoardCellViewModel.h"
#include "features/gameboard/GameboardCanvasScaler.h"
#include "features/gameboard/GameboardCellViewModelSpawner.h"
#include "features/gameboard/GameboardCellViewModel_New.h"
#include "features/gameboard/GameboardLookScenes.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/gameboard/GameboardStaticSkins.h"
#include "features/gameboard/GameboardViewModel.h"
#include "features/gameboard/PlayButtonScene.h"
#include "features/gameboard/PlayerRollsViewModel.h"
#include "features/gameboard/ScoreTips.h"
#include "features/gameboard/SubmitToolScene.h"
#include "features/gameboard/ThresholdMessagesViewModel.h"
#include "features/gameboard/UpperBonusTipViewModel.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/presentation/DazuTrayScene.h"
#include "features/presentation/OpponentDazuTrayScene.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/RectTransform.h"
#include "ui/bindings/ForwardingBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr float CellWidth = 340;
constexpr float CellHeight = 104;
constexpr float CellGap = 12;
constexpr int Rows = 7;
constexpr float HeaderHeight = 150;
constexpr float DiceRowHeight = 140;
constexpr float TraysHeight = 290;
constexpr engine::Color OpponentInk {0.22f, 0.42f, 0.78f, 1};
constexpr engine::Color PendingInk {0.20f, 0.62f, 0.10f, 1};
constexpr engine::Color ScorePaper {0.93f, 0.93f, 0.90f, 1};

void Tap(engine::GameObject& object, const char* command)
{
    if (auto* image = object.GetComponent<uikit::Image>())
        image->RaycastTarget = true;
    object.AddComponent<TapBinding>().methodName = command;
}

RectSpec CellSlot(int column, int row)
{
    const float x = column == 0 ? -(CellWidth + CellGap) * 0.5f : (CellWidth + CellGap) * 0.5f;
    const float y = (Rows - 1) * 0.5f * (CellHeight + CellGap) - row * (CellHeight + CellGap);
    return Centered(CellWidth, CellHeight, x, y);
}

// One score cell's visuals, bound to the classic cell's view model that the spawner adds on the same object.
void BuildClassicCell(engine::World& world, engine::GameObject& grid, RollCategory category, const RectSpec& spec,
    engine::GameObject& opponentTarget)
{
    auto& cell = AddRect(world, grid, "Cell" + wire::EnumToString(category), spec);
    AddPanel(world, cell, "Background", Stretch(), Palette::Paper);
    auto& gutter = AddPanel(world, cell, "Gutter", TopBand(3), Palette::Sky).GetGameObject();
    BindActive(gutter, "ShouldHaveGutterVisible");

    auto& category_ = AddRect(world, cell, "Category", {{0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {160, 0}});
    auto& icon = AddPanel(world, category_, "Icon", Centered(52, 52, 0, 16), Palette::White).GetGameObject();
    icon.AddComponent<ImageBinding>().propertyName = "CellIcon";
    Tap(icon, "OnIconCellClick");
    auto& iconText = AddBoundLabel(world, icon, "IconText", Stretch(), "CategoryIconText", 14, Palette::White);
    BindActive(iconText.GetGameObject(), "CategoryIconContainsText");
    AddBoundLabel(world, category_, "Title", Centered(160, 30, 0, -32), "CellTitle", 18, Palette::Ink);

    auto& score = AddPanel(world, cell, "ScoreArea", {{1, 0}, {1, 1}, {1, 0.5f}, {-76, 0}, {86, -12}}, ScorePaper)
                      .GetGameObject();
    Tap(score, "OnScoreCellClick");
    auto& scored
        = AddBoundLabel(world, score, "Score", Stretch(), "DevicePlayerScoreWithQuintaraBonus", 36, Palette::Ink);
    BindActive(scored.GetGameObject(), "IsScoreLocked");
    // The device player's new score counts up from 0 when the roll's dice reach the cell (the cell tells the adapter
    // its category when it is placed).
    auto& scoredText = scored.GetGameObject();
    scoredText.AddComponent<TweeningIntOverRichText>().Duration = 0.5f;
    auto& forward = scoredText.AddComponent<PropertyToPropertyBinding>();
    forward.propertyName = "DevicePlayerScoreWithQuintaraBonus";
    forward.targetProperty = "PlayerScore";
    scoredText.AddComponent<DevicePlayerScoreAnimationAdapter>();
    auto& pending = AddBoundLabel(world, score, "PendingScore", Stretch(), "PendingScore", 36, PendingInk);
    BindActive(pending.GetGameObject(), "HasPendingScore");
    auto& bonusMark = AddPanel(world, score, "QuintaraBonus", Centered(14, 14, 34, 30), Palette::Gold).GetGameObject();
    BindActive(bonusMark, "HasQuintaraBonus");
    auto& flash = AddPanel(world, score, "ScoreFlash", Stretch(), {0.98f, 0.76f, 0.20f, 0.35f}).GetGameObject();
    BindActive(flash, "ShouldShowCellScoreAnimation");
    // Where the played roll's dice fly and the score tip points: the cell learns it when the cell is placed.
    auto& target = AddRect(world, score, "ScoreTarget", Stretch());
    target.AddComponent<ScoreTipTargetLocationSetter>()._isDevicePlayerScore = true;

    auto& opponent = AddRect(world, cell, "Opponent", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {72, 0}});
    BindActive(opponent, "ShowOpponentScoreColumn");
    auto& opponentScore
        = AddBoundLabel(world, opponent, "OpponentScore", Stretch(), "OpponentPlayerScore", 30, OpponentInk);
    BindActive(opponentScore.GetGameObject(), "HasOpponentScore");
    auto& pip = AddPanel(world, opponent, "OpponentPip", Centered(16, 16, 0, 30), OpponentInk).GetGameObject();
    BindActive(pip, "ShowOpponentAvatar");

    auto& spawner = cell.AddComponent<GameboardCellViewModelSpawner>();
    spawner._inputScoreTargetTransform
        = engine::Handle<uikit::RectTransform>(score.GetComponent<uikit::RectTransform>());
    spawner._opponentScoreTargetTransform
        = engine::Handle<uikit::RectTransform>(opponentTarget.GetComponent<uikit::RectTransform>());
}

} // namespace

GameboardViewModel& BuildClassicGameboardScreen(engine::World& world, engine::GameObject& parent)
{
    return BuildClassicGameboardContent(world, AddRect(world, parent, "ClassicGameboard", Stretch()));
}

GameboardViewModel& BuildClassicGameboardContent(engine::World& world, engine::GameObject& screen)
{
    // The default skins come first: the skin view model equips one when it starts.
    screen.AddComponent<GameboardStaticSkins>(BuildDefaultGameboardSkins());
    AddPanel(world, screen, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Deep, Palette::Night, "ClassicGameboardBackground"));

    auto& header = BuildGameboardHeader(world, screen);
    auto& menu = AddPanel(world, header, "Menu", Centered(120, 90, 300, 0), Palette::Gold).GetGameObject();
    AddLabel(world, menu, "Label", Stretch(), "=", 48, Palette::Ink);
    BindActive(menu, "ShouldShowHamburgerMenu");

    // Between the header and the foot.
    auto& board = AddRect(world, screen, "Board", Centered(DesignWidth, 900, 0, (TraysHeight - HeaderHeight) / 2));
    // The cells find the skin as their nearest skin view model above.
    auto& grid = AddRect(world, board, "Grid", Stretch());
    grid.AddComponent<GameboardSkinViewModel>();
    // Kept inactive until the screen has placed the cells' view models, so that the cells' bindings find them.
    grid.SetActive(false);
    // Where the opponent's dice fly: the header's opponent total.
    auto& opponentTarget = AddRect(world, header, "OpponentScoreTarget", Centered(200, 60, 130, -20));
    for (int i = 0; i < 6; ++i)
        BuildClassicCell(world, grid, static_cast<RollCategory>(i), CellSlot(0, i), opponentTarget);
    // Not a score cell: the placement skips it (it has no spawner).
    auto& upperBonus = AddPanel(world, grid, "UpperBonus", CellSlot(0, 6), {0.99f, 0.93f, 0.72f, 1}).GetGameObject();
    AddLabel(world, upperBonus, "Label", Stretch(), "Bonus +35 at 63", 24, Palette::Ink);
    for (int i = 6; i < 13; ++i)
        BuildClassicCell(world, grid, static_cast<RollCategory>(i), CellSlot(1, i - 6), opponentTarget);

    // The foot of the screen: the dice in a row of their own above the play button, so that a press on a die
    // reaches the die and a press on the button the button.
    auto& trays = AddPanel(world, screen, "Trays", BottomBand(TraysHeight), Palette::Deep).GetGameObject();
    BuildDevicePlayerDazuTray(world, trays, TopBand(DiceRowHeight));
    auto& playButton = BuildPlayButton(world, trays);
    if (auto* bar = playButton.GetGameObject().GetComponent<uikit::RectTransform>()) {
        bar->SetAnchorMin({0.5f, 0});
        bar->SetAnchorMax({0.5f, 0});
        bar->SetPivot({0.5f, 0});
        bar->SetAnchoredPosition({0, (TraysHeight - DiceRowHeight - bar->SizeDelta().Y) / 2});
    }
    // The game actions must know their play button when they wake.
    auto& actions = AddRect(world, screen, "GameActions", Stretch());
    actions.SetActive(false);
    actions.AddComponent<GameActionsViewModel>()._playerActionsViewModel = &playButton;
    actions.SetActive(true);
    BuildSubmitTool(world, screen);
    // Hidden except while the opponent's last roll is replayed, over the bottom of the board above the dice.
    BuildOpponentDazuTray(world, screen, BottomBand(200, TraysHeight));
    AddRect(world, screen, "ThresholdMessages", Stretch()).AddComponent<ThresholdMessagesViewModel>();
    AddRect(world, screen, "UpperBonusTip", Stretch()).AddComponent<GameboardUpperSectionBonusTipViewModel>();

    // The screen is drawn on the root canvas in the game's 750 x 1334 design, whose scaler is the root's: the aspect
    // fitting has no canvas scaler of its own here and scales the board.
    auto& fitting = screen.AddComponent<GameboardCanvasScalerAspectRatio>();
    fitting._objectsToScale = {engine::Handle<uikit::RectTransform>(board.GetComponent<uikit::RectTransform>())};

    // The guidance's dialog that leads the player back to the lobby after the first turn: a speech card over the
    // board (its steps' texts and animations are the dialog's).
    auto& firstTurn = AddRect(world, screen, "FirstTurnOnboarding", Stretch());
    BindActive(firstTurn, "ShouldShowFirstTurnOnboardingDialog");
    auto& dialog = AddRect(world, firstTurn, "OnboardingBackToLobbyDialog", Centered(600, 220, 0, -200));
    AddPanel(world, dialog, "Card", Stretch(), Palette::Paper);

    auto& screenViewModel = screen.AddComponent<GameboardViewModel>();
    screenViewModel._grid = engine::Handle<engine::GameObject>(&grid);
    screenViewModel._onboardingBackToLobbyDialog
        = engine::Handle<OnboardingDialogViewModel>(&dialog.AddComponent<OnboardingDialogViewModel>());
    return screenViewModel;
}

void RegisterClassicGameboardTypes(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(GameboardViewModel)))
        return;
    GameboardViewModel::Register(registry);
    GameboardCellViewModel_New::Register(registry);
    GameboardCellViewModelSpawner::Register(registry);
    GameboardCanvasScalerAspectRatio::Register(registry);
    PlayerRollsViewModel::Register(registry);
    GameBoardCellViewModel::Register(registry);
    GameBoardCellTutorialViewModel::Register(registry);
    PlayerRolledReanimateOnEnable::Register(registry);
    if (!registry.Find(typeid(OnboardingDialogViewModel)))
        OnboardingDialogViewModel::Register(registry);
}

} // namespace ruvo::ui
