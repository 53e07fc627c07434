/*
 * Builds profiles that own or share their parts, and passes the shared behaviour list to and from
 * the wire by value.
 */
#include "core/common/messages/users/UserInfo.h"

namespace ruvo {

UserInfo::UserInfo()
    : Behaviors(std::make_shared<BehaviorList>())
{ }

// Level is not listed and so stays 0. Behaviors takes the source's pointer, so a null list stays
// null.
UserInfo::UserInfo(CopyProfileTag, const UserInfo& otherUserInfo)
    : UserId(otherUserInfo.UserId)
    , Name(otherUserInfo.Name)
    , DisplayName(otherUserInfo.DisplayName)
    , UserPicture(otherUserInfo.UserPicture)
    , TotalStarsEarned(otherUserInfo.TotalStarsEarned)
    , PlayerType(otherUserInfo.PlayerType)
    , StarLevel(otherUserInfo.StarLevel)
    , EquippedVanityItems(otherUserInfo.EquippedVanityItems)
    , Behaviors(otherUserInfo.Behaviors)
    , Presence(otherUserInfo.Presence)
    , Created(otherUserInfo.Created)
{ }

std::optional<UserInfo::BehaviorList> UserInfo::WireBehaviors() const
{
    if (!Behaviors)
        return std::nullopt;
    return *Behaviors;
}

void UserInfo::SetWireBehaviors(std::optional<BehaviorList> behaviors)
{
    // An absent list drops only this profile's pointer; a present one replaces the contents in
    // place, so profiles sharing the list see the change.
    if (!behaviors) {
        Behaviors.reset();
    } else if (Behaviors) {
        *Behaviors = std::move(*behaviors);
    } else {
        Behaviors = std::make_shared<BehaviorList>(std::move(*behaviors));
    }
}

RUVO_WIRE_DEFINE(222, UserInfo);

} // namespace ruvo
