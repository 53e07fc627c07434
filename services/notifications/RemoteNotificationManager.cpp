/*
 * Carries push payloads from the platform's two callback lists to the domain-event bus. Each
 * payload gets its own coroutine, which hands a bare link to the deep links at once and parks a
 * message in _pendingEvents. After the wait, the first routine to wake takes the whole list and
 * passes every entry to Dispatch, which filters by handled id and by logged-in user; routines that
 * wake later find only what was parked since.
 */
#include "services/notifications/RemoteNotificationManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "services/core/DomainEvents.h"
#include "services/network/LoggedInUser.h"
#include "services/notifications/DeepLinkManager.h"
#include "services/notifications/PushMessageReader.h"
#include "services/sdk/PellidorPlatform.h"

#include <algorithm>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("RemoteNotificationManager");
}

} // namespace

void RemoteNotificationManager::Awake()
{
    // The locator does not own a component: the slot is cleared again when this one goes.
    CommonServiceFactory::Register<RemoteNotificationManager>(
        std::shared_ptr<RemoteNotificationManager>(this, [](RemoteNotificationManager*) {}));
}

void RemoteNotificationManager::Start()
{
    auto& platform = PellidorPlatform::Instance();
    _platform = &platform;
    _subscriptions.emplace_back(&platform.OnRemoteNotificationDataReceived,
        platform.OnRemoteNotificationDataReceived.Subscribe(
            [this](const nlohmann::json& payload) { HandlePayload(payload, true); }));
    _subscriptions.emplace_back(&platform.OnNotificationReceived,
        platform.OnNotificationReceived.Subscribe(
            [this](const nlohmann::json& payload) { HandlePayload(payload, false); }));
    // Comes last, so that nothing delivered from here on finds a list without its handler.
    platform.SetReadyForRemoteNotificationData();
}

void RemoteNotificationManager::OnDestroy()
{
    // The stored list pointers lead into the platform object, so they are followed only while the
    // handle still holds it.
    if (_platform)
        for (const auto& [list, token] : _subscriptions)
            list->Unsubscribe(token);
    _subscriptions.clear();
    if (CommonServiceFactory::GetServiceIfExists<RemoteNotificationManager>() == this)
        CommonServiceFactory::Unregister<RemoteNotificationManager>();
}

void RemoteNotificationManager::HandlePayload(const nlohmann::json& payload, bool userInteraction)
{
    StartCoroutine(HandleRoutine(payload, userInteraction));
}

engine::Routine RemoteNotificationManager::HandleRoutine(nlohmann::json payload, bool userInteraction)
{
    // Runs before the payload is read, so even a tap on an unreadable push counts as the launch.
    // The static flag limits the event to one until the setter clears it.
    if (userInteraction && IsPreloaderShowing && IsPreloaderShowing() && !_launchedAppFromRemoteNotification) {
        _launchedAppFromRemoteNotification = true;
        DomainEvents::Raise(LaunchedAppFromRemoteNotificationEvent {});
        Log()->Info("RemoteNotificationManager -> Launched app from remote notification");
    }

    auto reading = ReadPushPayload(payload, userInteraction);
    if (!reading.Event) {
        if (!reading.DeepLink.empty()) {
            if (auto* links = DeepLinkManager::Instance())
                links->HandleLocalNotificationDeepLink(reading.DeepLink);
            else
                Log()->Warn("A push carried a link but there is no deep-link manager");
        } else {
            Log()->Warn("Remote notification wasn't a parsable message: " + reading.Problem);
        }
        co_return;
    }

    auto uuid = reading.Event->Message.Uuid();
    // An empty id counts as none; otherwise unrelated messages with empty ids would merge into
    // one.
    if (uuid && uuid->empty())
        uuid.reset();
    const auto parked = uuid ? std::find_if(_pendingEvents.begin(), _pendingEvents.end(),
                            [&](const auto& entry) { return entry.first == uuid; })
                             : _pendingEvents.end();
    // A tapped copy replaces the parked one in its place in the order; an arrived copy of a parked
    // id is discarded.
    if (parked == _pendingEvents.end())
        _pendingEvents.emplace_back(uuid, std::move(*reading.Event));
    else if (userInteraction)
        parked->second = std::move(*reading.Event);

    for (int frame = 0; frame < FramesBeforeDispatch; ++frame)
        co_await engine::WaitForNextFrame {};

    // Empties the member before dispatching, so a handler that causes another push to be parked
    // does not change the list being walked.
    auto pending = std::exchange(_pendingEvents, {});
    for (const auto& [id, event] : pending)
        Dispatch(event);
}

void RemoteNotificationManager::Dispatch(const PushMessageReceivedEvent& event)
{
    auto uuid = event.Message.Uuid();
    if (uuid && !uuid->empty()) {
        if (_handledIds.contains(*uuid))
            return;
        if (_handledIds.size() > MaxHandledIds)
            _handledIds.clear();
        // Recorded before the user checks: a push refused below still counts as handled and is not
        // raised if it comes again after login.
        _handledIds.insert(*uuid);
    }
    const auto userId = ILoggedInUser::Current();
    if (!userId) {
        Log()->Warn("RemoteNotificationManager ignoring push because the user isn't logged in");
        return;
    }
    if (event.Message.RecipientId != *userId) {
        Log()->Warn("RemoteNotificationManager ignoring push because the recipient is not the logged in user");
        return;
    }
    DomainEvents::Raise(event);
}

} // namespace ruvo
