/*
 * Keeps the order of the open screens and overlays and starts the transitions that go with each
 * change. Entries live in two lists, overlays (isolated) and regular views, each with its newest
 * at the front, and an overlay counts as above the regular views. A push or pop checks whether it
 * is allowed, changes the stack, starts or skips the transition and raises RootViewChangedEvent.
 * The main menu becomes an entry once Views has found it. The back key goes to event handlers
 * first and then leads to an exit popup or a pop.
 */
#include "ui/navigation/RootViewStack.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/segues/PopSegue.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

// Null gives "none", so a log line can also speak of an entry whose view is gone.
std::string TextOf(const ViewModel* view)
{
    return view ? view->Name() + " (" + view->TypeName() + ")" : std::string("none");
}

} // namespace

// --- ViewEntry ---

ViewModel* ViewEntry::View() const
{
    // The cast is unchecked, so ViewHandle may only be given a ViewModel. The answer can be null
    // while the entry is still on the stack.
    return static_cast<ViewModel*>(ViewHandle.Get());
}

bool ViewEntry::IsViewNavigationLocked() const
{
    const ViewModel* view = View();
    return view && view->IsNavigationLocked();
}

bool ViewEntry::IsViewNullOrActiveInHierarchy() const
{
    // A missing view counts as active; only a live view in a switched-off hierarchy answers false.
    const ViewModel* view = View();
    return !view || view->GetGameObject().ActiveInHierarchy();
}

// --- ViewStack ---

ViewEntryPtr ViewStack::Peek() const
{
    // A regular view is the top only when no overlay is open.
    if (!IsolatedEntries.empty())
        return IsolatedEntries.front();
    if (!NonIsolatedEntries.empty())
        return NonIsolatedEntries.front();
    return nullptr;
}

void ViewStack::Push(const ViewEntryPtr& entry)
{
    (entry->IsIsolated ? IsolatedEntries : NonIsolatedEntries).push_front(entry);
}

ViewEntryPtr ViewStack::Pop()
{
    ViewEntryPtr top = Peek();
    if (top)
        Remove(top);
    return top;
}

void ViewStack::Remove(const ViewEntryPtr& entry)
{
    if (!entry)
        return;
    // The flag picks the list, so IsIsolated must not change while the entry is on the stack, or
    // the entry would not be found. An entry that is not there is ignored.
    auto& list = entry->IsIsolated ? IsolatedEntries : NonIsolatedEntries;
    if (auto it = std::find(list.begin(), list.end(), entry); it != list.end())
        list.erase(it);
}

ViewEntryPtr ViewStack::GetViewEntry(const ViewModel* view) const
{
    // Searches from the top down, so the topmost entry answers if a view is there twice. The test
    // for null keeps a null argument from matching an entry whose view is gone.
    for (const auto* list : {&IsolatedEntries, &NonIsolatedEntries})
        for (const auto& entry : *list)
            if (entry->View() == view && view)
                return entry;
    return nullptr;
}

ViewEntryPtr ViewStack::GetViewEntryBelow(const ViewEntryPtr& entry) const
{
    if (!entry)
        return nullptr;
    if (!entry->IsIsolated) {
        auto it = std::find(NonIsolatedEntries.begin(), NonIsolatedEntries.end(), entry);
        if (it == NonIsolatedEntries.end() || std::next(it) == NonIsolatedEntries.end())
            return nullptr;
        return *std::next(it);
    }
    auto it = std::find(IsolatedEntries.begin(), IsolatedEntries.end(), entry);
    if (it == IsolatedEntries.end())
        return nullptr;
    if (std::next(it) != IsolatedEntries.end())
        return *std::next(it);
    // The lowest overlay lies directly on the newest regular view: with overlays P, O over views
    // B, A, the entry below O is B, and below A there is nothing.
    return NonIsolatedEntries.empty() ? nullptr : NonIsolatedEntries.front();
}

ViewEntryPtr ViewStack::ElementAt(int index) const
{
    // Index 0 is the top: with overlay O over views B and A, 1 gives B and 3 gives nullptr.
    if (index < 0)
        return nullptr;
    const auto entries = Entries();
    return static_cast<std::size_t>(index) < entries.size() ? entries[static_cast<std::size_t>(index)] : nullptr;
}

std::vector<ViewEntryPtr> ViewStack::Entries() const
{
    // A copy from top to bottom, so the stack can change while a caller walks through it.
    std::vector<ViewEntryPtr> entries(IsolatedEntries.begin(), IsolatedEntries.end());
    entries.insert(entries.end(), NonIsolatedEntries.begin(), NonIsolatedEntries.end());
    return entries;
}

void ViewStack::Clear()
{
    IsolatedEntries.clear();
    NonIsolatedEntries.clear();
}

// --- RootViewStack: lifecycle ---

void RootViewStack::Awake()
{
    // The pointer is built on an empty shared_ptr and so owns nothing: releasing it never deletes
    // the component. The registration has to be taken back in OnDestroy, or the locator would hand
    // out a dangling pointer.
    CommonServiceFactory::Register<RootViewStack>(std::shared_ptr<RootViewStack>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<IRootViewStack>(std::shared_ptr<IRootViewStack>(std::shared_ptr<void>(), this));
}

void RootViewStack::OnDestroy()
{
    // Takes back only its own registration; if another instance has registered since, that one
    // stays.
    if (CommonServiceFactory::GetServiceIfExists<RootViewStack>() == this)
        CommonServiceFactory::Unregister<RootViewStack>();
    if (CommonServiceFactory::GetServiceIfExists<IRootViewStack>() == this)
        CommonServiceFactory::Unregister<IRootViewStack>();
}

void RootViewStack::Start()
{
    StartCoroutine(WaitForMainMenu());
}

engine::Routine RootViewStack::WaitForMainMenu()
{
    while (true) {
        // Asks again each frame, as Views finds the menu in a coroutine of its own. The entry goes
        // straight into _stack, so it brings no transition and no event.
        auto* views = CommonServiceFactory::GetServiceIfExists<Views>();
        if (ViewModel* menu = views ? views->MainMenu() : nullptr) {
            auto entry = std::make_shared<ViewEntry>();
            entry->ViewHandle = menu;
            _stack.Push(entry);
            co_return;
        }
        co_await engine::WaitForNextFrame {};
    }
}

void RootViewStack::Update()
{
    bool pressed = false;
    // A BackKeyPressed function, when set, replaces the keyboard. With neither that nor an event
    // system the key counts as not pressed.
    if (BackKeyPressed) {
        pressed = BackKeyPressed();
    } else if (const auto* events = uikit::EventSystem::Of(GetWorld())) {
        // The back key is Escape (a window's Escape, a device's back button).
        pressed = events->GetKeyDown(uikit::KeyCode::Escape);
    }
    if (pressed)
        HandleBackKey();
}

bool RootViewStack::IsRootViewModel(const ViewModel* view)
{
    return dynamic_cast<const IMainMenuViewModel*>(view) != nullptr;
}

void RootViewStack::RaiseChanged(ViewModel* newView, bool isNewViewIsolated, ViewModel* popped, bool wasPoppedIsolated)
{
    RootViewChangedEvent event;
    // The depth is read at this moment, so the stack must have been changed before the call.
    event.NewDepth = Count();
    event.NewView = newView;
    event.IsNewViewIsolated = isNewViewIsolated;
    event.PoppedView = popped;
    event.WasPoppedViewIsolated = wasPoppedIsolated;
    DomainEvents::Raise(event);
}

void RootViewStack::RaiseChangedForTop(ViewModel* popped, bool wasPoppedIsolated)
{
    // Reports whatever is on top after a removal; an empty stack gives a null view.
    const ViewEntryPtr top = _stack.Peek();
    RaiseChanged(top ? top->View() : nullptr, top && top->IsIsolated, popped, wasPoppedIsolated);
}

// --- Queries ---

ViewModel* RootViewStack::Current() const
{
    const ViewEntryPtr top = _stack.Peek();
    return top ? top->View() : nullptr;
}

ViewModel* RootViewStack::TopMostNonIsolatedView() const
{
    return _stack.NonIsolatedEntries.empty() ? nullptr : _stack.NonIsolatedEntries.front()->View();
}

bool RootViewStack::IsIsolatedViewOnTop() const
{
    const ViewEntryPtr top = _stack.Peek();
    return top && top->IsIsolated;
}

bool RootViewStack::CanPop() const
{
    const ViewEntryPtr top = _stack.Peek();
    // A regular view cannot be popped in the middle of a transition, but an overlay can. An entry
    // whose view is gone is refused in both cases.
    return top && top->View() && (!top->View()->IsTransitioning() || top->IsIsolated);
}

// Replaces only the data kept in the entry; the view itself receives it later, when a pop reveals
// it.
void RootViewStack::SetViewModelViewEntryData(ViewModel* view, const engine::Value& data)
{
    for (const auto& entry : _stack.Entries())
        if (entry->View() == view)
            entry->Data = data;
}

std::string RootViewStack::ViewsInStackToString() const
{
    std::string text;
    auto flag = [](bool value) { return value ? std::string("True") : std::string("False"); };
    for (const auto& entry : _stack.Entries()) {
        const ViewModel* view = entry->View();
        text += "View: " + (view ? view->Name() : std::string()) + ", IsIsolated: " + flag(entry->IsIsolated)
            + ", AllowBack: " + flag(entry->AllowBack) + "\n";
    }
    return text;
}

// --- Pushes ---

void RootViewStack::Push(ViewModel* destination, bool isIsolated, bool allowBack, const engine::Value& data)
{
    Push(destination, isIsolated, allowBack, false, data);
}

void RootViewStack::Push(
    ViewModel* destination, bool isIsolated, bool allowBack, bool ignoreOngoingTransition, const engine::Value& data)
{
    if (!destination)
        return;
    // A PrepareToPush that answers false cancels the push before anything has changed.
    if (PrepareToPush && !PrepareToPush(destination))
        return;
    // A view is never pushed twice by a segue.
    if (destination == Current())
        return;
    // A destination that is still moving is refused even with ignoreOngoingTransition, which
    // concerns the source alone.
    if (destination->IsTransitioning())
        return;
    auto entry = std::make_shared<ViewEntry>();
    entry->ViewHandle = destination;
    entry->Data = data;
    entry->IsIsolated = isIsolated;
    entry->AllowBack = allowBack;

    // The entry goes on the stack before a segue in begins: a segue may begin (and an instant one end) inside
    // the call, and the view tells its In hooks from its Out hooks by whether it is on top.
    if (_stack.Count() == 0) {
        _stack.Push(entry);
        // For the first entry only forced landscape hands over the data and starts a transition;
        // otherwise the entry is just recorded and the event raised.
        if (shell::ScreenManager::ForceLandscape) {
            if (!data.IsNone())
                destination->SetData(data);
            destination->Transition(nullptr, false);
        }
    } else {
        ViewModel* top = Current();
        if (top && top->IsModal() && !isIsolated)
            return; // a modal view admits only overlays above it
        // An overlay moves in by itself, and the view below stays as it is.
        if (isIsolated) {
            _stack.Push(entry);
            if (!data.IsNone())
                destination->SetData(data);
            destination->Transition(nullptr, false);
        } else {
            // The transition starts at the topmost regular view, even under an overlay. With
            // overlay O over A, pushing B gives O, B, A: A moves to B while O stays the current
            // view. If there are only overlays, the top one is the source.
            ViewModel* source = TopMostNonIsolatedView();
            if (!source)
                source = top;
            if (!ignoreOngoingTransition && source && source->IsTransitioningInHierarchy()) {
                // Refused: the destination is left exactly as it was.
                engine::Console::LogWarning("Not pushing " + TextOf(destination) + " from " + TextOf(source)
                    + " as the transition is not being ignored.");
                return;
            }
            _stack.Push(entry);
            if (!data.IsNone())
                destination->SetData(data);
            if (source)
                source->TransitionTo(destination, false);
            else
                destination->Transition(nullptr, false);
        }
    }
    // Names the pushed view, which is not the top when it went in under an overlay.
    RaiseChanged(destination, isIsolated, nullptr, false);
}

void RootViewStack::HideAtOnce(ViewModel& view)
{
    // No segue runs here, so the view's segue hooks are called by hand around the hiding.
    view.OnWillTransitionOut();
    // A view that handles debug commands while inactive keeps its handlers.
    if (!view.HandlesDebugCommandsWhileInactive())
        view.UnregisterCommandHandlers();
    view.HandleSegueBegin();
    HideLeavingView(view);
    view.HandleSegueComplete();
}

// Takes overlays off until popTo, a regular entry or nothing is on top; with popTo null all
// overlays go. Those that can be popped go through Pop, so each has its own transition out and its
// own event.
void RootViewStack::PopIsolatedEntriesDownTo(const ViewModel* popTo, ViewEntryPtr* leaving)
{
    while (true) {
        const ViewEntryPtr top = _stack.Peek();
        if (!top || !top->IsIsolated || (popTo && top->View() == popTo))
            return;
        const std::size_t before = _stack.Count();
        Pop();
        if (_stack.Count() == before) {
            // CanPop refuses an overlay whose view is gone: drop it, or the loop would never end.
            engine::Console::LogWarning(
                "Dropping overlay entry " + TextOf(top->View()) + " from the navigation stack: it cannot be popped.");
            _stack.Remove(top);
        }
        // Overwritten after each round, so the caller ends up with the entry that lay under the
        // removed overlays.
        if (leaving)
            *leaving = _stack.Peek();
    }
}

void RootViewStack::PushWithoutTransition(
    ViewModel* destination, bool allowBack, const engine::Value& data, bool isIsolated)
{
    // Of Push's refusals only this one applies: PrepareToPush, a modal top and running transitions
    // are not looked at.
    if (!destination)
        return;
    if (!data.IsNone())
        destination->SetData(data);
    // A regular view takes the place of what is shown, so the overlays are popped and the top view
    // is hidden first. An overlay leaves everything below in place.
    if (!isIsolated && _stack.Count() > 0) {
        PopIsolatedEntriesDownTo(nullptr, nullptr);
        if (ViewModel* top = Current())
            HideAtOnce(*top);
    }
    auto entry = std::make_shared<ViewEntry>();
    entry->ViewHandle = destination;
    entry->Data = data;
    entry->IsIsolated = isIsolated;
    entry->AllowBack = allowBack;
    _stack.Push(entry);
    destination->ShowWithoutTransition();
    // This event reports an isolated push as not isolated.
    RaiseChanged(destination, false, nullptr, false);
}

engine::Routine RootViewStack::PushAfter(double seconds, engine::Handle<engine::Component> destination, bool isIsolated,
    bool withoutTransition, bool allowBack)
{
    co_await engine::WaitForSeconds {seconds};
    // The view may have been destroyed during the wait, which is why a handle is kept; then
    // nothing is pushed.
    auto* view = static_cast<ViewModel*>(destination.Get());
    if (!view)
        co_return;
    if (withoutTransition)
        PushWithoutTransition(view, allowBack, {}, isIsolated);
    else
        Push(view, isIsolated, allowBack, false, {});
}

void RootViewStack::PushAfterDuration(
    double seconds, ViewModel* destination, bool isIsolated, bool withoutTransition, bool allowBack)
{
    StartCoroutine(PushAfter(seconds, destination, isIsolated, withoutTransition, allowBack));
}

// --- Pops ---

void RootViewStack::Pop(ViewModel* popTo)
{
    if (_stack.Count() == 0 || !CanPop())
        return;
    if (!popTo) {
        InternalPop(_stack.Peek(), nullptr, false, false);
        return;
    }
    // Popping to A with a live overlay O over C, B, A: O leaves by its own pop and leaving becomes
    // C. C and B then drop out silently and C moves to A. The events name first O and then C as
    // popped.
    ViewModel* shownBefore = Current();
    ViewEntryPtr leaving = _stack.Peek();
    PopIsolatedEntriesDownTo(popTo, &leaving);
    if (!_stack.GetViewEntry(popTo))
        engine::Console::LogWarning(
            "Pop to " + TextOf(popTo) + ": the view is not on the stack; popping down to the bottom entry.");
    while (_stack.Count() > 1) {
        const ViewEntryPtr top = _stack.Peek();
        if (top->View() == popTo)
            break;
        _stack.Pop(); // these entries leave silently: no segue, no hiding, no event
    }
    const ViewEntryPtr top = _stack.Peek();
    if (!top || !leaving)
        return;
    // The revealed view gets its stored data before any transition to it starts.
    if (ViewModel* view = top->View(); view && !top->Data.IsNone())
        view->SetData(top->Data);
    // No transition if popTo was on top already, if the new top is an overlay, or if no other live
    // view is leaving.
    if (!top->IsIsolated && shownBefore != popTo)
        if (ViewModel* leavingView = leaving->View(); leavingView && leavingView != top->View())
            leavingView->TransitionTo(top->View(), true);
    RaiseChanged(top->View(), top->IsIsolated, leaving->View(), leaving->IsIsolated);
}

void RootViewStack::DropDeadTopEntries()
{
    // Only the top is looked at; a dead entry further down stays until it surfaces.
    while (const ViewEntryPtr top = _stack.Peek()) {
        if (top->View())
            return;
        engine::Console::LogWarning("Dropping a navigation stack entry whose view no longer exists.");
        _stack.Remove(top);
    }
}

// The common end of the single pops. dontTransitionIn concerns the view that is revealed,
// dontTransitionOut the one that leaves. The main menu is refused before the stack is touched.
void RootViewStack::InternalPop(
    ViewEntryPtr source, ViewModel* transitionTarget, bool dontTransitionIn, bool dontTransitionOut)
{
    if (!source) {
        engine::Console::LogError("Cannot pop: source is null.");
        return;
    }
    ViewModel* view = source->View();
    if (IsRootViewModel(view)) {
        engine::Console::LogError("Cannot pop home screen.");
        return;
    }
    if (_stack.Count() == 0)
        return;
    _stack.Remove(source);
    // A revealed entry whose view is gone would be a dead top: drop it too (this ends, entries are finite).
    if (!source->IsIsolated)
        DropDeadTopEntries();
    const ViewEntryPtr newTop = _stack.Peek();
    // Can be null even with a newTop, since dead entries are not dropped when an overlay leaves.
    ViewModel* newTopView = newTop ? newTop->View() : nullptr;
    if (view) {
        // An overlay leaves alone: the view below was not hidden for it, so that one gets neither
        // data nor a transition.
        if (source->IsIsolated) {
            if (dontTransitionOut)
                view->GetGameObject().SetActive(false);
            else
                view->TransitionOut(false);
        } else if (!newTop) {
            // Nothing is left to move to, so the view goes out by itself.
            view->TransitionOut(true);
        } else if (transitionTarget && transitionTarget != newTopView) {
            view->TransitionOut(true);
        } else {
            // Hands back the data kept in the revealed entry before that view is shown.
            if (newTopView && !newTop->Data.IsNone())
                newTopView->SetData(newTop->Data);
            // With both flags the views just switch; with one flag only the other side gets a
            // transition; with none a single transition joins the two views.
            if (dontTransitionIn && dontTransitionOut) {
                view->GetGameObject().SetActive(false);
                if (newTopView)
                    newTopView->ShowWithoutTransition();
            } else if (dontTransitionIn) {
                view->TransitionOut(false);
                if (newTopView)
                    newTopView->ShowWithoutTransition();
            } else if (dontTransitionOut) {
                view->GetGameObject().SetActive(false);
                if (newTopView)
                    newTopView->Transition(nullptr, false);
            } else {
                view->TransitionTo(newTopView, true);
            }
        }
        // These hooks run after overlay pops too, and the event comes last.
        view->OnParentStartHide();
        if (newTopView)
            newTopView->OnParentStartShow();
    }
    RaiseChanged(newTopView, newTop && newTop->IsIsolated, view, source->IsIsolated);
}

void RootViewStack::PopV2(ViewModel* view)
{
    // Takes the entry of this view wherever it lies, and does not ask CanPop, so a view in
    // transition is popped too.
    ViewEntryPtr entry = _stack.GetViewEntry(view);
    if (!entry) {
        engine::Console::LogError(
            "Cannot pop view model " + (view ? view->Name() : std::string()) + ": cannot find view entry.");
        return;
    }
    InternalPop(entry, nullptr, false, false);
}

void RootViewStack::PopWithoutTransitionIn()
{
    // The leaving view still moves out, while the one below a regular view appears at once.
    if (CanPop())
        InternalPop(_stack.Peek(), nullptr, true, false);
}

void RootViewStack::PopWithoutTransitions(ViewModel* view)
{
    if (!CanPop())
        return;
    // Without a view the top entry is popped. The CanPop test before concerns the top entry in
    // either case.
    ViewEntryPtr entry = view ? _stack.GetViewEntry(view) : _stack.Peek();
    if (!entry) {
        engine::Console::LogError("Cannot pop view entry: view entry is null.");
        return;
    }
    InternalPop(entry, nullptr, true, true);
}

void RootViewStack::Swap(ViewModel* destination, bool isIsolated, bool allowBack)
{
    // A lone entry is kept: at depth 1 the destination goes above it, while with B over A it takes
    // the place of B.
    if (_stack.Count() >= 2)
        Pop();
    // The pop may just have set the new source view moving, and a push that respects ongoing
    // transitions would then be refused.
    Push(destination, isIsolated, allowBack, true, {});
}

void RootViewStack::SwapTo(ViewModel* destination, ViewModel* popTo, bool isIsolated, bool allowBack)
{
    Pop(popTo);
    Push(destination, isIsolated, allowBack, true, {});
}

// Takes the entry out but leaves the removed view as it is; moving that view out is what
// RemoveAndTransitionOut adds.
void RootViewStack::Remove(ViewModel* view, bool segueRemovedView)
{
    ViewEntryPtr entry = _stack.GetViewEntry(view);
    if (!entry)
        return;
    // Looked up before the removal, since the neighbour is found from the entry's own position.
    const ViewEntryPtr below = _stack.GetViewEntryBelow(entry);
    // The view below is brought in only on request and only if it is not showing already.
    if (segueRemovedView && below)
        if (ViewModel* belowView = below->View();
            belowView && (!belowView->IsVisible() || !belowView->GetGameObject().ActiveInHierarchy())) {
            // The view's own Segue component is preferred, with PopSegue as the default.
            Segue* segue = belowView->GetComponent<Segue>();
            if (!segue)
                segue = Segue::GetSegue<PopSegue>(belowView);
            TandriApplication::Instance()->GetSegueManager()->Segue(segue, nullptr, belowView, true, true);
        }
    _stack.Remove(entry);
    // Removing the last entry raises no event.
    if (_stack.Count() > 0)
        RaiseChangedForTop(view, entry->IsIsolated);
}

void RootViewStack::RemoveAndTransitionOut(ViewModel* view, bool segueRemovedView)
{
    Remove(view, segueRemovedView);
    // The view moves out even if it had no entry, as Remove then simply returns.
    if (view)
        view->TransitionOut(false);
}

void RootViewStack::RemoveIsolatedView(ViewModel* view)
{
    ViewEntryPtr entry = _stack.GetViewEntry(view);
    if (entry && entry->IsIsolated) {
        _stack.Remove(entry);
        view->TransitionOut(false);
        RaiseChangedForTop(view, true);
        return;
    }
    // A view without an overlay entry is still moved out, but the stack stays unchanged and no
    // event is raised.
    if (view)
        view->TransitionOut(false);
    engine::Console::LogError(
        "Cannot RemoveIsolatedView " + (view ? view->Name() : std::string()) + ": cannot find view entry.");
}

// --- Back key ---

void RootViewStack::HandleBackKey()
{
    // Whether the key was consumed is told by the depth alone, so a HardwareBackEvent handler has
    // to change it to keep the key.
    const int before = Count();
    DomainEvents::Raise(HardwareBackEvent {});
    if (Count() != before)
        return; // a handler consumed the key
    // At the first screen, or with none, the key asks about leaving the application; each label
    // falls back to English when the lookup has no answer.
    if (before < 2) {
        AlertEvent alert;
        alert.Title = LocalizationManager::GetString("ExitApplicationTitle", "Exit?", "The title of the exit popup")
                          .value_or("Exit?");
        alert.Message = LocalizationManager::GetString(
            "ExitApplicationBody", "Would you like to exit?", "The body of the exit popup")
                            .value_or("Would you like to exit?");
        alert.ActionLabel = LocalizationManager::GetString("ExitYes", "Exit", "The yes button label for the exit popup")
                                .value_or("Exit");
        alert.DeclineLabel
            = LocalizationManager::GetString("ExitNo", "Cancel", "The no button label for the exit popup")
                  .value_or("Cancel");
        alert.IsConfirm = true;
        // The popup may outlive this component, so accepting goes through a handle and does
        // nothing once the stack is gone.
        engine::Handle<engine::Component> self(this);
        alert.OnAccept = [self] {
            if (auto* stack = self.Get())
                stack->GetWorld().GetApplication().Quit();
        };
        alert.OnDismiss = [] {};
        DomainEvents::Raise(alert);
        return;
    }
    const ViewEntryPtr top = _stack.Peek();
    // AllowBack and the navigation lock hold back only this key; a Pop called from code does not
    // look at them.
    if (top && top->AllowBack && !top->IsViewNavigationLocked() && top->IsViewNullOrActiveInHierarchy())
        Pop();
}

// --- Views ---

void Views::Awake()
{
    // This pointer owns nothing either, as in RootViewStack::Awake, so OnDestroy has to take it
    // back.
    CommonServiceFactory::Register<Views>(std::shared_ptr<Views>(std::shared_ptr<void>(), this));
}

void Views::OnDestroy()
{
    if (CommonServiceFactory::GetServiceIfExists<Views>() == this)
        CommonServiceFactory::Unregister<Views>();
}

void Views::Start()
{
    StartCoroutine(WaitForMainMenuService());
}

engine::Routine Views::WaitForMainMenuService()
{
    while (!CommonServiceFactory::ServiceExists<IMainMenuViewModel>())
        co_await engine::WaitForNextFrame {};
    // Casts from the menu's interface across to ViewModel. A service that is no ViewModel gives
    // null, and RootViewStack then goes on waiting.
    _mainMenu = dynamic_cast<ViewModel*>(&CommonServiceFactory::GetService<IMainMenuViewModel>());
}

ViewModel* Views::MainMenu() const
{
    // Null until the coroutine has found the menu, which is what RootViewStack polls for.
    return static_cast<ViewModel*>(_mainMenu.Get());
}

ViewModel* TestViews::MainMenu() const
{
    // Answers the TestMainMenu handle instead of the menu found through the service. The cast is
    // unchecked, so the handle has to hold a ViewModel.
    return static_cast<ViewModel*>(TestMainMenu.Get());
}

} // namespace ruvo::ui
