/*
 * The Error overload hands its message on to the string overload, so both mark the result invalid
 * alike.
 */
#include "core/common/ValidationResult.h"

#include "core/common/messages/Error.h"

namespace ruvo {

ValidationResult& ValidationResult::AddError(std::string message)
{
    Messages.push_back(std::move(message));
    IsValid = false;
    return *this;
}

ValidationResult& ValidationResult::AddError(const Error& error)
{
    return AddError(error.Message.value_or(std::string {}));
}

} // namespace ruvo
