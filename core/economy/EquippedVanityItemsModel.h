#pragma once

#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

struct EquippedVanityItems;

// A player's equipped cosmetic items inside the player records of server-run game models: the same
// map of kind name to commodity key as EquippedVanityItems.
//
// The map is shared and read-only through the record: every model converted from no record holds
// the class's one Empty map, so no holder may change a map in place; one that needs other items
// sets a new map. A model made empty, or read from a message without field 1, holds none.
struct EquippedVanityItemsModel {
    using ItemMap = std::map<std::string, std::optional<std::string>>;

    std::shared_ptr<const ItemMap> Items;

    EquippedVanityItemsModel() = default;
    // From a player's equipped items: none (or a record without a map) gives the shared Empty map;
    // otherwise a new map with every entry's value as text, a missing value as the empty text.
    explicit EquippedVanityItemsModel(const EquippedVanityItems* source);

    // The one shared empty map.
    static const std::shared_ptr<const ItemMap>& Empty();

    static constexpr auto WireFields()
    {
        return wire::Fields(
            wire::Property(1, &EquippedVanityItemsModel::ItemsOnWire, &EquippedVanityItemsModel::SetItemsFromWire));
    }

private:
    // The wire reads entry by entry into a copy and sets a new map each time, so a shared map is
    // never written into.
    std::optional<ItemMap> ItemsOnWire() const;
    void SetItemsFromWire(std::optional<ItemMap> items);
};
RUVO_WIRE_DECLARE(799, EquippedVanityItemsModel);

} // namespace ruvo
