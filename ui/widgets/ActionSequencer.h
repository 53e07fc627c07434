#pragma once

// The one process-wide component that puts a played turn's visual and logical steps into a fixed order. Callers
// queue named actions; the loop polls the head of each queue once per frame until it answers true, and only then
// does the next action of that queue get its turn (a chain of N one-poll actions takes N frames). Queueing never
// polls the action itself. Around the queues: named one-shot events, hooks that fire when an action of a given name
// is queued (before or after it is appended), and ready-made actions for delays, animation waits and property
// changes. Delays and time-outs count the frame time of game time from the action's first poll.
//
// A registered singleton (start-up puts it on the "Singletons" object); it registers itself in the service locator
// as ActionSequencer and as the gameboard's IGameboardActionSequencer when it wakes, and lives as long as the
// process. Clear stops the loop and every waiting condition routine, empties the queues and starts the loop again;
// hooks and events stay. A hook may carry its owner: once the owner is gone the hook is dropped unfired, so a hook
// armed across a Clear never reaches a destroyed screen. An action that throws is logged and dropped and the loop
// goes on. Main thread only.

#include "game/gameboard/GameboardCollaborators.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class ViewModel;

class ActionSequencer final : public engine::Component, public IGameboardActionSequencer {
public:
    enum class ActionQueueType { GameboardMainQueue = 0 };

    // Polled once per frame while at the head of its queue; true: finished.
    using Action = std::function<bool()>;
    using Condition = std::function<bool()>;

    // The live sequencer: the cached one, else the one registered in the service locator (null before start-up).
    static ActionSequencer* Instance();

    // The name of the action polled last (queued or performed); it keeps that value after the action has finished.
    const std::string& CurrentActionContext() const { return _currentActionContext; }
    void SetCurrentActionContext(std::string context) { _currentActionContext = std::move(context); }

    void QueueAction(const std::string& actionContext, ActionQueueType queueType, Action action);
    // At its first poll raises the property change on the view model (when it still exists), and finishes.
    void QueuePropertyChange(const std::string& actionContext, ActionQueueType queueType,
        const std::string& propertyName, engine::Value newValue, ViewModel* vm);
    // Finishes at the first poll at which the frame times accumulated by its polls reach the delay.
    void QueueDelay(const std::string& actionContext, ActionQueueType queueType, double delaySeconds);
    // As QueueDelay; in the poll that reaches the delay it first calls newAction.
    void QueueDelayWithAdditionalAction(const std::string& actionContext, ActionQueueType queueType,
        double delaySeconds, std::function<void()> newAction);
    // Listens at once for AnimationEndedEvent of that name: finishes when one has arrived since the call, or when its
    // polls have accumulated more than timeout seconds.
    void QueueWaitForAnimationComplete(const std::string& actionContext, ActionQueueType queueType,
        const std::string& animationToWaitFor, double timeout);
    // Waits (a routine, first test within the call) for the event or the condition, then queues the action.
    void QueueActionWhenEventTriggered(
        const std::string& actionContext, ActionQueueType queueType, Action action, const std::string& eventName);
    void QueueActionWhenConditionMet(
        const std::string& actionContext, ActionQueueType queueType, Action action, Condition condition);
    // Waits for the event, the condition or the named action being polled, then performs the action outside the
    // queues (in the same step, then once per frame until it answers true). The queue type is not used.
    void PerformActionWhenEventTriggered(
        const std::string& actionContext, ActionQueueType queueType, Action action, const std::string& eventName);
    void PerformActionWhenConditionMet(
        const std::string& actionContext, ActionQueueType queueType, Action action, Condition condition);
    void PerformActionWhenActionRunning(
        const std::string& actionContext, ActionQueueType queueType, Action action, const std::string& actionName);

    // After-queueing hooks: the next queueing of an action named queuedAction (or of one of queuedActions) queues
    // action under newAction right behind it, within the same call; the hook is then spent.
    void QueueActionWhenActionQueued(const std::string& newAction, ActionQueueType queueType, Action action,
        const std::string& queuedAction, const engine::Object* owner = nullptr);
    void QueueActionWhenEitherActionsQueued(const std::string& newAction, ActionQueueType queueType, Action action,
        const std::vector<std::string>& queuedActions, const engine::Object* owner = nullptr);
    // Queues now when such an action is in a queue, else arms the hook above.
    void QueueNewActionIfOrWhenQueuedActionIsQueued(const std::string& newAction, ActionQueueType queueType,
        Action action, const std::string& queuedAction, const engine::Object* owner = nullptr);
    void QueueNewActionIfOrWhenOneOfQueuedActionsIsQueued(const std::string& newAction, ActionQueueType queueType,
        Action action, const std::vector<std::string>& queuedActions, const engine::Object* owner = nullptr);
    // Perform-on-queueing hooks: when an action named actionName is queued, action is called at once (before or
    // after the append) and the hook is spent once it answers true; otherwise it stays armed.
    void QueueActionBeforeActionQueued(const std::string& actionContext, ActionQueueType queueType, Action action,
        const std::string& actionName, const engine::Object* owner = nullptr);
    void PerformActionBeforeActionQueued(const std::string& actionContext, ActionQueueType queueType, Action action,
        const std::string& actionName, const engine::Object* owner = nullptr);
    void PerformActionWhenActionQueued(const std::string& actionContext, ActionQueueType queueType, Action action,
        const std::string& actionName, const engine::Object* owner = nullptr);

    // Whether a queue holds an action of that name (the head still being polled counts).
    bool HasActionBeenQueued(const std::string& actionContext) const;

    void TriggerEvent(const std::string& eventName);
    void ClearEvents() override;
    bool HasEventOccurred(const std::string& eventName) const;

    void Clear();
    void Clear(ActionQueueType queueType);
    // The actions of that queue, the head included.
    int Count(ActionQueueType queueType) const;

    // Writes every queue of Instance() to the log, one Info message per queue.
    static void LogSequencedActions();

    // The gameboard's view of the main queue.
    void QueueAction(const std::string& name, std::function<void()> action) override;
    void QueueActionBehind(const std::string& name, const std::string& behind, std::function<void()> action) override;
    void QueueDelay(const std::string& name, double seconds) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct GameAction {
        std::string context;
        Action execute;
    };
    struct ActionWhenQueueingOtherAction {
        std::function<bool(const std::string&)> execute;
        bool processed = false;
        bool hasOwner = false;
        engine::Handle<engine::Object> owner;
        bool Spent() const { return processed || (hasOwner && !owner); }
    };
    using Hooks = std::vector<std::shared_ptr<ActionWhenQueueingOtherAction>>;

    engine::Routine Loop();
    void Step();
    engine::Routine WhenConditionMet(
        std::string actionContext, ActionQueueType queueType, Action action, Condition condition, bool perform);
    Action Wrapped(const std::string& actionContext, Action action);
    void AddHook(Hooks& hooks, std::function<bool(const std::string&)> execute, const engine::Object* owner);
    void RunHooks(Hooks& hooks, const std::string& actionContext);
    static void RemoveSpent(Hooks& hooks);
    std::deque<std::shared_ptr<GameAction>>& QueueOf(ActionQueueType queueType);

    std::map<ActionQueueType, std::deque<std::shared_ptr<GameAction>>> _sequencedActions;
    Hooks _actionsToTriggerAfterActionQueued;
    Hooks _actionsToTriggerBeforeActionQueued;
    std::vector<std::string> _events;
    bool _isVerbose = false;
    std::string _currentActionContext;
};

const engine::EnumInfo& DescribeEnum(ActionSequencer::ActionQueueType);

} // namespace ruvo::ui
