/*
 * Keeps the local side of a realtime channel: whether it is subscribed and, for presence channels,
 * who is in it. Confirmations and member events come in as parsed protocol events, update the
 * state and only then raise the matching event to listeners. Unsubscribing and sending go out
 * through the Pusher the channel refers to.
 */
#include "services/realtime/Channel.h"

#include "services/realtime/Pusher.h"

namespace ruvo {

Channel::Channel(std::string name, Pusher& pusher)
    : Name(std::move(name))
    , _pusher(pusher)
{ }

void Channel::SubscriptionSucceeded(const PusherEvent&)
{
    // A repeated confirmation raises nothing. The flag is set before the event, so listeners
    // already see the channel as subscribed.
    if (IsSubscribed())
        return;
    SetIsSubscribed(true);
    Subscribed.Raise(Name);
}

void Channel::Unsubscribe(bool remove)
{
    SetIsSubscribed(false);
    _pusher.Unsubscribe(this, remove);
}

void Channel::Send(std::string_view eventName, const nlohmann::json& data)
{
    _pusher.Send(Name, eventName, data);
}

std::optional<Member> Member::From(std::string_view userIdText, const nlohmann::json& userInfo)
{
    auto id = ParseUserId(userIdText);
    if (!id)
        return std::nullopt;
    Member member;
    member.Id = *id;
    // Without an object of details the member still counts, with its id alone.
    if (!userInfo.is_object())
        return member;
    auto text = [&userInfo](const char* name) -> std::optional<std::string> {
        auto found = userInfo.find(name);
        if (found == userInfo.end() || !found->is_string())
            return std::nullopt;
        return found->get<std::string>();
    };
    member.Name = text("Name");
    member.DisplayName = text("DisplayName");
    auto picture = std::make_shared<ruvo::UserPicture>();
    picture->Small = text("PictureSmall");
    picture->Medium = text("PictureMedium");
    picture->Large = text("PictureLarge");
    picture->XLarge = text("PictureXLarge");
    picture->XXLarge = text("PictureXXLarge");
    member.UserPicture = std::move(picture);
    if (auto type = userInfo.find("PlayerType"); type != userInfo.end() && type->is_number_integer()) {
        const auto value = type->get<std::int64_t>();
        // Checked before the cast so that an out-of-range number is not narrowed into another
        // type: 200 is skipped and PlayerType keeps its default.
        if (value >= -128 && value <= 127)
            member.PlayerType = static_cast<ruvo::PlayerType>(value);
    }
    return member;
}

// The member table is rebuilt before the base class raises Subscribed, so listeners find it
// filled. Clearing it first drops people who left while the channel was unsubscribed; a repeated
// confirmation leaves the table alone.
void PresenceChannel::SubscriptionSucceeded(const PusherEvent& event)
{
    if (!IsSubscribed()) {
        _members.clear();
        for (const auto& [id, info] : pusher::PresenceSubscriptionSucceededEvent::Read(event.Data).Presence) {
            if (auto member = Member::From(id, info))
                _members.insert_or_assign(member->Id, std::move(*member));
        }
    }
    Channel::SubscriptionSucceeded(event);
}

// Adding an id that is already present replaces its entry and raises MemberAdded again.
void PresenceChannel::AddMember(const PusherEvent& event)
{
    auto added = pusher::PresenceMemberAddedEvent::Read(event.Data);
    auto member = added ? Member::From(added->UserId, added->UserInfo) : std::nullopt;
    if (!member)
        return;
    _members.insert_or_assign(member->Id, *member);
    MemberAdded.Raise(*member);
}

void PresenceChannel::RemoveMember(const PusherEvent& event)
{
    auto removed = pusher::PresenceMemberRemovedEvent::Read(event.Data);
    // An id that is not in the table raises no event.
    if (!removed || _members.erase(removed->UserId) == 0)
        return;
    MemberRemoved.Raise(removed->UserId);
}

std::vector<std::int32_t> PresenceChannel::Ids() const
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, member] : _members)
        ids.push_back(id);
    return ids;
}

} // namespace ruvo
