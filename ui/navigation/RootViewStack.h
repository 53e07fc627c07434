#pragma once

// RootViewStack: the client's one navigation stack. It records which screens and overlays (view models) are shown
// and in which order, decides whether a push or pop may happen, hands the animation of each change to the view
// models' segues, announces every change with RootViewChangedEvent and gives the back key its meaning.
//
// Entries live in two lists, isolated (overlays: popups, alerts, toasts) and non-isolated (screens); the stack
// order is every isolated entry from the top down, then every screen from the top down. The root view model (the
// main menu, the one IMainMenuViewModel) is the home screen: no pop removes it.
//
// A registered singleton: it registers itself in the service locator when it wakes (also as the framework's
// IRootViewStack) and, once Views hands out the main menu, makes it the bottom entry without segue or event. Main
// thread only; RootViewChangedEvent handlers run inside the operation that raises them and may change the stack again.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/IRootViewStack.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace ruvo::ui {

class ViewModel;

// The home screen's contract (the root view model implements it).
class IMainMenuViewModel {
public:
    virtual ~IMainMenuViewModel() = default;
};

// One entry of the stack.
struct ViewEntry {
    engine::Handle<engine::Component> ViewHandle; // a ViewModel
    engine::Value Data;
    bool IsIsolated = false;
    bool AllowBack = false;

    ViewModel* View() const;
    bool IsViewNavigationLocked() const;
    // True when the view or its object is gone, else whether its object is active in the hierarchy.
    bool IsViewNullOrActiveInHierarchy() const;
};
using ViewEntryPtr = std::shared_ptr<ViewEntry>;

class ViewStack {
public:
    std::size_t Count() const { return IsolatedEntries.size() + NonIsolatedEntries.size(); }
    ViewEntryPtr Peek() const;
    void Push(const ViewEntryPtr& entry);
    ViewEntryPtr Pop();
    void Remove(const ViewEntryPtr& entry);
    ViewEntryPtr GetViewEntry(const ViewModel* view) const;
    ViewEntryPtr GetViewEntryBelow(const ViewEntryPtr& entry) const;
    ViewEntryPtr ElementAt(int index) const;
    // A copy in stack order: callers may change the stack while they walk it.
    std::vector<ViewEntryPtr> Entries() const;
    void Clear();

    // Front is the top of each list.
    std::list<ViewEntryPtr> IsolatedEntries;
    std::list<ViewEntryPtr> NonIsolatedEntries;
};

class RootViewStack : public engine::Component, public IRootViewStack {
public:
    // When set, a push asks it first; false cancels the push (the tablet layout takes over some pushes).
    std::function<bool(ViewModel*)> PrepareToPush;
    // Whether the back key went down in this frame. Unset: whether Escape went down in this frame's input of the
    // world's event system (the desktop window's Escape key, or a test's injected key).
    std::function<bool()> BackKeyPressed;

    // --- Pushes ---
    void Push(ViewModel* destination, bool isIsolated, bool allowBack, const engine::Value& data = {});
    void Push(ViewModel* destination, bool isIsolated, bool allowBack, bool ignoreOngoingTransition,
        const engine::Value& data);
    void PushWithoutTransition(
        ViewModel* destination, bool allowBack, const engine::Value& data = {}, bool isIsolated = false);
    void PushAfterDuration(
        double seconds, ViewModel* destination, bool isIsolated, bool withoutTransition, bool allowBack);

    // --- Pops ---
    void Pop(ViewModel* popTo = nullptr);
    void PopV2(ViewModel* view);
    void PopWithoutTransitionIn();
    void PopWithoutTransitions(ViewModel* view = nullptr);
    void Swap(ViewModel* destination, bool isIsolated, bool allowBack);
    void SwapTo(ViewModel* destination, ViewModel* popTo, bool isIsolated, bool allowBack);
    void Remove(ViewModel* view, bool segueRemovedView) override;
    void RemoveAndTransitionOut(ViewModel* view, bool segueRemovedView);
    void RemoveIsolatedView(ViewModel* view);
    bool CanPop() const;

    // --- Bulk edits ---
    void RemoveAllUnspecifiedViews(
        const std::unordered_set<ViewModel*>* keepViewModels, bool excludeCurrentView, bool transitionOut);
    void RemoveAllViews(bool excludeCurrentView, bool transitionOut)
    {
        RemoveAllUnspecifiedViews(nullptr, excludeCurrentView, transitionOut);
    }
    void PushThenRemoveUnspecifiedViews(ViewModel* destination, bool isIsolated, bool allowBack,
        const engine::Value& data, std::unordered_set<ViewModel*> keepViewModels);
    void RemoveAllViewsBelowTopNonIsolated();
    template<class T> void RemoveDuplicateViewsOfType()
    {
        RemoveDuplicateViews([](ViewModel* view) { return dynamic_cast<T*>(view) != nullptr; });
    }
    void RemoveAllIsolatedViews();
    void AddViewBehindCurrentView(ViewModel* view, bool isIsolated, bool allowBack, const engine::Value& data = {});
    template<class T>
    void AddViewBehindViewOfType(ViewModel* view, bool isIsolated, bool allowBack, const engine::Value& data = {})
    {
        AddViewBehind(view, isIsolated, allowBack, data, [](ViewModel* v) { return dynamic_cast<T*>(v) != nullptr; });
    }
    void Reset(ViewModel* except = nullptr);
    void Clear() { _stack.Clear(); }

    // --- Queries ---
    ViewModel* Current() const override;
    ViewModel* GetViewModelOnTop() const { return Current(); }
    ViewModel* TopMostNonIsolatedView() const;
    bool IsIsolatedViewOnTop() const;
    int Count() const { return static_cast<int>(_stack.Count()); }
    int Depth() const { return Count(); }
    int SafeCount() const { return Count(); }
    bool IsViewInStack(const ViewModel* view) const { return _stack.GetViewEntry(view) != nullptr; }
    template<class T> T* GetViewModelTypeInStack() const
    {
        for (const auto& entry : _stack.Entries())
            if (auto* typed = dynamic_cast<T*>(entry->View()))
                return typed;
        return nullptr;
    }
    template<class T> bool IsViewModelTypeInStack() const { return GetViewModelTypeInStack<T>() != nullptr; }
    template<class T> bool IsViewModelTypeInStackAndActive() const;
    template<class T> bool IsCurrentViewModelOfType() const { return dynamic_cast<T*>(Current()) != nullptr; }
    // The entry at position 1 has exactly the class T (a derived class does not count).
    template<class T> bool IsViewModelTypeBelowCurrentView() const
    {
        if (_stack.Count() < 2)
            return false;
        const ViewModel* below = _stack.ElementAt(1)->View();
        return below && typeid(*below) == typeid(T);
    }
    void SetViewModelViewEntryData(ViewModel* view, const engine::Value& data);
    std::string ViewsInStackToString() const;
    const ViewStack& Stack() const { return _stack; }

    // The back key's handling (polled once per frame).
    void HandleBackKey();

    static bool IsRootViewModel(const ViewModel* view);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InternalPop(ViewEntryPtr source, ViewModel* transitionTarget, bool dontTransitionIn, bool dontTransitionOut);
    void RaiseChanged(ViewModel* newView, bool isNewViewIsolated, ViewModel* popped, bool wasPoppedIsolated);
    void RaiseChangedForTop(ViewModel* popped, bool wasPoppedIsolated);
    // Pops every isolated entry from the top, each with its own segue and event; an overlay that cannot be popped
    // (its view is gone) is dropped with a warning, so the loop always ends.
    void PopIsolatedEntriesDownTo(const ViewModel* popTo, ViewEntryPtr* leaving);
    // Drops entries on top whose view no longer exists.
    void DropDeadTopEntries();
    static void HideAtOnce(ViewModel& view);
    void RemoveDuplicateViews(const std::function<bool(ViewModel*)>& isOfType);
    void AddViewBehind(ViewModel* view, bool isIsolated, bool allowBack, const engine::Value& data,
        const std::function<bool(ViewModel*)>& isOfType);
    engine::Routine PushAfter(double seconds, engine::Handle<engine::Component> destination, bool isIsolated,
        bool withoutTransition, bool allowBack);
    engine::Routine RemoveWhenArrived(
        engine::Handle<engine::Component> destination, std::unordered_set<ViewModel*> keepViewModels);
    engine::Routine WaitForMainMenu();

    ViewStack _stack;
};

// The top-level views of the main scene. MainMenu is the view model that the service locator holds as
// IMainMenuViewModel, kept once that service exists. Registers itself in the service locator when it wakes.
class Views : public engine::Component {
public:
    virtual ViewModel* MainMenu() const;
    void SetMainMenu(ViewModel* view) { _mainMenu = view; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForMainMenuService();
    engine::Handle<engine::Component> _mainMenu;
};

// Views for test scenes: the main menu is set in the scene.
class TestViews : public Views {
public:
    engine::Handle<engine::Component> TestMainMenu;
    ViewModel* MainMenu() const override;
};

template<class T> bool RootViewStack::IsViewModelTypeInStackAndActive() const
{
    T* found = GetViewModelTypeInStack<T>();
    return found && found->GetGameObject().ActiveInHierarchy() && found->Enabled();
}

} // namespace ruvo::ui
