#pragma once

// The Puzzle board's templates, built by code. The element views: the ice block, the flying multiplier (with its
// position tween), the looping multiplier, the multiplier bubble (with four pip objects, each with a position and a
// scale tween, under its look) and the landed pip; each view shows its look under "Visual" (IsPuzzleVisible),
// "MultiplierText" where it has one, and answers a tap on "Visual" with OnTap. The puzzle score cell: the dynamic
// board's category cell with PuzzleGameboardCategoryCellViewModel, its element views under "Content/Puzzle" (each given
// its element by the property of the same name: PlayerIceBlock, OpponentIceBlock, PlayerMultiplierBubble, ...), the
// looping-category arrow (ShowLoopingCategoryArrow), the two flying-multiplier anchors and the two pip landing targets.
// Main thread.

#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <string>

namespace ruvo::ui {

class FlyingMultiplierViewModel;
class IceBlockViewModel;
class LoopingMultiplierViewModel;
class MultiplierBubblePipViewModel;
class MultiplierBubbleViewModel;
class PuzzleGameboardCategoryCellViewModel;

struct PuzzleScenes {
    static void RegisterTypes(engine::TypeRegistry& registry);
};

IceBlockViewModel& BuildIceBlockView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const scenes::RectSpec& spec);
FlyingMultiplierViewModel& BuildFlyingMultiplierView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const scenes::RectSpec& spec);
LoopingMultiplierViewModel& BuildLoopingMultiplierView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const scenes::RectSpec& spec);
MultiplierBubbleViewModel& BuildMultiplierBubbleView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const scenes::RectSpec& spec);
MultiplierBubblePipViewModel& BuildMultiplierBubblePipView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const scenes::RectSpec& spec);
PuzzleGameboardCategoryCellViewModel& BuildPuzzleCategoryCell(
    engine::World& world, engine::GameObject& parent, const std::string& name, const scenes::RectSpec& spec);

} // namespace ruvo::ui
