#include "core/common/messages/Error.h"

namespace ruvo {

Error::Error(std::int32_t code, std::optional<std::string> errorMessage, std::int32_t statusCode,
    std::optional<std::string> stackTrace)
    : ErrorCode(code)
    , StatusCode(statusCode)
    , Message(std::move(errorMessage))
    , StackTrace(std::move(stackTrace))
{ }

Error::Error(const Error& error, std::optional<std::string_view> supplementaryMessage)
    : ErrorCode(error.ErrorCode)
    , StatusCode(error.StatusCode)
    , Message(error.Message)
    , StackTrace(error.StackTrace)
{
    if (supplementaryMessage && !supplementaryMessage->empty()) {
        std::string text = error.Message.value_or(std::string());
        text += " - ";
        text += *supplementaryMessage;
        Message = std::move(text);
    }
}

std::string Error::ToString() const
{
    std::string text = std::to_string(ErrorCode);
    text += ": ";
    text += Message.value_or(std::string());
    if (StackTrace) {
        text += '\n';
        text += *StackTrace;
    }
    return text;
}

std::shared_ptr<Error> CloneError(const Error& error)
{
    if (const auto* facebook = dynamic_cast<const FacebookError*>(&error))
        return std::make_shared<FacebookError>(*facebook);
    return std::make_shared<Error>(error);
}

RUVO_WIRE_DEFINE(26, Error);
RUVO_WIRE_DEFINE_SUBTYPE(0, 100, FacebookError);
RUVO_WIRE_DEFINE(1292, KeyValuePair<std::string, ErrorPtr>);

} // namespace ruvo
