#pragma once

// The buff views and counters built in code, with the objects and bound names their view models use: the buff strip
// (its list of cells and the shared tooltip), a buff cell, the free-entry bar, the corner badge and the ticket
// counter. Main thread.

#include "features/economy/consumables/CurrencyCounters.h"
#include "features/economy/consumables/TimedConsumableViewModels.h"
#include "platform/engine/World.h"

namespace ruvo::ui::ConsumableTemplates {

inline constexpr float CellSize = 112;
inline constexpr float StripHeight = 132;

// A cell: "BuffIcon", the countdown "RemainingTime", the fill "FillBar/Fill" and a ring "TooltipRing" shown while it
// owns the tooltip; a tap anywhere calls TapForInfo.
TimedConsumableViewModel& BuildTimedConsumableCell(engine::World& world, engine::GameObject& parent);
// The strip: "Content" (shown by ShowTimedConsumables) holding the list "Cells" (its template under "Templates") and
// the tooltip "Tooltip" (shown by ShouldShowTooltip, moved by "MoveTimedConsumableTooltip", its text "Text").
TimedConsumableSubheaderViewModel& BuildTimedConsumableSubheader(engine::World& world, engine::GameObject& parent);
// The free-entry bar: a cell laid out in a row, its background "Bar" wider while IsBarStreched.
TimedConsumableEntryFreebarViewModel& BuildTimedConsumableFreebar(engine::World& world, engine::GameObject& parent);
// A corner badge: "Corner" (its picture "CornerImage") shown while ShowConsumableCornerNewGameButton.
ConsumableCornerViewModel& BuildConsumableCorner(engine::World& world, engine::GameObject& parent, CornerType type);
// A ticket counter: "TicketIcon", "Quantity", and the tooltip "Tooltip" with "Name" and "Description"; a tap shows
// the tooltip, a tap on it dismisses it.
TicketCommodityCounterViewModel& BuildTicketCounter(engine::World& world, engine::GameObject& parent);

} // namespace ruvo::ui::ConsumableTemplates
