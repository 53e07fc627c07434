/*
 * Keeps the registered actions in a list until the preloader's finish event, then plays them from
 * a single coroutine. Start subscribes to two events: the first leads through WaitForOnboarding
 * into Process, the second only sets a flag that Process polls once a frame. The queue therefore
 * advances inside Process alone, never inside an event handler. Both sides share _currentActionId
 * and _finishedCurrentAction, and an action must be added before Process begins.
 */
#include "ui/shell/PostPreloadScheduler.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/StartupSeams.h"

#include <algorithm>
#include <deque>

namespace ruvo::shell {

void PostPreloadScheduler::Awake()
{
    // The shared pointer has an empty owner, so the locator never deletes the component; OnDestroy
    // has to take the entry out again.
    CommonServiceFactory::Register<PostPreloadScheduler>(
        std::shared_ptr<PostPreloadScheduler>(std::shared_ptr<void>(), this));
}

void PostPreloadScheduler::Start()
{
    _onPreloaderFinished = DomainEvents::RegisterDomainEventHandler<PreloaderFinishedEvent>(
        [this](const PreloaderFinishedEvent&) { OnPreloaderFinished(); });
    _onActionFinished = DomainEvents::RegisterDomainEventHandler<PreloadSchedulerActionFinishedEvent>(
        [this](const PreloadSchedulerActionFinishedEvent& event) { OnActionFinished(event); });
}

void PostPreloadScheduler::OnDestroy()
{
    if (_onPreloaderFinished)
        DomainEvents::UnregisterDomainEventHandler<PreloaderFinishedEvent>(*_onPreloaderFinished);
    if (_onActionFinished)
        DomainEvents::UnregisterDomainEventHandler<PreloadSchedulerActionFinishedEvent>(*_onActionFinished);
    // Another instance may have registered under the same type since, and its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<PostPreloadScheduler>() == this)
        CommonServiceFactory::Unregister<PostPreloadScheduler>();
}

void PostPreloadScheduler::AddActionToQueue(SchedulerAction action)
{
    if (_hasStartedProcessingQueue) {
        engine::Console::LogWarning("You have tried to add an action to the PostPreloadScheduler queue but it has "
                                    "already started processing. Action: "
            + action.ActionId);
        return;
    }
    _actionList.push_back(std::move(action));
}

void PostPreloadScheduler::OnPreloaderFinished()
{
    if (StartupSeams::OpenedFromRemoteNotification()) {
        // Set although nothing ran, so that code polling HasFinishedProcessing does not wait for a
        // queue that will not start.
        _hasFinishedProcessing = true;
        return;
    }
    StartCoroutine(WaitForOnboarding());
}

void PostPreloadScheduler::OnActionFinished(const PreloadSchedulerActionFinishedEvent& event)
{
    // Only the flag changes here; the id stays until the next action starts or processing ends.
    if (_currentActionId && *_currentActionId == event.ActionId) {
        _finishedCurrentAction = true;
        return;
    }
    engine::Console::LogWarning("PreloadSchedulerActionFinishedEvent triggered with ID [" + event.ActionId
        + "] but the current ID is [" + _currentActionId.value_or("null") + "]");
}

engine::Routine PostPreloadScheduler::WaitForOnboarding()
{
    // Tested before the first wait: with no onboarding, the first action can start inside the call
    // that raised the preloader's event.
    while (StartupSeams::OnboardingHoldsScreen())
        co_await engine::WaitForNextFrame {};
    co_await Process();
}

engine::Routine PostPreloadScheduler::Process()
{
    // Set before the list is copied, so that an action is either in the copy or refused with a
    // warning.
    _hasStartedProcessingQueue = true;
    auto sorted = _actionList;
    // The sort must be stable to keep registration order among equals: priorities 50, 1, 2, 50
    // become 1, 2, 50, 50 with the first-added 50 still ahead.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const SchedulerAction& a, const SchedulerAction& b) { return a.QueuePriority < b.QueuePriority; });
    std::deque<SchedulerAction> queue(sorted.begin(), sorted.end());
    while (!queue.empty()) {
        SchedulerAction action = std::move(queue.front());
        queue.pop_front();
        // Tested before the precondition, so an action that is dropped anyway cannot hold up the
        // queue.
        if (_hasPreviouslyExecutedAction && action.ExecuteMode == ExecuteMode::FirstOnly)
            continue;
        if (action.PreCondition)
            while (!action.PreCondition())
                co_await engine::WaitForNextFrame {};
        // Asked only after the precondition holds, so it judges the state at the moment the action
        // would start.
        if (!action.Condition || !action.Condition())
            continue;
        // Flag and id are set before the call because the action may raise its finish event inside
        // it; resetting them afterwards would lose that event and the loop below would not end.
        _finishedCurrentAction = false;
        _currentActionId = action.ActionId;
        if (action.Action)
            action.Action();
        // Skipped actions do not get here, so a FirstOnly action behind them can still run.
        _hasPreviouslyExecutedAction = true;
        // Polled from the next frame on: a flow that ends inside its own call still releases the queue a frame
        // later, never in the frame it started.
        do
            co_await engine::WaitForNextFrame {};
        while (!_finishedCurrentAction);
        if (action.ExecuteMode == ExecuteMode::Interrupt)
            break;
    }
    _currentActionId.reset();
    _hasFinishedProcessing = true;
}

} // namespace ruvo::shell
