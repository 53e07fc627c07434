#pragma once

// PostPreloadScheduler: runs the features' start-up flows (a reward calendar, the end of a league, a news
// message...) one at a time, in priority order, once the preloader has finished and onboarding no longer holds the
// screen. Features register actions while the application starts; each action's flow ends with a
// PreloadSchedulerActionFinishedEvent carrying the action's id, which releases the queue. An application opened
// from a remote notification runs none of them.
//
// Order: ascending QueuePriority, registration order among equals. FirstOnly runs only while no action has run;
// Interrupt ends processing once its flow has finished (the rest is dropped); a false Condition skips the action;
// a PreCondition is waited for without a time limit. A long-lived component, registered in the service locator
// under its own type when created. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEvents.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::shell {

struct PreloaderFinishedEvent;

enum class ExecuteMode { FirstOnly = 0, Sequenced = 1, Interrupt = 2 };

struct SchedulerAction {
    std::string ActionId;
    std::function<void()> Action;
    std::function<bool()> PreCondition; // optional
    std::function<bool()> Condition; // required; an action without one is skipped
    int QueuePriority = 0;
    shell::ExecuteMode ExecuteMode = ExecuteMode::Sequenced;
};

struct PreloadSchedulerActionFinishedEvent {
    explicit PreloadSchedulerActionFinishedEvent(std::string actionId)
        : ActionId(std::move(actionId))
    { }
    std::string ActionId;
};

class PostPreloadScheduler final : public engine::Component {
public:
    void AddActionToQueue(SchedulerAction action);
    bool HasFinishedProcessing() const { return _hasFinishedProcessing; }
    // The id of the running action, none between actions.
    const std::optional<std::string>& CurrentActionId() const { return _currentActionId; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPreloaderFinished();
    void OnActionFinished(const PreloadSchedulerActionFinishedEvent& event);
    engine::Routine WaitForOnboarding();
    engine::Routine Process();

    std::vector<SchedulerAction> _actionList;
    bool _hasStartedProcessingQueue = false;
    bool _hasPreviouslyExecutedAction = false;
    bool _finishedCurrentAction = true;
    std::optional<std::string> _currentActionId;
    bool _hasFinishedProcessing = false;
    std::shared_ptr<GenericHandler<PreloaderFinishedEvent>> _onPreloaderFinished;
    std::shared_ptr<GenericHandler<PreloadSchedulerActionFinishedEvent>> _onActionFinished;
};

} // namespace ruvo::shell
