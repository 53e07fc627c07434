/*
 * Puts the economy's commodity and timed consumable view models into a type registry. Each class
 * is looked up by its typeid first, and its own Register runs only when the lookup finds nothing,
 * so a repeated call, or one made after other code has registered some of the classes, leaves
 * those entries alone.
 */
#include "features/economy/EconomyTypes.h"

#include "features/economy/commodities/CommodityCells.h"
#include "features/economy/commodities/CommodityImageBinding.h"
#include "features/economy/consumables/CurrencyCounters.h"
#include "features/economy/consumables/TimedConsumableViewModels.h"
#include "platform/engine/Reflection.h"

namespace ruvo::ui {

void EconomyTypes::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(CommodityTextViewModel)))
        CommodityTextViewModel::Register(registry);
    if (!registry.Find(typeid(CommodityNameViewModel)))
        CommodityNameViewModel::Register(registry);
    if (!registry.Find(typeid(CommodityImageBinding)))
        CommodityImageBinding::Register(registry);
    if (!registry.Find(typeid(TimedConsumableSubheaderViewModel)))
        TimedConsumableSubheaderViewModel::Register(registry);
    if (!registry.Find(typeid(TimedConsumableViewModel)))
        TimedConsumableViewModel::Register(registry);
    if (!registry.Find(typeid(TimedConsumableEntryFreebarViewModel)))
        TimedConsumableEntryFreebarViewModel::Register(registry);
    if (!registry.Find(typeid(TimedConsumableTooltipMover)))
        TimedConsumableTooltipMover::Register(registry);
    if (!registry.Find(typeid(ConsumableCornerViewModel)))
        ConsumableCornerViewModel::Register(registry);
    // A class added to this list needs the same lookup in front, or a second call would register
    // it twice.
    if (!registry.Find(typeid(TicketCommodityCounterViewModel)))
        TicketCommodityCounterViewModel::Register(registry);
}

} // namespace ruvo::ui
