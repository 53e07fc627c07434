// The bulk edits of the navigation stack: they unlink several entries, or insert entries below others, with fewer
// segues and fewer RootViewChangedEvents than the single-entry operations. Each collects first and unlinks after,
// so no list changes while it is walked.

#include "platform/engine/GameObject.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"

#include <typeinfo>

namespace ruvo::ui {

// Overlays are spared only by the keep set, and a null set keeps nothing. excludeCurrentView
// protects the topmost screen other than the root, never an overlay, even when an overlay is on
// top. This method raises no RootViewChangedEvent itself.
void RootViewStack::RemoveAllUnspecifiedViews(
    const std::unordered_set<ViewModel*>* keepViewModels, bool excludeCurrentView, bool transitionOut)
{
    auto kept = [keepViewModels](ViewModel* view) { return keepViewModels && keepViewModels->contains(view); };
    std::vector<ViewEntryPtr> collected;
    for (const auto& entry : _stack.IsolatedEntries)
        if (!kept(entry->View()))
            collected.push_back(entry);
    bool spared = false;
    for (const auto& entry : _stack.NonIsolatedEntries) {
        ViewModel* view = entry->View();
        if (IsRootViewModel(view))
            continue;
        // This test comes before the keep set, so the one exemption goes to the topmost non-root
        // screen even if that screen is kept anyway. With screens A, B, C, root from the top and B
        // in the keep set, A is spared, B is kept and only C is collected.
        if (excludeCurrentView && !spared) {
            spared = true;
            continue;
        }
        if (kept(view))
            continue;
        collected.push_back(entry);
    }
    for (const auto& entry : collected) {
        // An entry whose view is gone has nothing to hide but is still unlinked.
        if (ViewModel* view = entry->View()) {
            if (transitionOut)
                view->TransitionOut(false);
            else
                view->HideWithoutTransition();
        }
        _stack.Remove(entry);
    }
}

void RootViewStack::PushThenRemoveUnspecifiedViews(ViewModel* destination, bool isIsolated, bool allowBack,
    const engine::Value& data, std::unordered_set<ViewModel*> keepViewModels)
{
    Push(destination, isIsolated, allowBack, false, data);
    TandriApplication::StartApplicationCoroutine(
        RemoveWhenArrived(destination, std::move(keepViewModels)), "PushThenRemoveUnspecifiedViews");
}

// Runs across frames, so the stack and the destination are held as handles and checked again after
// each wait, and the keep set is owned by value because the caller's copy is gone by then. The
// set's raw pointers are only compared, not dereferenced.
engine::Routine RootViewStack::RemoveWhenArrived(
    engine::Handle<engine::Component> destination, std::unordered_set<ViewModel*> keepViewModels)
{
    engine::Handle<engine::Component> self(this);
    while (true) {
        auto* view = static_cast<ViewModel*>(destination.Get());
        // A destination destroyed in mid-transition also ends the wait; the removal then still
        // runs.
        if (!view || !view->IsTransitioning())
            break;
        co_await engine::WaitForNextFrame {};
    }
    if (auto* stack = static_cast<RootViewStack*>(self.Get()))
        stack->RemoveAllUnspecifiedViews(&keepViewModels, true, false);
}

// Keeps the overlays, the topmost non-root screen and the root: screens A, B, C, root become A,
// root.
void RootViewStack::RemoveAllViewsBelowTopNonIsolated()
{
    std::vector<ViewEntryPtr> collected;
    bool spared = false;
    for (const auto& entry : _stack.NonIsolatedEntries) {
        if (IsRootViewModel(entry->View()))
            continue;
        if (!spared) {
            spared = true;
            continue;
        }
        collected.push_back(entry);
    }
    const ViewModel* top = Current();
    for (const auto& entry : collected) {
        ViewModel* view = entry->View();
        // A view of exactly the same class as the current one is unlinked without being hidden.
        // With no current view, every collected view that still exists is hidden.
        if (view && (!top || typeid(*view) != typeid(*top)))
            view->HideWithoutTransition();
        _stack.Remove(entry);
    }
    // The event is raised even when nothing was collected, unlike in RemoveDuplicateViews. No view
    // is reported as popped.
    if (_stack.Count() > 0)
        RaiseChangedForTop(nullptr, false);
}

// Keeps the topmost matching screen and unlinks the lower ones without hiding them; overlays are
// not examined. Screens A1, B, A2 with a test for A become A1, B.
void RootViewStack::RemoveDuplicateViews(const std::function<bool(ViewModel*)>& isOfType)
{
    std::vector<ViewEntryPtr> collected;
    bool first = true;
    for (const auto& entry : _stack.NonIsolatedEntries) {
        if (!isOfType(entry->View()))
            continue;
        if (first) {
            first = false;
            continue;
        }
        collected.push_back(entry);
    }
    for (const auto& entry : collected)
        _stack.Remove(entry);
    if (!collected.empty() && _stack.Count() > 0)
        RaiseChangedForTop(nullptr, false);
}

void RootViewStack::RemoveAllIsolatedViews()
{
    // The oldest overlay first; each pop segues its view out and raises its own event.
    const std::vector<ViewEntryPtr> overlays(_stack.IsolatedEntries.rbegin(), _stack.IsolatedEntries.rend());
    // Event handlers run inside each pop and may change the stack, so the loop walks its own copy,
    // whose shared pointers keep the entries alive.
    for (const auto& entry : overlays)
        InternalPop(entry, nullptr, false, false);
}

// "Current" here means the top of the list chosen by isIsolated, so a screen goes below the top
// screen even while an overlay covers it. No segue runs and no event is raised.
void RootViewStack::AddViewBehindCurrentView(
    ViewModel* view, bool isIsolated, bool allowBack, const engine::Value& data)
{
    if (!view)
        return;
    auto entry = std::make_shared<ViewEntry>();
    entry->ViewHandle = view;
    entry->Data = data;
    entry->IsIsolated = isIsolated;
    entry->AllowBack = allowBack;
    auto& list = isIsolated ? _stack.IsolatedEntries : _stack.NonIsolatedEntries;
    // The root must stay at the bottom: A, root becomes A, new, root, but root alone becomes new,
    // root.
    if (!list.empty() && (isIsolated || !IsRootViewModel(list.front()->View())))
        list.insert(std::next(list.begin()), entry);
    else
        list.push_front(entry);
}

void RootViewStack::AddViewBehind(ViewModel* view, bool isIsolated, bool allowBack, const engine::Value& data,
    const std::function<bool(ViewModel*)>& isOfType)
{
    if (!view)
        return;
    auto entry = std::make_shared<ViewEntry>();
    entry->ViewHandle = view;
    entry->Data = data;
    entry->IsIsolated = isIsolated;
    entry->AllowBack = allowBack;
    auto& list = isIsolated ? _stack.IsolatedEntries : _stack.NonIsolatedEntries;
    // The search runs from the top, so the new entry lands just below the topmost match. The root
    // never counts as a match, since inserting after it would put a screen beneath the home
    // screen. Without a match the entry goes to the top of its list.
    auto found = std::find_if(list.begin(), list.end(), [&](const ViewEntryPtr& existing) {
        ViewModel* existingView = existing->View();
        return (isIsolated || !IsRootViewModel(existingView)) && isOfType(existingView);
    });
    if (found != list.end())
        list.insert(std::next(found), entry);
    else
        list.push_front(entry);
    if (view->stayActiveWhenOut)
        view->SetIsVisible(false);
}

void RootViewStack::Reset(ViewModel* except)
{
    // Popping until nothing is left, rather than walking a copy, also drains entries pushed by the
    // hooks called below.
    while (const ViewEntryPtr entry = _stack.Pop()) {
        ViewModel* view = entry->View();
        // The excepted view loses its entry too, but is neither hidden nor notified.
        if (!view || view == except)
            continue;
        // The two hooks bracket the hiding, so each view is told of its departure and its
        // completion although no segue is started here.
        view->OnWillTransitionOut();
        if (view->stayActiveWhenOut)
            view->SetIsVisible(false);
        else
            view->GetGameObject().SetActive(false);
        view->HandleSegueComplete();
    }
}

} // namespace ruvo::ui
