#pragma once

// The channels of the realtime protocol client: public, private ("private-" names, authorized) and
// presence ("presence-" names, authorized, with members).
//
// A channel belongs to the Pusher that made it and must not outlive it. IsSubscribed may be read on
// any thread; it changes on the main thread. Presence members change and are read on the main thread.

#include "core/common/messages/users/UserDto.h"
#include "services/network/NetworkEvent.h"
#include "services/realtime/ConnectionState.h"
#include "services/realtime/EventEmitter.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class Pusher;

class Channel : public EventEmitter {
public:
    Channel(std::string name, Pusher& pusher);

    // The full protocol name.
    const std::string Name;

    bool IsSubscribed() const { return _isSubscribed.load(); }
    void SetIsSubscribed(bool subscribed) { _isSubscribed.store(subscribed); }

    virtual ChannelType GetChannelType() const = 0;
    // The server confirmed the subscription: marks the channel subscribed and raises Subscribed once.
    virtual void SubscriptionSucceeded(const PusherEvent& event);

    // Marks the channel unsubscribed, then unsubscribes through the client (removing it from the
    // client's table when asked).
    void Unsubscribe(bool remove);
    // Sends the client event "client-" followed by the name on this channel.
    void Send(std::string_view eventName, const nlohmann::json& data);

    NetworkEvent<std::string> Subscribed; // the channel's name

protected:
    Pusher& Owner() { return _pusher; }

private:
    Pusher& _pusher;
    std::atomic<bool> _isSubscribed {false};
};

class PublicChannel final : public Channel {
public:
    using Channel::Channel;
    ChannelType GetChannelType() const override { return ChannelType::Public; }
};

class PrivateChannel final : public Channel {
public:
    using Channel::Channel;
    ChannelType GetChannelType() const override { return ChannelType::Private; }
};

// A presence member: a user id and, when the server gave them, the user's name, display name,
// pictures and player type.
class Member : public UserDto {
public:
    // None when the id is not a decimal 32-bit integer.
    static std::optional<Member> From(std::string_view userIdText, const nlohmann::json& userInfo);
};

class PresenceChannel final : public Channel {
public:
    using Channel::Channel;
    ChannelType GetChannelType() const override { return ChannelType::Presence; }
    void SubscriptionSucceeded(const PusherEvent& event) override;

    void AddMember(const PusherEvent& event);
    void RemoveMember(const PusherEvent& event);

    const std::map<std::int32_t, Member>& Members() const { return _members; }
    std::vector<std::int32_t> Ids() const;
    std::size_t Count() const { return _members.size(); }

    NetworkEvent<Member> MemberAdded;
    NetworkEvent<std::int32_t> MemberRemoved;

private:
    std::map<std::int32_t, Member> _members;
};

} // namespace ruvo
