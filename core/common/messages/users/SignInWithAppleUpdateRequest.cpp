/*
 * Defines the wire support of SignInWithAppleUpdateRequest under number 267, as declared.
 */
#include "core/common/messages/users/SignInWithAppleUpdateRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(267, SignInWithAppleUpdateRequest);

} // namespace ruvo
