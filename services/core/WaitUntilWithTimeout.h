#pragma once

// Timed wait objects for resumable routines. Their deadline is in the engine's unscaled time, so a
// paused or slowed game (time scale 0) never stretches a wait that guards networking or loading.
// The predicate is tested first on every check, so a predicate that holds at the deadline still ends the
// wait as satisfied. Main thread.

#include "platform/engine/GameTime.h"
#include "platform/engine/Routine.h"

#include <functional>

namespace ruvo {

class WaitUntilWithTimeout : public engine::WaitObject {
public:
    // Reads the time of the current world.
    WaitUntilWithTimeout(std::function<bool()> predicate, float timeoutSeconds);
    WaitUntilWithTimeout(std::function<bool()> predicate, float timeoutSeconds, const engine::GameTime& time);

    // Keep waiting while the predicate is false and the deadline has not come.
    bool KeepWaiting() override;

private:
    const engine::GameTime& _time;
    double _timeoutTime;
    std::function<bool()> _predicate;
};

class WaitWhileWithTimeout : public engine::WaitObject {
public:
    WaitWhileWithTimeout(std::function<bool()> predicate, float timeoutSeconds);
    WaitWhileWithTimeout(std::function<bool()> predicate, float timeoutSeconds, const engine::GameTime& time);

    // Keep waiting while the predicate is true and the deadline has not come.
    bool KeepWaiting() override;

private:
    const engine::GameTime& _time;
    double _timeoutTime;
    std::function<bool()> _predicate;
};

// Keeps its routine waiting until Go is called (the request limiter lets waiters go this way). Its
// routine is asked again only when Go signals, so any number of parked waiters costs nothing per frame.
class ManualEventYieldInstruction : public engine::WaitObject {
public:
    ManualEventYieldInstruction() { EnableSignals(); }
    bool KeepWaiting() override { return _waiting; }
    void Go()
    {
        _waiting = false;
        Signal();
    }

private:
    bool _waiting = true;
};

} // namespace ruvo
