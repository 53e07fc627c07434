#pragma once

// What the analytics reads of the card collections: the card of an album by its dice master's name. Found in the
// service locator; until the collections are built nothing is registered and no card is found. Main thread.

#include <optional>
#include <string>

namespace ruvo::ui {

class IREZCollectionManager {
public:
    virtual ~IREZCollectionManager() = default;
    // The CardId of the card of that album whose master is named so; none for an empty album id or name, or an
    // album it does not hold.
    virtual std::optional<std::string> GetCardIdFromREZName(
        const std::string& albumId, const std::string& name) const = 0;
};

} // namespace ruvo::ui
