#include "features/boards/harvest/HarvestBoardScene.h"

#include "features/boards/harvest/HarvestAssets.h"
#include "features/boards/harvest/HarvestCategoryCellViewModel.h"
#include "features/boards/harvest/HarvestCropSequence.h"
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"
#include "features/gameboard/GameboardLookTypes.h"
#include "features/scenes/SceneParts.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "game/model/ScoreSheet.h"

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

} // namespace

void HarvestCellSpawner::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(HarvestCellSpawner))) {
        registry.Define<HarvestCellSpawner, PropertyBinding>("HarvestCellSpawner").Creatable();
    }
}

void HarvestCellSpawner::ReceiveValue(const engine::Value& /*value*/)
{
    auto* sheet = GetGameObject().GetComponentInParent<HarvestScoreSheetViewModel>(true);
    auto& columns = GetGameObject();
    auto& world = columns.GetWorld();
    for (auto* old : columns.GetComponentsInChildren<HarvestCategoryCellViewModel>(true)) {
        world.Destroy(&old->GetGameObject());
    }
    if (!sheet) {
        return;
    }
    for (const auto& item : sheet->HarvestGameCells()) {
        auto info = std::dynamic_pointer_cast<GameboardCategoryCellInfo>(item);
        if (!info) {
            continue;
        }
        auto& cell = BuildHarvestCell(world, columns, info->X, info->Y);
        cell.GetComponent<HarvestCategoryCellViewModel>()->SetData(engine::Value::Boxed(info));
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
}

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
    AddBoundLabel(world, score, "Title", Centered(200, 40, 0, 18), "CellTitle", 20, Palette::Ink);
    AddBoundLabel(world, score, "Score", Centered(90, 60, 110, 0), "DevicePlayerScore", 34, Palette::Ink);
    auto& bag = AddPanel(world, score, "FertilizeBag", Centered(40, 40, 10, -22), Soil).GetGameObject();
    BindActive(bag, "ShouldShowFertilizeBag");
    auto& badge = AddPanel(world, score, "MultiplierBase", Centered(60, 36, 10, -24), Badge).GetGameObject();
    AddBoundLabel(world, badge, "Multiplier", Stretch(), "Multiplier", 22, Palette::White);
    BindActive(badge, "ShouldShowMultiplierBase");
    auto& opponentBadge
        = AddPanel(world, score, "OpponentMultiplierBase", Centered(24, 24, 150, 30), Badge).GetGameObject();
    BindActive(opponentBadge, "ShouldShowOpponentMultiplierBase");

    auto& bonus = AddPanel(world, cell, "BonusCell", Stretch(), Straw).GetGameObject();
    BindActive(bonus, "IsBonusSection");
    AddPanel(world, bonus, "Basket", Centered(80, 70, -110, 0), Soil);
    AddBoundLabel(world, bonus, "DevicePlayerBonus", Centered(140, 50, 20, 12), "DevicePlayerBonus", 30, Palette::Ink);
    AddBoundLabel(world, bonus, "OpponentBonus", Centered(140, 34, 20, -26), "OpponentBonus", 20, Palette::Deep);
    auto& tick = AddPanel(world, bonus, "BonusCompleteTick", Centered(34, 34, 135, 0), Palette::Go).GetGameObject();
    BindActive(tick, "ShouldShowBonusCompleteTick");

    cell.AddComponent<HarvestCategoryCellViewModel>();
    cell.AddComponent<HarvestGameCellSectionBonusSequencer>();
    return cell;
}

HarvestScoreSheetViewModel& BuildHarvestBoard(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "HarvestBoard", Stretch());
    AddPanel(world, root, "Background", Stretch(), Palette::Night);
    auto& buttons = AddRect(world, root, "FertilizeButtons", TopBand(110, 40));
    auto& fertilize = AddButton(
        world, buttons, "FertilizeButton", Centered(320, 84, -150, 0), "Fertilize", Leaf, "OnClickFertilizeButton");
    BindActive(fertilize, "IsFertilizeButton");
    AddBoundLabel(world, fertilize, "Cost", Centered(80, 40, 120, 0), "FertilizeCommodityCost", 24, Palette::Ink);
    auto& cancel = AddButton(world, buttons, "FertilizeCancelButton", Centered(320, 84, -150, 0), "Cancel",
        Palette::Alert, "OnClickFertilizeCancelButton");
    BindActive(cancel, "IsFertilizeCancelButton");
    auto& columns = AddRect(world, root, "Columns", Centered(700, 1100, 0, -80));
    columns.AddComponent<HarvestCellSpawner>().propertyName = "HarvestGameCells";
    root.AddComponent<HarvestAssetManager>();
    AddRect(world, root, "Skin", Stretch()).AddComponent<HarvestGameboardSkinViewModel>();
    auto& sheet = root.AddComponent<HarvestScoreSheetViewModel>();
    root.AddComponent<HarvestSectionBonusSequencerDynamic>();
    return sheet;
}

} // namespace ruvo::ui
