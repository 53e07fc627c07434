/*
 * Builds the popups' scene and the swap snapshot layer from code, and wires the path from a
 * trigger to a visible prompt. A trigger raised by the view model on the root reaches the prompt
 * host's bindings, which set the animator parameter of the same name; the state that follows calls
 * ShowPrompt on the presenter beside the animator. The presenter then fetches the dialog from the
 * view model above it. Names hold this chain together, so a trigger has to be spelled alike in the
 * view model, the bindings and the controller.
 */
#include "features/gameboard/GameplayPopupsScene.h"

#include "features/gameboard/GameboardContextualPromptViewModel.h"
#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardSwapTransitionViewModel.h"
#include "features/gameboard/GameplayPopupsViewModel.h"
#include "features/scenes/SceneParts.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Image.h"
#include "ui/bindings/AnimatorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/shell/SceneDocking.h"

#include <string>
#include <vector>

namespace ruvo::ui {

using namespace scenes;

namespace {

// The triggers of the popups' view model that bring the contextual prompt in, one per kind of prompt.
constexpr const char* PromptTriggers[] = {"BonusRollNUX", "ScoreTips", "Quintara", "ContextualPrompt"};
constexpr float PromptInSeconds = 0.25f;

// Built on the first call and shared by later hosts as a const object, so nothing about a single
// popup may be stored in it.
std::shared_ptr<const engine::AnimatorController> PromptController()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto built = std::make_shared<engine::AnimatorController>("GameplayPopupsPrompt");
        engine::AnimatorControllerLayer layer;
        layer.Name = "Prompt";
        layer.DefaultState = "Idle";
        engine::AnimatorState idle;
        idle.Name = "Idle";
        layer.States.push_back(idle);
        auto clip = std::make_shared<engine::AnimationClip>("PromptIn", PromptInSeconds);
        // At time 0 the event fires as the clip begins, not after its 0.25 seconds. The name must
        // match the method the presenter registers for reflection.
        clip->Events.push_back({0, "ShowPrompt", {}});
        engine::AnimatorState in;
        in.Name = "PromptIn";
        in.Motion = std::move(clip);
        // Exit time 1 means one full pass of the clip, so the state falls back to Idle after 0.25
        // seconds without any condition. The prompt stays up, since nothing here hides it.
        engine::AnimatorStateTransition back;
        back.Destination = "Idle";
        back.HasExitTime = true;
        back.ExitTime = 1;
        in.Transitions.push_back(back);
        layer.States.push_back(std::move(in));
        // Each trigger gets its own parameter and its own any-state transition, so one of them is
        // enough to enter PromptIn.
        for (const char* trigger : PromptTriggers) {
            built->Parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
            engine::AnimatorStateTransition show;
            show.Destination = "PromptIn";
            show.Conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0});
            layer.AnyStateTransitions.push_back(std::move(show));
        }
        built->Layers.push_back(std::move(layer));
        return built;
    }();
    return controller;
}

void BuildContextualPromptHost(engine::World& world, engine::GameObject& root)
{
    // The host stays active while the prompt beneath it is hidden; an animator placed on the
    // prompt itself could not run to bring it in.
    auto& host = AddRect(world, root, "ContextualPromptHost", Stretch());
    auto& prompt = BuildContextualPrompt(world, host);
    // Waits hidden for its trigger.
    prompt.GetGameObject().SetActive(false);
    host.AddComponent<engine::Animator>().SetRuntimeAnimatorController(PromptController());
    for (const char* trigger : PromptTriggers) {
        auto& binding = host.AddComponent<AnimatorTriggerBinding>();
        binding.bindingTag = trigger;
        binding.triggerName = trigger;
    }
    host.AddComponent<ContextualPromptPresenter>()._prompt = &prompt;
}

} // namespace

void ContextualPromptPresenter::Register(engine::TypeRegistry& registry)
{
    registry.Define<ContextualPromptPresenter, engine::Reflectable>("ContextualPromptPresenter")
        .Creatable()
        .Method("ShowPrompt", &ContextualPromptPresenter::ShowPrompt);
}

// Does nothing once the prompt is gone. The dialog is handed over before the check for an active
// prompt, so one that is already up changes its content without being shown a second time.
void ContextualPromptPresenter::ShowPrompt()
{
    auto* prompt = _prompt.Get();
    if (!prompt)
        return;
    // The dialog of the prompt being shown, which the popups hold since the prompt's event.
    if (auto* popups = GetComponentInParent<GameplayPopupsViewModel>(true))
        prompt->SetData(engine::Value::Boxed(popups->GetDialogDto()));
    if (prompt->GetGameObject().ActiveSelf())
        return;
    // Without a segue: a segue in hands its own data to the prompt, which would replace the dialog it was given.
    prompt->ShowWithoutTransition();
}

GameplayPopupsViewModel& BuildGameplayPopupsContent(engine::World& world, engine::GameObject& root)
{
    // Follows IsModalActive, which also answers false under forced landscape, so the shade can be
    // off while a prompt is still pending.
    auto& shade = AddPanel(world, root, "ModalShade", Stretch(), {0, 0, 0, 0.45f}).GetGameObject();
    BindActive(shade, "IsModalActive");
    auto& text = AddBoundLabel(
        world, root, "FiveOfKindText", Centered(640, 160, 0, 200), "FiveOfKindBonusText", 34, Palette::Gold)
                     .GetGameObject();
    // The celebration's animation shows the text; it waits hidden until then.
    text.SetActive(false);
    BuildContextualPromptHost(world, root);
    // The view model sits on the root, above the prompt host, because the presenter looks for it
    // among its parents.
    return root.AddComponent<GameplayPopupsViewModel>();
}

GameboardSwapTransitionViewModel& BuildSwapTransition(engine::World& world, engine::GameObject& screen)
{
    auto& layer = AddRect(world, screen, "SwapTransitionLayer", Stretch());
    auto& holder = AddRect(world, layer, "SwapTransition", Stretch());
    // Kept on the holder rather than on the picture, which ShouldShowSnapShot switches on and off.
    auto& viewModel = holder.AddComponent<GameboardSwapTransitionViewModel>();
    auto& picture = AddRect(world, holder, "SnapShot", Stretch());
    // The picture covers the whole layer, so it must not catch touches.
    picture.AddComponent<uikit::RawImage>().RaycastTarget = false;
    picture.AddComponent<RawImageBinding>().propertyName = "CameraSnapShot";
    BindActive(picture, "ShouldShowSnapShot");
    return viewModel;
}

void HoldGameplayPopupEvents(shell::DomainEventSceneLoader& loader)
{
    // ModalActiveEvent is left out of the calls below although the view model listens to it: it is
    // not among the events held for this scene.
    const std::vector<std::string> popups {"GameplayPopupsViewModel"};
    loader.HoldFirstRaiseUntilLoaded<TripleReplayUsedEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<GameplayHelpEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<FirstQuintaraRolledEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<ExtraQuintaraRolledEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<DelayNextQuintaraAnimationEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<GameboardContextualPromptEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<FreshStartEvent>(popups);
}

} // namespace ruvo::ui
