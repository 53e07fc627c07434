#pragma once

// The end-of-turn overlay showed its scrim (one shared instance, raised by the overlay; the gameboard's wagering
// bubble shows with it). Main thread.

#include "game/gameboard/GameboardEvents.h"

namespace ruvo::ui {

struct EndOfTurnOverlayScrimShownEvent : SharedGameboardEvent<EndOfTurnOverlayScrimShownEvent> { };

} // namespace ruvo::ui
