#pragma once

// A survivor participant as the survivor round events carry it: so far only its player id, which the screens
// compare with the current user's. The rest of the record (and its wire fields) comes with the survivor messages.

#include <cstdint>

namespace ruvo {

struct SurvivorPlayerDto {
    std::int32_t PlayerId = 0;
};

} // namespace ruvo
