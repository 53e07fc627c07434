/*
 * Builds the reveal screen as a tree of UI objects, together with the state machine that animates
 * its item view. The parts meet by name: labels and active flags are bound to view-model
 * properties, trigger bindings fire the animator's triggers, and the clips' events report back
 * through the relay with the event's name as a string. A name changed on one side must therefore
 * be changed on the other as well. The state machine is built once and shared by the screens built
 * here.
 */
#include "features/rewards/RewardFlowScene.h"

#include "features/rewards/CurtainsViewModel.h"
#include "features/rewards/EOGRewardViewModelVeo.h"
#include "features/rewards/ItemRewardedViewModel.h"
#include "features/rewards/RewardFlowItemViewModel.h"
#include "features/rewards/RewardFlowViewModel.h"
#include "features/rewards/RewardItemSpriteViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/bindings/AnimatorBindings.h"
#include "ui/bindings/ImageBindings.h"

namespace ruvo::ui::RewardFlowScene {

namespace {

using namespace scenes;

// The one function that the clips' events call; which event it was travels as the string argument.
constexpr const char* Relay = "OnAnimationEvent";

// Gives a clip that holds just its length and its timed events; the times are seconds from the
// clip's start.
std::shared_ptr<engine::AnimationClip> Clip(
    const char* name, float length, std::initializer_list<std::pair<float, const char*>> events)
{
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    for (const auto& [time, event] : events)
        clip->Events.push_back({time, Relay, engine::Value(std::string(event))});
    return clip;
}

// A null clip is allowed: the resting states Hidden and Shown have no motion and so raise no
// events.
engine::AnimatorState State(const char* name, std::shared_ptr<engine::AnimationClip> clip)
{
    engine::AnimatorState state;
    state.Name = name;
    state.Motion = std::move(clip);
    return state;
}

} // namespace

// Each type is looked up first, so calling this again on the same registry, as the test fixture
// does for each test, registers nothing twice.
void RegisterTypes(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(RewardFlowViewModel)))
        RewardFlowViewModel::Register(registry);
    if (!registry.Find(typeid(RewardFlowItemViewModel)))
        RewardFlowItemViewModel::Register(registry);
    if (!registry.Find(typeid(RewardAnimationEventRelay)))
        RewardAnimationEventRelay::Register(registry);
    if (!registry.Find(typeid(EOGRewardViewModelVeo)))
        EOGRewardViewModelVeo::Register(registry);
    if (!registry.Find(typeid(ItemRewardedViewModel)))
        ItemRewardedViewModel::Register(registry);
    if (!registry.Find(typeid(RewardItemSpriteViewModel)))
        RewardItemSpriteViewModel::Register(registry);
    if (!registry.Find(typeid(CurtainsViewModel)))
        CurtainsViewModel::Register(registry);
}

// Built on the first call and kept from then on; later calls return the same controller, const so
// that one user cannot change it for another.
std::shared_ptr<const engine::AnimatorController> ItemController()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto built = std::make_shared<engine::AnimatorController>("RewardFlowItem");
        engine::AnimatorControllerLayer layer;
        layer.Name = "Item";
        layer.DefaultState = "Hidden";
        layer.States.push_back(State("Hidden", nullptr));
        layer.States.push_back(State("Shown", nullptr));
        // The entry sounds, bursts and then lets taps count; the exit reports that the item has left.
        auto enter = State("Enter",
            Clip("RewardItemEnter", EnterSeconds,
                {{0.05F, "PlayRewardedSound"}, {0.3F, "FireStandardParticles"}, {0.5F, "CanClickNext"}}));
        auto enterVanity = State("EnterVanity",
            Clip("RewardItemEnterVanity", EnterSeconds,
                {{0.05F, "PlayRewardedSound"}, {0.3F, "FireVanityParticles"}, {0.5F, "CanClickNext"}}));
        // The event's time follows from the clip's length: 0.35 - 0.05 puts it at 0.3 s, still
        // inside the clip.
        auto exit = State("Exit", Clip("RewardItemExit", ExitSeconds, {{ExitSeconds - 0.05F, "EndRewardItemFadeOut"}}));
        // No condition is set, so the exit time alone leads to Shown. The loop works through
        // pointers to the two locals and has to run before they are moved into the layer below.
        for (auto* entered : {&enter, &enterVanity}) {
            engine::AnimatorStateTransition rest;
            rest.Destination = "Shown";
            rest.HasExitTime = true;
            entered->Transitions.push_back(rest);
        }
        engine::AnimatorStateTransition hidden;
        hidden.Destination = "Hidden";
        hidden.HasExitTime = true;
        exit.Transitions.push_back(hidden);
        layer.States.push_back(std::move(enter));
        layer.States.push_back(std::move(enterVanity));
        layer.States.push_back(std::move(exit));
        // One name serves as parameter, condition and destination, so it must match a state added
        // above. Leaving from any state lets a trigger act whatever the item is doing, for example
        // a new Enter while the last item is still Shown.
        for (const char* trigger : {"Enter", "EnterVanity", "Exit"}) {
            built->Parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
            engine::AnimatorStateTransition to;
            to.Destination = trigger;
            to.Conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0});
            layer.AnyStateTransitions.push_back(std::move(to));
        }
        built->Layers.push_back(std::move(layer));
        return built;
    }();
    return controller;
}

RewardFlowViewModel& BuildRewardFlowScreen(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "RewardFlow", Stretch());
    auto& backing = AddPanel(world, root, "Backing", Stretch(), {0.05F, 0.06F, 0.16F, 0.94F});
    BindActive(backing.GetGameObject(), "ShowBackingObjects");
    auto& glow = AddPanel(world, backing.GetGameObject(), "Glow", Centered(520, 520, 0, 40), Palette::Deep);
    // Decoration only, so it stays out of the hit tests.
    glow.RaycastTarget = false;
    AddBoundLabel(world, root, "Banner", Centered(900, 110, 0, 420), "BannerText", 64, Palette::Gold);

    auto& item = AddRect(world, root, "RewardItem", Centered(420, 520, 0, 40));
    auto& icon = AddRect(world, item, "Icon", Centered(300, 300, 0, 60));
    icon.AddComponent<uikit::Image>();
    icon.AddComponent<ImageBinding>().propertyName = "RewardImage";
    auto& quantity = AddBoundLabel(
        world, item, "Quantity", Centered(400, 90, 0, -150), "QuantityOrVanityName", 56, Palette::White);
    // The last argument inverts the binding: the label is active while HideQuantity is false.
    BindActive(quantity.GetGameObject(), "HideQuantity", true);
    item.AddComponent<engine::Animator>().SetRuntimeAnimatorController(ItemController());
    // Tag and trigger carry the same name, which must also be a parameter of ItemController;
    // otherwise the binding would fire a trigger the state machine does not have.
    for (const char* trigger : {"Enter", "EnterVanity", "Exit"}) {
        auto& binding = item.AddComponent<AnimatorTriggerBinding>();
        binding.bindingTag = trigger;
        binding.triggerName = trigger;
    }
    // Sits on the animator's own object, where the clips' events are raised.
    item.AddComponent<RewardAnimationEventRelay>();
    item.AddComponent<RewardFlowItemViewModel>();

    auto& name
        = AddBoundLabel(world, root, "RewardName", Centered(900, 70, 0, -300), "RewardNameText", 40, Palette::White);
    name.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    // This label and the three below it sit at the same height, -380, and would overlap. Each has
    // its own flag, so the view model has to raise at most one of them at a time.
    auto& gacha
        = AddBoundLabel(world, root, "GachaDazuText", Centered(900, 120, 0, -380), "GachaDazuText", 36, Palette::Paper);
    gacha.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    BindActive(gacha.GetGameObject(), "ShowGachaDazuText");
    auto& road = AddBoundLabel(world, root, "RewardRoadSubtitle", Centered(900, 80, 0, -380),
        "RewardRoadRewardCardSubtitle", 36, Palette::Paper);
    BindActive(road.GetGameObject(), "ShowRewardRoadRewardCardText");
    // The wording is fixed here; only the visibility is bound.
    BindActive(AddLabel(world, root, "RivalryBadgeText", Centered(900, 80, 0, -380), "Rivalry badge earned!", 36,
                   Palette::Paper)
                   .GetGameObject(),
        "ShowRivalryBadgeText");
    BindActive(AddLabel(world, root, "CommodityText", Centered(900, 80, 0, -380), "Tap to continue", 32, Palette::Paper)
                   .GetGameObject(),
        "ShowCommodityText");
    auto& standardBurst = AddPanel(world, root, "StandardBurst", Centered(640, 640, 0, 100), {1, 0.85F, 0.3F, 0.25F});
    standardBurst.RaycastTarget = false;
    BindActive(standardBurst.GetGameObject(), "ShowStandardRewardBurstAnim");
    auto& vanityBurst = AddPanel(world, root, "VanityBurst", Centered(640, 640, 0, 100), {0.7F, 0.4F, 1, 0.25F});
    vanityBurst.RaycastTarget = false;
    BindActive(vanityBurst.GetGameObject(), "ShowVanityRewardBurstAnim");

    // The whole screen takes the tap; drawn transparent over everything.
    auto& tap = AddButton(world, root, "TapToContinue", Stretch(), "", {0, 0, 0, 0}, "NextItem");
    // The image has alpha 0 but must remain a raycast target, or taps would not reach the button.
    // NextItem itself refuses the taps that come too early.
    tap.GetComponent<uikit::Image>()->RaycastTarget = true;

    auto& screen = root.AddComponent<RewardFlowViewModel>();
    // Done last, so the screen is handed over with all its parts attached, but hidden.
    root.SetActive(false);
    return screen;
}

} // namespace ruvo::ui::RewardFlowScene
