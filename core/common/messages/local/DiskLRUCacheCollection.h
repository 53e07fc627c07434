#pragma once

#include "core/common/messages/local/DiskLRUCacheEntry.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The manifest of a disk cache of remote content: its entries by file name.
struct DiskLRUCacheCollection {
    std::optional<std::map<std::string, std::shared_ptr<DiskLRUCacheEntry>>> Entries;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &DiskLRUCacheCollection::Entries)); }
};
RUVO_WIRE_DECLARE(590, DiskLRUCacheCollection);
RUVO_WIRE_DECLARE(1314, KeyValuePair<std::string, std::shared_ptr<DiskLRUCacheEntry>>);

} // namespace ruvo
