#pragma once

// The pre-game overlay built in code, on a canvas of its own that sorts above the board: the background (its
// gradient and pattern), both players' blades (gradient, pattern, name, vanity-die badge), the "VS" mark, the rivalry
// bar (track backing, rival rank or the prompt before a rivalry), the tournament's title art, the reward tray (its
// gradient and the mode's title), the feast ingredient list, the avatar target container (child 0 the device
// player's landing spot, child 1 the opponent's), the flight origins beyond the screen's edges and the shiny-dice
// destinations. Object names: "PreGameOverlay" with "Background", "PlayerBlade", "OpponentBlade", "Versus",
// "RivalryBar", "TournamentTitle", "RewardTray", "FeastIngredients", "PreGameAvatarTargetContainer",
// "PlayerAvatarOrigin", "OpponentAvatarOrigin", "PlayerShinyDestination", "OpponentShinyDestination". Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class PreGameOverlayViewModel;

// The overlay under parent (a scene root of its own when none); hidden until Show once it has started.
PreGameOverlayViewModel& BuildPreGameOverlay(engine::World& world, engine::GameObject* parent);

} // namespace ruvo::ui
