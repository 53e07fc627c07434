#pragma once

#include "services/realtime/ConnectionState.h"

#include <stdexcept>
#include <string>

namespace ruvo {

// An error of the realtime protocol client: a message and its code. Reported through the clients'
// Error events, and thrown for programming errors (a private channel without an authorizer).
class PusherException : public std::runtime_error {
public:
    PusherException(std::string message, ErrorCode code)
        : std::runtime_error(message)
        , Message(std::move(message))
        , PusherErrorCode(code)
    { }

    std::string Message;
    ErrorCode PusherErrorCode;

    // "[PusherException ErrorCode={0} Message={1} StackTrace={2}" (no stack trace is kept).
    std::string ToString() const
    {
        return "[PusherException ErrorCode=" + ruvo::ToString(PusherErrorCode) + " Message=" + Message + " StackTrace=";
    }
};

} // namespace ruvo
