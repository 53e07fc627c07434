#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ruvo::uikit {

// A list of listeners that a control calls when something happens to it (a click, a new value). Listeners are
// called in the order they were added, over a copy of the list, so one may add or remove listeners while it runs.
template<class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::size_t;

    ListenerId AddListener(Listener listener)
    {
        _listeners.emplace_back(++_lastId, std::move(listener));
        return _lastId;
    }
    void RemoveListener(ListenerId id)
    {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const
    {
        auto copy = _listeners;
        for (const auto& [id, listener] : copy)
            listener(args...);
    }

private:
    std::vector<std::pair<ListenerId, Listener>> _listeners;
    ListenerId _lastId = 0;
};

} // namespace ruvo::uikit
