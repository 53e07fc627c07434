/*
 * Checks a login request field by field and builds its one-line text with the password and token
 * masked. Validation collects errors on top of the base request's result instead of stopping at
 * the first.
 */
#include "core/common/messages/users/UserLoginRequest.h"

#include "core/common/StringExtensions.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/CredentialText.h"

namespace ruvo {

namespace {
std::string SsoTypeText(const std::optional<SsoType>& type)
{
    return type ? wire::EnumToString(*type) : std::string();
}

// The Game Center request's own text is several lines; in a one-line form it goes in braces.
std::string GameCenterText(const std::shared_ptr<GameCenterAuthRequest>& request)
{
    return request ? "{" + request->ToString() + "}" : std::string();
}
} // namespace

ValidationResult UserLoginRequest::IsValid() const
{
    ValidationResult result = Request::IsValid();
    // An empty address passes, just like an absent one.
    if (Email && !Email->empty() && !StringExtensions::IsValidEmailAddress(*Email))
        result.AddError(*Errors::Users::InvalidEmailAddress());
    // SignInWithApple without its credential does not count as a Sign in with Apple request, so it
    // still needs a token here.
    if (SsoType && !IsSignInWithApple() && (!SsoToken || SsoToken->empty()))
        result.AddError(*Errors::Sessions::SsoTokenInvalid());
    if (GameCenterAuthRequest && !GameCenterAuthRequest->IsValid())
        result.AddError(*Errors::Users::InvalidGameCenterIdentity());
    // IsSignInWithApple() is true only when the credential is present, so it must come first to
    // guard the dereference.
    if (IsSignInWithApple() && !AuthorizationAppleIdCredential->IsValid())
        result.AddError(*Errors::Users::InvalidSignInWithAppleIdentity());
    return result;
}

std::string UserLoginRequest::ToString() const
{
    using namespace CredentialText;
    return "[UserLoginRequest Email=" + Plain(Email) + " Password=" + Masked(Password) + " SsoToken=" + Masked(SsoToken)
        + " SsoType=" + SsoTypeText(SsoType) + " GameCenterAuthRequest=" + GameCenterText(GameCenterAuthRequest)
        + " AuthorizationAppleIdCredential="
        + (AuthorizationAppleIdCredential ? AuthorizationAppleIdCredential->ToString() : std::string()) + "]";
}

RUVO_WIRE_DEFINE(69, UserLoginRequest);

} // namespace ruvo
