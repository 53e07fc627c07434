/*
 * Assembles the device player's tray as a tree of objects joined to the view models by names:
 * property names for faces, colours and visibility, and trigger tags for rolls.
 * BuildDevicePlayerDazuTray creates the tray with its view models, then an inactive die model,
 * then the dice row, which BuildSlot fills from left to right. The dice share the one animator
 * graph that DazuRollerController builds on first use. Data flows from the view models through the
 * bindings to the dice, and taps go back as calls to ToggleDieHeld tagged with the die's index.
 */
#include "features/presentation/DazuTrayScene.h"

#include "features/presentation/Dazu3D.h"
#include "features/presentation/DazuRollsViewModel.h"
#include "features/presentation/DazuSubmitAnimation.h"
#include "platform/ui/Image.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/widgets/GradientEffects.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

// Neighbouring dice stand 112 + 26 = 138 apart. A slot is 16 wider than its die, so slots keep 26
// - 16 = 10 between them and the row spans 4 * 138 + 128 = 680.
constexpr float DieSide = 112;
constexpr float DieGap = 26;
constexpr float RollSeconds = 0.6f;
constexpr float TurnSeconds = 0.5f;
constexpr float SubmitFlightSeconds = 0.8f;

// Leaving out the motion gives a state that plays no clip, as the resting looks do.
engine::AnimatorState State(std::string name, std::shared_ptr<const engine::AnimationClip> motion = nullptr)
{
    engine::AnimatorState state;
    state.Name = std::move(name);
    state.Motion = std::move(motion);
    return state;
}

engine::AnimatorStateTransition OnTrigger(std::string destination, std::string trigger)
{
    engine::AnimatorStateTransition transition;
    transition.Destination = std::move(destination);
    transition.Conditions.push_back({engine::AnimatorConditionMode::If, std::move(trigger), 0});
    return transition;
}

// Where the copies of the played dice are made and where they fly: the die model copied, the tray's dice row,
// and the object holding the tray, which stays shown while the dice row hides at the end of the turn.
struct SubmitFlightParts {
    // Borrowed pointers that are needed while the slots are built; BuildSlot hands them on to the
    // flight component of its die.
    engine::GameObject* Model = nullptr;
    uikit::Transform* Start = nullptr;
    uikit::Transform* Flight = nullptr;
};

// Builds one slot under the dice row and gives back its effects anchor through the anchor
// parameter. The index (0 to 4) goes into the slot's view model, the face property, the roll
// trigger, the adapter and the tap tag. These must agree, or a die would show or hold another
// die's value.
void BuildSlot(engine::World& world, engine::GameObject& dice, int index,
    const std::shared_ptr<const engine::AnimatorController>& controller, engine::Handle<engine::GameObject>& anchor,
    const SubmitFlightParts& flights)
{
    // Index 2 sits in the centre: index 0 gives -2 * 138 = -276 and index 4 gives 276.
    const float x = (index - 2) * (DieSide + DieGap);
    auto& slot = AddRect(world, dice, "Slot" + std::to_string(index), Centered(DieSide + 16, DieSide + 16, x, 0));
    slot.AddComponent<DazuGameboardSlotViewModel>()._index = index;

    auto& outline = AddPanel(world, slot, "Outline", Stretch(), Palette::White).GetGameObject();
    auto& outlineGradient = outline.AddComponent<UIVerticalGradientEffect>();
    // Plain white at both ends until the binding below supplies the OutlineGradient colours.
    outlineGradient.SetColorTop(Palette::White);
    outlineGradient.SetColorBottom(Palette::White);
    outline.AddComponent<VerticalGradientColorBinding>().propertyName = "OutlineGradient";
    BindActive(outline, "IsHeld");

    auto& die = AddRect(world, slot, "Die", Centered(DieSide, DieSide));
    auto& face = die.AddComponent<uikit::RawImage>();
    // The tap binding sits on this same object, so the face has to take raycasts for a touch to
    // reach it.
    face.RaycastTarget = true;
    die.AddComponent<RawImageBinding>().propertyName = DazuRollsViewModel::DieTexturePropertyName(index);
    auto& pose = die.AddComponent<DazuFacePose>();
    auto& rotation = die.AddComponent<Dazu3DRotationBinding>();
    rotation.bindingTag = DazuRollsViewModel::DieRollTriggerName(index);
    // The roll trigger turns the pose component, not the die's own transform, so the pose has to
    // be added before this binding.
    rotation._transformToRotate = &pose;
    die.AddComponent<engine::Animator>().SetRuntimeAnimatorController(controller);
    die.AddComponent<DazuAnimationAdapater>()._index = index;
    auto& tap = die.AddComponent<TapBinding>();
    tap.methodName = "ToggleDieHeld";
    // The tag is the zero-based index as text, so the third die sends "2".
    tap.bindingTag = std::to_string(index);
    // The played roll's flight into the chosen cell; its landing (by die index) lets the sheet count the score up.
    auto& flight = die.AddComponent<Dazu3DSubmitAnimation>();
    flight._isDevicePlayer = true;
    flight._objectToClone = flights.Model;
    flight._initialParentTransform = flights.Start;
    flight._parentTransform = flights.Flight;
    flight.durationSeconds = SubmitFlightSeconds;
    // The curve runs from 0 to 1 over a normalised time of 0 to 1, easing at both ends; the length
    // in seconds is set separately by durationSeconds.
    flight._animCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // The check mark: a badge over the die's corner in the vanity die's colour, with the mark drawn on it.
    auto& check
        = AddPanel(world, slot, "Checkmark", Centered(40, 40, DieSide / 2 - 4, DieSide / 2 - 4), Palette::White);
    check.GetGameObject().AddComponent<ColorBinding>().propertyName = "CheckMarkColor";
    BindActive(check.GetGameObject(), "IsHeld");
    AddLabel(world, check.GetGameObject(), "Mark", Stretch(), "\u2713", 30, Palette::Ink);

    anchor = &AddRect(world, slot, "FxAnchor", Stretch());
}

} // namespace

// The graph is built on the first call and shared by later callers. It is handed out as const
// because a change would reach all the dice at once.
std::shared_ptr<const engine::AnimatorController> DazuRollerController()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto roll = std::make_shared<engine::AnimationClip>("DazuRoll", RollSeconds);
        roll->Events.push_back({0, "TweenRotation", engine::Value(TurnSeconds)});
        // Placed at the clip's very end, the same moment at which the exit time below lets the
        // state leave.
        roll->Events.push_back({RollSeconds, "RollAnimationFinished", {}});

        auto built = std::make_shared<engine::AnimatorController>("DazuRoller");
        for (const char* trigger : {"RollIn", "FirstRollIn"})
            built->Parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
        engine::AnimatorControllerLayer layer;
        layer.Name = "Base Layer";
        layer.DefaultState = "DeSelect";
        layer.States.push_back(State("DeSelect"));
        layer.States.push_back(State("Select"));
        auto rolling = State("Roll", roll);
        // This transition carries no condition: an exit time of 1 means one full play of the clip,
        // so the die goes back to DeSelect by itself after 0.6 seconds.
        engine::AnimatorStateTransition landed;
        landed.Destination = "DeSelect";
        landed.HasExitTime = true;
        landed.ExitTime = 1;
        rolling.Transitions.push_back(landed);
        rolling.Behaviours.push_back(std::make_shared<DazuRollDisappearBehaviour>());
        // The state is moved into the layer here, so its transitions and behaviours have to be
        // complete before this line.
        layer.States.push_back(std::move(rolling));
        // Starting from any state lets a roll begin without the die being brought back to DeSelect
        // first.
        layer.AnyStateTransitions.push_back(OnTrigger("Roll", "RollIn"));
        layer.AnyStateTransitions.push_back(OnTrigger("Roll", "FirstRollIn"));
        built->Layers.push_back(std::move(layer));
        return built;
    }();
    return controller;
}

// Builds the whole tray under the given parent and returns its view model, which belongs to the
// tray object. The parent also becomes the transform under which the played dice fly.
DevicePlayerDazuRollsViewModel& BuildDevicePlayerDazuTray(
    engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& tray = AddRect(world, parent, "DevicePlayerDazuTray", spec);
    // The effects before the tray, whose first skin load (as it is enabled) puts a shiny tier on them; the tray
    // before the dice, which find it above them as they wake.
    auto& effects = tray.AddComponent<Dazu3dViewModel>();
    effects._isPlayer = true;
    auto& viewModel = tray.AddComponent<DevicePlayerDazuRollsViewModel>();
    auto& templates = AddRect(world, tray, "Templates", Stretch());
    // Switched off before the model is added, so the model is never shown itself and serves just
    // as the source of the copies.
    templates.SetActive(false);
    auto& model = AddRect(world, templates, "DieModel", Centered(DieSide, DieSide));
    model.AddComponent<uikit::RawImage>();
    auto& dice = AddRect(world, tray, "Dice", Stretch());
    // The binding switches the dice row alone; the tray object with its view models is left active
    // when ShowDazu turns false.
    BindActive(dice, "ShowDazu");
    const SubmitFlightParts flights {&model, uikit::Transform::Of(dice), uikit::Transform::Of(parent)};
    const auto controller = DazuRollerController();
    // Sized up front so that each slot can write its handle in place by index.
    std::vector<engine::Handle<engine::GameObject>> anchors(5);
    for (int index = 0; index < 5; ++index)
        BuildSlot(world, dice, index, controller, anchors[static_cast<std::size_t>(index)], flights);
    // Handed over after the loop, since the handles are empty until the slots exist.
    effects._defaultDestinations = anchors;
    return viewModel;
}

} // namespace ruvo::ui
