/*
 * Builds the one-line text form of a profile change and defines its wire record under 349, the
 * number the header declares.
 */
#include "core/common/messages/users/UserUpdateRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string UserUpdateRequest::ToString() const
{
    using namespace CredentialText;
    // UserId is left out of the text. Password and FacebookAccessToken go through Masked instead
    // of Plain, so a new credential field needs the same call.
    return "[UserUpdateRequest Name=" + Plain(Name) + " DisplayName=" + Plain(DisplayName) + " Password="
        + Masked(Password) + " Email=" + Plain(Email) + " FacebookAccessToken=" + Masked(FacebookAccessToken)
        + " FacebookTimelineEnabled=" + OptionalBool(FacebookTimelineEnabled) + " PromotedPallosEnabled="
        + OptionalBool(PromotedPallosEnabled) + " PresenceEnabled=" + OptionalBool(PresenceEnabled)
        + " PvPWageringInvitesEnabled=" + OptionalBool(PvPWageringInvitesEnabled)
        + " OnboardingStep=" + OptionalNumber(OnboardingStep)
        + " SignInWithAppleUserIdentifier=" + Plain(SignInWithAppleUserIdentifier) + "]";
}

RUVO_WIRE_DEFINE(349, UserUpdateRequest);

} // namespace ruvo
