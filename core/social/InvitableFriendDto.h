/*
 * Describes a friend who can be invited as four optional fields, so that an absent value stays
 * distinct from an empty one.
 */
#pragma once

#include "core/progression/IncentiveModel.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A social-network friend who can be invited, addressed by an invite token.
struct InvitableFriendDto {
    std::optional<std::string> InviteToken;
    std::optional<std::string> Name;
    std::optional<std::string> PictureUrl;
    std::optional<std::vector<std::shared_ptr<IncentiveModel>>> Incentives;

    static constexpr auto WireFields()
    {
        using namespace wire;
        // The numbers identify the fields on the wire, so members may be renamed, but a number
        // must keep its meaning.
        return Fields(Field(1, &InvitableFriendDto::InviteToken), Field(2, &InvitableFriendDto::Name),
            Field(3, &InvitableFriendDto::PictureUrl), Field(4, &InvitableFriendDto::Incentives));
    }
};
RUVO_WIRE_DECLARE(334, InvitableFriendDto);

} // namespace ruvo
