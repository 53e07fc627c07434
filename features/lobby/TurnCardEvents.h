#pragma once

// The domain events of the turn cards, raised on the bus and handled synchronously on the main thread.

namespace ruvo::ui {

// The sort order of the turn cards changed.
struct TurnCardOrderEvent { };

} // namespace ruvo::ui
