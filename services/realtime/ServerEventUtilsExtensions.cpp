/*
 * Turns server channel names into the client's form by building each name with ServerEventUtils
 * and then stripping the private marker from it.
 */
#include "services/realtime/ServerEventUtilsExtensions.h"

#include "core/common/messages/events/ServerEventUtils.h"

namespace ruvo::ServerEventUtilsExtensions {

std::string RemovePrivate(std::string_view serverChannelName)
{
    constexpr std::string_view prefix = "private-";
    std::string name(serverChannelName);
    // The search resumes where the text was cut, so "private-private-5" ends as "5" after two
    // cuts.
    for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
        name.erase(at, prefix.size());
    return name;
}

std::string GetClientChannelName(std::optional<std::string_view> feature, std::optional<std::string_view> channel)
{
    return RemovePrivate(ServerEventUtils::GetChannelName(feature, channel));
}

std::string GetClientUserChannelName(std::int32_t userId)
{
    return RemovePrivate(ServerEventUtils::GetUserChannelName(userId));
}

} // namespace ruvo::ServerEventUtilsExtensions
