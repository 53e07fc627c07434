/*
 * Puts the Puzzle views together from plain rects, panels and bindings. Each element builder
 * starts from ElementView, which makes the common frame, and adds its own labels, marks or tweens.
 * BuildPuzzleCategoryCell takes the dynamic board's cell, swaps its view model, and hangs one view
 * per element kind and side below it, each wrapped in Bound so that the cell's property feeds it.
 * Views added later are drawn over earlier ones, so the order of the calls there is part of the
 * look.
 */
#include "features/boards/puzzle/PuzzleScenes.h"

#include "features/boards/puzzle/MultiplierBubbleViewModel.h"
#include "features/boards/puzzle/PuzzleElementKinds.h"
#include "features/boards/puzzle/PuzzleGameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardLookScenes.h"
#include "features/gameboard/GameboardLookTypes.h"
#include "platform/ui/Image.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/ViewModelDataBinding.h"
#include "ui/widgets/PositionTweens.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/TweenTargets.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

// Ice is the one colour here with an alpha below 1, so what lies beneath it shows through a
// little.
constexpr engine::Color Ice {0.62f, 0.86f, 0.98f, 0.92f};
constexpr engine::Color Bubble {0.78f, 0.42f, 0.95f, 1};
constexpr engine::Color Pip {0.95f, 0.55f, 0.85f, 1};
constexpr engine::Color Flying {0.30f, 0.80f, 0.55f, 1};
constexpr engine::Color Looping {0.98f, 0.55f, 0.20f, 1};

// The element view's own object, its look under "Visual" and its tap.
template<class T>
T& ElementView(engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec,
    engine::Color color, bool withText)
{
    // The view component sits on the root and the look on a child. The binding below switches just
    // the child on and off, so the view itself stays active and can show its look again.
    auto& root = AddRect(world, parent, name, spec);
    auto& view = root.AddComponent<T>();
    auto& visual = AddPanel(world, root, "Visual", Stretch(), color);
    // Without raycasts the panel would take no taps, and TapBinding would have nothing to answer.
    visual.RaycastTarget = true;
    // The method is found by its name, so the text has to match the name OnTap is registered
    // under.
    visual.GetGameObject().AddComponent<TapBinding>().methodName = "OnTap";
    BindActive(visual.GetGameObject(), "IsPuzzleVisible");
    if (withText)
        AddBoundLabel(world, visual.GetGameObject(), "MultiplierText", Stretch(), "MultiplierText", 22, Palette::Ink);
    return view;
}

// Gives the element view the cell's element of that property.
template<class T> T& Bound(T& view, const char* property)
{
    // The binding sits on the view's own object and also targets that view: the value comes from
    // the cell above and is handed to the view as its element.
    auto& binding = view.GetGameObject().template AddComponent<ViewModelDataBinding>();
    binding.propertyName = property;
    binding._targetViewModel = engine::Handle<ViewModel>(&view);
    return view;
}

} // namespace

IceBlockViewModel& BuildIceBlockView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec)
{
    auto& view = ElementView<IceBlockViewModel>(world, parent, name, spec, Ice, false);
    // The ice has no MultiplierText, so it gets a fixed label. The name "Visual" must match the
    // one ElementView gives, because the result of Find is used without a check.
    AddLabel(world, *view.GetGameObject().Find("Visual"), "Label", Stretch(), "ICE", 20, Palette::Deep);
    return view;
}

FlyingMultiplierViewModel& BuildFlyingMultiplierView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec)
{
    auto& view = ElementView<FlyingMultiplierViewModel>(world, parent, name, spec, Flying, true);
    // The tween is on the root, so the whole view moves, its look and text included.
    view.GetGameObject().AddComponent<TweenPosition>().Duration = 0.6f;
    return view;
}

LoopingMultiplierViewModel& BuildLoopingMultiplierView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec)
{
    auto& view = ElementView<LoopingMultiplierViewModel>(world, parent, name, spec, Looping, true);
    // The mark is a child of "Visual", so it goes away with the look even while IsMaxMultiplier is
    // true.
    auto& max = AddPanel(world, *view.GetGameObject().Find("Visual"), "Max", Centered(14, 14, 20, 20), Palette::Gold)
                    .GetGameObject();
    BindActive(max, "IsMaxMultiplier");
    return view;
}

MultiplierBubbleViewModel& BuildMultiplierBubbleView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec)
{
    auto& view = ElementView<MultiplierBubbleViewModel>(world, parent, name, spec, Bubble, true);
    // The pips sit on the bubble until its pop flies them off.
    auto& pips = AddRect(world, *view.GetGameObject().Find("Visual"), "Pips", Stretch());
    for (int i = 0; i < 4; ++i) {
        // With a width of 12 and a step of 12 the four pips stand edge to edge at x -18, -6, 6 and
        // 18, centred on the bubble.
        auto& pip = AddPanel(world, pips, "Pip" + std::to_string(i), Centered(12, 12, -18.0f + 12.0f * i, -22), Pip)
                        .GetGameObject();
        auto& position = pip.AddComponent<TweenPosition>();
        position.Duration = 0.5f;
        // The landing targets lie outside the bubble, under other parents, so a position local to
        // the pip's own parent would not fit them.
        position._useWorldCoordinates = true;
        auto& scale = pip.AddComponent<TweenScale>();
        // The same length as the position tween, so that a pip stops moving and scaling together.
        scale.Duration = 0.5f;
        // The handles go in by pip index, so entry i of the list drives "Pip" i.
        view._multiplierPipsTweens.push_back(
            {engine::Handle<TweenPosition>(&position), engine::Handle<TweenScale>(&scale)});
    }
    return view;
}

MultiplierBubblePipViewModel& BuildMultiplierBubblePipView(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec)
{
    return ElementView<MultiplierBubblePipViewModel>(world, parent, name, spec, Pip, true);
}

PuzzleGameboardCategoryCellViewModel& BuildPuzzleCategoryCell(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec)
{
    // The dynamic board's cell with the puzzle cell's view model in place of the plain one: the bindings below it
    // find their view model when they start, after this returns.
    auto& plain = BuildCategoryCell(world, parent, name, spec);
    // The object is fetched first, because plain can no longer be used after the next line.
    auto& root = plain.GetGameObject();
    // Removed at once rather than later, so that the bindings find just the puzzle view model on
    // this object when they start.
    world.DestroyImmediate(&plain);
    auto& cell = root.AddComponent<PuzzleGameboardCategoryCellViewModel>();
    auto* content = root.Find("Content");

    auto& arrow
        = AddPanel(world, *content, "LoopingCategoryArrow", Centered(18, 18, -130, 38), Looping).GetGameObject();
    BindActive(arrow, "ShowLoopingCategoryArrow");
    auto& puzzle = AddRect(world, *content, "Puzzle", Stretch());
    Bound(BuildLoopingMultiplierView(world, puzzle, "PlayerLoopingMultiplier", Centered(54, 40, 10, 0)),
        "PlayerLoopingMultiplier");
    Bound(BuildLoopingMultiplierView(world, puzzle, "OpponentLoopingMultiplier", Centered(40, 30, 118, -30)),
        "OpponentLoopingMultiplier");
    Bound(BuildMultiplierBubblePipView(world, puzzle, "PlayerMultiplierBubblePip", Centered(40, 30, 10, 34)),
        "PlayerMultiplierBubblePip");
    Bound(BuildMultiplierBubblePipView(world, puzzle, "OpponentMultiplierBubblePip", Centered(34, 24, 118, 34)),
        "OpponentMultiplierBubblePip");
    Bound(BuildMultiplierBubbleView(world, puzzle, "PlayerMultiplierBubble", Centered(64, 64, 10, 0)),
        "PlayerMultiplierBubble");
    Bound(BuildMultiplierBubbleView(world, puzzle, "OpponentMultiplierBubble", Centered(40, 40, 118, 0)),
        "OpponentMultiplierBubble");
    // The ice lies over everything else of its side.
    Bound(BuildIceBlockView(world, puzzle, "PlayerIceBlock", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-33, 0}, {-66, -8}}),
        "PlayerIceBlock");
    // The two ice rects share the width: the player's stretches over the parent less 66 and is
    // shifted 33 to the left, the opponent's takes 66 at the right edge. A parent 300 wide gives
    // 234 and 66, so a change to one needs the same change in the other.
    Bound(BuildIceBlockView(world, puzzle, "OpponentIceBlock", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {66, -8}}),
        "OpponentIceBlock");

    const auto anchor = [&](const char* anchorName, float x) {
        return engine::Handle<uikit::Transform>(
            AddRect(world, puzzle, anchorName, Centered(10, 10, x, -30)).GetComponent<uikit::RectTransform>());
    };
    cell._playerFlyingMultiplierAnchor = anchor("PlayerFlyingMultiplierAnchor", -40);
    cell._opponentFlyingMultiplierAnchor = anchor("OpponentFlyingMultiplierAnchor", 118);
    // The targets use the x and y of the landed pip views above, 10 and 34 for the player, 118 and
    // 34 for the opponent, so a flying pip ends where the landed one appears.
    const auto target = [&](const char* targetName, float x) {
        return engine::Handle<TweenTarget>(
            &AddRect(world, puzzle, targetName, Centered(10, 10, x, 34)).AddComponent<TweenTarget>());
    };
    cell._playerMultiplierBubblePipTarget = target("PlayerPipTarget", 10);
    cell._opponentMultiplierBubblePipTarget = target("OpponentPipTarget", 118);
    return cell;
}

void PuzzleScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    PuzzleElementViewModel::Register(registry);
    IceBlockViewModel::Register(registry);
    FlyingMultiplierViewModel::Register(registry);
    LoopingMultiplierViewModel::Register(registry);
    MultiplierBubbleViewModel::Register(registry);
    MultiplierBubblePipViewModel::Register(registry);
    // The plain score cell first: the puzzle cell derives from it.
    RegisterGameboardLookTypes(registry);
    PuzzleGameboardCategoryCellViewModel::Register(registry);
}

} // namespace ruvo::ui
