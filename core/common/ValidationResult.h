#pragma once

#include <string>
#include <vector>

namespace ruvo {

class Error;

// The result of a request record's own validation: valid with no messages when made; each AddError
// appends its message and marks it invalid. Nothing holds a request back on a result.
class ValidationResult {
public:
    bool IsValid = true;
    std::vector<std::string> Messages;

    // A fresh result on every call.
    static ValidationResult Success() { return {}; }

    ValidationResult& AddError(std::string message);
    // The error's message (empty text when it has none).
    ValidationResult& AddError(const Error& error);
};

namespace ValidationUtil {
// Performs no check.
template<class T> ValidationResult Validate(const T&)
{
    return ValidationResult::Success();
}
} // namespace ValidationUtil

} // namespace ruvo
