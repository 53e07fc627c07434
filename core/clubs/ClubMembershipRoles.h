#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The role of a member inside a family (club).
enum class ClubMembershipRoles : std::int32_t {
    Member = 0,
    CoLeader = 1,
    Leader = 2,
    Assistant = 3,
};

constexpr auto RuvoWireEnum(ClubMembershipRoles)
{
    using enum ClubMembershipRoles;
    return wire::MakeEnumTable<ClubMembershipRoles>(wire::EnumMode::Strict,
        {{Member, "Member"}, {CoLeader, "CoLeader"}, {Leader, "Leader"}, {Assistant, "Assistant"}});
}
RUVO_WIRE_DECLARE(559, ClubMembershipRoles);

} // namespace ruvo
