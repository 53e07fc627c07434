#pragma once

#include "core/economy/EquippedVanityItems.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A friend listed for wagering.
// Only the members that player conversions read; completed by its own messages.
struct PvPWageringPallo {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::optional<std::string> PictureUrlSmall;
    std::optional<std::string> PictureUrlMedium;
    std::optional<std::string> PictureUrlLarge;
    std::int32_t Level = 0;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
};

} // namespace ruvo
