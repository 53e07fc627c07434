/*
 * Counts one-second waits in a coroutine and passes each count on to up to three lists of
 * subscribers. Start launches the routine, the routine calls Tick after each wait, and Tick raises
 * the events that are due. Raise walks a snapshot of the subscriptions, so handlers may change the
 * list while it runs. Awake and OnDestroy put the component into the service locator and take it
 * out again.
 */
#include "ui/widgets/CentralTimer.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace ruvo::ui {

bool TimerTick::Subscribe(const void* owner, std::function<void()> handler, int handlerToken)
{
    // An empty handler is refused, since calling it would throw and log an error on every tick.
    if (IsSubscribed(owner, handlerToken) || !handler)
        return false;
    // The shared pointer gives each subscription its own identity, which Raise compares, and keeps
    // a handler alive while it unsubscribes itself.
    _entries.push_back({owner, handlerToken, std::make_shared<const std::function<void()>>(std::move(handler))});
    return true;
}

void TimerTick::Unsubscribe(const void* owner, int handlerToken)
{
    std::erase_if(_entries, [&](const Entry& entry) { return entry.Owner == owner && entry.Token == handlerToken; });
}

bool TimerTick::IsSubscribed(const void* owner, int handlerToken) const
{
    return std::any_of(_entries.begin(), _entries.end(),
        [&](const Entry& entry) { return entry.Owner == owner && entry.Token == handlerToken; });
}

void TimerTick::Raise(const char* eventName) const
{
    const std::vector<Entry> entries = _entries;
    for (const Entry& entry : entries) {
        // Skips a handler unsubscribed by an earlier one on this tick (or replaced by a new subscription).
        const bool current = std::any_of(
            _entries.begin(), _entries.end(), [&](const Entry& now) { return now.Handler == entry.Handler; });
        if (!current)
            continue;
        try {
            (*entry.Handler)();
        } catch (const std::exception& error) {
            LogManager::Instance().GetLogger()->Error(std::string(eventName) + " handler threw: " + error.what());
        } catch (...) {
            LogManager::Instance().GetLogger()->Error(std::string(eventName) + " handler threw");
        }
    }
}

void CentralTimer::Awake()
{
    // Aliasing an empty shared pointer gives one that points here but owns nothing, so the locator
    // never deletes the component.
    CommonServiceFactory::Register<CentralTimer>(std::shared_ptr<CentralTimer>(std::shared_ptr<void>(), this));
}

void CentralTimer::Start()
{
    StartCoroutine(Ticking());
}

engine::Routine CentralTimer::Ticking()
{
    _count = 0;
    while (true) {
        co_await engine::WaitForSeconds {1.0};
        Tick();
    }
}

void CentralTimer::Tick()
{
    // Counted before the events, so a handler that reads TickCount sees the tick it runs on.
    ++_count;
    OnOneSecondTick.Raise("OnOneSecondTick");
    if (_count % 2 == 0)
        OnTwoSecondTick.Raise("OnTwoSecondTick");
    if (_count % 5 == 0)
        OnFiveSecondTick.Raise("OnFiveSecondTick");
}

void CentralTimer::OnDestroy()
{
    // Removes only its own registration; another timer registered in the meantime stays.
    if (CommonServiceFactory::GetServiceIfExists<CentralTimer>() == this)
        CommonServiceFactory::Unregister<CentralTimer>();
}

} // namespace ruvo::ui
