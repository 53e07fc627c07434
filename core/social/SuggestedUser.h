/*
 * Describes a suggested player and how it is carried on the wire. The type enum has a table of its
 * declared values and names, the statistics form a small nested record, and the main record refers
 * to both and to shared presence, rivalry and cosmetics records. Nested records are held by shared
 * pointer and start out null.
 */
#pragma once

#include "core/common/messages/users/UserBehaviorDto.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/progression/IncentiveModel.h"
#include "core/social/PresenceDto.h"
#include "core/social/RivalryDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// Strict: the values 4, 5 and 6 are not declared.
enum class SuggestedUserType : std::int32_t {
    // These numbers travel on the wire, so an existing one must not be reused or changed.
    Unknown = 0,
    Facebook = 1,
    Pallo = 2,
    Bot = 3,
    FacebookFriendsWithoutAccounts = 7,
    BotPallo = 8,
    RandomBots = 9,
    PromotedPallo = 10,
    MatchOfTheDay = 11,
};

// The parameter has no name because only its type matters: it selects this overload for the enum.
constexpr auto RuvoWireEnum(SuggestedUserType)
{
    using enum SuggestedUserType;
    // A new enumerator needs a row here as well, since strict mode refuses values missing from the
    // table; 5, for example, fails to read.
    return wire::MakeEnumTable<SuggestedUserType>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {Facebook, "Facebook"}, {Pallo, "Pallo"}, {Bot, "Bot"},
            {FacebookFriendsWithoutAccounts, "FacebookFriendsWithoutAccounts"}, {BotPallo, "BotPallo"},
            {RandomBots, "RandomBots"}, {PromotedPallo, "PromotedPallo"}, {MatchOfTheDay, "MatchOfTheDay"}});
}
RUVO_WIRE_DECLARE(893, SuggestedUserType);

// Statistics shown with a suggested user.
struct SuggestedUserStatsDto {
    // Optional, so that a missing average is not mistaken for a score of 0.
    std::optional<std::int32_t> AverageScore;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &SuggestedUserStatsDto::AverageScore)); }
};
RUVO_WIRE_DECLARE(890, SuggestedUserStatsDto);

// A user suggested as an opponent or a friend.
struct SuggestedUser {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> PictureSmall;
    std::optional<std::string> PictureMedium;
    std::optional<std::string> PictureLarge;
    std::optional<std::string> PictureExtraLarge;
    std::optional<DateTime> LastLoginDate;
    std::optional<std::string> DisplayName;
    // Written as field 9.
    SuggestedUserType Type = SuggestedUserType::Unknown;
    std::optional<std::string> FacebookUserId;
    std::optional<std::string> FbSource;
    // Invites a Facebook friend who has no game account.
    std::optional<std::string> InviteToken;
    bool Nearby = false;
    std::optional<TimeSpan> UtcOffset;
    std::int32_t StarLevel = 0;
    // The namespace is needed because the member has the same name as its type.
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
    std::optional<std::vector<std::shared_ptr<UserBehaviorDto>>> Behaviors;
    std::optional<std::vector<std::shared_ptr<IncentiveModel>>> Incentives;
    std::shared_ptr<PresenceDto> Presence;
    std::shared_ptr<SuggestedUserStatsDto> Stats;
    std::shared_ptr<RivalryDto> Rivalry;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = SuggestedUser;
        // The numbers follow the order of the members, but only the numbers count on the wire.
        // From field 16 on a Protocol Buffers tag takes two bytes, because 16 << 3 is 128 and one
        // byte holds at most 127.
        return Fields(Field(1, &S::Id), Field(2, &S::Name), Field(3, &S::PictureSmall), Field(4, &S::PictureMedium),
            Field(5, &S::PictureLarge), Field(6, &S::PictureExtraLarge), Field(7, &S::LastLoginDate),
            Field(8, &S::DisplayName), Field(9, &S::Type), Field(10, &S::FacebookUserId), Field(11, &S::FbSource),
            Field(12, &S::InviteToken), Field(13, &S::Nearby), Field(14, &S::UtcOffset), Field(15, &S::StarLevel),
            Field(16, &S::EquippedVanityItems), Field(17, &S::Behaviors), Field(18, &S::Incentives),
            Field(19, &S::Presence), Field(20, &S::Stats), Field(21, &S::Rivalry));
    }
};
RUVO_WIRE_DECLARE(889, SuggestedUser);

} // namespace ruvo
