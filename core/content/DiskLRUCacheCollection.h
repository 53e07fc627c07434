#pragma once

#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One file of the disk cache of remote files: its full path (also its key), when it was last used (UTC, from the
// approximate server clock) and its size in bytes.
struct DiskLRUCacheEntry {
    std::optional<std::string> Filename;
    DateTime LastAccessed;
    std::uint64_t Size = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using E = DiskLRUCacheEntry;
        return Fields(Field(1, &E::Filename), Field(2, &E::LastAccessed), Field(3, &E::Size));
    }
};
RUVO_WIRE_DECLARE(591, DiskLRUCacheEntry);

// The disk cache's index, saved as its manifest file.
struct DiskLRUCacheCollection {
    std::optional<std::map<std::string, std::shared_ptr<DiskLRUCacheEntry>>> Entries;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DiskLRUCacheCollection::Entries));
    }
};
RUVO_WIRE_DECLARE(590, DiskLRUCacheCollection);
RUVO_WIRE_DECLARE(1314, KeyValuePair<std::string, std::shared_ptr<DiskLRUCacheEntry>>);

} // namespace ruvo
