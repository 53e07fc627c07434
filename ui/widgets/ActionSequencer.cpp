/*
 * Runs named actions one after another by polling the head of each queue once per frame. Every
 * queued action, including delays, animation waits and property changes, goes through the
 * three-argument QueueAction, which runs the before-hooks, appends the action and then runs the
 * after-hooks. Conditions and performed actions run as coroutines beside the queues and share with
 * them only the name of the action polled last. Hooks are marked when spent and erased at the end
 * of a step. Stopping the coroutines also stops the polling loop, so each Clear has to start it
 * again.
 */
#include "ui/widgets/ActionSequencer.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/AnimationEvents.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> DefaultLogger()
{
    return LogManager::Instance().GetLogger();
}

// The sequencer behind Instance(), cached.
engine::Handle<ActionSequencer>& CachedInstance()
{
    // A handle rather than a pointer, so that a destroyed sequencer reads as null and Instance()
    // turns to the locator again.
    static engine::Handle<ActionSequencer> instance;
    return instance;
}

// Drives the queues created in Awake and those written to the log. A new queue type has to be
// added here and in DescribeEnum; otherwise its queue appears only at first use and is left out of
// the log.
constexpr ActionSequencer::ActionQueueType AllQueueTypes[] = {ActionSequencer::ActionQueueType::GameboardMainQueue};

// What a wait for an animation has seen. It listens while the wait exists, so a wait dropped by a Clear stops
// listening too.
struct AnimationWait {
    std::string AnimationName;
    bool Seen = false;
    // Sum of the frame times of this wait's own polls; time spent behind other actions does not
    // count.
    double Elapsed = 0;
    std::shared_ptr<GenericHandler<AnimationEndedEvent>> Handler;

    void StopListening()
    {
        // Emptied before unregistering, so the destructor's second call after a finished wait does
        // nothing.
        if (auto handler = std::exchange(Handler, nullptr))
            DomainEvents::UnregisterDomainEventHandler<AnimationEndedEvent>(*handler);
    }
    ~AnimationWait() { StopListening(); }
};

// A perform-on-queueing hook: calls the action when one of that name is queued; spent once it answers true.
std::function<bool(const std::string&)> PerformOnQueueing(ActionSequencer::Action action, std::string actionName)
{
    // The name is compared first, so the queueing of other actions never calls the action.
    // Answering false leaves the hook armed for the next queueing of that name.
    return [action = std::move(action), actionName = std::move(actionName)](
               const std::string& queued) { return queued == actionName && action(); };
}

} // namespace

const engine::EnumInfo& DescribeEnum(ActionSequencer::ActionQueueType)
{
    static const engine::EnumInfo info {
        "ActionQueueType", typeid(ActionSequencer::ActionQueueType), {{"GameboardMainQueue", 0}}};
    return info;
}

// A null result is not final: the next call asks the locator again, so calling this before
// start-up does no harm later.
ActionSequencer* ActionSequencer::Instance()
{
    if (auto* cached = CachedInstance().Get())
        return cached;
    auto* registered = CommonServiceFactory::GetServiceIfExists<ActionSequencer>();
    CachedInstance() = registered;
    return registered;
}

void ActionSequencer::Awake()
{
    engine::Component::Awake();
    // The world owns the component: the locator's references must not delete it.
    std::shared_ptr<ActionSequencer> self(this, [](ActionSequencer*) {});
    CommonServiceFactory::Register<ActionSequencer>(self);
    CommonServiceFactory::Register<IGameboardActionSequencer>(self);
    // Indexing creates the empty queue.
    for (const auto type : AllQueueTypes)
        _sequencedActions[type];
    StartCoroutine(Loop());
}

// Removes only what still points to this object, so a sequencer registered later under the same
// types keeps its place.
void ActionSequencer::OnDestroy()
{
    if (CommonServiceFactory::GetServiceIfExists<ActionSequencer>() == this)
        CommonServiceFactory::Unregister<ActionSequencer>();
    if (CommonServiceFactory::GetServiceIfExists<IGameboardActionSequencer>() == this)
        CommonServiceFactory::Unregister<IGameboardActionSequencer>();
    // Also resets a handle whose object is already gone, but leaves one that refers to another
    // live sequencer.
    if (CachedInstance().Get() == this || !CachedInstance())
        CachedInstance() = nullptr;
    engine::Component::OnDestroy();
}

engine::Routine ActionSequencer::Loop()
{
    while (true) {
        Step();
        co_await engine::WaitForNextFrame {};
    }
}

// Polls each queue at most once, so an action that moves up to the head in this pass is first
// polled in the next one.
void ActionSequencer::Step()
{
    for (auto& [type, queue] : _sequencedActions) {
        if (queue.empty())
            continue;
        // Held while it runs: the action may clear its own queue.
        const std::shared_ptr<GameAction> head = queue.front();
        bool finished = false;
        try {
            // An exception counts as finished; otherwise the same action would throw again every
            // frame and block those behind it.
            finished = head->execute();
        } catch (const std::exception& error) {
            DefaultLogger()->Error("Action " + head->context + " threw and was dropped: " + error.what());
            finished = true;
        } catch (...) {
            DefaultLogger()->Error("Action " + head->context + " threw and was dropped");
            finished = true;
        }
        // Pops only if the polled action is still in front. If A clears the queue and then queues
        // B, the front is now B, and popping it would lose an action that never ran. The
        // comparison is by pointer, so a second action with the same name is not mistaken for the
        // first.
        if (finished && !queue.empty() && queue.front() == head)
            queue.pop_front();
    }
    // Erased here and not in RunHooks, where removing an entry would shift the indices of the walk
    // in progress.
    RemoveSpent(_actionsToTriggerBeforeActionQueued);
    RemoveSpent(_actionsToTriggerAfterActionQueued);
}

std::deque<std::shared_ptr<ActionSequencer::GameAction>>& ActionSequencer::QueueOf(ActionQueueType queueType)
{
    return _sequencedActions[queueType];
}

// Sets the current name at each poll and not just the first, because performed actions polled in
// between set it too.
ActionSequencer::Action ActionSequencer::Wrapped(const std::string& actionContext, Action action)
{
    return [this, actionContext, action = std::move(action)] {
        _currentActionContext = actionContext;
        if (_isVerbose)
            DefaultLogger()->Info("Executing action context: " + actionContext);
        // An empty action counts as finished at once, so it cannot block its queue.
        return action ? action() : true;
    };
}

// The order matters: an after-hook that queues B when A is queued gives A, B, while a before-hook
// that queues something puts it ahead of A. Hooks that queue come back into this method, so it
// must cope with being re-entered.
void ActionSequencer::QueueAction(const std::string& actionContext, ActionQueueType queueType, Action action)
{
    RunHooks(_actionsToTriggerBeforeActionQueued, actionContext);
    QueueOf(queueType).push_back(
        std::make_shared<GameAction>(GameAction {actionContext, Wrapped(actionContext, action)}));
    RunHooks(_actionsToTriggerAfterActionQueued, actionContext);
    if (_isVerbose)
        LogSequencedActions();
}

void ActionSequencer::QueuePropertyChange(const std::string& actionContext, ActionQueueType queueType,
    const std::string& propertyName, engine::Value newValue, ViewModel* vm)
{
    // The view model may be destroyed while the action waits its turn; the action then finishes
    // without raising anything. The value is the one given at queueing time.
    engine::Handle<ViewModel> target(vm);
    QueueAction(actionContext, queueType, [target, propertyName, newValue = std::move(newValue)] {
        if (auto* viewModel = target.Get())
            viewModel->RaisePropertyChanged(propertyName, newValue);
        return true;
    });
}

void ActionSequencer::QueueDelay(const std::string& actionContext, ActionQueueType queueType, double delaySeconds)
{
    QueueDelayWithAdditionalAction(actionContext, queueType, delaySeconds, {});
}

void ActionSequencer::QueueDelayWithAdditionalAction(
    const std::string& actionContext, ActionQueueType queueType, double delaySeconds, std::function<void()> newAction)
{
    // The elapsed time lives in the closure and starts at zero with the first poll. With a delay
    // of 0.05 s and frames of 0.02 s the sums are 0.02, 0.04 and 0.06, so the third poll finishes.
    // A delay of zero finishes at the first poll.
    QueueAction(
        actionContext, queueType, [this, delaySeconds, newAction = std::move(newAction), elapsed = 0.0]() mutable {
            elapsed += GetWorld().GetTime().DeltaTime();
            if (elapsed < delaySeconds)
                return false;
            if (newAction)
                newAction();
            return true;
        });
}

void ActionSequencer::QueueWaitForAnimationComplete(
    const std::string& actionContext, ActionQueueType queueType, const std::string& animationToWaitFor, double timeout)
{
    auto wait = std::make_shared<AnimationWait>();
    wait->AnimationName = animationToWaitFor;
    // Weak, because the queued action is meant to be the sole owner: a strong reference in the
    // handler would keep the wait, and with it the registration, alive after the queue had dropped
    // the action.
    std::weak_ptr<AnimationWait> listener = wait;
    // Registered before the action is queued, so an animation that ends while the wait is still
    // behind others counts, and the first poll then finishes.
    wait->Handler = DomainEvents::RegisterDomainEventHandler<AnimationEndedEvent>([listener](const auto& ended) {
        if (auto seen = listener.lock(); seen && ended.AnimationName == seen->AnimationName)
            seen->Seen = true;
    });
    QueueAction(actionContext, queueType, [this, wait, timeout, actionContext] {
        wait->Elapsed += GetWorld().GetTime().DeltaTime();
        const bool done = wait->Seen || wait->Elapsed > timeout;
        if (done)
            wait->StopListening();
        // An animation seen in the same poll that passes the time-out counts as success and logs
        // nothing.
        if (done && !wait->Seen)
            DefaultLogger()->Warn("Animation " + wait->AnimationName + " did not end within its time-out; "
                + actionContext + " goes on without it");
        return done;
    });
}

// Takes its arguments by value because the coroutine outlives the call; references would dangle
// after the first suspension.
engine::Routine ActionSequencer::WhenConditionMet(
    std::string actionContext, ActionQueueType queueType, Action action, Condition condition, bool perform)
{
    // An empty condition counts as met.
    while (condition && !condition())
        co_await engine::WaitForNextFrame {};
    Action wrapped = Wrapped(actionContext, std::move(action));
    if (!perform) {
        QueueAction(actionContext, queueType, std::move(wrapped));
        co_return;
    }
    // Beside the queues: it never blocks them.
    while (!wrapped())
        co_await engine::WaitForNextFrame {};
}

// Events stay recorded until ClearEvents, so one triggered before this call satisfies the
// condition at the first test. One that is triggered and cleared between two frames' tests goes
// unnoticed.
void ActionSequencer::QueueActionWhenEventTriggered(
    const std::string& actionContext, ActionQueueType queueType, Action action, const std::string& eventName)
{
    QueueActionWhenConditionMet(
        actionContext, queueType, std::move(action), [this, eventName] { return HasEventOccurred(eventName); });
}

// The action's place in the queue is decided when the condition is met, not when this is called;
// actions queued in the meantime come first.
void ActionSequencer::QueueActionWhenConditionMet(
    const std::string& actionContext, ActionQueueType queueType, Action action, Condition condition)
{
    StartCoroutine(WhenConditionMet(actionContext, queueType, std::move(action), std::move(condition), false));
}

void ActionSequencer::PerformActionWhenEventTriggered(
    const std::string& actionContext, ActionQueueType queueType, Action action, const std::string& eventName)
{
    PerformActionWhenConditionMet(
        actionContext, queueType, std::move(action), [this, eventName] { return HasEventOccurred(eventName); });
}

void ActionSequencer::PerformActionWhenConditionMet(
    const std::string& actionContext, ActionQueueType queueType, Action action, Condition condition)
{
    StartCoroutine(WhenConditionMet(actionContext, queueType, std::move(action), std::move(condition), true));
}

// The name stays set after an action has finished, so the condition also holds if the named action
// was the last one polled and is already done. It fails to see a name that another poll replaced
// before this frame's test.
void ActionSequencer::PerformActionWhenActionRunning(
    const std::string& actionContext, ActionQueueType queueType, Action action, const std::string& actionName)
{
    PerformActionWhenConditionMet(actionContext, queueType, std::move(action),
        [this, actionName] { return _currentActionContext == actionName; });
}

void ActionSequencer::AddHook(
    Hooks& hooks, std::function<bool(const std::string&)> execute, const engine::Object* owner)
{
    auto hook = std::make_shared<ActionWhenQueueingOtherAction>();
    hook->execute = std::move(execute);
    // The flag is needed because a null handle alone cannot tell a hook that never had an owner
    // from one whose owner is gone. The const is cast away just to build the handle, which is used
    // only to test whether the owner still lives.
    if (owner) {
        hook->hasOwner = true;
        hook->owner = const_cast<engine::Object*>(owner);
    }
    hooks.push_back(std::move(hook));
}

void ActionSequencer::RunHooks(Hooks& hooks, const std::string& actionContext)
{
    // By index against the current count: hooks added during the walk are visited too.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        // A copy of the shared pointer: the call may add hooks and make the vector reallocate,
        // which would invalidate a reference into it.
        const auto hook = hooks[i];
        if (hook->Spent())
            continue;
        // Marked only after the call returns, so a hook that queues actions is not yet spent while
        // it runs and has to guard itself against firing again.
        if (hook->execute(actionContext))
            hook->processed = true;
    }
}

void ActionSequencer::RemoveSpent(Hooks& hooks)
{
    std::erase_if(hooks, [](const auto& hook) { return hook->Spent(); });
}

void ActionSequencer::QueueActionWhenActionQueued(const std::string& newAction, ActionQueueType queueType,
    Action action, const std::string& queuedAction, const engine::Object* owner)
{
    QueueActionWhenEitherActionsQueued(newAction, queueType, std::move(action), {queuedAction}, owner);
}

void ActionSequencer::QueueActionWhenEitherActionsQueued(const std::string& newAction, ActionQueueType queueType,
    Action action, const std::vector<std::string>& queuedActions, const engine::Object* owner)
{
    // One flag covers the whole list of names: whichever is queued first fires the hook, and the
    // others no longer do. Without the flag, a hook that queues an action under one of its own
    // trigger names would recurse without end.
    AddHook(
        _actionsToTriggerAfterActionQueued,
        [this, newAction, queueType, action = std::move(action), queuedActions, fired = false](
            const std::string& queued) mutable {
            if (fired || std::find(queuedActions.begin(), queuedActions.end(), queued) == queuedActions.end())
                return false;
            // Spent before it queues, so that the queueing it causes cannot fire it again.
            fired = true;
            QueueAction(newAction, queueType, action);
            return true;
        },
        owner);
}

void ActionSequencer::QueueNewActionIfOrWhenQueuedActionIsQueued(const std::string& newAction,
    ActionQueueType queueType, Action action, const std::string& queuedAction, const engine::Object* owner)
{
    QueueNewActionIfOrWhenOneOfQueuedActionsIsQueued(newAction, queueType, std::move(action), {queuedAction}, owner);
}

void ActionSequencer::QueueNewActionIfOrWhenOneOfQueuedActionsIsQueued(const std::string& newAction,
    ActionQueueType queueType, Action action, const std::vector<std::string>& queuedActions,
    const engine::Object* owner)
{
    // Returns at the first match, so the action is queued once even if several of the names are
    // waiting. It goes to the end of the queue and not directly behind the match: with A, C
    // waiting, B queued behind A gives A, C, B. An action that has already finished no longer
    // matches, and the hook then waits for its next queueing.
    for (const auto& queued : queuedActions)
        if (HasActionBeenQueued(queued)) {
            QueueAction(newAction, queueType, std::move(action));
            return;
        }
    QueueActionWhenEitherActionsQueued(newAction, queueType, std::move(action), queuedActions, owner);
}

// Puts nothing in a queue: the action is called directly from within the other action's queueing,
// before the append. It is not wrapped, so the current action name stays as it was.
void ActionSequencer::QueueActionBeforeActionQueued(const std::string& /*actionContext*/, ActionQueueType /*queueType*/,
    Action action, const std::string& actionName, const engine::Object* owner)
{
    AddHook(_actionsToTriggerBeforeActionQueued, PerformOnQueueing(std::move(action), actionName), owner);
}

void ActionSequencer::PerformActionBeforeActionQueued(const std::string& actionContext, ActionQueueType queueType,
    Action action, const std::string& actionName, const engine::Object* owner)
{
    QueueActionBeforeActionQueued(actionContext, queueType, std::move(action), actionName, owner);
}

// Runs after the append, so the action already finds the triggering one in its queue.
void ActionSequencer::PerformActionWhenActionQueued(const std::string& /*actionContext*/, ActionQueueType /*queueType*/,
    Action action, const std::string& actionName, const engine::Object* owner)
{
    AddHook(_actionsToTriggerAfterActionQueued, PerformOnQueueing(std::move(action), actionName), owner);
}

bool ActionSequencer::HasActionBeenQueued(const std::string& actionContext) const
{
    for (const auto& [type, queue] : _sequencedActions)
        for (const auto& queued : queue)
            if (queued->context == actionContext)
                return true;
    return false;
}

void ActionSequencer::TriggerEvent(const std::string& eventName)
{
    // Duplicates are kept; they change nothing, since the lookup needs one match and ClearEvents
    // removes all of them.
    _events.push_back(eventName);
}

void ActionSequencer::ClearEvents()
{
    _events.clear();
}

bool ActionSequencer::HasEventOccurred(const std::string& eventName) const
{
    return std::find(_events.begin(), _events.end(), eventName) != _events.end();
}

void ActionSequencer::Clear()
{
    // Stops the polling loop as well as the condition routines, so without the restart at the end
    // nothing queued later would ever be polled.
    StopAllCoroutines();
    for (auto& [type, queue] : _sequencedActions)
        queue.clear();
    StartCoroutine(Loop());
}

void ActionSequencer::Clear(ActionQueueType queueType)
{
    // Affects more than the given queue: condition routines waiting to queue or perform actions
    // for any type are stopped too.
    StopAllCoroutines();
    QueueOf(queueType).clear();
    StartCoroutine(Loop());
}

int ActionSequencer::Count(ActionQueueType queueType) const
{
    // Looks the queue up without creating it; a type never used counts as zero.
    const auto found = _sequencedActions.find(queueType);
    return found == _sequencedActions.end() ? 0 : static_cast<int>(found->second.size());
}

void ActionSequencer::LogSequencedActions()
{
    // Static, so it reads the registered sequencer and not necessarily the one whose queueing led
    // here; without one it logs nothing.
    const ActionSequencer* sequencer = Instance();
    if (!sequencer)
        return;
    const auto logger = DefaultLogger();
    for (const auto type : AllQueueTypes) {
        const std::string* name = DescribeEnum(type).NameOf(static_cast<int>(type));
        std::string text = "Sequenced actions for " + (name ? *name : std::string("?")) + ":\n";
        const auto found = sequencer->_sequencedActions.find(type);
        if (found == sequencer->_sequencedActions.end() || found->second.empty())
            text += "No actions";
        else
            for (const auto& queued : found->second)
                text += queued->context + "\n";
        logger->Info(text);
    }
}

void ActionSequencer::QueueAction(const std::string& name, std::function<void()> action)
{
    // Adapts an action without a result to the polled form: it runs once and finishes at its first
    // poll.
    QueueAction(name, ActionQueueType::GameboardMainQueue, [action = std::move(action)] {
        if (action)
            action();
        return true;
    });
}

void ActionSequencer::QueueActionBehind(
    const std::string& name, const std::string& behind, std::function<void()> action)
{
    // Passes no owner, so a hook armed here stays until an action with that name is queued, even
    // across a Clear.
    QueueNewActionIfOrWhenQueuedActionIsQueued(
        name, ActionQueueType::GameboardMainQueue,
        [action = std::move(action)] {
            if (action)
                action();
            return true;
        },
        behind);
}

void ActionSequencer::QueueDelay(const std::string& name, double seconds)
{
    QueueDelay(name, ActionQueueType::GameboardMainQueue, seconds);
}

} // namespace ruvo::ui
