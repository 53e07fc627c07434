#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::ServerEventUtils {

// The private channel of one user: "private-" and the id in decimal ("private-42").
std::string GetUserChannelName(std::int32_t userId);

// The private channel of one feature instance: "private-", feature, "-", channel; an absent part
// adds nothing ("private-Club-9f3", or "private-Club-" without a channel).
std::string GetChannelName(std::optional<std::string_view> feature, std::optional<std::string_view> channel);

} // namespace ruvo::ServerEventUtils
