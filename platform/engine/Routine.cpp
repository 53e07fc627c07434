#include "platform/engine/Routine.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameTime.h"

#include <algorithm>
#include <stdexcept>

namespace ruvo::engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Frame frame) noexcept
{
    auto& promise = frame.promise();
    // A child that ends later than its first step hands control back to its parent; one that ends inside its
    // first step returns to the parent's co_await, which goes on without suspending.
    if (promise.Parent && !promise.StartingInline) {
        promise.State->Current = promise.Parent;
        return promise.Parent;
    }
    return std::noop_coroutine();
}

bool Routine::NestedAwaiter::await_suspend(Frame parent)
{
    auto& child = Child.promise();
    child.State = parent.promise().State;
    child.Parent = parent;
    child.State->Current = Child;
    // Resuming the child here (rather than by symmetric transfer) keeps the stack flat when a loop awaits many
    // children that end at once.
    child.StartingInline = true;
    Child.resume();
    child.StartingInline = false;
    if (Child.done()) {
        child.State->Current = parent;
        return false;
    }
    return true;
}

void Routine::NestedAwaiter::await_resume() const
{
    if (Child && Child.promise().Exception)
        std::rethrow_exception(Child.promise().Exception);
}

bool Coroutine::IsRunning() const
{
    auto state = _state.lock();
    return state && !state->Finished && !state->Stopped;
}

namespace detail {

bool WaitAwaiter::await_suspend(Routine::Frame frame)
{
    State = frame.promise().State;
    if (!State)
        throw std::logic_error("a routine awaited outside the engine's scheduler");
    State->Current = frame;
    return State->Scheduler->Suspend(*State, std::move(Wait));
}

bool WaitAwaiter::await_resume() const
{
    if (State->WaitException)
        std::rethrow_exception(std::exchange(State->WaitException, {}));
    return !State->TimedOut;
}

} // namespace detail

detail::WaitAwaiter operator co_await(WaitUntil wait)
{
    return {{detail::PendingWait::Kind::Condition, 0, std::move(wait.Condition), wait.TimeoutSeconds}};
}

detail::WaitAwaiter operator co_await(WaitWhile wait)
{
    return {{detail::PendingWait::Kind::Condition, 0, [condition = std::move(wait.Condition)] { return !condition(); },
        wait.TimeoutSeconds}};
}

detail::WaitAwaiter operator co_await(WaitObject& object)
{
    return {{detail::PendingWait::Kind::Condition, 0, [&object] { return !object.KeepWaiting(); }, {}, &object}};
}

detail::WaitAwaiter operator co_await(std::shared_ptr<WaitObject> object)
{
    WaitObject* signaller = object.get();
    return {{detail::PendingWait::Kind::Condition, 0,
        [object = std::move(object)] { return !object || !object->KeepWaiting(); }, {}, signaller}};
}

void WaitObject::Signal()
{
    auto waiters = std::exchange(_waiters, {});
    for (auto& weak : waiters)
        if (auto state = weak.lock(); state && state->Signaller == this)
            state->Scheduler->Wake(state);
}

detail::WaitAwaiter operator co_await(const Coroutine& coroutine)
{
    return {{detail::PendingWait::Kind::Condition, 0, [coroutine] { return !coroutine.IsRunning(); }, {}}};
}

RoutineScheduler::RoutineScheduler(const GameTime& time, ExceptionHandler onException)
    : _time(time)
    , _onException(std::move(onException))
{ }

RoutineScheduler::~RoutineScheduler()
{
    StopAll();
}

std::shared_ptr<detail::RoutineState> RoutineScheduler::Start(Routine routine, const Component* owner)
{
    if (!routine.IsValid() || _shuttingDown)
        return nullptr;
    auto state = std::make_shared<detail::RoutineState>();
    state->Scheduler = this;
    state->Self = state;
    state->Order = ++_nextOrder;
    state->Owner = owner;
    state->HasOwner = owner != nullptr;
    if (owner)
        state->OwnerLife = static_cast<const Object*>(owner)->weak_from_this();
    state->Body = std::move(routine);
    state->Body._frame.promise().State = state.get();
    state->Current = state->Body._frame;
    _states.push_back(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Stop(detail::RoutineState& state)
{
    if (state.Finished || state.Stopped)
        return;
    state.Stopped = true;
    // A routine cannot be destroyed while its own step runs (it may be the one stopping itself); it is
    // destroyed as soon as that step suspends.
    if (!state.Running)
        Finish(state);
}

void RoutineScheduler::StopAll()
{
    _shuttingDown = true;
    // Destroying a frame may run destructors that start or stop routines; take a copy first.
    auto states = _states;
    for (auto& state : states)
        Stop(*state);
    _states.clear();
    _finishedCount = 0;
    _nextFrame.clear();
    _polled.clear();
    _endOfFrame.clear();
    _scaledTimers = {};
    _unscaledTimers = {};
    _shuttingDown = false;
}

void RoutineScheduler::Resume(detail::RoutineState& state)
{
    state.Waiting = false;
    state.Running = true;
    state.Current.resume();
    state.Running = false;
    if (state.Body._frame.done()) {
        if (auto exception = state.Body._frame.promise().Exception; exception && _onException)
            _onException(state, exception);
        Finish(state);
    } else if (state.Stopped) {
        Finish(state);
    }
}

void RoutineScheduler::Finish(detail::RoutineState& state)
{
    if (state.Finished)
        return;
    state.Finished = true;
    ++_finishedCount;
    state.Waiting = false;
    state.Done = nullptr;
    state.Signaller = nullptr;
    // Destroys the outermost frame, which destroys the nested routines it awaits.
    auto body = std::move(state.Body);
}

bool RoutineScheduler::Suspend(detail::RoutineState& state, detail::PendingWait wait)
{
    using Kind = detail::PendingWait::Kind;
    state.WaitType = wait.Type;
    state.WaitFrame = _time.FrameCount();
    state.WaitEndOfFramePass = _endOfFramePass;
    state.TimedOut = false;
    state.WaitException = nullptr;
    state.TimeoutAt.reset();
    state.Done = nullptr;
    state.Signaller = nullptr;
    ++state.WaitSerial;
    switch (wait.Type) {
    case Kind::NextFrame:
    case Kind::EndOfFrame:
        break;
    case Kind::ScaledSeconds:
        state.Deadline = _time.ScaledTime() + wait.Seconds;
        break;
    case Kind::UnscaledSeconds:
        state.Deadline = _time.UnscaledTime() + wait.Seconds;
        break;
    case Kind::Condition:
        state.Done = std::move(wait.Done);
        if (wait.TimeoutSeconds)
            state.TimeoutAt = _time.UnscaledTime() + *wait.TimeoutSeconds;
        if (TestCondition(state, _time.UnscaledTime())) {
            state.Done = nullptr;
            return false;
        }
        if (wait.Signaller && wait.Signaller->_signals && !state.TimeoutAt)
            state.Signaller = wait.Signaller;
        break;
    }
    state.Waiting = true;
    Index(state.Self.lock());
    return true;
}

void RoutineScheduler::Index(const std::shared_ptr<detail::RoutineState>& state)
{
    using Kind = detail::PendingWait::Kind;
    switch (state->WaitType) {
    case Kind::NextFrame:
        _nextFrame.push_back({state, state->WaitSerial});
        break;
    case Kind::EndOfFrame:
        _endOfFrame.push_back({state, state->WaitSerial});
        break;
    case Kind::ScaledSeconds:
        _scaledTimers.push({state->Deadline, state->Order, state, state->WaitSerial});
        break;
    case Kind::UnscaledSeconds:
        _unscaledTimers.push({state->Deadline, state->Order, state, state->WaitSerial});
        break;
    case Kind::Condition:
        if (state->Signaller)
            state->Signaller->_waiters.push_back(state);
        else
            _polled.push_back({state, state->WaitSerial, true});
        break;
    }
}

void RoutineScheduler::Wake(const std::shared_ptr<detail::RoutineState>& state)
{
    if (state->Finished || !state->Waiting)
        return;
    Entry entry {state, state->WaitSerial};
    // A signal from an earlier routine of this pass reaches a later one in the same pass, as a polled condition
    // would.
    if (_inPass && state->Order > _passOrder)
        _pass.push(std::move(entry));
    else
        _nextFrame.push_back(std::move(entry));
}

void RoutineScheduler::Requeue(const Entry& entry)
{
    auto& state = *entry.State;
    if (entry.Polled)
        _polled.push_back(entry);
    else if (state.WaitType == detail::PendingWait::Kind::Condition && state.Signaller
        && state.WaitFrame < _time.FrameCount())
        state.Signaller->_waiters.push_back(entry.State); // signalled, but still waiting: parked again
    else
        _nextFrame.push_back(entry);
}

bool RoutineScheduler::TestCondition(detail::RoutineState& state, double unscaledNow)
{
    try {
        if (!state.Done || state.Done())
            return true;
    } catch (...) {
        // Re-thrown inside the routine at its co_await, where it can be caught like any other failure.
        state.WaitException = std::current_exception();
        return true;
    }
    if (state.TimeoutAt && unscaledNow >= *state.TimeoutAt) {
        state.TimedOut = true;
        return true;
    }
    return false;
}

bool RoutineScheduler::IsReady(detail::RoutineState& state)
{
    using Kind = detail::PendingWait::Kind;
    if (state.WaitFrame >= _time.FrameCount())
        return false;
    switch (state.WaitType) {
    case Kind::NextFrame:
        return true;
    case Kind::EndOfFrame:
        return false;
    case Kind::ScaledSeconds:
        return _time.ScaledTime() >= state.Deadline;
    case Kind::UnscaledSeconds:
        return _time.UnscaledTime() >= state.Deadline;
    case Kind::Condition:
        return TestCondition(state, _time.UnscaledTime());
    }
    return false;
}

void RoutineScheduler::Tick()
{
    ++_passDepth;
    ++_passCount;
    _inPass = true;
    // The lists keep their capacity from frame to frame (nothing is added to them while they are read).
    auto take = [this](std::vector<Entry>& list) {
        for (auto& entry : list)
            _pass.push(std::move(entry));
        list.clear();
    };
    take(_nextFrame);
    take(_polled);
    auto takeDue = [this](TimerQueue& timers, double now) {
        while (!timers.empty() && timers.top().Deadline <= now) {
            Timer timer = timers.top();
            timers.pop();
            if (auto state = timer.State.lock())
                _pass.push({std::move(state), timer.Serial});
        }
    };
    takeDue(_scaledTimers, _time.ScaledTime());
    takeDue(_unscaledTimers, _time.UnscaledTime());

    // In start order; routines started or suspended during the pass wait for the next one.
    while (!_pass.empty()) {
        Entry entry = _pass.top();
        _pass.pop();
        auto& state = *entry.State;
        if (state.Finished || !state.Waiting || state.WaitSerial != entry.Serial || state.SeenInPass == _passCount)
            continue;
        state.SeenInPass = _passCount;
        _passOrder = state.Order;
        if (state.HasOwner) {
            auto owner = state.OwnerLife.lock();
            if (!owner || owner->IsDestroyed()) {
                Stop(state);
                continue;
            }
        }
        if (IsReady(state))
            Resume(state);
        else
            Requeue(entry);
    }
    _inPass = false;
    _passOrder = 0;
    --_passDepth;
}

void RoutineScheduler::TickEndOfFrame()
{
    ++_passDepth;
    ++_endOfFramePass;
    // Routines resumed here may wait for the end of a frame again: they go into a fresh list, which is
    // the last pass's list, emptied, so that neither list is reallocated every frame.
    std::vector<Entry> waiting = std::exchange(_endOfFrameSpare, {});
    waiting.swap(_endOfFrame);
    std::sort(
        waiting.begin(), waiting.end(), [](const Entry& a, const Entry& b) { return a.State->Order < b.State->Order; });
    for (auto& entry : waiting) {
        auto& state = *entry.State;
        if (state.Finished || !state.Waiting || state.WaitSerial != entry.Serial
            || state.WaitType != detail::PendingWait::Kind::EndOfFrame)
            continue;
        Resume(state);
    }
    waiting.clear();
    _endOfFrameSpare = std::move(waiting);
    --_passDepth;
}

void RoutineScheduler::Compact()
{
    // Amortized: the list is swept once at least half of it has ended, so a frame never walks every routine.
    if (_passDepth > 0 || _finishedCount == 0 || _finishedCount * 2 < _states.size())
        return;
    std::erase_if(_states, [](const auto& state) { return state->Finished; });
    _finishedCount = 0;
}

std::size_t RoutineScheduler::RunningCount() const
{
    return _states.size() - _finishedCount;
}

RoutineScheduler::TimerDeadlines RoutineScheduler::NextTimerDeadlines() const
{
    TimerDeadlines next;
    if (!_scaledTimers.empty())
        next.Scaled = _scaledTimers.top().Deadline;
    if (!_unscaledTimers.empty())
        next.Unscaled = _unscaledTimers.top().Deadline;
    return next;
}

} // namespace ruvo::engine
