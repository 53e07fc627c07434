#include "features/economy/EconomyTypes.h"

#include "features/economy/commodities/CommodityCells.h"
#include "platform/engine/Reflection.h"

namespace ruvo::ui {

void EconomyTypes::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(CommodityTextViewModel)))
        CommodityTextViewModel::Register(registry);
    if (!registry.Find(typeid(CommodityNameViewModel)))
        CommodityNameViewModel::Register(registry);
}

} // namespace ruvo::ui
