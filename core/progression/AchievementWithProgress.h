#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// A completed achievement with its progress. Only the definition's id is read so far (completion
// requests name achievements by it); the other fields are completed by the progression messages.
struct AchievementWithProgress {
    std::int32_t Id = 0;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AchievementWithProgress::Id)); }
};
RUVO_WIRE_DECLARE(52, AchievementWithProgress);

} // namespace ruvo
