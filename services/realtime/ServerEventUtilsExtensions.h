#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The client's forms of the realtime channel names: what the game passes to
// PusherService::SubscribeToChannel, which puts "private-" back in front.
namespace ruvo::ServerEventUtilsExtensions {

// The server channel name with every "private-" removed.
std::string RemovePrivate(std::string_view serverChannelName);
// "Club" and "9f3" give "Club-9f3".
std::string GetClientChannelName(std::optional<std::string_view> feature, std::optional<std::string_view> channel);
// The user id in decimal.
std::string GetClientUserChannelName(std::int32_t userId);

} // namespace ruvo::ServerEventUtilsExtensions
