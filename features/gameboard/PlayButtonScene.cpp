/*
 * Builds the play button's bar and the state machine that animates it. The animator's clips write
 * Split, Expand and Bounce on PlayButtonLayout, and each write makes Apply recompute the width,
 * position, scale and visibility of both sides. The clips only hold constant end values, so the
 * visible sliding comes from cross-fades between states. BuildPlayButton assembles the objects,
 * connects the layout to its sides and adds the view model on the same object as the animator.
 */
#include "features/gameboard/PlayButtonScene.h"

#include "features/gameboard/PlayerActionsViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/RectTransform.h"
#include "ui/bindings/AnimatorBindings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ruvo::ui {

using namespace scenes;

void PlayButtonLayout::Register(engine::TypeRegistry& registry)
{
    using L = PlayButtonLayout;
    // Returns early when the type is already known, so callers may register it more than once.
    if (registry.Find(typeid(L)))
        return;
    registry.Define<L, engine::Reflectable>("PlayButtonLayout")
        .Property("Split", &L::Split, &L::SetSplit)
        .Property("Expand", &L::Expand, &L::SetExpand)
        .Property("Bounce", &L::Bounce, &L::SetBounce);
}

void PlayButtonLayout::SetSplit(float split)
{
    // Clamping keeps the play side between nothing and its split width, even if an animated value
    // overshoots.
    _split = std::clamp(split, 0.0f, 1.0f);
    Apply();
}

void PlayButtonLayout::SetExpand(float expand)
{
    _expand = std::clamp(expand, 0.0f, 1.0f);
    Apply();
}

void PlayButtonLayout::SetBounce(float bounce)
{
    // Not clamped, unlike the other two, because it only scales the roll side and takes no part in
    // the widths.
    _bounce = bounce;
    Apply();
}

void PlayButtonLayout::Apply()
{
    auto* roll = RollSide.Get();
    auto* play = PlaySide.Get();
    // Awake can run before the sides have been assigned, and a side may be gone later; the values
    // are kept and used by the next Apply that finds both.
    if (!roll || !play)
        return;
    const float splitPlay = SplitPlayWidth * _split;
    // Expand covers the distance from the split width to the full bar. Split 1 and Expand 0 give
    // 260, Expand 0.5 gives 260 + 380 * 0.5 = 450, and Expand 1 gives 640 whatever Split is.
    const float playWidth = splitPlay + (BarWidth - splitPlay) * _expand;
    // The gap counts only while both sides share the bar: a play width of 260 leaves 640 - 260 -
    // 20 = 360, and a width of 0 leaves the full 640. Near full expansion the result would turn
    // negative, as with 630, where 640 - 630 - 20 is -10, so it stops at zero.
    const float rollWidth = std::max(0.0f, BarWidth - playWidth - (playWidth > 0 && playWidth < BarWidth ? Gap : 0));
    const float left = -BarWidth / 2;
    if (auto* rect = roll->GetComponent<uikit::RectTransform>()) {
        rect->SetSizeDelta({rollWidth, rect->SizeDelta().Y});
        // Positions are measured from the bar's centre. With widths 360 and 260 the roll side
        // centres at -320 + 180 = -140 and ends at 40, while the play side centres at 320 - 130 =
        // 190 and starts at 60, leaving the gap of 20.
        rect->SetAnchoredPosition({left + rollWidth / 2, 0});
        // A bounce of 1 enlarges the roll side by 8 percent; 0 gives its normal size.
        const float scale = 1 + 0.08f * _bounce;
        rect->SetLocalScale({scale, scale, 1});
    }
    if (auto* rect = play->GetComponent<uikit::RectTransform>()) {
        rect->SetSizeDelta({playWidth, rect->SizeDelta().Y});
        rect->SetAnchoredPosition({BarWidth / 2 - playWidth / 2, 0});
    }
    // A side narrower than one unit is switched off entirely, so a collapsed side neither shows
    // nor stays active.
    roll->SetActive(rollWidth >= 1);
    play->SetActive(playWidth >= 1);
}

namespace scenes {

namespace {

constexpr float ClipSeconds = 0.3f;

engine::AnimatorControllerParameter Parameter(const char* name, engine::AnimatorControllerParameterType type)
{
    engine::AnimatorControllerParameter parameter;
    parameter.Name = name;
    parameter.Type = type;
    return parameter;
}

// A clip that holds the layout values; a layout clip reports its end (after the cross-fade into it) to the button.
std::shared_ptr<engine::AnimationClip> Hold(const std::string& name, float split, float expand, bool reportsEnd)
{
    auto clip = std::make_shared<engine::AnimationClip>(name, ClipSeconds, !reportsEnd);
    // The target is named by text, so the type and property names must match those registered in
    // PlayButtonLayout::Register.
    clip->Curves.push_back({"", "PlayButtonLayout", "Split", engine::AnimationCurve::Constant(0, ClipSeconds, split)});
    clip->Curves.push_back(
        {"", "PlayButtonLayout", "Expand", engine::AnimationCurve::Constant(0, ClipSeconds, expand)});
    if (reportsEnd)
        clip->Events.push_back({ClipSeconds, "RaiseAnimationEnded", engine::Value(name)});
    return clip;
}

engine::AnimatorStateTransition On(const char* destination, const char* trigger)
{
    engine::AnimatorStateTransition transition;
    transition.Destination = destination;
    transition.Conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0});
    // This fade is what moves the bar: going from Split 0 to Split 1 over it passes through the
    // widths in between.
    transition.Duration = PlayButtonTransitionSeconds;
    return transition;
}

engine::AnimatorStateTransition AtEnd(const char* destination)
{
    engine::AnimatorStateTransition transition;
    transition.Destination = destination;
    transition.HasExitTime = true;
    // Exit time is a fraction of the clip, so 1 means once it has played through. No trigger is
    // needed.
    transition.ExitTime = 1;
    return transition;
}

engine::AnimatorState State(const char* name, std::shared_ptr<engine::AnimationClip> motion,
    std::vector<engine::AnimatorStateTransition> transitions)
{
    engine::AnimatorState state;
    state.Name = name;
    state.Motion = std::move(motion);
    state.Transitions = std::move(transitions);
    return state;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> PlayButtonAnimatorController()
{
    using P = PlayerActionsViewModel;
    using Type = engine::AnimatorControllerParameterType;
    // Built on the first call and then shared by all buttons; it is handed out as const because a
    // change would affect each of them.
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>("PlayButton");
        for (const char* trigger : {P::TriggerSlideIn, P::TriggerSlideOut, P::TriggerExpand, P::TriggerContract,
                 P::TriggerNormal, P::TriggerBounce, P::TriggerPressPlaySound})
            built->Parameters.push_back(Parameter(trigger, Type::Trigger));
        built->Parameters.push_back(Parameter(P::BoolSlidePlayButtonOut, Type::Bool));

        engine::AnimatorControllerLayer layout;
        layout.Name = "Layout";
        layout.DefaultState = "Idle";
        // The normal round trip is Idle, slide in, slide-in idle, expand, contract, Idle, with
        // slide out as the other way back. Expand has no timed exit, so the play side fills the
        // bar until the contract trigger. The timed steps join states with equal values, such as
        // slide out and Idle at 0 and 0, so they cause no visible jump.
        layout.States = {
            State("Idle", Hold("Idle", 0, 0, false), {On(P::StateSlideIn, P::TriggerSlideIn)}),
            State(P::StateSlideIn, Hold(P::StateSlideIn, 1, 0, true), {AtEnd(P::StateSlideInIdle)}),
            State(P::StateSlideInIdle, Hold(P::StateSlideInIdle, 1, 0, false),
                {On(P::StateExpand, P::TriggerExpand), On(P::StateSlideOut, P::TriggerSlideOut)}),
            State(P::StateSlideOut, Hold(P::StateSlideOut, 0, 0, true), {AtEnd("Idle")}),
            State(P::StateExpand, Hold(P::StateExpand, 1, 1, true), {On(P::StateContract, P::TriggerContract)}),
            State(P::StateContract, Hold(P::StateContract, 0, 0, true), {AtEnd("Idle")}),
        };
        built->Layers.push_back(std::move(layout));

        // The bounce is a layer of its own, so it never disturbs the layout's transitions.
        auto pulse = std::make_shared<engine::AnimationClip>("Bounce", 0.5f, false);
        // Falls from 1 to 0 in half a second, so the roll side jumps to 1.08 times its size and
        // shrinks back to normal.
        pulse->Curves.push_back({"", "PlayButtonLayout", "Bounce", engine::AnimationCurve::Linear(0, 1, 0.5f, 0)});
        engine::AnimatorControllerLayer bounce;
        bounce.Name = "Bounce";
        bounce.States
            = {State("Still", nullptr, {On("Bounce", P::TriggerBounce)}), State("Bounce", pulse, {AtEnd("Still")})};
        built->Layers.push_back(std::move(bounce));
        return built;
    }();
    return controller;
}

namespace {

// A variant of the roll side: shown while its flag is set, a caption and an optional bound value.
engine::GameObject& AddVariant(engine::World& world, engine::GameObject& side, const std::string& name,
    const std::string& flag, const std::string& caption, const std::string& valueProperty, const std::string& command)
{
    // Each variant stretches over the whole roll side, so the flags decide which one is seen; two
    // flags set together would draw them on top of each other.
    auto& variant = AddButton(world, side, name, Stretch(), "", Palette::Gold, command);
    BindActive(variant, flag);
    // A caption without a value sits in the middle; with one it moves up 18 to make room for the
    // value line at -30.
    AddLabel(
        world, variant, "Caption", Centered(300, 50, 0, valueProperty.empty() ? 0 : 18), caption, 34, Palette::Ink);
    if (!valueProperty.empty())
        AddBoundLabel(world, variant, "Value", Centered(300, 40, 0, -30), valueProperty, 28, Palette::Deep);
    return variant;
}

} // namespace

PlayerActionsViewModel& BuildPlayButton(engine::World& world, engine::GameObject& parent)
{
    auto& bar = AddRect(world, parent, "PlayButton", Centered(PlayButtonLayout::BarWidth, 130));

    // The starting widths, 640 for the roll side and 0 for the play side, match the layout's
    // values at Split 0 and Expand 0.
    auto& roll = AddRect(world, bar, "RollSide", Centered(PlayButtonLayout::BarWidth, 130));
    AddVariant(world, roll, "RollFull", "ShowRollFull", "ROLL", "RollsRemaining", "Roll");
    AddVariant(world, roll, "BonusRoll", "ShowBonusRoll", "BONUS ROLL", "BonusRollCost", "Roll");
    AddVariant(world, roll, "TripleReplay", "ShowTripleReplay", "TRIPLE REPLAY", "TripleReplayCost", "TriplePlay");
    AddVariant(world, roll, "BuyFull", "ShowBuyFull", "GET MORE", "", "BuyMoreRolls");
    // Has no fixed caption: its text comes entirely from the bound WatchVideoLabel.
    AddVariant(world, roll, "BuyWatch", "ShowBuyWatch", "", "WatchVideoLabel", "WatchVideo");

    auto& play = AddButton(world, bar, "PlaySide", Centered(0, 130), "", Palette::Go, "SubmitTurn");
    AddBoundLabel(world, play, "Text", Stretch(), "PlayButtonText", 40, Palette::White);

    auto& layout = bar.AddComponent<PlayButtonLayout>();
    layout.RollSide = &roll;
    layout.PlaySide = &play;

    auto& animator = bar.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(PlayButtonAnimatorController());
    using P = PlayerActionsViewModel;
    for (const char* trigger :
        {P::TriggerSlideIn, P::TriggerSlideOut, P::TriggerExpand, P::TriggerContract, P::TriggerBounce}) {
        // Tag and trigger share one name, so the view model's constants address the binding and
        // the animator parameter alike.
        auto& binding = bar.AddComponent<AnimatorTriggerBinding>();
        binding.bindingTag = trigger;
        binding.triggerName = trigger;
    }
    // Added last, when the bar already carries the layout, the animator and the trigger bindings.
    return bar.AddComponent<PlayerActionsViewModel>();
}

} // namespace scenes

} // namespace ruvo::ui
