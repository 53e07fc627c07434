#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One cached file of the disk cache of remote content: its full path, when it was last stored or
// read through the cache (UTC, approximate server clock) and its length.
struct DiskLRUCacheEntry {
    std::optional<std::string> Filename;
    DateTime LastAccessed;
    std::uint64_t Size = 0;

    // "[DiskLRUCacheEntry Filename={0}, LastAccessed={1}, Size={2}]".
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DiskLRUCacheEntry::Filename), Field(2, &DiskLRUCacheEntry::LastAccessed),
            Field(3, &DiskLRUCacheEntry::Size));
    }
};
RUVO_WIRE_DECLARE(591, DiskLRUCacheEntry);

} // namespace ruvo
