#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace ruvo::engine {

class Component;
class GameTime;
class Object;
class RoutineScheduler;

namespace detail {
struct RoutineState;
}

// The return type of a resumable routine: a C++20 coroutine that the world steps on the main thread.
//
//     Routine Blink(Image& image) {
//         while (true) {
//             image.SetVisible(!image.Visible());
//             co_await WaitForSeconds{0.5};
//         }
//     }
//     Coroutine handle = component.StartCoroutine(Blink(image));
//
// A Routine does nothing until it is started (Component::StartCoroutine) or awaited by another routine
// (co_await Child()), and then its first step runs at once, inside that call. A routine awaits one of: the next
// frame, the end of the frame, scaled or unscaled seconds, a condition (with or without a time-out), a WaitObject,
// another running Coroutine, or a nested Routine. An exception that leaves a nested routine is re-thrown at the
// parent's co_await; one that leaves the outermost routine is logged and ends it. Stopping a routine destroys its
// frames (nested ones included), so destructors of its locals run and it never resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        void await_resume() const noexcept { }
    };

    struct promise_type {
        detail::RoutineState* State = nullptr; // the running routine this frame belongs to
        Frame Parent; // the routine that awaits this one, when nested
        bool StartingInline = false; // the parent is running this frame's first step inside its co_await
        std::exception_ptr Exception;

        Routine get_return_object() noexcept { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept { }
        void unhandled_exception() noexcept { Exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : _frame(std::exchange(other._frame, {}))
    { }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_frame); }

    // Awaiting a routine runs it as a child of the awaiting one: it starts at once and the parent continues when
    // it ends (in the same step when it never suspends).
    struct NestedAwaiter {
        Frame Child;
        bool await_ready() const noexcept { return !Child; }
        bool await_suspend(Frame parent);
        void await_resume() const;
    };
    NestedAwaiter operator co_await() && noexcept { return {_frame}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame)
        : _frame(frame)
    { }
    void Reset() noexcept
    {
        if (_frame)
            std::exchange(_frame, {}).destroy();
    }

    Frame _frame;
};

// A wait object of the caller's own kind: the routine that awaits it stays suspended while KeepWaiting answers
// true. It is asked once when awaited (a wait that is already over does not cost a frame) and then once per frame
// in the routines phase, on the main thread. The object must outlive the wait (a temporary in the co_await
// expression does; a shared_ptr is kept alive by the wait).
//
// A wait object whose answer changes only through its own calls (a manual event, a limiter slot) can say so with
// EnableSignals and call Signal whenever KeepWaiting may have turned false: the routines waiting on it are then asked
// again only after a Signal (in the same routines pass when it comes from an earlier routine of that pass, else in
// the next one), so a thousand parked routines cost nothing per frame.
class WaitObject {
public:
    WaitObject() = default;
    // A copy waits for nobody: the routines waiting on the original stay the original's.
    WaitObject(const WaitObject& other)
        : _signals(other._signals)
    { }
    WaitObject& operator=(const WaitObject& other)
    {
        _signals = other._signals;
        return *this;
    }
    virtual ~WaitObject() = default;
    virtual bool KeepWaiting() = 0;

protected:
    void EnableSignals() { _signals = true; }
    void Signal();

private:
    friend class RoutineScheduler;
    bool _signals = false;
    std::vector<std::weak_ptr<detail::RoutineState>> _waiters;
};

// Resumes in the routines phase of the next frame.
struct WaitForNextFrame { };
// Resumes at the end of the current frame (after rendering); awaited during the end-of-frame phase, at the end of
// the next frame. One value may be reused for every wait.
struct WaitForEndOfFrame { };
// Resumes once this much scaled game time has passed (never while the time scale is 0); at least one frame.
struct WaitForSeconds {
    double Seconds = 0;
};
// Resumes once this much unscaled time has passed, whatever the time scale; at least one frame.
struct WaitForSecondsRealtime {
    double Seconds = 0;
};

// Resumes when the condition holds; co_await gives true then. With a time-out (unscaled seconds, counted from the
// co_await) it also resumes when the time-out has passed and gives false. The condition is tested first on every
// check, so a condition that holds at the deadline still gives true.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition)
        : Condition(std::move(condition))
    { }
    WaitUntil(std::function<bool()> condition, double timeoutSeconds)
        : Condition(std::move(condition))
        , TimeoutSeconds(timeoutSeconds)
    { }
    std::function<bool()> Condition;
    std::optional<double> TimeoutSeconds;
};

// Resumes when the condition stops holding; otherwise like WaitUntil.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> condition)
        : Condition(std::move(condition))
    { }
    WaitWhile(std::function<bool()> condition, double timeoutSeconds)
        : Condition(std::move(condition))
        , TimeoutSeconds(timeoutSeconds)
    { }
    std::function<bool()> Condition;
    std::optional<double> TimeoutSeconds;
};

// A handle to a started routine: test whether it still runs, stop it through its owner, or await its end.
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;

private:
    friend class RoutineScheduler;
    friend class World;
    friend class Component;
    explicit Coroutine(std::weak_ptr<detail::RoutineState> state)
        : _state(std::move(state))
    { }
    std::weak_ptr<detail::RoutineState> _state;
};

namespace detail {

struct PendingWait {
    enum class Kind { NextFrame, EndOfFrame, ScaledSeconds, UnscaledSeconds, Condition };
    Kind Type = Kind::NextFrame;
    double Seconds = 0;
    std::function<bool()> Done; // Condition: true ends the wait
    std::optional<double> TimeoutSeconds; // Condition: unscaled
    WaitObject* Signaller = nullptr; // Condition: the wait object behind it, when it signals its changes
};

// One running routine (its outermost frame and where it waits). Owned by the scheduler.
struct RoutineState {
    RoutineScheduler* Scheduler = nullptr;
    std::uint64_t Order = 0; // start order: routines ready in one pass resume in it
    std::uint64_t WaitSerial = 0; // counts the waits, so that the index entries of an earlier wait are ignored
    std::uint64_t SeenInPass = 0;
    std::weak_ptr<RoutineState> Self;
    WaitObject* Signaller = nullptr; // Condition: the signalling wait object it is parked on
    Routine Body;
    std::coroutine_handle<> Current; // the innermost frame, resumed when the wait ends
    std::weak_ptr<const Object> OwnerLife;
    const Component* Owner = nullptr; // nullptr: owned by the world
    bool HasOwner = false;

    PendingWait::Kind WaitType = PendingWait::Kind::NextFrame;
    bool Waiting = false;
    double Deadline = 0; // scaled or unscaled seconds, by WaitType
    std::optional<double> TimeoutAt; // unscaled seconds
    std::function<bool()> Done;
    std::int64_t WaitFrame = 0;
    std::uint64_t WaitEndOfFramePass = 0;
    bool TimedOut = false;
    std::exception_ptr WaitException;

    bool Running = false;
    bool Stopped = false;
    bool Finished = false;
};

// What every awaitable of this header becomes.
struct WaitAwaiter {
    PendingWait Wait;
    RoutineState* State = nullptr;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Frame frame);
    bool await_resume() const;
};

} // namespace detail

inline detail::WaitAwaiter operator co_await(WaitForNextFrame)
{
    return {{}};
}
inline detail::WaitAwaiter operator co_await(WaitForEndOfFrame)
{
    return {{detail::PendingWait::Kind::EndOfFrame, 0, {}, {}}};
}
inline detail::WaitAwaiter operator co_await(WaitForSeconds wait)
{
    return {{detail::PendingWait::Kind::ScaledSeconds, wait.Seconds, {}, {}}};
}
inline detail::WaitAwaiter operator co_await(WaitForSecondsRealtime wait)
{
    return {{detail::PendingWait::Kind::UnscaledSeconds, wait.Seconds, {}, {}}};
}
detail::WaitAwaiter operator co_await(WaitUntil wait);
detail::WaitAwaiter operator co_await(WaitWhile wait);
detail::WaitAwaiter operator co_await(WaitObject& object);
inline detail::WaitAwaiter operator co_await(WaitObject&& object)
{
    return operator co_await(object);
}
detail::WaitAwaiter operator co_await(std::shared_ptr<WaitObject> object);
template<class T>
requires(std::is_base_of_v<WaitObject, T> && !std::is_same_v<T, WaitObject>) detail::WaitAwaiter operator co_await(
    std::shared_ptr<T> object)
{
    return operator co_await(std::shared_ptr<WaitObject>(std::move(object)));
}
detail::WaitAwaiter operator co_await(const Coroutine& coroutine);

// Runs the routines of one world (main thread). The world drives it: Tick in the routines phase, TickEndOfFrame in
// the end-of-frame phase. Routines resume in the order in which they were started; a routine started or suspended
// during a pass waits for the next one.
class RoutineScheduler {
public:
    using ExceptionHandler = std::function<void(const detail::RoutineState&, std::exception_ptr)>;

    RoutineScheduler(const GameTime& time, ExceptionHandler onException);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once. Returns nullptr when the routine is empty or the scheduler is shutting down.
    std::shared_ptr<detail::RoutineState> Start(Routine routine, const Component* owner);
    void Stop(detail::RoutineState& state);
    void StopAll();

    void Tick();
    void TickEndOfFrame();
    // Forgets ended routines; call between passes.
    void Compact();
    std::size_t RunningCount() const;
    // The earliest deadline of a routine waiting for scaled and for unscaled seconds (GameTime's ScaledTime and
    // UnscaledTime), none when nobody waits so; may be early (a stopped routine's wait is forgotten lazily).
    struct TimerDeadlines {
        std::optional<double> Scaled;
        std::optional<double> Unscaled;
    };
    TimerDeadlines NextTimerDeadlines() const;

    // Used by the awaiters: registers a wait; false when it is already over (the routine goes on at once).
    bool Suspend(detail::RoutineState& state, detail::PendingWait wait);

private:
    void Resume(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    bool IsReady(detail::RoutineState& state);
    bool TestCondition(detail::RoutineState& state, double unscaledNow);
    void Index(const std::shared_ptr<detail::RoutineState>& state);
    void Wake(const std::shared_ptr<detail::RoutineState>& state);
    friend class WaitObject;

    // Where a routine waits, indexed so that a pass looks only at the routines that may resume: those waiting for the
    // next frame, timers whose time has come, signalled wait objects, and polled conditions (opaque functions).
    struct Entry {
        std::shared_ptr<detail::RoutineState> State;
        std::uint64_t Serial;
        bool Polled = false;
    };
    void Requeue(const Entry& entry);
    struct Timer {
        double Deadline;
        std::uint64_t Order;
        std::weak_ptr<detail::RoutineState> State;
        std::uint64_t Serial;
        bool operator>(const Timer& other) const
        {
            return Deadline != other.Deadline ? Deadline > other.Deadline : Order > other.Order;
        }
    };
    struct ByOrder {
        bool operator()(const Entry& a, const Entry& b) const { return a.State->Order > b.State->Order; }
    };
    using TimerQueue = std::priority_queue<Timer, std::vector<Timer>, std::greater<Timer>>;

    const GameTime& _time;
    ExceptionHandler _onException;
    std::vector<std::shared_ptr<detail::RoutineState>> _states;
    std::vector<Entry> _nextFrame; // next-frame waits and signalled wait objects
    std::vector<Entry> _polled; // conditions
    std::vector<Entry> _endOfFrame;
    std::vector<Entry> _endOfFrameSpare; // the list TickEndOfFrame read last, emptied
    TimerQueue _scaledTimers;
    TimerQueue _unscaledTimers;
    // The current routines pass, in start order; a signal for a later routine of the pass joins it.
    std::priority_queue<Entry, std::vector<Entry>, ByOrder> _pass;
    bool _inPass = false;
    std::uint64_t _passOrder = 0;
    std::uint64_t _nextOrder = 0;
    std::size_t _finishedCount = 0;
    std::uint64_t _passCount = 0;
    std::uint64_t _endOfFramePass = 0;
    int _passDepth = 0;
    bool _shuttingDown = false;
};

} // namespace ruvo::engine
