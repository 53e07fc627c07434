#include "core/economy/ReferenceType.h"

#include <cstddef>
#include <vector>

namespace ruvo {

namespace {

using Entries = std::vector<ReferenceType::CatalogueEntry>;

std::optional<std::string> Text(const char* text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// Built once, on first use (a function-local static: the first use from any thread builds it).
const Entries& ReferenceCatalogue()
{
    static const Entries entries = [] {
        Entries built;
#define RUVO_BUILD_REFERENCE(name, platformClass, legacy)                                                              \
    built.push_back({#name, std::make_shared<const ReferenceType>(ReferenceType {#name, Text(platformClass), legacy})});
        RUVO_REFERENCE_TYPES(RUVO_BUILD_REFERENCE)
#undef RUVO_BUILD_REFERENCE
        return built;
    }();
    return entries;
}

enum class ReferenceIndex : std::size_t {
#define RUVO_INDEX(name, ...) name,
    RUVO_REFERENCE_TYPES(RUVO_INDEX)
#undef RUVO_INDEX
};

} // namespace

std::span<const ReferenceType::CatalogueEntry> ReferenceType::Catalogue()
{
    return ReferenceCatalogue();
}

#define RUVO_REFERENCE_ACCESSOR(name, ...)                                                                             \
    const ReferenceType& ReferenceType::name()                                                                         \
    {                                                                                                                  \
        return *ReferenceCatalogue()[static_cast<std::size_t>(ReferenceIndex::name)].Entry;                            \
    }
RUVO_REFERENCE_TYPES(RUVO_REFERENCE_ACCESSOR)
#undef RUVO_REFERENCE_ACCESSOR

RUVO_WIRE_DEFINE(168, ReferenceType);
RUVO_WIRE_DEFINE(167, ReferenceAction);

} // namespace ruvo
