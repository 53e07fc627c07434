#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// A completed achievement with its progress. Completed by the progression messages; carried empty until then.
struct AchievementWithProgress {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_KEY(52, AchievementWithProgress);

} // namespace ruvo
