#pragma once

// The scene parts of the board's gameplay popups and of the swap snapshot, built in code. The popups' scene is
// loaded on demand: the first of its events waits until it has loaded (HoldGameplayPopupEvents tells the
// domain-event scene loader which events those are). Object names: "GameplayPopups" with the modal shade
// "ModalShade", the celebration's text "FiveOfKindText" and the contextual prompt's host "ContextualPromptHost",
// whose animator plays the prompt's triggers ("BonusRollNUX", "ScoreTips", "Quintara", "ContextualPrompt": the state
// "PromptIn", whose clip hands the popups' DialogDto to the prompt "ContextualPrompt" and brings it in);
// "SwapTransitionLayer" with "SwapTransition" and its picture "SnapShot". Main thread.

#include "features/gameboard/GameboardContextualPromptViewModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::shell {
class DomainEventSceneLoader;
} // namespace ruvo::shell

namespace ruvo::ui {

class GameboardSwapTransitionViewModel;
class GameplayPopupsViewModel;

// When the prompt state's clip calls ShowPrompt: hands the contextual prompt the popups' current dialog and brings it
// in (a prompt already up takes the new dialog); the prompt's own dismissal takes it out again.
class ContextualPromptPresenter final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<GameboardContextualPromptViewModel> _prompt;

    void ShowPrompt();
    static void Register(engine::TypeRegistry& registry);
};

// On a scene root that exists (the scene loader finds its view model there).
GameplayPopupsViewModel& BuildGameplayPopupsContent(engine::World& world, engine::GameObject& root);
// The snapshot layer of a gameboard screen, drawn beneath the screen's other content while a swap runs.
GameboardSwapTransitionViewModel& BuildSwapTransition(engine::World& world, engine::GameObject& screen);
// The seven events whose first raise waits for the popups' scene.
void HoldGameplayPopupEvents(shell::DomainEventSceneLoader& loader);

} // namespace ruvo::ui
