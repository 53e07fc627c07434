/*
 * Defines the role enum's wire entry under its header number, 559.
 */
#include "core/clubs/ClubMembershipRoles.h"

namespace ruvo {

RUVO_WIRE_DEFINE(559, ClubMembershipRoles);

} // namespace ruvo
