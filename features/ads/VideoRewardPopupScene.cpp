/*
 * Builds the reward popup's object tree in code: a dimmed backdrop, a card with title, texts and
 * buttons, and a glow that flashes when a reward arrives. Labels, button visibility and button
 * actions refer to the view model by property or method name, so renaming one there requires the
 * same change here. The flash and the sound are started by tags that the view model defines, which
 * the bindings on the glow and on the root listen for.
 */
#include "features/ads/VideoRewardPopupScene.h"

#include "features/ads/VideoRewardPopupViewmodel.h"
#include "features/presentation/PresentationTypes.h"
#include "features/presentation/TurnAnimationScenes.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Canvas.h"
#include "ui/bindings/AnimatorBindings.h"
#include "ui/bindings/TweenBindings.h"

#include <memory>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr float GlowSeconds = 0.8f;

// Rest, and on the trigger a flash of the glow that fades back out.
std::shared_ptr<const engine::AnimatorController> GlowController()
{
    // Built on first use and then shared as a constant by each popup scene, so nothing specific to
    // one popup may be stored in it.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto built = std::make_shared<engine::AnimatorController>("VideoRewardGlow");
        built->Parameters.push_back({VideoRewardPopupViewmodel::ReceiveBonusRollAnimationTrigger,
            engine::AnimatorControllerParameterType::Trigger});
        engine::AnimatorControllerLayer layer;
        layer.Name = "Glow";
        layer.DefaultState = "Rest";
        engine::AnimatorState rest;
        rest.Name = "Rest";
        layer.States.push_back(rest);
        auto clip = std::make_shared<engine::AnimationClip>("ReceiveGlow", GlowSeconds);
        // Runs from alpha 1 at the start to 0 at 0.8 seconds, so it stands at 0.5 after 0.4
        // seconds. It drives the Alpha of a GlowAlpha component on the animated object itself,
        // which is why the glow carries one.
        clip->Curves.push_back({"", "GlowAlpha", "Alpha", engine::AnimationCurve::Linear(0, 1, GlowSeconds, 0)});
        engine::AnimatorState receive;
        receive.Name = "Receive";
        receive.Motion = std::move(clip);
        engine::AnimatorStateTransition back;
        back.Destination = "Rest";
        // The way back to Rest has no condition; the end of the clip alone triggers it.
        back.HasExitTime = true;
        back.ExitTime = 1;
        receive.Transitions.push_back(back);
        layer.States.push_back(std::move(receive));
        engine::AnimatorStateTransition play;
        play.Destination = "Receive";
        play.Conditions.push_back(
            {engine::AnimatorConditionMode::If, VideoRewardPopupViewmodel::ReceiveBonusRollAnimationTrigger, 0});
        // Attached to the layer rather than to Rest, so the trigger does not depend on which state
        // is current.
        layer.AnyStateTransitions.push_back(std::move(play));
        built->Layers.push_back(std::move(layer));
        return built;
    }();
    return controller;
}

engine::GameObject& AddWatchButton(
    engine::World& world, engine::GameObject& card, const char* name, const char* labelProperty, const char* shownWhile)
{
    // The button gets an empty caption of its own because its text comes from the bound label
    // added below.
    auto& button = AddButton(
        world, card, name, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {520, 96}}, "", Palette::Go, "WatchVideo");
    AddBoundLabel(world, button, "Text", Stretch(), labelProperty, 32, Palette::Ink);
    BindActive(button, shownWhile);
    return button;
}

} // namespace

VideoRewardPopupViewmodel& VideoRewardPopupScene::BuildContent(engine::World& world, engine::GameObject& root)
{
    AddPanel(world, root, "Dim", Stretch(), {0, 0, 0, 0.6f}).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(620, 640), Palette::Paper).GetGameObject();
    AddLabel(world, card, "Title", TopBand(90, 30), "YOU GOT", 44, Palette::Ink);

    auto& glow = AddPanel(world, card, "ReceiveGlow", Centered(300, 150, 0, 110), Palette::Gold).GetGameObject();
    auto& group = glow.AddComponent<uikit::CanvasGroup>();
    // The glow starts invisible and lets touches through, so outside a flash it neither shows nor
    // gets in the way of the card.
    group.Alpha = 0;
    group.BlocksRaycasts = false;
    group.Interactable = false;
    glow.AddComponent<GlowAlpha>();
    glow.AddComponent<engine::Animator>().SetRuntimeAnimatorController(GlowController());
    auto& animation = glow.AddComponent<AnimatorTriggerBinding>();
    animation.bindingTag = VideoRewardPopupViewmodel::ReceiveBonusRollAnimationTrigger;
    animation.triggerName = VideoRewardPopupViewmodel::ReceiveBonusRollAnimationTrigger;

    AddBoundLabel(world, card, "RewardText", Centered(560, 130, 0, 110), "RewardText", 72, Palette::Ink);
    AddBoundLabel(world, card, "WatchMoreText", Centered(560, 110, 0, -40), "WatchMoreText", 30, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    // Both watch buttons occupy the same rectangle and call the same method. Their conditions
    // exclude each other, and for a commodity that is neither kind both stay hidden.
    AddWatchButton(world, card, "WatchButton", "ButtonText", "IsCommodity");
    AddWatchButton(world, card, "WatchButtonNoCommodity", "ButtonTextNoCommodity", "IsCommodityMazeCoins");
    AddButton(world, card, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 80}}, "CLOSE", Palette::Paper,
        "Dismiss");

    auto& sound = root.AddComponent<AudioTriggerBinding>();
    sound.bindingTag = VideoRewardPopupViewmodel::ReceiveBonusRollAudioTrigger;
    sound._clipName = ReceiveSound;
    return root.AddComponent<VideoRewardPopupViewmodel>();
}

void VideoRewardPopupScene::RegisterTypes(engine::TypeRegistry& registry)
{
    VideoRewardPopupViewmodel::Register(registry);
    // The glow's alpha is a type of the turn animations.
    PresentationTypes::Register(registry);
}

} // namespace ruvo::ui
