/*
 * Runs the waits behind the header's templates: a routine in the current world polls a condition
 * that also performs the hand-over, and a time-out action takes its place on failure. StartWaiting
 * and FinishWaiting keep the shared count and raise an event when it leaves or returns to zero.
 */
#include "ui/framework/startup/ServiceUtility.h"

#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"

#include <cstdio>

namespace ruvo::shell {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ServiceUtility");
}

} // namespace

void ServiceUtility::StartWaiting()
{
    if (_numWaitingFor++ == 0)
        DomainEvents::Raise(ServiceWaitEvent {true});
}

// A wait that ends after Reset finds the count at zero; it is ignored, so the count cannot go
// negative and no stray event is raised.
void ServiceUtility::FinishWaiting()
{
    if (_numWaitingFor <= 0) {
        _numWaitingFor = 0;
        return;
    }
    if (--_numWaitingFor == 0)
        DomainEvents::Raise(ServiceWaitEvent {false});
}

void ServiceUtility::Watch(
    std::function<bool()> condition, double timeoutSeconds, std::string names, std::function<void()> onTimedOut)
{
    auto* world = engine::World::Current();
    if (!world) {
        // Nothing can step the wait: it could never be served, so it is not left counted either.
        Log()->Error("Cannot wait for " + names + ": there is no world to run the wait");
        onTimedOut();
        return;
    }
    world->StartCoroutine(WatchRoutine(std::move(condition), timeoutSeconds, std::move(names), std::move(onTimedOut)));
}

engine::Routine ServiceUtility::WatchRoutine(
    std::function<bool()> condition, double timeoutSeconds, std::string names, std::function<void()> onTimedOut)
{
    // A true answer means the handler has already run, so the condition must not be evaluated
    // again afterwards.
    if (condition())
        co_return;
    engine::WaitUntil wait(condition, timeoutSeconds);
    if (co_await wait)
        co_return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", timeoutSeconds);
    Log()->Error("Gave up waiting for " + names + " after " + seconds + " s");
    onTimedOut();
}

} // namespace ruvo::shell
