/*
 * Stores listeners by event name or for all events, and calls the matching ones on the thread that
 * emits. A listener's exception ends as a warning in the log and does not reach the code that
 * emitted the event.
 */
#include "services/realtime/EventEmitter.h"

#include "core/common/LogManager.h"

namespace ruvo {

namespace {

void Report(const PusherEvent& event, const char* what)
{
    LogManager::Instance().GetLogger("Pusher")->Warn(
        "Listener of event " + event.Event + " on channel " + event.Channel.value_or("") + " failed: " + what);
}

} // namespace

void EventEmitter::Bind(std::string_view eventName, Listener listener)
{
    // An empty std::function would throw when called, so it is never stored.
    if (!listener)
        return;
    std::lock_guard lock(_lock);
    // Binding "move" stores the listener under "client-move", the full name that EmitEvent looks
    // up, so the caller passes the name without the prefix.
    _listeners[std::string(ClientEventPrefix) + std::string(eventName)].push_back(std::move(listener));
}

void EventEmitter::BindAll(GeneralListener listener)
{
    if (!listener)
        return;
    std::lock_guard lock(_lock);
    _generalListeners.push_back(std::move(listener));
}

void EventEmitter::EmitEvent(const PusherEvent& event)
{
    std::vector<GeneralListener> general;
    std::vector<Listener> specific;
    {
        // Listeners bound during this emission first hear the next event.
        std::lock_guard lock(_lock);
        general = _generalListeners;
        if (auto found = _listeners.find(event.Event); found != _listeners.end())
            specific = found->second;
    }
    for (const auto& listener : general) {
        try {
            listener(event.Event, event.Data);
        } catch (const std::exception& e) {
            Report(event, e.what());
        } catch (...) {
            Report(event, "unknown exception");
        }
    }
    for (const auto& listener : specific) {
        try {
            listener(event.Data);
        } catch (const std::exception& e) {
            Report(event, e.what());
        } catch (...) {
            Report(event, "unknown exception");
        }
    }
}

} // namespace ruvo
