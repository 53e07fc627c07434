#pragma once

// The public profile of a player: the form in which other players appear in lists, leaderboards,
// family screens, chat and profiles. Richer profiles of the game derive from it (own fields from
// 101), so it is polymorphic and its writer refuses them.
//
// The picture, the equipped items, the behaviour list and the presence are held shared: the
// profile-copying constructor hands them to the new profile without duplicating them, so that a
// change made through one profile shows in the other.

#include "core/common/messages/users/PlayerType.h"
#include "core/common/messages/users/UserBehaviorDto.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/social/PresenceDto.h"
#include "core/social/UserPicture.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class UserInfo {
public:
    using BehaviorList = std::vector<std::shared_ptr<UserBehaviorDto>>;

    // Holds an empty Behaviors list; everything else zero or absent.
    UserInfo();
    // A member-wise copy (Level included); parts held shared stay shared.
    UserInfo(const UserInfo&) = default;
    UserInfo& operator=(const UserInfo&) = default;
    virtual ~UserInfo() = default;

    struct CopyProfileTag { };
    static constexpr CopyProfileTag CopyProfile {};
    // The profile-copying constructor: takes over everything but Level, sharing the picture, the
    // equipped items, the behaviour list and the presence with otherUserInfo. Derived profiles use
    // it to wrap a plain profile and to turn themselves back into one.
    UserInfo(CopyProfileTag, const UserInfo& otherUserInfo);

    std::int32_t UserId = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::shared_ptr<ruvo::UserPicture> UserPicture;
    std::int32_t TotalStarsEarned = 0;
    // Carried as received; screens show StarLevel.
    std::int32_t Level = 0;
    ruvo::PlayerType PlayerType = ruvo::PlayerType::Human;
    std::int32_t StarLevel = 0;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
    // Null when absent; shared with the profiles copied from or to this one.
    std::shared_ptr<BehaviorList> Behaviors;
    std::shared_ptr<PresenceDto> Presence;
    std::optional<DateTime> Created;

    std::optional<std::string> PictureUrlSmall() const { return UserPicture ? UserPicture->Small : std::nullopt; }
    std::optional<std::string> PictureUrlMedium() const { return UserPicture ? UserPicture->Medium : std::nullopt; }
    std::optional<std::string> PictureUrlLarge() const { return UserPicture ? UserPicture->Large : std::nullopt; }

    // The wire sees the shared list through these: reading appends to the list held (the one
    // shared with other profiles), or to a new one.
    std::optional<BehaviorList> WireBehaviors() const;
    void SetWireBehaviors(std::optional<BehaviorList> behaviors);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using U = UserInfo;
        return Fields(Field(1, &U::UserId), Field(2, &U::Name), Field(3, &U::DisplayName), Field(4, &U::UserPicture),
            Field(5, &U::TotalStarsEarned), Field(6, &U::Level), Field(7, &U::PlayerType), Field(8, &U::StarLevel),
            Field(9, &U::EquippedVanityItems), Property(10, &U::WireBehaviors, &U::SetWireBehaviors),
            Field(11, &U::Presence), Field(12, &U::Created));
    }
};
RUVO_WIRE_DECLARE(222, UserInfo);

} // namespace ruvo
