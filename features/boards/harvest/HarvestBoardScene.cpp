/*
 * Builds the harvest board's object tree in code, registers its types and describes the board to
 * the gameboard scenes. BuildHarvestBoard makes the fixed parts and connects the animation steps
 * to their sequencers, but makes no cells. Those come from the spawner on the columns, which
 * rebuilds them with their bonus tips each time its bound value arrives. The variant's initializer
 * starts that flow by giving the sheet its data and announcing all properties. The darkened screen
 * and the bonus cells take their sorting from the same enclosing canvas order, so that a
 * celebrating basket can be lifted above the shade.
 */
#include "features/boards/harvest/HarvestBoardScene.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/harvest/HarvestAssets.h"
#include "features/boards/harvest/HarvestBonusTipViewModel.h"
#include "features/boards/harvest/HarvestCategoryCellViewModel.h"
#include "features/boards/harvest/HarvestCellAnimationHandler.h"
#include "features/boards/harvest/HarvestCropSequence.h"
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"
#include "features/gameboard/GameboardLookTypes.h"
#include "features/scenes/SceneParts.h"
#include "game/boards/HarvestBoard.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "game/model/ScoreSheet.h"
#include "platform/ui/Canvas.h"
#include "ui/widgets/PositionTweens.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/SequenceableSteps.h"
#include "ui/widgets/WidgetTypes.h"

#include <memory>
#include <string>

namespace ruvo::ui {

namespace {

using namespace scenes;

constexpr engine::Color Soil {0.45f, 0.30f, 0.18f, 1};
constexpr engine::Color Field {0.93f, 0.86f, 0.66f, 1};
constexpr engine::Color Leaf {0.42f, 0.70f, 0.25f, 1};
constexpr engine::Color Straw {0.87f, 0.68f, 0.33f, 1};
constexpr engine::Color Badge {0.55f, 0.25f, 0.65f, 1};
constexpr engine::Color Water {0.30f, 0.62f, 0.86f, 1};
// Black at 0.6 opacity, so the board stays visible underneath at 40 percent of its brightness.
constexpr engine::Color Shade {0, 0, 0, 0.6f};
constexpr engine::Color Tip {1, 0.97f, 0.85f, 1};
// The celebration's darkened screen lies between the cells at rest and a celebrating basket.
constexpr int DarkenedScreenLayerOrder = 3;

// A tween of the object's scale from one size to another, as one step.
SequenceableTween& ScaleStep(engine::GameObject& object, engine::Vector3 from, engine::Vector3 to, float seconds)
{
    // The tween and the step that plays it sit on the same object, and the step refers to the
    // tween by handle. The returned step is what a sequencer is given.
    auto& tween = object.AddComponent<TweenScale>();
    tween.InitialValue = from;
    tween.FinalValue = to;
    tween.Duration = seconds;
    auto& step = object.AddComponent<SequenceableTween>();
    step._tween = engine::Handle<TweenAnimatable>(&tween);
    return step;
}

// Shows the object for that many seconds, as one step.
SequenceableActivateTimer& ShowStep(engine::GameObject& object, float seconds)
{
    // The object is hidden from the start, so nothing shows before the step is played, and the
    // step is told to hide it again when its time is up.
    object.SetActive(false);
    auto& step = object.AddComponent<SequenceableActivateTimer>();
    step.duration = seconds;
    step._deactivateOnComplete = true;
    return step;
}

// The watering can: it comes in beside the cell, tips over it, and leaves.
engine::GameObject& BuildWateringCanTemplate(engine::World& world, engine::GameObject& templates)
{
    auto& can = AddPanel(world, templates, "WateringCan", Centered(70, 56), Water).GetGameObject();
    AddPanel(world, can, "Spout", Centered(30, 12, -40, 14), Water);
    auto& in = can.AddComponent<TweenPosition>();
    in.Duration = 0.35f;
    // The entry move ends at this fixed offset. The leaving move further down gets only a duration
    // here and no destination.
    in.Destination = {60, 70};
    auto& inStep = can.AddComponent<SequenceableTween>();
    inStep._tween = engine::Handle<TweenAnimatable>(&in);
    auto& tip = can.AddComponent<TweenRandomRotation>();
    // Equal limits leave the random rotation a single result, a tilt of 35.
    tip.MinimumRotation = 35;
    tip.MaximumRotation = 35;
    tip.Duration = 0.3f;
    auto& tipStep = can.AddComponent<SequenceableTween>();
    tipStep._tween = engine::Handle<TweenAnimatable>(&tip);
    auto& out = can.AddComponent<TweenPosition>();
    out.Duration = 0.35f;
    auto& outStep = can.AddComponent<SequenceableTween>();
    outStep._tween = engine::Handle<TweenAnimatable>(&out);
    // Three steps of the same type sit on this object, so a lookup by type could not tell them
    // apart. This component names which one is the entry, the tipping and the exit.
    auto& data = can.AddComponent<HarvestWateringCanData>();
    data.WateringCanInSequenceable = engine::Handle<Sequenceable>(&inStep);
    data.WateringCanRotationSequenceable = engine::Handle<Sequenceable>(&tipStep);
    data.WateringCanOutSequenceable = engine::Handle<Sequenceable>(&outStep);
    return can;
}

// A falling crop: its image (the first child) and the tweens of its fall, a move to the basket while it shrinks away.
engine::GameObject& BuildFallingCropTemplate(engine::World& world, engine::GameObject& templates)
{
    auto& crop = AddRect(world, templates, "FallingCrop", Centered(36, 36));
    // The image must stay the first child, so further children belong after it.
    AddPanel(world, crop, "Crop", Stretch(), Leaf);
    // Only the duration is set; the template itself names no basket to move to.
    auto& move = crop.AddComponent<TweenPosition>();
    move.Duration = 0.45f;
    crop.AddComponent<TweenScaleByDistance>().InitialValue = {1, 1, 1};
    return crop;
}

} // namespace

void HarvestBonusCellSorting::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(HarvestBonusCellSorting))) {
        registry.Define<HarvestBonusCellSorting, PropertyBinding>("HarvestBonusCellSorting").Creatable();
    }
}

// Sets the sorting of the bonus cell's own canvas from the bound layer number. Without a canvas on
// the same object it does nothing, so the two components have to be added together.
void HarvestBonusCellSorting::ReceiveValue(const engine::Value& value)
{
    auto* canvas = GetGameObject().GetComponent<uikit::Canvas>();
    const auto* parent = GetGameObject().Parent();
    // The search starts at the parent, because this object has a canvas of its own that would
    // otherwise be a candidate.
    const auto* root = parent ? parent->GetComponentInParent<uikit::Canvas>() : nullptr;
    if (!canvas) {
        return;
    }
    // A value that is not a 32-bit integer counts as the idle layer, which puts the cell back
    // among the others.
    const int layer = value.TryGet<std::int32_t>() ? *value.TryGet<std::int32_t>()
                                                   : HarvestCategoryCellViewModel::BonusCellIdleLayerOrder;
    // At rest the cell draws with the board; only a celebrating basket lies above the darkened screen.
    canvas->OverrideSorting = layer > HarvestCategoryCellViewModel::BonusCellIdleLayerOrder;
    // The layer is added to the enclosing canvas's order, or to 0 without one. With an enclosing
    // order of 10 the darkened screen lies at 13, so a celebrating layer has to be greater than 3
    // to show above it.
    canvas->SortingOrder = (root ? root->EffectiveSortingOrder() : 0) + layer;
}

void HarvestCellSpawner::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(HarvestCellSpawner))) {
        registry.Define<HarvestCellSpawner, PropertyBinding>("HarvestCellSpawner").Creatable();
    }
}

// The value serves only as a signal that the cells changed; the cells themselves are read from the
// score sheet. Everything is destroyed and built anew, so references to old cells or tips must not
// be kept across a change.
void HarvestCellSpawner::ReceiveValue(const engine::Value& /*value*/)
{
    auto* sheet = GetGameObject().GetComponentInParent<HarvestScoreSheetViewModel>(true);
    auto& columns = GetGameObject();
    auto& world = columns.GetWorld();
    for (auto* old : columns.GetComponentsInChildren<HarvestCategoryCellViewModel>(true)) {
        world.Destroy(&old->GetGameObject());
    }
    // The tips lie in a sibling of the columns found by its name. If BuildHarvestBoard named it
    // differently, the cells would still appear but without tips.
    auto* tips = columns.Parent() ? columns.Parent()->Find("Tips") : nullptr;
    if (tips) {
        for (auto* old : tips->GetComponentsInChildren<HarvestBonusTipViewModel>(true)) {
            world.Destroy(&old->GetGameObject());
        }
    }
    // Checked after the clearing, so a missing sheet leaves an empty board and not the cells of an
    // earlier game.
    if (!sheet) {
        return;
    }
    for (const auto& item : sheet->HarvestGameCells()) {
        // Entries that are not category cells are skipped and leave their place on the grid empty.
        auto info = std::dynamic_pointer_cast<GameboardCategoryCellInfo>(item);
        if (!info) {
            continue;
        }
        auto& cell = BuildHarvestCell(world, columns, info->X, info->Y);
        cell.GetComponent<HarvestCategoryCellViewModel>()->SetData(engine::Value::Boxed(info));
        // Each chunk's tip, over the board beside its basket.
        if (tips && std::dynamic_pointer_cast<HarvestBonusCategoryCellInfo>(info)) {
            // The section index ties the tip to its basket, while x and y only decide where it is
            // drawn.
            BuildHarvestBonusTip(world, *tips, info->X, info->Y).BonusSectionIndex = info->SectionIndex;
        }
    }
}

void RegisterHarvestBoardTypes(engine::TypeRegistry& registry)
{
    // The shared cell and skin types first: they are the bases of the harvest ones.
    RegisterGameboardLookTypes(registry);
    HarvestAssetManager::Register(registry);
    HarvestGameboardSkinViewModel::Register(registry);
    HarvestScoreSheetViewModel::Register(registry);
    HarvestCategoryCellViewModel::Register(registry);
    HarvestGameCellSectionBonusSequencer::Register(registry);
    HarvestSectionBonusSequencerDynamic::Register(registry);
    HarvestCellSpawner::Register(registry);
    HarvestBonusCellSorting::Register(registry);
    HarvestWateringCanData::Register(registry);
    HarvestCellAnimationHandler::Register(registry);
    HarvestBonusTipViewModel::Register(registry);
}

// Places a tip with the same row formula as BuildHarvestCell, raised by 110, so the two must
// change together. The tip shifts 100 towards its basket's column and the arrow another 110, which
// puts the arrow at -210 for column 0 and at 210 for the other.
HarvestBonusTipViewModel& BuildHarvestBonusTip(engine::World& world, engine::GameObject& tips, int x, int y)
{
    // Over the middle of the board, at the basket's row, pointing at it.
    const float top = 470 - y * (HarvestCellSpawner::CellHeight + HarvestCellSpawner::RowGap) + 110;
    auto& tip = AddRect(world, tips, "BonusTip" + std::to_string(x) + "_" + std::to_string(y),
        Centered(440, 110, x == 0 ? -100.0f : 100.0f, top));
    auto& bubble = AddButton(world, tip, "Bubble", Stretch(), "", Tip, "OnTap");
    AddBoundLabel(world, bubble, "Description", Centered(400, 90), "HarvestBonusTipDescription", 26, Palette::Ink);
    AddPanel(world, bubble, "Arrow", Centered(24, 24, x == 0 ? -110.0f : 110.0f, -62), Tip);
    // The bubble is what gets hidden, not the tip itself. The view model sits on the tip and so
    // stays active while nothing is shown.
    BindActive(bubble, "ShowUpperBonusTip");
    return tip.AddComponent<HarvestBonusTipViewModel>();
}

// Builds one cell with both of its faces, score and bonus, each filling the whole cell; bindings
// decide which is visible. Column 0 goes left and any other x right, with a gap of 20 between the
// columns. Row 0 is centred at 470 and each further row lies one cell height and one gap lower.
engine::GameObject& BuildHarvestCell(engine::World& world, engine::GameObject& columns, int x, int y)
{
    const float left = x == 0 ? -(HarvestCellSpawner::CellWidth / 2 + 10) : HarvestCellSpawner::CellWidth / 2 + 10;
    const float top = 470 - y * (HarvestCellSpawner::CellHeight + HarvestCellSpawner::RowGap);
    auto& cell = AddRect(world, columns, "Cell" + std::to_string(x) + "_" + std::to_string(y),
        Centered(HarvestCellSpawner::CellWidth, HarvestCellSpawner::CellHeight, left, top));

    auto& score = AddPanel(world, cell, "ScoreCell", Stretch(), Field).GetGameObject();
    BindActive(score, "IsScoreSection");
    auto& grown = AddPanel(world, score, "CropBackground", Centered(96, 80, -110, 0), Leaf).GetGameObject();
    BindActive(grown, "ShowCropBackground");
    // The crop grows from a fifth of its size to full size in 0.4 seconds. The sequencer receives
    // this step below as its crop animation.
    auto& cropGrows = ScaleStep(grown, {0.2f, 0.2f, 1}, {1, 1, 1}, 0.4f);
    // An empty marker without a picture, 20 above the centre of the grown crop, handed to the
    // sequencer as the spawn position.
    auto& spawn = AddRect(world, score, "CropSpawn", Centered(10, 10, -110, 20));
    AddBoundLabel(world, score, "Title", Centered(200, 40, 0, 18), "CellTitle", 20, Palette::Ink);
    AddBoundLabel(world, score, "Score", Centered(90, 60, 110, 0), "DevicePlayerScore", 34, Palette::Ink);
    auto& bag = AddPanel(world, score, "FertilizeBag", Centered(40, 40, 10, -22), Soil).GetGameObject();
    BindActive(bag, "ShouldShowFertilizeBag");
    // The badge covers nearly the same spot as the fertilizer bag. Each has its own binding, and
    // nothing in this layout keeps both from showing at once.
    auto& badge = AddPanel(world, score, "MultiplierBase", Centered(60, 36, 10, -24), Badge).GetGameObject();
    AddBoundLabel(world, badge, "Multiplier", Stretch(), "Multiplier", 22, Palette::White);
    BindActive(badge, "ShouldShowMultiplierBase");
    auto& opponentBadge
        = AddPanel(world, score, "OpponentMultiplierBase", Centered(24, 24, 150, 30), Badge).GetGameObject();
    BindActive(opponentBadge, "ShouldShowOpponentMultiplierBase");
    score.AddComponent<HarvestCellAnimationHandler>();

    auto& bonus = AddPanel(world, cell, "BonusCell", Stretch(), Straw).GetGameObject();
    BindActive(bonus, "IsBonusSection");
    // The canvas gives the bonus face a sorting of its own, and the component added next looks for
    // it on this same object.
    bonus.AddComponent<uikit::Canvas>();
    bonus.AddComponent<HarvestBonusCellSorting>().propertyName = "BonusCellSortingLayer";
    auto& basket = AddPanel(world, bonus, "Basket", Centered(80, 70, -110, 0), Soil).GetGameObject();
    // The basket jumps to 1.35 times its size and settles back to normal within 0.8 seconds, as
    // long as the burst behind the bonus effect is shown.
    auto& basketCelebrates = ScaleStep(basket, {1.35f, 1.35f, 1}, {1, 1, 1}, 0.8f);
    auto& burst = AddPanel(world, bonus, "BonusVFX", Centered(150, 120, -110, 0), Palette::Gold).GetGameObject();
    auto& bonusVfx = ShowStep(burst, 0.8f);
    auto& impact = AddPanel(world, bonus, "ImpactVFX", Centered(100, 30, -110, 30), Leaf).GetGameObject();
    // Much shorter than the celebration, at 0.2 seconds.
    auto& impactVfx = ShowStep(impact, 0.2f);
    AddBoundLabel(world, bonus, "DevicePlayerBonus", Centered(140, 50, 20, 12), "DevicePlayerBonus", 30, Palette::Ink);
    AddBoundLabel(world, bonus, "OpponentBonus", Centered(140, 34, 20, -26), "OpponentBonus", 20, Palette::Deep);
    auto& tick = AddPanel(world, bonus, "BonusCompleteTick", Centered(34, 34, 135, 0), Palette::Go).GetGameObject();
    BindActive(tick, "ShouldShowBonusCompleteTick");

    // The view model belongs on the cell itself, above both faces. HarvestCellSpawner fetches it
    // from the returned object and uses it without a null check.
    cell.AddComponent<HarvestCategoryCellViewModel>();
    auto& sequencer = cell.AddComponent<HarvestGameCellSectionBonusSequencer>();
    // The sequencer only holds handles to steps made above, so each step has to exist before it is
    // assigned here.
    sequencer.CropCellAnimation = engine::Handle<Sequenceable>(&cropGrows);
    sequencer.CropSpawnPosition = engine::Handle<uikit::RectTransform>(spawn.GetComponent<uikit::RectTransform>());
    sequencer.BonusSectionSequenceable = engine::Handle<Sequenceable>(&basketCelebrates);
    sequencer.HarvestBonusVFX = engine::Handle<Sequenceable>(&bonusVfx);
    sequencer.HarvestCropImpactVFX = engine::Handle<Sequenceable>(&impactVfx);
    return cell;
}

// Builds the board under the given parent and returns its score sheet. The parent should already
// hang below its canvas, because the order of the darkened screen is worked out once, here. The
// children are added from back to front: background, buttons, cells, shade and tips.
HarvestScoreSheetViewModel& BuildHarvestBoard(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "HarvestBoard", Stretch());
    AddPanel(world, root, "Background", Stretch(), Palette::Night);
    auto& buttons = AddRect(world, root, "FertilizeButtons", TopBand(110, 40));
    auto& fertilize = AddButton(
        world, buttons, "FertilizeButton", Centered(320, 84, -150, 0), "Fertilize", Leaf, "OnClickFertilizeButton");
    BindActive(fertilize, "IsFertilizeButton");
    AddBoundLabel(world, fertilize, "Cost", Centered(80, 40, 120, 0), "FertilizeCommodityCost", 24, Palette::Ink);
    // Cancel takes exactly the place of the fertilize button, and each is shown by its own
    // binding.
    auto& cancel = AddButton(world, buttons, "FertilizeCancelButton", Centered(320, 84, -150, 0), "Cancel",
        Palette::Alert, "OnClickFertilizeCancelButton");
    BindActive(cancel, "IsFertilizeCancelButton");
    // The cells are positioned relative to this rectangle. The tips' rectangle below has the same
    // size and offset, which is what makes the row positions of both agree.
    auto& columns = AddRect(world, root, "Columns", Centered(700, 1100, 0, -80));
    // Over the cells: the darkened screen of a basket's celebration (only the basket lies above it), then the tips.
    auto& darkened = AddPanel(world, root, "FadeOffBlackScreen", Stretch(), Shade).GetGameObject();
    auto& darkenedCanvas = darkened.AddComponent<uikit::Canvas>();
    darkenedCanvas.OverrideSorting = true;
    // Without an enclosing canvas the shade keeps its default order and the offset is not applied.
    if (const auto* rootCanvas = parent.GetComponentInParent<uikit::Canvas>()) {
        darkenedCanvas.SortingOrder = rootCanvas->EffectiveSortingOrder() + DarkenedScreenLayerOrder;
    }
    // The same 0.8 seconds as the basket's celebration, so the shade should be changed along with
    // it. The step also hides the shade until it is played.
    auto& darkening = ShowStep(darkened, 0.8f);
    AddRect(world, root, "Tips", Centered(700, 1100, 0, -80));
    // Inactive templates of the two pools.
    auto& templates = AddRect(world, root, "Templates", Stretch());
    auto& can = BuildWateringCanTemplate(world, templates);
    auto& crop = BuildFallingCropTemplate(world, templates);
    // Only the common parent is switched off; the can and the crop are not deactivated themselves.
    templates.SetActive(false);
    // The spawner sits on the columns and finds the sheet by searching upwards, so the sheet must
    // be on an ancestor; it is added to the root below.
    columns.AddComponent<HarvestCellSpawner>().propertyName = "HarvestGameCells";
    // Added before the skin view model, which looks the manager up when a skin is equipped and
    // passes the skin on only if it finds one.
    root.AddComponent<HarvestAssetManager>();
    AddRect(world, root, "Skin", Stretch()).AddComponent<HarvestGameboardSkinViewModel>();
    auto& sheet = root.AddComponent<HarvestScoreSheetViewModel>();
    auto& crops = root.AddComponent<HarvestSectionBonusSequencerDynamic>();
    using Pool = HarvestSectionBonusSequencerDynamic::PoolData;
    using Id = HarvestSectionBonusSequencerDynamic::PoolId;
    // Each pool pairs an identifier with its inactive template. A swapped pair would still
    // compile, since both templates are plain game objects.
    crops.Pools = {Pool {Id::FallingCrop, engine::Handle<engine::GameObject>(&crop)},
        Pool {Id::WateringCan, engine::Handle<engine::GameObject>(&can)}};
    crops.FadeOffBlackScreenSequenceable = engine::Handle<Sequenceable>(&darkening);
    return sheet;
}

GameboardVariantScenes::Variant HarvestBoardVariant()
{
    GameboardVariantScenes::Variant variant;
    variant.Scenes = {GameboardVariantScenes::SceneOf<HarvestScoreSheetViewModel>()};
    // The board counts as ready once its score sheet can be found in the service locator; nothing
    // is loaded or waited for here.
    variant.IsReady = [] { return CommonServiceFactory::GetServiceIfExists<HarvestScoreSheetViewModel>() != nullptr; };
    // The sheet is looked up at the time of the call and not captured, so the variant can be
    // created before the scene exists. Without a sheet, or with a board that is not a
    // DynamicGameboard, the call does nothing.
    variant.InitializeScoreSheet = [](Gameboard& gameboard) {
        auto* sheet = CommonServiceFactory::GetServiceIfExists<HarvestScoreSheetViewModel>();
        auto* board = dynamic_cast<ruvo::DynamicGameboard*>(&gameboard);
        if (!sheet || !board)
            return;
        // The type is spelled out so that the box holds exactly a ScoreSheet pointer. It is a raw
        // pointer, so the box does not keep the score sheet alive.
        sheet->SetData(engine::Value::Boxed<ruvo::ScoreSheet*>(board->ScoreSheet()));
        // This must follow SetData. It makes the bindings read the new data, among them
        // HarvestGameCells, on which the spawner builds the cells.
        sheet->RaiseAllPropertiesChanged();
    };
    return variant;
}

} // namespace ruvo::ui
