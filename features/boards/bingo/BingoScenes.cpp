/*
 * Builds the Bingo score sheet and the celebration as trees of game objects, and hands the board's
 * cell infos to the grid slots. Both grid sizes are built up front, and property bindings decide
 * which one shows. The slot lookup rebuilds object names and paths from the row count and the cell
 * coordinates, so they must stay in step with the builders. The sheet's announcement of its stars
 * drives both the star row and the filling of the slots. The variant shares one handle to the
 * sheet between its scene callback, its readiness test and its refresh.
 */
#include "features/boards/bingo/BingoScenes.h"

#include "features/boards/bingo/BingoAnimationSequencer.h"
#include "features/boards/bingo/BingoCellViewModel.h"
#include "features/boards/bingo/BingoScoreSheetViewModel.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "platform/engine/Asset.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/library/ComparisonBindings.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/SequenceableSteps.h"
#include "ui/widgets/TweenControllers.h"

#include <cmath>
#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

// Side of the square grid area, the same for both sizes: the pitch is 560 / 4 = 140 with four rows
// and about 186.7 with three.
constexpr float GridSize = 560;
constexpr engine::Color Tile {0.93f, 0.90f, 0.82f, 1};
constexpr engine::Color TileShade {0.84f, 0.80f, 0.70f, 1};
constexpr engine::Color LineColor {0.98f, 0.62f, 0.12f, 0.85f};
constexpr engine::Color FlashColor {1.0f, 0.93f, 0.45f, 0.8f};
constexpr engine::Color CrossColor {0.75f, 0.22f, 0.22f, 0.9f};

// The command is a method name looked up at run time, so renaming the view model's method means
// renaming it here too. The image must accept raycasts for taps to land on it, which is also how a
// fully transparent panel can serve as a tap area.
void Tap(engine::GameObject& object, const char* command)
{
    if (auto* image = object.GetComponent<uikit::Image>())
        image->RaycastTarget = true;
    object.AddComponent<TapBinding>().methodName = command;
}

// Shown on the trigger (kept hidden until the first one); hidden again on the other trigger when given.
void ShowOnTrigger(engine::GameObject& object, const char* show, const char* hide = nullptr)
{
    object.SetActive(false);
    auto& on = object.AddComponent<ActiveTriggerBinding>();
    on.bindingTag = show;
    // The object is already hidden above, so the binding's own disabling at start is switched off.
    on._disableOnStart = false;
    if (hide)
        object.AddComponent<DeactivateTriggerBinding>().bindingTag = hide;
}

// Returns the outer line object, which stays active while its inner bar is shown and hidden. The
// plain view model gives the bar's two triggers a source of their own, so one line can be switched
// without touching the others.
engine::GameObject& GutterLine(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec, float degrees = 0)
{
    auto& line = AddRect(world, parent, name, spec);
    line.AddComponent<ViewModel>();
    auto& bar = AddPanel(world, line, "Bar", Stretch(), LineColor).GetGameObject();
    // The bar alone is turned; the line object that holds it stays upright.
    if (degrees != 0)
        bar.GetComponent<uikit::RectTransform>()->SetLocalEulerAngles({0, 0, degrees});
    ShowOnTrigger(bar, "On", "Off");
    // The line animation of a line completed during play: the bar comes on and stays.
    bar.AddComponent<SequenceableActivateTimer>().duration = 0.3f;
    return line;
}

// The position of a line in its list is its meaning: the sheet picks a row or column line by the
// row or column number of a bingo's first cell, and a diagonal by index 0 or 1.
GutterStructure BuildGutters(engine::World& world, engine::GameObject& grid, int side)
{
    GutterStructure gutter;
    auto& lines = AddRect(world, grid, "Gutters", Stretch());
    const float pitch = GridSize / static_cast<float>(side);
    for (int i = 0; i < side; ++i) {
        // Offsets are centred on the grid. With side 3 they are about -186.7, 0 and 186.7; rows
        // negate them because y grows upwards, which puts Row0 at the top, level with the cells
        // whose y is 0.
        const float offset = (static_cast<float>(i) - (side - 1) * 0.5f) * pitch;
        gutter.HorizontalLines.emplace_back(
            &GutterLine(world, lines, "Row" + std::to_string(i), Centered(GridSize - 20, 10, 0, -offset)));
        gutter.VerticalLines.emplace_back(
            &GutterLine(world, lines, "Column" + std::to_string(i), Centered(10, GridSize - 20, offset, 0)));
    }
    // A diagonal needs the length of the square's diagonal: (560 - 20) * 1.414 is about 764.
    const float diagonal = (GridSize - 20) * std::sqrt(2.0f);
    // Top-left to bottom-right must come first, since the sheet reads index 0 as that direction
    // and index 1 as the other.
    gutter.DiagonallLines.emplace_back(&GutterLine(world, lines, "Diagonal0", Centered(diagonal, 10), -45));
    gutter.DiagonallLines.emplace_back(&GutterLine(world, lines, "Diagonal1", Centered(diagonal, 10), 45));
    return gutter;
}

// The tile has its own view model beside the score cell's, so each slot needs its cell info handed
// over twice, once to each.
void BuildTile(engine::World& world, engine::GameObject& slot)
{
    auto& tile = AddPanel(world, slot, "Tile", Stretch(), Tile).GetGameObject();
    tile.AddComponent<BingoBackgroundCellViewModel>();
    auto& shade = AddPanel(world, tile, "Shade", Stretch(), TileShade).GetGameObject();
    BindActive(shade, "IsDimmed");
}

// Sizes and offsets scale with the slot, so one builder serves both grids. Child order matters:
// later children draw over earlier ones, and the tap area follows the visible parts so that it
// receives the taps.
void BuildScoreCell(engine::World& world, engine::GameObject& slot, float size)
{
    auto& score = AddRect(world, slot, "Score", Stretch());
    auto& cell = score.AddComponent<BingoCellViewModel>();
    auto& flash = AddPanel(world, score, "Flash", Stretch(), FlashColor).GetGameObject();
    flash.SetActive(false);
    auto& step = flash.AddComponent<SequenceableActivateTimer>();
    step.duration = 0.4f;
    // Unlike a gutter bar, which stays on after its step, the flash hides itself again after 0.4
    // seconds.
    step._deactivateOnComplete = true;

    auto& icon = AddPanel(world, score, "Icon", Centered(size * 0.42f, size * 0.42f, 0, size * 0.16f), Palette::White)
                     .GetGameObject();
    icon.AddComponent<ImageBinding>().propertyName = "CellIcon";
    auto& iconText = AddBoundLabel(world, icon, "IconText", Stretch(), "CategoryIconText", 14, Palette::Ink);
    BindActive(iconText.GetGameObject(), "CategoryIconContainsText");
    auto& title
        = AddBoundLabel(world, score, "Title", Centered(size, 26, 0, -size * 0.12f), "CellTitle", 16, Palette::Ink);
    // Title, locked score and pending score share the lower part of the cell, and the two scores
    // share the same rectangle. Their visibility flags come from the cell view model, which
    // therefore decides what is seen there.
    BindActive(title.GetGameObject(), "IsScoreEmpty");
    auto& scored = AddBoundLabel(
        world, score, "ScoreValue", Centered(size, 44, 0, -size * 0.26f), "DevicePlayerScore", 34, Palette::Ink);
    BindActive(scored.GetGameObject(), "IsScoreLocked");
    auto& pending = AddBoundLabel(
        world, score, "PendingScore", Centered(size, 44, 0, -size * 0.26f), "PendingScore", 34, {0.2f, 0.4f, 0.17f, 1});
    BindActive(pending.GetGameObject(), "HasPendingScore");
    auto& cross = AddPanel(world, score, "CrossOut", Centered(size * 0.8f, 8), CrossColor).GetGameObject();
    cross.GetComponent<uikit::RectTransform>()->SetLocalEulerAngles({0, 0, 35});
    ShowOnTrigger(cross, "CrossOutOn", "CrossOutOff");
    // A second way to show the same cross: either CrossOutOn or ScoredZero brings it up, while
    // CrossOutOff is the one trigger bound to hide it.
    auto& scoredZero = cross.AddComponent<ActiveTriggerBinding>();
    scoredZero.bindingTag = "ScoredZero";
    scoredZero._disableOnStart = false;
    Tap(AddPanel(world, score, "TapArea", Stretch(), {1, 1, 1, 0}).GetGameObject(), "OnScoreCellClick");

    const float corner = size * 0.5f;
    // Tip locations are small rectangles without an image, used as position markers; the cell
    // keeps handles to them.
    auto tip = [&](const char* name, float x, float y) {
        return engine::Handle<uikit::RectTransform>(
            AddRect(world, score, name, Centered(10, 10, x, y)).GetComponent<uikit::RectTransform>());
    };
    cell._tipLocationUpperLeft = tip("TipUpperLeft", -corner * 0.3f, -corner);
    cell._tipLocationUpperRight = tip("TipUpperRight", corner * 0.3f, -corner);
    cell._tipLocationLowerLeft = tip("TipLowerLeft", -corner * 0.3f, corner);
    cell._tipLocationLowerRight = tip("TipLowerRight", corner * 0.3f, corner);
}

// Builds one whole grid and returns handles to its gutter lines, which the sheet must keep in the
// structure for the same size. Any side other than 3 is bound to the 4 by 4 flag, so a further
// size needs its own property.
GutterStructure BuildGrid(engine::World& world, engine::GameObject& sheet, int side)
{
    auto& grid = AddRect(
        world, sheet, "Grid" + std::to_string(side) + "x" + std::to_string(side), Centered(GridSize, GridSize, 0, -90));
    const float pitch = GridSize / static_cast<float>(side);
    // Leaves a gap of 8 between neighbouring slots: a four-row grid has slots of 132 on a pitch of
    // 140.
    const float size = pitch - 8;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The name carries column first, then row, and the slot lookup depends on that order.
            // With side 4, Cell0_0 is centred at (-210, 210), the top-left corner, and Cell3_3 at
            // (210, -210).
            auto& slot = AddRect(world, grid, "Cell" + std::to_string(x) + "_" + std::to_string(y),
                Centered(size, size, (static_cast<float>(x) - (side - 1) * 0.5f) * pitch,
                    ((side - 1) * 0.5f - static_cast<float>(y)) * pitch));
            BuildTile(world, slot);
            BuildScoreCell(world, slot, size);
        }
    }
    // Gutters are added after the slots so that the lines draw over the cells.
    auto gutter = BuildGutters(world, grid, side);
    BindActive(grid, side == 3 ? "Is3x3Grid" : "Is4x4Grid");
    return gutter;
}

void BuildStarTemplate(engine::World& /*world*/, engine::GameObject& root)
{
    // The template's builder receives a bare root, so it adds the rect transform itself before the
    // image and the tween.
    root.AddComponent<uikit::RectTransform>().SetSizeDelta({44, 44});
    root.AddComponent<uikit::Image>().SetColor(Palette::Gold);
    auto& tween = root.AddComponent<TweenTransform>();
    tween.Duration = 0.6f;
    // The sequence step plays the tween through this handle; both live on the same object and go
    // together.
    root.AddComponent<SequenceableTween>()._tween = engine::Handle<TweenAnimatable>(&tween);
}

// The grey panel is the base of the star, and a gold panel over it appears once the star is
// completed. The points label comes last so that it stays readable on both.
engine::GameObject& BuildStarItem(engine::World& world, engine::GameObject& parent)
{
    auto& star = AddPanel(world, parent, "Star", Centered(64, 64), {0.55f, 0.55f, 0.62f, 1}).GetGameObject();
    star.AddComponent<BingoStarViewModel>();
    auto& lit = AddPanel(world, star, "Completed", Stretch(), Palette::Gold).GetGameObject();
    BindActive(lit, "IsCompleted");
    AddBoundLabel(world, star, "BonusPoints", Stretch(), "BonusPoints", 22, Palette::Ink);
    return star;
}

} // namespace

// --- Cell slots ---

void BingoCellSlots::Register(engine::TypeRegistry& registry)
{
    // A second registration returns here, so callers need not track whether the type is already
    // defined.
    if (registry.Find(typeid(BingoCellSlots)))
        return;
    registry.Define<BingoCellSlots, PropertyBinding>("BingoCellSlots").Creatable();
}

// The value itself is ignored; its arrival is the signal. The sheet must therefore set or drop its
// stars before it raises the property, since this method asks the sheet for its current state.
void BingoCellSlots::ReceiveValue(const engine::Value& /*value*/)
{
    // Every slot forgets its cell first: a cell info points at its board, which goes when the player leaves it or
    // opens another game, and the grid that does not fit the game keeps no cell of an earlier one.
    for (auto* tile : GetGameObject().GetComponentsInChildren<BingoBackgroundCellViewModel>(true))
        tile->ClearCellInfo();
    for (auto* cell : GetGameObject().GetComponentsInChildren<BingoCellViewModel>(true))
        cell->ClearCellInfo();
    auto* sheet = GetGameObject().GetComponentInParent<BingoScoreSheetViewModel>(true);
    // Without stars the board counts as gone: the slots stay cleared and nothing below runs.
    const auto board
        = sheet && sheet->HasBingoStars() ? std::dynamic_pointer_cast<DynamicGameboard>(sheet->Gameboard()) : nullptr;
    const int side = sheet ? sheet->RowCount() : 0;
    if (!board || side == 0)
        return;
    const std::string gridName = "Grid" + std::to_string(side) + "x" + std::to_string(side);
    // This path repeats the names given by the builders. A row count with no matching grid, such
    // as 5, finds nothing and leaves the slots empty.
    auto* grid = sheet->GetGameObject().Find("Frame/" + gridName);
    if (!grid)
        return;
    for (const auto& info : board->GameboardCategoryCells()) {
        if (!info || !info->IsBingoCell())
            continue;
        auto* slot = grid->Find("Cell" + std::to_string(info->X) + "_" + std::to_string(info->Y));
        if (!slot)
            continue;
        // Tile and score cell receive the same shared cell info. The searches include inactive
        // objects because the grid may still be hidden: the sheet announces its stars before its
        // grid flags.
        const auto data = engine::Value::Boxed(info);
        if (auto* tile = slot->GetComponentInChildren<BingoBackgroundCellViewModel>(true))
            tile->SetData(data);
        if (auto* cell = slot->GetComponentInChildren<BingoCellViewModel>(true))
            cell->SetData(data);
    }
}

// --- Scenes ---

BingoScoreSheetViewModel& BuildBingoScoreSheet(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "BingoScoreSheet", Stretch());
    // The score cells find the board's skin as their nearest skin view model above.
    root.AddComponent<GameboardSkinViewModel>();
    auto& frame = AddPanel(world, root, "Frame", Centered(640, 900), Palette::Deep).GetGameObject();

    auto& header = AddRect(world, frame, "Header", TopBand(90, 10));
    auto& bonusTip = AddPanel(world, header, "BonusTip", Centered(300, 70, -140, 0), Palette::Sky).GetGameObject();
    AddLabel(world, bonusTip, "Label", Stretch(), "BINGO", 34, Palette::Gold);
    Tap(bonusTip, "TapBingoToolSection");
    auto& tally = AddPanel(world, header, "Tally", Centered(180, 70, 200, 0), Palette::Night).GetGameObject();
    AddBoundLabel(world, tally, "Text", Stretch(), "TallyNumber", 34, Palette::White);

    auto& strip = AddRect(world, frame, "Stars", TopBand(80, 110));
    auto& scroll = strip.AddComponent<uikit::ScrollRect>();
    scroll.Vertical = false;
    auto& content = AddRect(world, strip, "Content", {{0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {0, 0}});
    auto& row = content.AddComponent<uikit::HorizontalLayoutGroup>();
    row.Spacing = 10;
    row.ChildForceExpandWidth = false;
    row.ChildControlWidth = false;
    row.ChildControlHeight = false;
    row.ChildAlignment = uikit::TextAnchor::MiddleLeft;
    // The content grows with its stars, which is what makes the row scrollable: eight stars of 64
    // with gaps of 10 need 8 * 64 + 7 * 10 = 582.
    content.AddComponent<uikit::ContentSizeFitter>().HorizontalFit = uikit::ContentSizeFitter::FitMode::PreferredSize;
    scroll.Content = engine::Handle<uikit::RectTransform>(content.GetComponent<uikit::RectTransform>());
    auto& templates = AddRect(world, strip, "Templates", Stretch());
    auto& item = BuildStarItem(world, templates);
    // The template is hidden through its parent and stays active itself, so a copy placed under
    // the content is visible.
    templates.SetActive(false);
    auto& stars = content.AddComponent<CollectionBinding>();
    stars.propertyName = "BingoStars";
    stars.itemPrefab = engine::Handle<engine::GameObject>(&item);

    auto& sheet = root.AddComponent<BingoScoreSheetViewModel>();
    sheet._starScrollRect = engine::Handle<uikit::ScrollRect>(&scroll);
    sheet._bingoBonusTipArea = engine::Handle<uikit::RectTransform>(bonusTip.GetComponent<uikit::RectTransform>());
    // Both structures are filled whatever the game, and the sheet later picks one by the row
    // count.
    sheet._bingoGutter3x3Structure = BuildGrid(world, frame, 3);
    sheet._bingoGutter4x4Structure = BuildGrid(world, frame, 4);
    root.AddComponent<BingoCellSlots>().propertyName = "BingoStars";

    // The binding hides the frame and not the root, so the sheet's view model stays active and can
    // show the frame again.
    BindActive(frame, "HasBingoGrid");
    // Beside the frame, so that it hears the board's lines whatever the frame shows.
    auto& sequencerObject = AddRect(world, root, "Sequencer", Stretch());
    // The sequencer is kept inactive while its fields are set, so that it does not wake up before
    // it has its sheet and star template.
    sequencerObject.SetActive(false);
    auto& sequencer = sequencerObject.AddComponent<BingoAnimationSequencer>();
    sequencer._bingoScoreSheetVm = engine::Handle<BingoScoreSheetViewModel>(&sheet);
    sequencer._cellDelay = 0.1f;
    sequencer._starPrefab = std::make_shared<engine::TemplateAsset>("BingoFlyingStar", BuildStarTemplate);
    sequencerObject.SetActive(true);
    return sheet;
}

BingoCelebratoryViewModel& BuildBingoCelebration(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "BingoCelebration", Stretch());
    auto& view = root.AddComponent<BingoCelebratoryViewModel>();
    auto& banner = AddPanel(world, root, "Banner", Centered(560, 200), Palette::Gold).GetGameObject();
    AddLabel(world, banner, "Text", Stretch(), "BINGO!", 80, Palette::Ink);
    // The banner stays hidden until its step is played, then shows for the set duration and hides
    // itself.
    banner.SetActive(false);
    auto& show = banner.AddComponent<SequenceableActivateTimer>();
    show.duration = BingoScenes::CelebrationSeconds;
    show._deactivateOnComplete = true;
    return view;
}

void BingoScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    BingoCellViewModel::Register(registry);
    BingoBackgroundCellViewModel::Register(registry);
    BingoStarViewModel::Register(registry);
    BingoScoreSheetViewModel::Register(registry);
    BingoAnimationSequencer::Register(registry);
    BingoCelebratoryViewModel::Register(registry);
    BingoCellSlots::Register(registry);
}

// Each call makes a fresh handle, shared by the three callbacks below. It is empty until the
// sheet's scene callback fills it, and both readers check for that.
GameboardVariantScenes::Variant BingoScenes::Variant()
{
    auto sheet = std::make_shared<engine::Handle<BingoScoreSheetViewModel>>();
    GameboardVariantScenes::Variant variant;
    variant.Scenes = {GameboardVariantScenes::SceneOf<BingoScoreSheetViewModel>([sheet](BingoScoreSheetViewModel& vm) {
                          *sheet = engine::Handle<BingoScoreSheetViewModel>(&vm);
                      }),
        GameboardVariantScenes::SceneOf<BingoCelebratoryViewModel>()};
    variant.IsReady = [sheet] {
        // False before the sheet exists, before its OnLoaded has run, and again if the sheet is
        // destroyed.
        const auto* vm = sheet->Get();
        return vm && vm->IsLoaded();
    };
    variant.InitializeScoreSheet = [sheet](Gameboard&) {
        // The board argument is not needed: raising the properties makes the bindings read the
        // sheet again. A sheet that is gone is skipped.
        if (auto* vm = sheet->Get())
            vm->RaiseAllPropertiesChanged();
    };
    return variant;
}

} // namespace ruvo::ui
