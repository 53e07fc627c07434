/*
 * Decides whether a pointer event on an element should run its command, and runs it. A click
 * passes the group lock if the binding has one, then the debounce, interactable and movement
 * checks; an accepted one leaves a breadcrumb, invokes the command and may disable the control.
 * Debounce times of the tap bindings and the locked groups live in one TapState per world, while
 * ClickBinding keeps its time per element. A locked group is released by a coroutine on the
 * GroupedBindingHandler, so locking needs a live handler.
 */
#include "ui/bindings/TapBindings.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Screen.h"
#include "services/sdk/PellidorPlatform.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/TappedAnimation.h"

#include <cmath>

namespace ruvo::ui {

namespace {

// The debounce times and group locks of one world: shared by every binding of the run, which a world is, and by
// none of another world.
struct TapState {
    std::optional<double> LastTap; // TapBinding and the classes derived from it
    std::optional<double> LastDownCheckTap; // TapWithDownCheckBinding's own
    engine::Handle<GroupedBindingHandler> Handler;
    // The value is the window in seconds, but the lock tests only whether the key is present.
    std::map<std::string, float> Groups;
};

// With no current world a single static state stands in, so callers need no null check.
TapState& State()
{
    if (engine::World* world = engine::World::Current())
        return world->Context<TapState>();
    static TapState outsideAnyWorld;
    return outsideAnyWorld;
}

} // namespace

std::optional<double>& TapBinding::LastTapTime()
{
    return State().LastTap;
}

std::optional<double>& TapWithDownCheckBinding::LastTapTime()
{
    return State().LastDownCheckTap;
}

engine::Handle<GroupedBindingHandler>& GroupedBindingHandler::Handler()
{
    return State().Handler;
}

// Null when no handler is registered.
GroupedBindingHandler* GroupedBindingHandler::Instance()
{
    return Handler().Get();
}

std::map<std::string, float>& GroupedBindingHandler::Groups()
{
    return State().Groups;
}

namespace taps {

// Compares only the press and current positions, so a finger that wanders off and comes back
// counts as unmoved. The limit is taken from the width for both axes and is itself allowed: at a
// width of 1000 a move of (18, 24) has length 30 and still passes.
bool MovedTooFar(const uikit::PointerEventData& data)
{
    const float dx = data.Position.X - data.PressPosition.X;
    const float dy = data.Position.Y - data.PressPosition.Y;
    return std::sqrt(dx * dx + dy * dy) > 0.03f * static_cast<float>(uikit::Screen::Width());
}

void LeaveBreadcrumb(const char* verb, const CommandBinding& binding)
{
    const ViewModel* viewModel = binding.GetViewModel();
    // Without a view model the text ends in "to call .<method>".
    const std::string shown = viewModel ? viewModel->Name() + " (" + BindingClassName(*viewModel) + ")" : "";
    PellidorPlatform::Instance().LeaveErrorReportingBreadcrumb(
        std::string(verb) + " on " + binding.Name() + " to call " + shown + "." + binding.methodName);
}

double Now(const engine::Component& component)
{
    return component.GetWorld().GetTime().RealtimeSinceStartup();
}

} // namespace taps

namespace {

// Runs on the application rather than the element, so the animation can finish after the element
// is switched off.
void PlayTapped(ITappedAnimation* animation)
{
    if (animation)
        TandriApplication::StartApplicationCoroutine(animation->Play(), "tapped animation");
}

bool Debounced(const std::optional<double>& last, double now, float minSeconds)
{
    return last && now - *last < minSeconds;
}

// The group lock of the grouped members: false when the click is to be ignored.
bool PassesGroupLock(const char* className, const std::string& groupName, float window)
{
    if (groupName.empty() || window <= 0) {
        engine::Console::LogWarning(std::string(className)
            + " has no group name specified or minimum seconds between taps so no group tap limitaions will occur "
              "even though it was triggered");
        return true;
    }
    // A true answer has also taken the lock, so ask once per click.
    return GroupedBindingHandler::IsGroupedElementInteractable(groupName, window);
}

} // namespace

// ---- TapBinding ----

void TapBinding::Start()
{
    CommandBinding::Start();
    // Looked up once; an animation component added after Start is not played.
    _tappedAnimation = GetComponent<ITappedAnimation>();
}

void TapBinding::OnPointerClick(uikit::PointerEventData& data)
{
    Decide(data);
}

// The checks come first and change nothing, so a refused tap leaves no trace. From the time stamp
// on, the tap is accepted and every step runs in order.
bool TapBinding::Decide(uikit::PointerEventData& data)
{
    const double now = taps::Now(*this);
    if (Debounced(LastTapTime(), now, minSecondsBetweenTaps))
        return false;
    uikit::Selectable* selectable = GetSelectable();
    if (selectable && !selectable->IsInteractable() && !ignoreInteractableState)
        return false;
    if (ignoreIfPointerMoved && taps::MovedTooFar(data))
        return false;
    // Only an accepted tap restarts the debounce: a refused one must not swallow the next, real tap.
    LastTapTime() = now;
    PlayTapped(_tappedAnimation);
    taps::LeaveBreadcrumb("Tapped", *this);
    OnInvoke();
    Invoke();
    // Disabled after the command has run. Without a selectable, as in TapIgnoreSelectableBinding,
    // the flag has no effect.
    if (oneShotAndDisable && selectable)
        selectable->SetInteractable(false);
    return true;
}

// ---- groups ----

void GroupedBindingHandler::Awake()
{
    engine::Component::Awake();
    // The latest handler to wake takes over from an earlier one.
    Handler() = this;
}

void GroupedBindingHandler::OnDestroy()
{
    // The routines that would release this handler's locks end with it; release them now rather than never.
    Groups().clear();
    // A handler that has registered since keeps its place.
    if (Handler().Get() == this || !Handler())
        Handler() = nullptr;
    engine::Component::OnDestroy();
}

// Tests and locks in one call. A refused click does not extend the window, which runs from the
// click that took the lock.
bool GroupedBindingHandler::IsGroupedElementInteractable(const std::string& groupName, float seconds)
{
    if (Groups().contains(groupName))
        return false;
    GroupedBindingHandler* handler = Handler().Get();
    if (!handler) {
        // Without a handler nothing could release the lock: the click passes unlocked.
        engine::Console::LogWarning("GroupedBindingHandler is missing: group " + groupName + " is not locked");
        return true;
    }
    // Entered before the routine starts, so that the release finds it.
    Groups()[groupName] = seconds;
    handler->StartCoroutine(handler->Release(groupName, seconds));
    return true;
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle across the wait.
engine::Routine GroupedBindingHandler::Release(std::string groupName, float seconds)
{
    co_await engine::WaitForSeconds {seconds};
    Groups().erase(groupName);
}

void GroupedTapBinding::OnPointerClick(uikit::PointerEventData& data)
{
    // minSecondsBetweenTaps serves twice: as the lock's window in game time and as the shared
    // debounce in real time. The lock is taken first, so a tap refused afterwards still holds the
    // group.
    if (PassesGroupLock("GroupedTapBinding", _groupName, minSecondsBetweenTaps))
        TapBinding::OnPointerClick(data);
}

// ---- TapWithDownCheckBinding ----

void TapWithDownCheckBinding::Start()
{
    CommandBinding::Start();
    _tappedAnimation = GetComponent<ITappedAnimation>();
}

// Records the control's state at the press. Each press overwrites it, and it starts false, so a
// click with no press before it is ignored.
void TapWithDownCheckBinding::OnPointerDown(uikit::PointerEventData&)
{
    const auto* selectable = GetComponent<uikit::Selectable>();
    _readyToRelease = !selectable || selectable->IsInteractable();
}

void TapWithDownCheckBinding::OnPointerClick(uikit::PointerEventData& data)
{
    if (!_readyToRelease)
        return;
    const double now = taps::Now(*this);
    if (Debounced(LastTapTime(), now, minSecondsBetweenTaps))
        return;
    // Asked again at the click, since the control may have been switched off while held.
    uikit::Selectable* selectable = GetComponent<uikit::Selectable>();
    if (selectable && !selectable->IsInteractable())
        return;
    if (ignoreIfPointerMoved && taps::MovedTooFar(data))
        return;
    LastTapTime() = now;
    PlayTapped(_tappedAnimation);
    taps::LeaveBreadcrumb("Tapped", *this);
    OnInvoke();
    Invoke();
    if (oneShotAndDisable && selectable)
        selectable->SetInteractable(false);
}

// ---- ClickBinding ----

void ClickBinding::OnPointerClick(uikit::PointerEventData& data)
{
    const double now = GetWorld().GetTime().ScaledTime();
    // Makes the first click start the interval and then fail it: with 1 s, a click at 5.0 has
    // waited 0 s and is refused, and one at 6.0 passes. With an interval of 0 the first click
    // passes at once.
    if (delayFirstClick && !lastClickTime)
        lastClickTime = now;
    if (Debounced(lastClickTime, now, minSecondsBetweenClicks))
        return;
    uikit::Selectable* selectable = GetComponent<uikit::Selectable>();
    if (selectable && !selectable->IsInteractable()) {
        // The player is told why nothing happens; the interval is not restarted.
        if (const auto* feedback = GetComponent<ITactileFeedbackMessage>())
            if (ViewModel* viewModel = GetViewModel())
                viewModel->ShowTactileFeedback(feedback->Message(), false);
        return;
    }
    lastClickTime = now; // a click refused below still counts
    if (ignoreIfPointerMoved && taps::MovedTooFar(data))
        return;
    taps::LeaveBreadcrumb("Clicked", *this);
    Invoke();
    if (oneShotAndDisable && selectable)
        selectable->SetInteractable(false);
}

void GroupedClickBinding::OnPointerClick(uikit::PointerEventData& data)
{
    // Lock window and element interval are the same number, both in game time.
    if (PassesGroupLock("GroupedClickBinding", _groupName, minSecondsBetweenClicks))
        ClickBinding::OnPointerClick(data);
}

// ---- pointer down and hover ----

void PointerDownBinding::OnPointerDown(uikit::PointerEventData&)
{
    const auto* selectable = GetComponent<uikit::Selectable>();
    if (!selectable || selectable->IsInteractable())
        Invoke();
}

void HoverBinding::OnPointerEnter(uikit::PointerEventData&)
{
    // The held state comes from the framework input, not from the event.
    if (TandriApplication::Instance()->GetInput()->IsPointerDown())
        Invoke();
}

// ---- TapInteractiveBinding ----

void TapInteractiveBinding::Start()
{
    // Found before the base Start, so that a value arriving from then on has a binding to act on.
    _tapBinding = GetComponent<TapBinding>();
    if (!_tapBinding)
        engine::Console::LogWarning("TapInteractiveBinding is attached to an object that does not have a TapBinding "
                                    "component on it to bind with");
    PropertyBinding::Start();
}

void TapInteractiveBinding::ReceiveValue(const engine::Value& value)
{
    // Unequal bools act as an exclusive or: true with inverse set disables the tap binding.
    const bool enabled = value.Get<bool>() != inverse;
    if (TapBinding* tap = _tapBinding.Get())
        tap->SetEnabled(enabled);
}

} // namespace ruvo::ui
