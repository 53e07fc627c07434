#pragma once

// CentralTimer: the one shared tick of the countdowns and carousels, so that a screen full of timers wakes once a
// second rather than each on its own routine. From Start, a routine counts whole seconds of game time: every count
// raises OnOneSecondTick, every even one then OnTwoSecondTick, every fifth one then OnFiveSecondTick (the first two-
// and five-second ticks at counts 2 and 5). Ticks follow game time, so a suspended application misses none and does
// not catch up; countdowns recompute from the server clock at each tick. A handler that throws is logged and the
// other handlers and later ticks still run. A registered singleton: in the service locator from Awake until it is
// destroyed. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {

// One tick event. A subscription is keyed by its owner and a handler token the owner picks (0 unless it subscribes
// more than one handler), so the same owner and token subscribed twice run once per tick. Handlers run in
// subscription order; one unsubscribed while the event runs does not run on that tick if it has not yet, and one
// subscribed while it runs waits for the next tick.
class TimerTick {
public:
    // False (and nothing changes) when that owner and token are already subscribed.
    bool Subscribe(const void* owner, std::function<void()> handler, int handlerToken = 0);
    // Does nothing when that owner and token are not subscribed.
    void Unsubscribe(const void* owner, int handlerToken = 0);
    bool IsSubscribed(const void* owner, int handlerToken = 0) const;
    std::size_t Count() const { return _entries.size(); }

    // Runs the handlers; a throwing one is logged under the event's name.
    void Raise(const char* eventName) const;

private:
    struct Entry {
        const void* Owner;
        int Token;
        std::shared_ptr<const std::function<void()>> Handler;
    };
    std::vector<Entry> _entries;
};

class CentralTimer final : public engine::Component {
public:
    TimerTick OnOneSecondTick;
    TimerTick OnTwoSecondTick;
    TimerTick OnFiveSecondTick;

    // Ticks counted since Start.
    std::int32_t TickCount() const { return _count; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Ticking();
    void Tick();

    std::int32_t _count = 0;
};

} // namespace ruvo::ui
