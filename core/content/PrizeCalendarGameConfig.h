#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>

namespace ruvo {

// The game setting "prize-calendar" (configuration, not a wire message): the UTC time of day, on the server clock,
// at which a new prize calendar day begins. Hours lie in 0 to 23, minutes and seconds in 0 to 59; the coded default
// is midnight.
struct PrizeCalendarGameConfig {
    std::int32_t RefreshTimeHours = 0;
    std::int32_t RefreshTimeMinutes = 0;
    std::int32_t RefreshTimeSeconds = 0;

    // The coded default (0, 0, 0), shared.
    static const std::shared_ptr<const PrizeCalendarGameConfig>& Default();
};

// The setting's JSON form: an object with the three members above, each optional (absent or null keeps 0). Anything
// else throws, so the setting reads as absent.
void from_json(const nlohmann::json& json, PrizeCalendarGameConfig& value);
void to_json(nlohmann::json& json, const PrizeCalendarGameConfig& value);

} // namespace ruvo
