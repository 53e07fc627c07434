/*
 * Builds the shared map from a player's record and moves it to and from the wire. Either way in
 * replaces the pointer and never edits the map behind it, so other holders of the old map see no
 * change.
 */
#include "core/economy/EquippedVanityItemsModel.h"

#include "core/economy/EquippedVanityItems.h"

namespace ruvo {

EquippedVanityItemsModel::EquippedVanityItemsModel(const EquippedVanityItems* source)
{
    // A record whose map is none counts as one with nothing equipped, not as a fault.
    if (!source || !source->Items) {
        Items = Empty();
        return;
    }
    auto items = std::make_shared<ItemMap>();
    for (const auto& [kind, key] : *source->Items)
        items->emplace(kind, key.value_or(std::string()));
    Items = std::move(items);
}

const std::shared_ptr<const EquippedVanityItemsModel::ItemMap>& EquippedVanityItemsModel::Empty()
{
    // Built once, on the first call, so it is ready even for callers that run during static
    // initialisation.
    static const std::shared_ptr<const ItemMap> empty = std::make_shared<const ItemMap>();
    return empty;
}

std::optional<EquippedVanityItemsModel::ItemMap> EquippedVanityItemsModel::ItemsOnWire() const
{
    if (!Items)
        return std::nullopt;
    return *Items;
}

void EquippedVanityItemsModel::SetItemsFromWire(std::optional<ItemMap> items)
{
    if (items)
        Items = std::make_shared<const ItemMap>(std::move(*items));
    else
        Items.reset();
}

RUVO_WIRE_DEFINE(799, EquippedVanityItemsModel);

} // namespace ruvo
