/*
 * Turns the realtime client's connection states, error codes and channel types into text. Each
 * overload returns the enumerator's own name, and a value that matches none comes back as its
 * decimal number, so the result is never empty.
 */
#include "services/realtime/ConnectionState.h"

namespace ruvo {

std::string ToString(ConnectionState state)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a state is added.
    switch (state) {
    case ConnectionState::Initialized:
        return "Initialized";
    case ConnectionState::Connecting:
        return "Connecting";
    case ConnectionState::Connected:
        return "Connected";
    case ConnectionState::Unavailable:
        return "Unavailable";
    case ConnectionState::Failed:
        return "Failed";
    case ConnectionState::Disconnecting:
        return "Disconnecting";
    case ConnectionState::Disconnected:
        return "Disconnected";
    case ConnectionState::WaitingToReconnect:
        return "WaitingToReconnect";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

std::string ToString(ErrorCode code)
{
    switch (code) {
    case ErrorCode::Unknown:
        return "Unknown";
    case ErrorCode::MustConnectOverSsl:
        return "MustConnectOverSsl";
    case ErrorCode::ApplicationDoesNotExist:
        return "ApplicationDoesNotExist";
    case ErrorCode::ApplicationDisabled:
        return "ApplicationDisabled";
    case ErrorCode::ApplicationOverConnectionQuota:
        return "ApplicationOverConnectionQuota";
    case ErrorCode::PathNotFound:
        return "PathNotFound";
    case ErrorCode::ClientOverRateLimit:
        return "ClientOverRateLimit";
    case ErrorCode::ConnectionFailed:
        return "ConnectionFailed";
    case ErrorCode::ChannelAuthorizerNotSet:
        return "ChannelAuthorizerNotSet";
    case ErrorCode::NotConnected:
        return "NotConnected";
    case ErrorCode::SubscriptionError:
        return "SubscriptionError";
    }
    // Reached when the code was cast from a number that has no enumerator; the number itself is
    // kept in the text instead of being folded into Unknown.
    return std::to_string(static_cast<std::int32_t>(code));
}

std::string ToString(ChannelType type)
{
    switch (type) {
    case ChannelType::Public:
        return "Public";
    case ChannelType::Private:
        return "Private";
    case ChannelType::Presence:
        return "Presence";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace ruvo
