#pragma once

// What the account flows (the account swap, the Google sign-in) ask the game's alert layer to show: a
// blocking spinner, a question with two answers, and an error alert. Texts come as a localization key with
// the English text. The game registers one implementation in the service locator. Main thread.

#include <cstdint>
#include <functional>
#include <string>

namespace ruvo {

struct PromptText {
    std::string Key;
    std::string English;
};

struct AccountConfirmation {
    PromptText Title;
    PromptText Message;
    PromptText Accept;
    PromptText Decline;
    // The account the question is about (none: 0 and empty).
    std::int32_t TargetUserId = 0;
    std::string TargetName;
};

class IAccountPrompts {
public:
    virtual ~IAccountPrompts() = default;
    // Only the first decision counts.
    virtual void Confirm(const AccountConfirmation& confirmation, std::function<void(bool accepted)> decide) = 0;
    virtual void ShowBusy(const PromptText& text) = 0;
    virtual void HideBusy() = 0;
    virtual void ShowError(const PromptText& title, const PromptText& message) = 0;
};

} // namespace ruvo
