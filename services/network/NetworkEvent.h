#pragma once

// A small typed signal for the network service's request events. Handlers run synchronously on the
// raising thread (the main thread), in subscription order. Subscribing and unsubscribing replace the
// handler list as a whole (compare-and-swap), so they are safe from any thread; a raise walks the
// list it loaded. A subscriber holds a scoped Connection that unsubscribes when it goes away.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ruvo {

template<class Args> class NetworkEvent {
public:
    using Handler = std::function<void(const Args&)>;

    class Connection {
    public:
        Connection() = default;
        Connection(Connection&& other) noexcept
            : _event(std::exchange(other._event, nullptr))
            , _id(other._id)
        { }
        Connection& operator=(Connection&& other) noexcept
        {
            if (this != &other) {
                Disconnect();
                _event = std::exchange(other._event, nullptr);
                _id = other._id;
            }
            return *this;
        }
        ~Connection() { Disconnect(); }
        void Disconnect()
        {
            if (auto* event = std::exchange(_event, nullptr))
                event->Remove(_id);
        }

    private:
        friend class NetworkEvent;
        Connection(NetworkEvent* event, std::uint64_t id)
            : _event(event)
            , _id(id)
        { }
        NetworkEvent* _event = nullptr;
        std::uint64_t _id = 0;
    };

    [[nodiscard]] Connection Subscribe(Handler handler)
    {
        const std::uint64_t id = _nextId.fetch_add(1);
        auto current = _handlers.load();
        std::shared_ptr<const List> replacement;
        do {
            auto list = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            list->emplace_back(id, handler);
            replacement = std::move(list);
        } while (!_handlers.compare_exchange_weak(current, replacement));
        return Connection(this, id);
    }

    bool HasSubscribers() const
    {
        auto list = _handlers.load();
        return list && !list->empty();
    }

    void Raise(const Args& args) const
    {
        auto list = _handlers.load();
        if (!list)
            return;
        for (const auto& entry : *list)
            entry.second(args);
    }

private:
    using List = std::vector<std::pair<std::uint64_t, Handler>>;

    void Remove(std::uint64_t id)
    {
        auto current = _handlers.load();
        std::shared_ptr<const List> replacement;
        do {
            auto list = std::make_shared<List>();
            if (current)
                for (const auto& entry : *current)
                    if (entry.first != id)
                        list->push_back(entry);
            replacement = std::move(list);
        } while (!_handlers.compare_exchange_weak(current, replacement));
    }

    std::atomic<std::shared_ptr<const List>> _handlers;
    std::atomic<std::uint64_t> _nextId {1};
};

} // namespace ruvo
