#include "core/common/messages/local/DiskLRUCacheEntry.h"

namespace ruvo {

std::string DiskLRUCacheEntry::ToString() const
{
    return "[DiskLRUCacheEntry Filename=" + Filename.value_or("") + ", LastAccessed=" + LastAccessed.ToString()
        + ", Size=" + std::to_string(Size) + "]";
}

RUVO_WIRE_DEFINE(591, DiskLRUCacheEntry);

} // namespace ruvo
