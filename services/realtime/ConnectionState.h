#pragma once

#include <cstdint>
#include <string>

namespace ruvo {

// The realtime connection's state. The protocol client enters Connecting, Connected, Disconnecting,
// Disconnected and WaitingToReconnect; the other three exist for the protocol's own vocabulary.
enum class ConnectionState : std::int32_t {
    Initialized = 0,
    Connecting = 1,
    Connected = 2,
    Unavailable = 3,
    Failed = 4,
    Disconnecting = 5,
    Disconnected = 6,
    WaitingToReconnect = 7,
};

// The 4000 range are the protocol's own error codes, the 5000 range the client's.
enum class ErrorCode : std::int32_t {
    Unknown = 0,
    MustConnectOverSsl = 4000,
    ApplicationDoesNotExist = 4001,
    ApplicationDisabled = 4003,
    ApplicationOverConnectionQuota = 4004,
    PathNotFound = 4005,
    ClientOverRateLimit = 4301,
    ConnectionFailed = 5000,
    ChannelAuthorizerNotSet = 5001,
    NotConnected = 5002,
    SubscriptionError = 5003,
};

enum class ChannelType : std::int32_t { Public = 0, Private = 1, Presence = 2 };

// Enumeration names; a value outside the enumeration prints as its number.
std::string ToString(ConnectionState state);
std::string ToString(ErrorCode code);
std::string ToString(ChannelType type);

} // namespace ruvo
