/*
 * Defines wire record 334 for the friend declared in the header.
 */
#include "core/social/InvitableFriendDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(334, InvitableFriendDto);

} // namespace ruvo
