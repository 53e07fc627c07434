/*
 * Keeps one connection and a table of channels in step. Connect builds a Connection whose handlers
 * lead back here; once it reports Connected, OnStateChanged subscribes the channels in the table,
 * asking the authorizer first for private and presence ones. Received protocol messages update the
 * channel they name, and channel messages go to that channel's listeners. A channel stays in the
 * table across connections until it is removed, replaced or refused authorization, so the table is
 * the list of what the next connection will subscribe.
 */
#include "services/realtime/Pusher.h"

#include "core/common/LogManager.h"
#include "platform/net/UriEscape.h"

#include <stdexcept>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("Pusher");
}

ErrorPtr SubscriptionError(std::string message)
{
    return std::make_shared<ruvo::Error>(
        static_cast<std::int32_t>(ErrorCode::SubscriptionError), std::move(message), 400);
}

} // namespace

Pusher::Pusher(IAuthorizer* authorizer, std::shared_ptr<IPusherScheduler> scheduler, PusherEndpoint endpoint)
    : _authorizer(authorizer)
    , _scheduler(std::move(scheduler))
    , _endpoint(std::move(endpoint))
{ }

Pusher::~Pusher()
{
    if (_connection)
        _connection->Dispose();
    _connection.reset();
}

// Without a key, an established connection is closed and the key forgotten. With one, a connection
// that is still Connecting, or Connected under the same key, is kept; otherwise a new one takes
// its place once a host is known. The cluster plays no part in that comparison.
void Pusher::Connect(const std::optional<std::string>& applicationKey, const std::optional<std::string>& cluster)
{
    if (!applicationKey) {
        if (_connection && _connection->State() == ConnectionState::Connected)
            _connection->Disconnect();
        _applicationKey.reset();
        return;
    }
    if (_connection) {
        const auto state = _connection->State();
        if (state == ConnectionState::Connecting) {
            Log()->Warn("Attempt to connect when connection is already in 'Connecting' state. New attempt has been "
                        "ignored.");
            return;
        }
        if (state == ConnectionState::Connected) {
            Log()->Warn("Attempt to connect when connection is already in 'Connected' state.");
            // The same key on a live connection: keeping it avoids a second socket.
            if (applicationKey == _applicationKey)
                return;
        }
    }
    // Resolved before the old connection is touched, so a missing host leaves the current
    // connection and key as they were.
    const auto host = _endpoint.HostFor(cluster);
    if (!host) {
        // The same test as in HostFor, so the message names the setting that was needed: cluster
        // "eu" points to the cluster variable, while none, "" or "mt1" points to the default one.
        const bool named = cluster && !cluster->empty() && *cluster != "mt1";
        const std::string text = "No realtime host for cluster " + cluster.value_or("") + "; not connecting. Set "
            + (named ? std::string(PusherEndpoint::ClusterHostVariable) + " (with {0} for the cluster's name)"
                     : std::string(PusherEndpoint::DefaultHostVariable) + " (host or host:port)")
            + "; until then the opponent's turns arrive only when the games list is synchronised";
        // The flag is never cleared, so a client logs this as an error at most once, even if a
        // later call names another cluster.
        if (_missingHostReported) {
            Log()->Debug(text);
        } else {
            _missingHostReported = true;
            Log()->Error(text);
        }
        return;
    }
    if (_connection) {
        // Replaced: it must neither reconnect later nor report anything more.
        _connection->Dispose();
        _connection.reset();
        // A disposed connection no longer reports Disconnected, so the flags that OnStateChanged
        // would clear are cleared here.
        for (const auto& channel : Channels())
            channel->SetIsSubscribed(false);
    }
    _applicationKey = applicationKey;
    // The key and the client name are escaped so that a "/" or "&" inside them cannot split the
    // path or the query.
    const std::string url = "wss://" + *host + "/app/" + net::EscapeDataString(*applicationKey)
        + "?protocol=5&client=" + net::EscapeDataString(_endpoint.ClientName) + "&version=1.0.0";

    // The handlers capture this without owning it, which is why each path that drops the
    // connection calls Dispose first.
    Connection::Handlers handlers;
    handlers.OnError = [this](const PusherException& error) {
        Log()->WarnException("WebSocket Error", error);
        Error.Raise(error);
    };
    handlers.OnConnected = [this] { Connected.Raise(_connection ? _connection->SocketId() : std::string()); };
    handlers.OnStateChanged = [this](ConnectionState state) { OnStateChanged(state); };
    handlers.OnProtocolMessage = [this](const PusherEvent& event) { OnProtocolMessage(event); };
    handlers.OnChannelMessage = [this](const PusherEvent& event) { OnChannelMessage(event); };
    net::WebSocketOptions options;
    options.TrustedCertificatesPem = _endpoint.TrustedCertificatesPem;
    // Stored in the member before connecting, because the handlers read it: OnConnected takes the
    // socket id from it, and subscribing asks it for the state.
    _connection = std::make_shared<Connection>(url, std::move(options), _scheduler, std::move(handlers));
    _connection->ConnectAsync();
}

void Pusher::Disconnect()
{
    if (_connection)
        _connection->Disconnect();
}

// The channel table is left as it is, so a later Connect subscribes the same channels again unless
// RemoveAllChannels has been called.
void Pusher::ShutDown()
{
    if (!_connection)
        return;
    _connection->Disconnect();
    _connection->Dispose();
    _connection.reset();
}

std::optional<std::string> Pusher::SocketId() const
{
    if (!_connection)
        return std::nullopt;
    return _connection->SocketId();
}

ConnectionState Pusher::State() const
{
    return _connection ? _connection->State() : ConnectionState::Disconnected;
}

std::shared_ptr<Channel> Pusher::CreateAndSubscribe(const std::string& channelName, SubscribeCallback callback)
{
    return CreateAndSubscribeChannel(ChannelType::Public, channelName, std::move(callback));
}

// The prefix is part of the channel's name from here on: a channel made as "chat" is found by
// GetChannel under "private-chat".
std::shared_ptr<Channel> Pusher::CreateAndSubscribePrivateChannel(
    const std::string& channelName, SubscribeCallback callback)
{
    return CreateAndSubscribeChannel(ChannelType::Private, "private-" + channelName, std::move(callback));
}

std::shared_ptr<Channel> Pusher::CreateAndSubscribePresenceChannel(
    const std::string& channelName, SubscribeCallback callback)
{
    return CreateAndSubscribeChannel(ChannelType::Presence, "presence-" + channelName, std::move(callback));
}

// Expects the name with its prefix. A channel already in the table is returned as it stands,
// without a new request and without calling the callback.
std::shared_ptr<Channel> Pusher::CreateAndSubscribeChannel(
    ChannelType type, const std::string& name, SubscribeCallback callback)
{
    if (auto existing = GetChannel(name))
        return existing;
    auto channel = CreateChannel(type, name);
    SubscribeToChannel(channel, std::move(callback));
    return channel;
}

std::shared_ptr<Channel> Pusher::Create(const std::string& channelName)
{
    return CreateChannel(ChannelType::Public, channelName);
}

std::shared_ptr<Channel> Pusher::CreatePrivateChannel(const std::string& channelName)
{
    return CreateChannel(ChannelType::Private, "private-" + channelName);
}

std::shared_ptr<Channel> Pusher::CreatePresenceChannel(const std::string& channelName)
{
    return CreateChannel(ChannelType::Presence, "presence-" + channelName);
}

// Puts a new channel in the table without subscribing it. A channel already held under the name
// gives way to the new object; HoldsChannel then rejects the old one, so an authorization still
// pending for it is not used.
std::shared_ptr<Channel> Pusher::CreateChannel(ChannelType type, const std::string& channelName)
{
    if (auto existing = GetChannel(channelName)) {
        if (existing->IsSubscribed()) {
            Log()->Warn("Channel {0} already exists and was subscribed.  Please try to ensure you are not subscribing "
                        "twice",
                channelName);
            existing->Unsubscribe(true);
        } else {
            Log()->Warn("Channel {0} already exists, but was not subscribed.  Please try to ensure you are not "
                        "creating the channel twice",
                channelName);
            RemoveFromTable(existing.get());
        }
    }
    std::shared_ptr<Channel> channel;
    switch (type) {
    case ChannelType::Public:
        channel = std::make_shared<PublicChannel>(channelName, *this);
        break;
    case ChannelType::Private:
    case ChannelType::Presence:
        if (!_authorizer) {
            throw PusherException("You must set a ChannelAuthorizer property to use private or presence channels",
                ErrorCode::ChannelAuthorizerNotSet);
        }
        if (type == ChannelType::Private)
            channel = std::make_shared<PrivateChannel>(channelName, *this);
        else
            channel = std::make_shared<PresenceChannel>(channelName, *this);
        break;
    default:
        throw std::invalid_argument("Unknown channel type (Parameter 'channelType')");
    }
    // Taken only here, because GetChannel and RemoveFromTable lock the same non-recursive mutex
    // themselves.
    std::lock_guard lock(_channelsLock);
    _channels[channelName] = channel;
    return channel;
}

std::shared_ptr<Channel> Pusher::GetChannel(const std::string& name) const
{
    std::lock_guard lock(_channelsLock);
    auto found = _channels.find(name);
    return found == _channels.end() ? nullptr : found->second;
}

// The result is a snapshot whose shared pointers keep the channels alive, so a caller may remove
// channels while walking it, as RemoveAllChannels does.
std::vector<std::shared_ptr<Channel>> Pusher::Channels() const
{
    std::lock_guard lock(_channelsLock);
    std::vector<std::shared_ptr<Channel>> channels;
    channels.reserve(_channels.size());
    for (const auto& [name, channel] : _channels)
        channels.push_back(channel);
    return channels;
}

// Compares the object as well as the name, since the name may by now belong to a replacement.
bool Pusher::HoldsChannel(const Channel* channel) const
{
    std::lock_guard lock(_channelsLock);
    auto found = _channels.find(channel->Name);
    return found != _channels.end() && found->second.get() == channel;
}

void Pusher::RemoveFromTable(const Channel* channel)
{
    std::shared_ptr<Channel> removed; // released after the lock
    std::lock_guard lock(_channelsLock);
    auto found = _channels.find(channel->Name);
    if (found != _channels.end() && found->second.get() == channel) {
        removed = std::move(found->second);
        _channels.erase(found);
    }
}

// Sends nothing unless connected; a channel in the table gets its turn when OnStateChanged sees
// Connected. Public channels are requested at once, the others from the authorizer's reply. A null
// error in the callback does not mean the server accepted: that news comes later, through
// OnProtocolMessage.
void Pusher::SubscribeToChannel(const std::shared_ptr<Channel>& channel, SubscribeCallback callback)
{
    if (channel)
        Log()->Info("Subscribing to channel {0}", channel->Name);
    if (!channel || State() != ConnectionState::Connected)
        return;
    if (channel->GetChannelType() == ChannelType::Public) {
        SendFrame(PusherFrames::SubscribePublic(channel->Name));
        if (callback)
            callback(nullptr, channel);
        return;
    }
    if (!_authorizer)
        return;
    // An authorization is valid for one socket id only. If this was asked for id "1.1" and the
    // client has since reconnected as "2.2", the comparison in the reply fails and nothing is
    // sent.
    const std::string socketId = _connection->SocketId();
    // Held weakly, so a pending request does not keep a removed channel alive.
    std::weak_ptr<Channel> asked = channel;
    std::weak_ptr<int> life = _life;
    _authorizer->Authorize(channel->Name, socketId,
        [this, life, asked, socketId, callback = std::move(callback)](
            std::shared_ptr<const PusherAuthResponse> response, ErrorPtr error) {
            // Must come first, since everything below uses this. The check holds for the rest of
            // the reply because the reply runs on the main thread.
            if (!life.lock())
                return;
            auto channel = asked.lock();
            if (!channel)
                return;
            const bool wanted = HoldsChannel(channel.get());
            // A reply without an Auth value counts as a refusal even if no error came with it, and
            // gets one made here so that the callback has a reason. The channel leaves the table,
            // so the next connection does not ask for it again; a replacement under the same name
            // stays.
            if (error || !response || !response->Auth) {
                if (!error)
                    error = SubscriptionError("No authorization for channel " + channel->Name);
                RemoveFromTable(channel.get());
                if (callback)
                    callback(error, channel);
                return;
            }
            if (!wanted) {
                // Unsubscribed or replaced while the authorization was on its way.
                if (callback)
                    callback(SubscriptionError("Subscription to channel " + channel->Name + " was cancelled"), channel);
                return;
            }
            // State is tested first: it is Disconnected when there is no connection, so the
            // pointer is not null when the socket id is read.
            if (State() != ConnectionState::Connected || _connection->SocketId() != socketId) {
                // Asked for an earlier connection; the channel is subscribed again, with a new
                // authorization, when the current connection is (or was) established.
                Log()->Info(
                    "Dropping the authorization of channel {0}: it was for an earlier connection", channel->Name);
                if (callback)
                    callback(nullptr, channel);
                return;
            }
            SendFrame(PusherFrames::SubscribeAuthorized(channel->Name, *response->Auth, response->ChannelData));
            if (callback)
                callback(nullptr, channel);
        });
}

// With remove false the channel stays in the table and is subscribed again at the next established
// connection.
void Pusher::Unsubscribe(Channel* channel, bool remove)
{
    if (!channel) {
        Log()->Warn("Cannot unsubscribe from null channel");
        return;
    }
    Log()->Info("Unsubscribing from channel " + channel->Name);
    channel->SetIsSubscribed(false);
    if (State() == ConnectionState::Connected)
        SendFrame(PusherFrames::Unsubscribe(channel->Name));
    // Last, because the table may hold the final reference and the channel may be gone afterwards.
    if (remove)
        RemoveFromTable(channel);
}

void Pusher::RemoveAllChannels()
{
    for (const auto& channel : Channels())
        Unsubscribe(channel.get(), true);
}

void Pusher::Send(const std::string& channelName, std::string_view eventName, const nlohmann::json& data)
{
    if (State() != ConnectionState::Connected)
        return;
    SendFrame(PusherFrames::ClientEvent(channelName, eventName, data));
}

void Pusher::SendPing()
{
    if (State() != ConnectionState::Connected)
        return;
    // Goes round SendFrame, so pings leave no trace line in the log.
    _connection->SendAsync(std::string(PusherFrames::Ping));
}

// A frame offered without an established connection is dropped, not queued. Subscriptions recover
// because they are requested anew on each connection; client events are not repeated.
void Pusher::SendFrame(const std::string& frame)
{
    if (State() != ConnectionState::Connected)
        return;
    Log()->Trace("Sending: " + PusherFrames::ForLog(frame));
    _connection->SendAsync(frame);
}

void Pusher::OnStateChanged(ConnectionState state)
{
    Log()->Trace("Websocket ConnectionOnStateChanged: " + ToString(state));
    // Walks a copy: subscribing asks the authorizer, which must never run under the table's lock.
    if (state == ConnectionState::Connected) {
        for (const auto& channel : Channels())
            SubscribeToChannel(channel);
    } else if (state == ConnectionState::Disconnected) {
        for (const auto& channel : Channels())
            channel->SetIsSubscribed(false);
    }
    // Raised after the channels are handled, so on Disconnected its listeners already find them
    // marked as not subscribed.
    ConnectionStateChanged.Raise(state);
}

void Pusher::OnProtocolMessage(const PusherEvent& event)
{
    // Gives null when the event names no channel or the table no longer holds it, so a late
    // message for a removed channel is ignored.
    auto named = [this, &event]() { return event.Channel ? GetChannel(*event.Channel) : nullptr; };
    if (event.Event == pusher::PresenceSubscriptionSucceededEvent::EventName) {
        if (auto channel = named())
            channel->SubscriptionSucceeded(event);
    } else if (event.Event == pusher::PresenceMemberAddedEvent::EventName) {
        // A dynamic_cast of null is null, so one test covers both a missing channel and one of
        // another type.
        if (auto* presence = dynamic_cast<PresenceChannel*>(named().get()))
            presence->AddMember(event);
    } else if (event.Event == pusher::PresenceMemberRemovedEvent::EventName) {
        if (auto* presence = dynamic_cast<PresenceChannel*>(named().get()))
            presence->RemoveMember(event);
    } else if (event.Event == pusher::SubscribeEvent::EventName || event.Event == pusher::UnsubscribeEvent::EventName
        || event.Event == pusher::PongEvent::EventName) {
        // Known events that need no action, listed so that they are not logged as unhandled.
        return;
    } else if (event.Event == pusher::ErrorEvent::EventName) {
        const auto read = pusher::ErrorEvent::Read(event.Data);
        PusherException error(read.Message, read.ErrorCode);
        // Errors with this beginning are kept out of the log but still raised to the listeners of
        // Error.
        if (!read.Message.starts_with("Existing subscription to"))
            Log()->Error("{0} errorCode:{1}", read.Message, ToString(read.ErrorCode));
        Error.Raise(error);
    } else {
        Log()->Warn("Unhandled pusher event received event:{0}\nchannel:{1}\ndata:{2}", event.Event,
            event.Channel.value_or(""), PayloadForLog(event.DataText()));
    }
}

void Pusher::OnChannelMessage(const PusherEvent& event)
{
    if (!event.Channel)
        return;
    // The local shared pointer keeps the channel alive while its listeners run, even if the main
    // thread removes it from the table meanwhile.
    if (auto channel = GetChannel(*event.Channel))
        channel->EmitEvent(event);
}

} // namespace ruvo
