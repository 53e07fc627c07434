#pragma once

// PusherService: the device's realtime connection to the game's realtime service. It connects once a
// user session is open (AppOpenEvent gives the key and cluster), subscribes the device user's private
// channel and the feature channels that the game asks for, authorizes private channels through the
// game server, and turns every server event that arrives into a domain event on the main thread, in
// arrival order, without repeats of the last MaxSeenEvents unique ids. A watchdog checks the
// connection every 5 seconds of real time: it reconnects a lost connection while a user is logged in,
// subscribes the channels asked for while it was down, and pings every 110 to 115 seconds.
//
// Threads: received events are read on the socket thread (the JSON envelope and its Base64 body) and
// queued under the queue's lock; the event pump, a routine on the main thread, takes them out under
// the lock and runs them after releasing it. Everything else (the channel tables, the seen ids, the
// bus handlers, authorization) is main-thread only. Authorization requests are queued on the
// network service from the main thread.
//
// One instance per process, made by the services' start-up with its routine runner; it lives until
// the process ends (a test destroys it before its world).

#include "core/common/messages/Response.h"
#include "core/common/messages/events/PusherAuthRequest.h"
#include "core/common/messages/events/PusherAuthResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "services/account/UserLoggedOutEvent.h"
#include "services/core/AppOpenEvent.h"
#include "services/core/IDomainEventHandler.h"
#include "services/network/NetworkRequest.h"
#include "services/realtime/IAuthorizer.h"
#include "services/realtime/Pusher.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

class PusherService final : public IAuthorizer,
                            public IDomainEventHandler<AppOpenEvent>,
                            public IDomainEventHandler<UserLoggedOutEvent> {
public:
    using ChannelCallback = std::function<void(ErrorPtr error)>;
    // Builds the authorization call for a request; the callback gets the reply on the main thread.
    using AuthorizeRequestFactory = std::function<std::shared_ptr<NetworkRequest<>>(
        std::shared_ptr<PusherAuthRequest> request, std::function<void(const Response<PusherAuthResponse>&)> callback)>;
    // The logged-in user's id, none while nobody is logged in.
    using LoggedInUserIdSource = std::function<std::optional<std::int32_t>()>;

    static constexpr double WatchdogIntervalSeconds = 5;
    static constexpr double PingIntervalSeconds = 110;

    // Connects to the realtime service of PusherEndpoint::Current().
    explicit PusherService(engine::Handle<engine::Component> routineRunner);
    PusherService(engine::Handle<engine::Component> routineRunner, PusherEndpoint endpoint);
    ~PusherService() override;
    PusherService(const PusherService&) = delete;
    PusherService& operator=(const PusherService&) = delete;

    // The registered service.
    static PusherService& Instance();

    void Connect();
    void Disconnect();
    void ShutDown();
    void SubscribeToChannel(const std::string& channelName, ChannelCallback callback = {});
    void UnsubscribeFromChannel(const std::string& channelName);
    void Authorize(const std::string& channelName, const std::string& socketId, CompletionHandler onDone) override;
    void Handle(const AppOpenEvent& event) override;
    void Handle(const UserLoggedOutEvent& event) override;
    void HandleApplicationPaused();
    void HandleApplicationUnpaused();

    bool IsConnected() const;
    ruvo::Pusher& Client() { return *_pusher; }
    const std::map<std::string, std::shared_ptr<Channel>>& PrivateChannels() const { return _privateChannels; }
    const std::vector<std::string>& ChannelsToSubscribeToOnConnect() const { return _channelsToSubscribeToOnConnect; }
    const std::shared_ptr<Channel>& UserChannel() const { return _userChannel; }

    std::optional<std::string> PusherKey;
    std::optional<std::string> PusherCluster;
    bool DisconnectOnApplicationPause = true;
    std::int32_t MaxSeenEvents = 20;

    // The authorization route (by default the route catalogue's POST "pusher/authenticate") and who is logged
    // in (by default the logged-in user the user service registers); tests replace them.
    AuthorizeRequestFactory AuthorizeRequest;
    LoggedInUserIdSource LoggedInUserId;

    static std::shared_ptr<NetworkRequest<>> DefaultAuthorizeRequest(
        std::shared_ptr<PusherAuthRequest> request, std::function<void(const Response<PusherAuthResponse>&)> callback);
    static std::optional<std::int32_t> DefaultLoggedInUserId();

    // What the services' start-up and shut-down call: make and register the service on the routine host;
    // shut the registered one down, when there is one.
    static void StartUp(engine::Handle<engine::Component> routineRunner);
    static void ShutDownRegistered();

private:
    void Listen(const std::shared_ptr<Channel>& channel);
    void OnEventReceived(const std::string& eventName, const nlohmann::json& data); // socket thread
    void HandleEvent(
        const std::string& type, const std::vector<std::uint8_t>& payload, const std::optional<std::string>& uniqueId);
    void Enqueue(std::function<void()> action); // any thread
    void RunQueuedActions();
    engine::Routine EventPump();
    engine::Routine ConnectionWatchdog();
    void CheckConnection(double& lastPingTime);

    engine::Handle<engine::Component> _routineRunner;
    engine::Coroutine _pump;
    engine::Coroutine _watchdog;

    std::map<std::string, std::shared_ptr<Channel>> _privateChannels;
    std::vector<std::string> _channelsToSubscribeToOnConnect;
    std::shared_ptr<Channel> _userChannel;
    // The channels whose events this service listens to, by name; a channel is bound once.
    std::map<std::string, std::weak_ptr<Channel>> _listening;
    std::set<std::string> _seenIds;
    std::deque<std::string> _seenIdOrder;

    std::mutex _queueLock;
    std::deque<std::function<void()>> _queue;
    std::atomic<bool> _hasEvents {false};

    std::shared_ptr<int> _life = std::make_shared<int>(0);
    bool _isShutDown = false;
    NetworkEvent<ConnectionState>::Connection _stateChanged;
    // Last, so that it goes first: its socket thread, which queues into the members above, is joined
    // before they go.
    std::unique_ptr<ruvo::Pusher> _pusher;
};

} // namespace ruvo
