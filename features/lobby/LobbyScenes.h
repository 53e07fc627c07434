#pragma once

// The main lobby's scene, in code: "MainLobby", a main scene that docks into the root screen's home page (placement
// "MainLobby"). It holds the lobby backdrop on a canvas of its own, the dice with their shadow (each grown and shrunk
// by a ScaleUpDown), the new-game button (its presses taken by the start-games view) with the onboarding pointer, the
// sort button of the turn cards, the turns module with its lists of turn cards, the recommended-games cards and the
// onboarding marquee, and the onboarding highlights of the core loop and of the new-game step. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <string>

namespace ruvo::ui {

struct LobbyScenes {
    static constexpr const char* MainLobbyScene = "MainLobby";
    // Where the lobby docks: the home page of the root screen.
    static constexpr const char* MainLobbyPlacement = "MainLobby";
    // The new-game overlay, loaded when it is first asked for; it docks over the root screen.
    static constexpr const char* NewGameOverlayScene = "NewGameOverlay";
    static constexpr const char* NewGameOverlayPlacement = "Root";
    // The rematch list, loaded when the rematch list service first opens it; a full screen on the root placement.
    static constexpr const char* RematchListScene = "RematchList";

    static void Register(engine::World& world);
    static void RegisterTypes(engine::TypeRegistry& registry);
    // Builds the scene's content under a new root (docked when asked); answers the root.
    static engine::GameObject& BuildMainLobby(engine::World& world, bool dock);
    static engine::GameObject& BuildNewGameOverlay(engine::World& world, bool dock);
    static engine::GameObject& BuildRematchList(engine::World& world, bool dock);
    // One entry of the rematch list (a RematchListItemViewModel), under the parent.
    static engine::GameObject& BuildRematchEntry(
        engine::World& world, engine::GameObject& parent, const std::string& name);
    // The turn card of the lobby's lists and of the game-cell collections (a GameCellViewModelVeo), under the parent.
    static engine::GameObject& BuildTurnCard(engine::World& world, engine::GameObject& parent, const std::string& name);
};

} // namespace ruvo::ui
