/*
 * Builds the two texts of a credit and defines its wire support; an unset name or key becomes an
 * empty string.
 */
#include "core/economy/CommodityCredit.h"

namespace ruvo {

std::string CommodityCredit::FormatName() const
{
    // Zero and negative quantities take the plural too. Both choices are members, so the reference
    // binds without a copy.
    const std::optional<std::string>& name = Quantity != 1 && PluralName && !PluralName->empty() ? PluralName : Name;
    return std::to_string(Quantity) + " " + name.value_or("");
}

std::string CommodityCredit::ToString() const
{
    const char* form = ItemType == CommodityItemType::Giftable ? " gifts of " : " ";
    return std::to_string(Quantity) + form + CommodityKey.value_or("");
}

RUVO_WIRE_DEFINE(149, CommodityCredit);

} // namespace ruvo
