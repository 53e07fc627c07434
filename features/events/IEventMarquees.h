#pragma once

// What the main lobby asks of the live-event manager before it reports its first content ready: whether the lobby's
// marquees have arrived. The live-event manager registers itself in the service locator under this interface; until
// it exists the lobby's first content never counts as ready (start-up then waits its own time-out). Main thread.

namespace ruvo::ui {

class IEventMarquees {
public:
    virtual ~IEventMarquees() = default;
    // At least one lobby marquee is held.
    virtual bool HasMarquees() const = 0;
};

} // namespace ruvo::ui
