/*
 * Builds the names of private channels, for one user or for a feature's channel.
 */
#include "core/common/messages/events/ServerEventUtils.h"

namespace ruvo::ServerEventUtils {

namespace {
constexpr std::string_view PrivatePrefix = "private-";
}

std::string GetUserChannelName(std::int32_t userId)
{
    return std::string(PrivatePrefix) + std::to_string(userId);
}

std::string GetChannelName(std::optional<std::string_view> feature, std::optional<std::string_view> channel)
{
    std::string name(PrivatePrefix);
    // An absent part counts as empty text, but the hyphen between the parts stays: "Club" without
    // a channel gives "private-Club-".
    name += feature.value_or("");
    name += '-';
    name += channel.value_or("");
    return name;
}

} // namespace ruvo::ServerEventUtils
