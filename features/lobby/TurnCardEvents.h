#pragma once

// The domain events of the turn cards that the lobby's game collections hear.

namespace ruvo::ui {

// The sort order of the turn cards changed.
struct TurnCardOrderEvent { };

} // namespace ruvo::ui
