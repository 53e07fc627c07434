/*
 * Holds the realtime connection of the logged-in user and carries its events to the main thread.
 * The app-open event brings the key and triggers Connect; from then on the watchdog coroutine
 * calls Connect again when the connection is gone and subscribes names that were asked for
 * meanwhile. A received event is parsed in OnEventReceived, waits in the queue as an action, and
 * is run by the pump coroutine, which ends in HandleEvent, where repeats are dropped and
 * registered types forwarded. Connection state changes take the same queue, so they keep their
 * place among the events.
 */
#include "services/realtime/PusherService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/events/ServerEventEnvelope.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/core/ServerEvents.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/realtime/EnginePusherScheduler.h"
#include "services/realtime/PusherConnectionStateDomainEvent.h"

#include <stdexcept>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("PusherService");
}

double RealtimeNow()
{
    auto* world = engine::World::Current();
    return world ? world->GetTime().RealtimeSinceStartup() : 0.0;
}

std::shared_ptr<IPusherScheduler> MakeScheduler(const engine::Handle<engine::Component>& host)
{
    auto* world = engine::World::Current();
    // The scheduler needs the world's main thread, so the service can be constructed only while a
    // world is current.
    if (!world)
        throw std::logic_error("PusherService needs a running world");
    return std::make_shared<EnginePusherScheduler>(world->MainThread(), host);
}

std::string InnermostMessage(const std::exception& e)
{
    try {
        // Throws the exception wrapped inside e, or returns when there is none. The recursion thus
        // ends at the root cause: "load failed" wrapping "file missing" gives "file missing".
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        return InnermostMessage(inner);
    } catch (...) {
        return "unknown exception";
    }
    return e.what();
}

} // namespace

PusherService::PusherService(engine::Handle<engine::Component> routineRunner)
    : PusherService(std::move(routineRunner), PusherEndpoint::Current())
{ }

PusherService::PusherService(engine::Handle<engine::Component> routineRunner, PusherEndpoint endpoint)
    : AuthorizeRequest(&PusherService::DefaultAuthorizeRequest)
    , LoggedInUserId(&PusherService::DefaultLoggedInUserId)
    , _routineRunner(std::move(routineRunner))
{
    // By the handler object: neither event becomes receivable from the server this way.
    DomainEvents::RegisterDomainEventHandler(static_cast<IDomainEventHandler<>&>(*this));
    // The client gets a raw pointer to this object as its authorizer and calls Authorize through
    // it, so it must not outlive the service.
    _pusher = std::make_unique<ruvo::Pusher>(this, MakeScheduler(_routineRunner), std::move(endpoint));
    if (auto* runner = _routineRunner.Get()) {
        _pump = runner->StartCoroutine(EventPump());
        _watchdog = runner->StartCoroutine(ConnectionWatchdog());
    } else {
        Log()->Error("PusherService has no routine runner: received events will not be delivered");
    }
    _stateChanged = _pusher->ConnectionStateChanged.Subscribe([this](const ConnectionState& state) {
        // The state is captured by value because the action runs later, from the pump, when the
        // reference may no longer be valid.
        Enqueue([state] { DomainEvents::Raise(PusherConnectionStateDomainEvent {state}); });
    });
}

PusherService::~PusherService()
{
    DomainEvents::UnregisterDomainEventHandler(static_cast<IDomainEventHandler<>&>(*this));
    if (auto* runner = _routineRunner.Get()) {
        // The coroutines use the queue and _pusher, so they are stopped before the client is
        // destroyed.
        runner->StopCoroutine(_pump);
        runner->StopCoroutine(_watchdog);
    }
    _stateChanged.Disconnect();
    _pusher.reset();
}

PusherService& PusherService::Instance()
{
    return CommonServiceFactory::GetService<PusherService>();
}

std::shared_ptr<NetworkRequest<>> PusherService::DefaultAuthorizeRequest(
    std::shared_ptr<PusherAuthRequest> request, std::function<void(const Response<PusherAuthResponse>&)> callback)
{
    return NetworkRequestFactory().AuthorizePusher(std::move(request), std::move(callback));
}

std::optional<std::int32_t> PusherService::DefaultLoggedInUserId()
{
    return ILoggedInUser::Current();
}

void PusherService::StartUp(engine::Handle<engine::Component> routineRunner)
{
    CommonServiceFactory::Register<PusherService>(std::make_shared<PusherService>(std::move(routineRunner)));
}

void PusherService::ShutDownRegistered()
{
    if (auto* service = CommonServiceFactory::GetServiceIfExists<PusherService>())
        service->ShutDown();
}

bool PusherService::IsConnected() const
{
    return _pusher->HasConnection() && _pusher->State() == ConnectionState::Connected;
}

void PusherService::Handle(const AppOpenEvent& event)
{
    try {
        // An event without a response leaves the earlier key and cluster in place, and Connect
        // then tries with those.
        if (event.Response) {
            PusherKey = event.Response->PusherKey;
            PusherCluster = event.Response->PusherCluster;
        }
        Connect();
    } catch (const std::exception& e) {
        Log()->Warn(std::string("Failed to connect from async notifications ") + e.what() + " ");
    }
}

void PusherService::Connect()
{
    const auto userId = LoggedInUserId ? LoggedInUserId() : std::nullopt;
    // These guards make repeated calls harmless: with no user, no key, a live connection or after
    // ShutDown, nothing happens.
    if (_isShutDown || !userId || !PusherKey || IsConnected())
        return;
    Log()->Info("Connecting to Pusher with app key {0}", *PusherKey);
    _pusher->Connect(PusherKey, PusherCluster);
    // The user's own channel is named by the id as text: user 42 gets "42". It is requested on
    // each connect, and Listen copes with getting the same channel again.
    _userChannel = _pusher->CreateAndSubscribePrivateChannel(std::to_string(*userId));
    Listen(_userChannel);
}

void PusherService::Listen(const std::shared_ptr<Channel>& channel)
{
    // A new name gets an empty entry here. The pointer is weak so that this table does not keep a
    // dropped channel alive; once it has expired, lock gives null and a new channel of that name
    // is bound.
    auto& bound = _listening[channel->Name];
    if (bound.lock() == channel)
        return; // a reused channel keeps its one listener, so no event is delivered twice
    bound = channel;
    channel->BindAll(
        [this](const std::string& eventName, const nlohmann::json& data) { OnEventReceived(eventName, data); });
}

void PusherService::SubscribeToChannel(const std::string& channelName, ChannelCallback callback)
{
    if (auto held = _privateChannels.find(channelName); held != _privateChannels.end()) {
        // The table is keyed by the name the caller used, but the client is asked by the channel's
        // own Name. The entry counts only if the client still holds this very object.
        if (_pusher->GetChannel(held->second->Name) == held->second) {
            Log()->Warn("Already subscribed to channel {0}", channelName);
            return;
        }
        // The protocol client dropped it (a failed authorization on a reconnection): subscribe anew.
        _privateChannels.erase(held);
    }
    // Only the name waits, once however often it is asked for; CheckConnection subscribes it
    // later, without a callback.
    if (!IsConnected()) {
        if (std::find(_channelsToSubscribeToOnConnect.begin(), _channelsToSubscribeToOnConnect.end(), channelName)
            == _channelsToSubscribeToOnConnect.end())
            _channelsToSubscribeToOnConnect.push_back(channelName);
        return;
    }
    auto channel = _pusher->CreatePrivateChannel(channelName);
    // Stored before subscribing, so that a completion which fails at once already finds the entry
    // to erase.
    _privateChannels[channelName] = channel;
    // Bound before the subscribe frame goes out, so that no event of the channel can come first.
    Listen(channel);
    // The completion captures a raw this. The weak pointer expires with the service, so a late
    // completion leaves before touching it.
    std::weak_ptr<int> life = _life;
    _pusher->SubscribeToChannel(channel,
        [this, life, channelName, callback = std::move(callback)](
            ErrorPtr error, const std::shared_ptr<Channel>& subscribed) {
            if (!life.lock())
                return;
            if (error) {
                auto held = _privateChannels.find(channelName);
                // The name may have been unsubscribed and subscribed anew in the meantime;
                // comparing the channel keeps an old failure from erasing the new entry.
                if (held != _privateChannels.end() && held->second == subscribed)
                    _privateChannels.erase(held);
            }
            if (callback)
                callback(error);
        });
}

void PusherService::UnsubscribeFromChannel(const std::string& channelName)
{
    auto held = _privateChannels.find(channelName);
    if (held == _privateChannels.end())
        return;
    // Copied before the erase, which invalidates the iterator and may drop the table's last
    // reference to the channel.
    auto channel = held->second;
    _privateChannels.erase(held);
    channel->Unsubscribe(true);
}

void PusherService::Authorize(const std::string& channelName, const std::string& socketId, CompletionHandler onDone)
{
    auto request = std::make_shared<PusherAuthRequest>();
    request->ChannelName = channelName;
    request->SocketId = socketId;
    // Data and error are passed on as they came; what a failed authorization means is left to the
    // protocol client.
    auto call
        = AuthorizeRequest(std::move(request), [onDone = std::move(onDone)](const Response<PusherAuthResponse>& reply) {
              if (onDone)
                  onDone(reply.Data, reply.Error);
          });
    NetworkService::QueueNetworkRequest(call);
}

void PusherService::OnEventReceived(const std::string& eventName, const nlohmann::json& data)
{
    // A string is taken by its content, since dump would add quotes and escapes and the envelope
    // parser would see a JSON string instead of the object inside it.
    const std::string text = data.is_string() ? data.get<std::string>()
                                              : data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log()->Trace("OnEventReceived {0} obj {1}", eventName, PayloadForLog(text));
    std::string reason;
    auto envelope = ServerEventEnvelope::Parse(text, &reason);
    if (!envelope) {
        Log()->Warn("Dropping server event " + eventName + ": " + reason);
        return;
    }
    Enqueue([this, envelope = std::move(*envelope)] { HandleEvent(envelope.Type, envelope.Body, envelope.UniqueId); });
}

void PusherService::Enqueue(std::function<void()> action)
{
    std::lock_guard lock(_queueLock);
    _queue.push_back(std::move(action));
    // Set while the lock is held, so it cannot interleave with the pump finding the queue empty
    // and clearing the flag.
    _hasEvents.store(true);
}

void PusherService::RunQueuedActions()
{
    // Taken out under the lock, run after releasing it: a handler may queue more (they run in this
    // pass) or reconnect, and the socket thread never waits for a handler.
    for (;;) {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(_queueLock);
            if (_queue.empty()) {
                // Cleared under the lock too. After releasing it, an Enqueue could slip in
                // between, and its flag would be wiped out, leaving the action to wait for the
                // next one.
                _hasEvents.store(false);
                return;
            }
            // The swap keeps arrival order: with A and B queued and A adding C, A and B run first
            // and C in the next batch.
            batch.swap(_queue);
        }
        for (auto& action : batch) {
            // Each action has its own try because the batch has already left the queue; an
            // exception escaping the loop would lose the rest.
            try {
                action();
            } catch (const std::exception& e) {
                Log()->Error("Exception running server event: {0}", InnermostMessage(e));
            } catch (...) {
                Log()->Error("Exception running server event: {0}", std::string("unknown exception"));
            }
        }
    }
}

void PusherService::HandleEvent(
    const std::string& type, const std::vector<std::uint8_t>& payload, const std::optional<std::string>& uniqueId)
{
    // Events without an id are not checked for repeats. An id is recorded before the event is
    // forwarded, so a repeat is dropped even if the first one was unregistered or failed.
    if (uniqueId) {
        if (_seenIds.contains(*uniqueId))
            return;
        _seenIds.insert(*uniqueId);
        _seenIdOrder.push_back(*uniqueId);
        // The set answers lookups and the deque knows the age, so both change together. With a
        // limit of 20, the 21st id pushes out the first. A negative limit counts as 0, which
        // remembers nothing; unclamped, it would keep the loop popping an empty deque.
        while (static_cast<std::int64_t>(_seenIdOrder.size()) > std::max<std::int32_t>(MaxSeenEvents, 0)) {
            _seenIds.erase(_seenIdOrder.front());
            _seenIdOrder.pop_front();
        }
    }
    if (!ServerEvents::IsRegistered(type))
        return;
    if (!ServerEvents::Forward(type, payload)) {
        Log()->Error("Exception forwarding server event for eventName {0}: {1}", type,
            std::string("the payload does not read as the registered type"));
    }
}

engine::Routine PusherService::EventPump()
{
    for (;;) {
        // The atomic flag spares taking the lock on frames where nothing has arrived.
        if (_hasEvents.load())
            RunQueuedActions();
        co_await engine::WaitForNextFrame {};
    }
}

engine::Routine PusherService::ConnectionWatchdog()
{
    // Counted from the start of the watchdog, not from the moment of connecting.
    double lastPingTime = RealtimeNow();
    for (;;) {
        engine::WaitForSecondsRealtime wait {WatchdogIntervalSeconds};
        co_await wait;
        // Caught inside the loop, since an exception leaving the coroutine would end it and with
        // it all later reconnects and pings.
        try {
            CheckConnection(lastPingTime);
        } catch (const std::exception& e) {
            Log()->Warn(std::string("Failed to reconnect to pusher ") + e.what());
        }
    }
}

void PusherService::CheckConnection(double& lastPingTime)
{
    const ConnectionState state = _pusher->State();
    if (state == ConnectionState::Connected) {
        // Names asked for while the connection was down; also after a short outage between two checks.
        if (!_channelsToSubscribeToOnConnect.empty()) {
            // Taken out before the loop because SubscribeToChannel puts a name back into the
            // member list when the connection drops meanwhile. The clear is needed as a moved-from
            // vector has no specified content.
            auto pending = std::move(_channelsToSubscribeToOnConnect);
            _channelsToSubscribeToOnConnect.clear();
            for (const auto& name : pending)
                SubscribeToChannel(name);
        }
        const double now = RealtimeNow();
        // Strictly greater: with the last ping at 0, a check at exactly 110 sends nothing and the
        // one at 115 does.
        if (now - lastPingTime > PingIntervalSeconds) {
            _pusher->SendPing();
            lastPingTime = now;
        }
        return;
    }
    // With a connection present, a state that is neither Connected nor Disconnected is left alone,
    // so an attempt under way is not started over.
    if ((!_pusher->HasConnection() || state == ConnectionState::Disconnected) && PusherKey) {
        Log()->Info("Attempting to reconnect to Pusher using key {0}", *PusherKey);
        Connect();
    }
}

void PusherService::Disconnect()
{
    for (const auto& [name, channel] : _privateChannels)
        _pusher->Unsubscribe(channel.get(), false);
    // Cleared only after the loop: the client gets raw pointers, and the table's shared ones keep
    // the channels alive until then.
    _privateChannels.clear();
    if (_userChannel)
        _pusher->Unsubscribe(_userChannel.get(), false);
    _pusher->Disconnect();
}

void PusherService::Handle(const UserLoggedOutEvent&)
{
    try {
        Disconnect();
        // Nothing of this user may be authorized again for the next one: every channel leaves the
        // protocol client's table, and names waiting for a connection are forgotten.
        _pusher->RemoveAllChannels();
        _userChannel.reset();
        // Must follow RemoveAllChannels: if the client still handed out the same channel objects,
        // Listen would bind them a second time.
        _listening.clear();
        _channelsToSubscribeToOnConnect.clear();
    } catch (const std::exception& e) {
        Log()->Warn(std::string("Failed to disconnect from async notifications ") + e.what());
    }
}

void PusherService::HandleApplicationPaused()
{
    if (DisconnectOnApplicationPause)
        Disconnect();
}

// Nothing is needed here: once the connection is gone or Disconnected, the next watchdog check
// calls Connect.
void PusherService::HandleApplicationUnpaused()
{ }

void PusherService::ShutDown()
{
    // The watchdog stops too: a shut-down service must not reconnect for a user who is still logged in.
    _isShutDown = true;
    if (auto* runner = _routineRunner.Get())
        runner->StopCoroutine(_watchdog);
    // Comes before the client's shutdown, so that the closing itself is not raised as a state
    // change.
    _stateChanged.Disconnect();
    _pusher->ShutDown();
}

} // namespace ruvo
