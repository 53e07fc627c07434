#pragma once

// The listener tables shared by the protocol client and its channels: specific listeners by event
// name and general listeners of every event.
//
// Threads: binding and emitting may happen on any thread (channel events are emitted on the socket
// thread while the main thread binds). The tables are guarded by a lock; EmitEvent copies the
// listeners it will call under the lock and calls them after releasing it, so a listener may bind.

#include "services/realtime/PusherEvent.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ruvo {

class EventEmitter {
public:
    using Listener = std::function<void(const nlohmann::json& data)>;
    using GeneralListener = std::function<void(const std::string& eventName, const nlohmann::json& data)>;

    static constexpr std::string_view ClientEventPrefix = PusherFrames::ClientEventPrefix;

    EventEmitter() = default;
    EventEmitter(const EventEmitter&) = delete;
    EventEmitter& operator=(const EventEmitter&) = delete;
    virtual ~EventEmitter() = default;

    // Listens to the client events "client-" followed by the name.
    void Bind(std::string_view eventName, Listener listener);
    // Listens to every event.
    void BindAll(GeneralListener listener);
    // Every general listener in the order they were added, then the specific listeners of the name.
    // A listener that throws does not stop the others.
    void EmitEvent(const PusherEvent& event);

private:
    std::mutex _lock;
    std::map<std::string, std::vector<Listener>, std::less<>> _listeners;
    std::vector<GeneralListener> _generalListeners;
};

} // namespace ruvo
