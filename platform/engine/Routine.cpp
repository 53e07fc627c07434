#include "platform/engine/Routine.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameTime.h"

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
    return {{detail::PendingWait::Kind::Condition, 0, [&object] { return !object.KeepWaiting(); }, {}}};
}

detail::WaitAwaiter operator co_await(std::shared_ptr<WaitObject> object)
{
    return {{detail::PendingWait::Kind::Condition, 0,
        [object = std::move(object)] { return !object || !object->KeepWaiting(); }, {}}};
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
    state.Waiting = false;
    state.Done = nullptr;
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
        break;
    }
    state.Waiting = true;
    return true;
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
    // Index loop: routines started during the pass are appended and wait for the next pass.
    for (std::size_t i = 0; i < _states.size(); ++i) {
        auto state = _states[i];
        if (state->Finished || !state->Waiting)
            continue;
        if (state->HasOwner) {
            auto owner = state->OwnerLife.lock();
            if (!owner || owner->IsDestroyed()) {
                Stop(*state);
                continue;
            }
        }
        if (IsReady(*state))
            Resume(*state);
    }
    --_passDepth;
}

void RoutineScheduler::TickEndOfFrame()
{
    ++_passDepth;
    ++_endOfFramePass;
    for (std::size_t i = 0; i < _states.size(); ++i) {
        auto state = _states[i];
        if (state->Finished || !state->Waiting || state->WaitType != detail::PendingWait::Kind::EndOfFrame
            || state->WaitEndOfFramePass >= _endOfFramePass)
            continue;
        Resume(*state);
    }
    --_passDepth;
}

void RoutineScheduler::Compact()
{
    if (_passDepth > 0)
        return;
    std::erase_if(_states, [](const auto& state) { return state->Finished; });
}

std::size_t RoutineScheduler::RunningCount() const
{
    std::size_t count = 0;
    for (const auto& state : _states)
        count += state->Finished ? 0 : 1;
    return count;
}

} // namespace ruvo::engine
