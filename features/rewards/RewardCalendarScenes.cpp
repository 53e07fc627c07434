/*
 * Builds the object trees of two reward screens, a popup around one picture and an overlay with
 * three reward slots, and registers the types they use. The builders keep no state of their own:
 * they lay out rects, images, labels and buttons, tie them to properties and commands by name, and
 * put the view model on the root last. After that the view model drives the tree through those
 * names, which are plain strings, so a misspelt one still compiles. The popup's animator
 * controller is built on first use and then shared.
 */
#include "features/rewards/RewardCalendarScenes.h"

#include "features/economy/commodities/CommodityImageBinding.h"
#include "features/presentation/PresentationTypes.h"
#include "features/presentation/TurnAnimationScenes.h"
#include "features/rewards/IncentiveOverlayViewModel.h"
#include "features/rewards/RewardCalendarPopupViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/bindings/AnimatorBindings.h"
#include "ui/bindings/ImageBindings.h"

#include <memory>
#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

// Serves as the clip's length and as the time of the curve's last key, so the fade ends exactly
// with the clip.
constexpr float EntrySeconds = 0.3f;

// Rest, and on "PopupEntry" a fade of the content from transparent to opaque.
std::shared_ptr<const engine::AnimatorController> EntryController()
{
    // Built on the first call and shared by each popup after that, which works because the
    // controller is const once made.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        const std::string trigger = RewardCalendarPopupViewModel::PopupEntryTrigger;
        auto built = std::make_shared<engine::AnimatorController>("RewardCalendarPopup");
        built->Parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
        engine::AnimatorControllerLayer layer;
        layer.Name = "Entry";
        layer.DefaultState = "Rest";
        engine::AnimatorState rest;
        rest.Name = "Rest";
        layer.States.push_back(rest);
        auto clip = std::make_shared<engine::AnimationClip>("RewardCalendarPopupEntry", EntrySeconds);
        // A straight line from 0 at the start to 1 at 0.3 s, so the alpha is 0.5 after 0.15 s.
        clip->Curves.push_back({"", "GlowAlpha", "Alpha", engine::AnimationCurve::Linear(0, 0, EntrySeconds, 1)});
        engine::AnimatorState entry;
        entry.Name = "Entry";
        entry.Motion = std::move(clip);
        engine::AnimatorStateTransition back;
        back.Destination = "Rest";
        // This transition has no condition, just the exit time: the layer returns to Rest once the
        // clip has played, ready for the next trigger.
        back.HasExitTime = true;
        back.ExitTime = 1;
        entry.Transitions.push_back(back);
        layer.States.push_back(std::move(entry));
        engine::AnimatorStateTransition play;
        play.Destination = "Entry";
        play.Conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0});
        // Hung on the layer and not on Rest, so the trigger starts the fade whichever state is
        // current.
        layer.AnyStateTransitions.push_back(std::move(play));
        built->Layers.push_back(std::move(layer));
        return built;
    }();
    return controller;
}

// The slot number counts from 1 and becomes part of the bound names: slot 2 reads HaveReward2,
// RewardCommodityKey2, RewardCommodityQuantity2 and IsRewardCommodity2VanityItem.
void AddRewardSlot(engine::World& world, engine::GameObject& card, int slot, float x)
{
    const std::string n = std::to_string(slot);
    auto& cell = AddPanel(world, card, "Reward" + n, Centered(170, 220, x, 30), Palette::Paper).GetGameObject();
    BindActive(cell, "HaveReward" + n);
    auto& icon = AddRect(world, cell, "Icon", Centered(120, 120, 0, 30));
    icon.AddComponent<uikit::Image>().SetPreserveAspect(true);
    icon.AddComponent<CommodityImageBinding>().propertyName = "RewardCommodityKey" + n;
    AddBoundLabel(world, cell, "Quantity", Centered(160, 50, 0, -60), "RewardCommodityQuantity" + n, 34, Palette::Ink);
    auto& vanity = AddPanel(world, cell, "Vanity", Centered(150, 34, 0, 95), Palette::Gold).GetGameObject();
    AddLabel(world, vanity, "Text", Stretch(), "NEW LOOK", 20, Palette::Ink);
    BindActive(vanity, "IsRewardCommodity" + n + "VanityItem");
}

} // namespace

RewardCalendarPopupViewModel& RewardCalendarScenes::BuildPopup(engine::World& world, engine::GameObject& root)
{
    // The dim layer takes the pointer hits, so a tap beside the content does not reach what lies
    // beneath.
    AddPanel(world, root, "Dim", Stretch(), {0, 0, 0, 0.7f}).RaycastTarget = true;
    auto& content = AddRect(world, root, "Content", Stretch());
    BindActive(content, "ShowPopup");
    auto& group = content.AddComponent<uikit::CanvasGroup>();
    group.Alpha = 1;
    // The entry clip animates the Alpha of a GlowAlpha, so the component has to sit here with the
    // animator.
    content.AddComponent<GlowAlpha>();
    content.AddComponent<engine::Animator>().SetRuntimeAnimatorController(EntryController());
    auto& entry = content.AddComponent<AnimatorTriggerBinding>();
    // Tag, trigger name and the controller's parameter come from one constant; if they differed,
    // raising the trigger would start no fade.
    entry.bindingTag = RewardCalendarPopupViewModel::PopupEntryTrigger;
    entry.triggerName = RewardCalendarPopupViewModel::PopupEntryTrigger;

    auto& frame = AddPanel(world, content, "Frame", Centered(640, 1000, 0, 60), Palette::Deep).GetGameObject();
    auto& picture = AddRect(world, frame, "Interstitial", Centered(600, 960));
    picture.AddComponent<uikit::Image>().SetPreserveAspect(true);
    picture.AddComponent<ImageBinding>().propertyName = "Interstitial";
    AddButton(world, content, "CollectNow", Centered(420, 100, 0, -540), "Collect Now", Palette::Go, "CollectNow");
    AddButton(world, content, "Dismiss", Centered(80, 80, 290, 560), "X", Palette::Paper, "Dismiss");
    return root.AddComponent<RewardCalendarPopupViewModel>();
}

IncentiveOverlayViewModel& RewardCalendarScenes::BuildIncentiveOverlay(engine::World& world, engine::GameObject& root)
{
    AddPanel(world, root, "Dim", Stretch(), {0, 0, 0, 0.7f}).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(640, 620), Palette::Deep).GetGameObject();
    AddLabel(world, card, "Title", TopBand(90, 30), "You got", 44, Palette::Gold);
    // Slots are 170 wide and 195 apart, which leaves gaps of 25 and, in the 640 wide card, a
    // margin of 40 on either side.
    AddRewardSlot(world, card, 1, -195);
    AddRewardSlot(world, card, 2, 0);
    AddRewardSlot(world, card, 3, 195);
    auto& button = AddButton(world, card, "GotIt", Centered(360, 96, 0, -220), "", Palette::Go, "Dismiss");
    AddBoundLabel(world, button, "Text", Stretch(), "ActionButtonText", 36, Palette::Ink);
    return root.AddComponent<IncentiveOverlayViewModel>();
}

void RewardCalendarScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    RewardCalendarPopupViewModel::Register(registry);
    IncentiveOverlayViewModel::Register(registry);
    // Asked first because the type may have been registered already, for example by an earlier
    // call.
    if (!registry.Find(typeid(CommodityImageBinding)))
        CommodityImageBinding::Register(registry);
    // The content's fade is a type of the turn animations.
    PresentationTypes::Register(registry);
}

} // namespace ruvo::ui
