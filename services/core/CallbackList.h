#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ruvo {

// A list of callbacks run in subscription order. Subscribe answers a token for Unsubscribe; a callback may
// unsubscribe itself or others while the list runs (those not yet run are then skipped) and callbacks added while it
// runs wait for the next run. Main thread only.
template<class... Args> class CallbackList {
public:
    using Token = std::uint64_t;

    Token Subscribe(std::function<void(Args...)> callback)
    {
        _entries.push_back({++_lastToken, std::make_shared<std::function<void(Args...)>>(std::move(callback))});
        return _lastToken;
    }
    void Unsubscribe(Token token)
    {
        std::erase_if(_entries, [token](const Entry& entry) { return entry.Id == token; });
    }
    bool Empty() const { return _entries.empty(); }
    std::size_t Count() const { return _entries.size(); }

    void Invoke(const Args&... args) const
    {
        const auto entries = _entries;
        for (const auto& entry : entries)
            if (IsSubscribed(entry.Id))
                (*entry.Callback)(args...);
    }

private:
    struct Entry {
        Token Id;
        std::shared_ptr<std::function<void(Args...)>> Callback;
    };
    bool IsSubscribed(Token token) const
    {
        for (const auto& entry : _entries)
            if (entry.Id == token)
                return true;
        return false;
    }

    std::vector<Entry> _entries;
    Token _lastToken = 0;
};

} // namespace ruvo
