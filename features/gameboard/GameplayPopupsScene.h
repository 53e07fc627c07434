#pragma once

// The scene parts of the board's gameplay popups and of the swap snapshot, built in code. The popups' scene is
// loaded on demand: the first of its events waits until it has loaded (HoldGameplayPopupEvents tells the
// domain-event scene loader which events those are). Object names: "GameplayPopups" with the modal shade
// "ModalShade" and the celebration's text "FiveOfKindText"; "SwapTransitionLayer" with "SwapTransition" and its
// picture "SnapShot". Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::shell {
class DomainEventSceneLoader;
} // namespace ruvo::shell

namespace ruvo::ui {

class GameboardSwapTransitionViewModel;
class GameplayPopupsViewModel;

// On a scene root that exists (the scene loader finds its view model there).
GameplayPopupsViewModel& BuildGameplayPopupsContent(engine::World& world, engine::GameObject& root);
// The snapshot layer of a gameboard screen, drawn beneath the screen's other content while a swap runs.
GameboardSwapTransitionViewModel& BuildSwapTransition(engine::World& world, engine::GameObject& screen);
// The seven events whose first raise waits for the popups' scene.
void HoldGameplayPopupEvents(shell::DomainEventSceneLoader& loader);

} // namespace ruvo::ui
