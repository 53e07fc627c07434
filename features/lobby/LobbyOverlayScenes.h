#pragma once

// The two small overlays of the lobby's subsystem, in code: the waiting overlay (a WaitingForServiceViewModel) that
// the overlays scene holds above every screen, and the first Showdown game's explanation (a
// FirstDMSGameOverlayViewModel) that the dynamic gameboard's scene holds over its board, whose transitions it
// follows. Each is built under the given parent; the builders answer the overlay's object (their view models are
// registered by OverlayTypes). Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

struct LobbyOverlayScenes {
    static engine::GameObject& BuildWaitingForServiceOverlay(engine::World& world, engine::GameObject& parent);
    static engine::GameObject& BuildFirstDMSGameOverlay(engine::World& world, engine::GameObject& parent);
};

} // namespace ruvo::ui
