#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A change of the logged-in player's profile: only what changes is set, everything else stays
// absent and is not written. UserId is always written and left 0. The password and the Facebook
// access token are credentials: the text form masks them.
class UserUpdateRequest : public Request {
public:
    UserUpdateRequest() = default;

    std::int32_t UserId = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::optional<std::string> Password;
    std::optional<std::string> Email;
    std::optional<std::string> FacebookAccessToken;
    std::optional<bool> FacebookTimelineEnabled;
    std::optional<bool> PromotedPallosEnabled;
    std::optional<bool> PresenceEnabled;
    std::optional<bool> PvPWageringInvitesEnabled;
    std::optional<std::int32_t> OnboardingStep;
    std::optional<std::string> SignInWithAppleUserIdentifier;

    // "[UserUpdateRequest Name=... DisplayName=... Password=*** Email=... FacebookAccessToken=*** ...]".
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using U = UserUpdateRequest;
        return Fields(Field(1, &U::UserId), Field(2, &U::Name), Field(3, &U::DisplayName), Field(4, &U::Password),
            Field(5, &U::Email), Field(6, &U::FacebookAccessToken), Field(7, &U::FacebookTimelineEnabled),
            Field(8, &U::PromotedPallosEnabled), Field(9, &U::PresenceEnabled),
            Field(10, &U::PvPWageringInvitesEnabled), Field(11, &U::OnboardingStep),
            Field(12, &U::SignInWithAppleUserIdentifier));
    }
};
RUVO_WIRE_DECLARE(349, UserUpdateRequest);

} // namespace ruvo
