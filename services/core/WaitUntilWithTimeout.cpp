#include "services/core/WaitUntilWithTimeout.h"

#include "platform/engine/World.h"

#include <stdexcept>
#include <utility>

namespace ruvo {

namespace {

const engine::GameTime& CurrentTime()
{
    auto* world = engine::World::Current();
    if (!world) {
        throw std::logic_error("A timed wait needs a running world");
    }
    return world->GetTime();
}

} // namespace

WaitUntilWithTimeout::WaitUntilWithTimeout(std::function<bool()> predicate, float timeoutSeconds)
    : WaitUntilWithTimeout(std::move(predicate), timeoutSeconds, CurrentTime())
{ }

WaitUntilWithTimeout::WaitUntilWithTimeout(
    std::function<bool()> predicate, float timeoutSeconds, const engine::GameTime& time)
    : _time(time)
    , _timeoutTime(time.UnscaledTime() + timeoutSeconds)
    , _predicate(std::move(predicate))
{ }

bool WaitUntilWithTimeout::KeepWaiting()
{
    return !_predicate() && _time.UnscaledTime() < _timeoutTime;
}

WaitWhileWithTimeout::WaitWhileWithTimeout(std::function<bool()> predicate, float timeoutSeconds)
    : WaitWhileWithTimeout(std::move(predicate), timeoutSeconds, CurrentTime())
{ }

WaitWhileWithTimeout::WaitWhileWithTimeout(
    std::function<bool()> predicate, float timeoutSeconds, const engine::GameTime& time)
    : _time(time)
    , _timeoutTime(time.UnscaledTime() + timeoutSeconds)
    , _predicate(std::move(predicate))
{ }

bool WaitWhileWithTimeout::KeepWaiting()
{
    return _predicate() && _time.UnscaledTime() < _timeoutTime;
}

} // namespace ruvo
