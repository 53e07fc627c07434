// The calls by which a view model asks to come in, go out or hand over to another, and the hooks through which the
// segue manager, the segues and the navigation stack tell it what happens.

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/segues/PopSegue.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/viewmodel/IRootViewStack.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

namespace {

// True while a sibling fan-out runs anywhere in the world: siblings run a hook without passing it on again. Kept
// per world (the application a world runs), so a second world side by side has its own.
struct FanOutState {
    // Set for as long as one FanOut loop runs and shared by every view model in the world, so it
    // also holds back fan-outs on unrelated objects that start inside that loop.
    bool Running = false;
};

// Picks the segue in a fixed order: the one given, then the Segue component on the view's object,
// then a PopSegue obtained for this pair. Either end may be null: Transition passes no origin and
// TransitionOut no destination.
Segue* OwnSegueOrDefault(ViewModel& view, Segue* given, ViewModel* from, ViewModel* to)
{
    if (given)
        return given;
    if (auto* own = view.GetComponent<Segue>())
        return own;
    return Segue::GetSegue<PopSegue>(from, to);
}

// Leaves out the view itself but keeps other view models on its own object, since the search
// upwards starts there. Inactive objects are not searched.
std::vector<ViewModel*> ViewModelsAboveOthers(const ViewModel& self)
{
    std::vector<ViewModel*> above;
    for (ViewModel* viewModel : self.GetComponentsInParent<ViewModel>(false))
        if (viewModel != &self)
            above.push_back(viewModel);
    return above;
}

} // namespace

// Runs a hook once on each sibling. With A, B and C on one object, A's hook sets the flag and
// calls B and C; their own FanOut calls return at once, so the hook does not bounce back to A. The
// call goes through a member pointer to a virtual function, so a sibling's override runs.
void ViewModel::FanOut(void (ViewModel::*hook)())
{
    bool& running = GetWorld().Context<FanOutState>().Running;
    if (running)
        return;
    running = true;
    // Clears the flag on every way out, including an exception from a hook; a flag left set would
    // silence all later fan-outs in this world.
    struct Clear {
        bool& Flag;
        ~Clear() { Flag = false; }
    } clear {running};
    for (ViewModel* sibling : SiblingViewModels())
        (sibling->*hook)();
}

const std::vector<ViewModel*>& ViewModel::SiblingViewModels()
{
    // The list is built once, on first use, so a view model added to the object afterwards does
    // not appear in it. Both vectors are filled together and must keep matching indices: the raw
    // pointers are what callers get, the handles tell which of them still live.
    if (!_siblings) {
        _siblings.emplace();
        for (ViewModel* viewModel : GetComponents<ViewModel>())
            if (viewModel != this) {
                _siblings->push_back(viewModel);
                _siblingHandles.emplace_back(viewModel);
            }
    }
    // A sibling destroyed since is left out.
    for (std::size_t i = 0; i < _siblings->size();)
        if (!_siblingHandles[i]) {
            // The index stays put after an erase because the next entry moves into its place: with
            // B and C listed and B destroyed, C is then checked at index 0.
            _siblings->erase(_siblings->begin() + static_cast<std::ptrdiff_t>(i));
            _siblingHandles.erase(_siblingHandles.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    return *_siblings;
}

bool ViewModel::IsOnTopOfViewStack() const
{
    auto* stack = CommonServiceFactory::GetServiceIfExists<IRootViewStack>();
    return stack && stack->Current() == this;
}

bool ViewModel::IsActiveAndOnTopOfViewStack() const
{
    return GetGameObject().ActiveInHierarchy() && _visible && IsOnTopOfViewStack();
}

bool ViewModel::IsTransitioningInHierarchy() const
{
    for (ViewModel* viewModel : GetComponentsInParent<ViewModel>(false))
        if (viewModel->IsTransitioning())
            return true;
    // The search above covers active objects only, so a view on an inactive object may not find
    // itself there; its own flag is therefore asked separately.
    return _inSegue;
}

bool ViewModel::AreAnyDependentsActive() const
{
    // Empty handles and destroyed objects count as inactive, so they cannot hold a transition
    // back.
    for (const auto& dependent : activateOnlyAfter)
        if (const auto* object = dependent.Get(); object && object->ActiveInHierarchy())
            return true;
    return false;
}

// --- Navigation calls ---

void ViewModel::Transition(Segue* segue, bool reverseEdge)
{
    if (AreAnyDependentsActive()) {
        // The routine is run by the application, not by this view, and takes the segue as a handle
        // because either may be destroyed during the wait.
        TandriApplication::StartApplicationCoroutine(
            TransitionWhenDependentsInactive(engine::Handle<engine::Component>(segue), reverseEdge), "Transition");
        return;
    }
    Segue* chosen = OwnSegueOrDefault(*this, segue, nullptr, this);
    TandriApplication::Instance()->GetSegueManager()->Segue(chosen, nullptr, this, reverseEdge, true);
}

// Checks once per frame, starting with the next one, and ends quietly if the view is gone. A segue
// destroyed in the meantime arrives as null, which makes Transition choose the view's own or the
// default one.
engine::Routine ViewModel::TransitionWhenDependentsInactive(engine::Handle<engine::Component> segue, bool reverseEdge)
{
    engine::Handle<engine::Component> self(this);
    while (true) {
        co_await engine::WaitForNextFrame {};
        auto* view = static_cast<ViewModel*>(self.Get());
        if (!view)
            co_return;
        if (!view->AreAnyDependentsActive()) {
            view->Transition(static_cast<Segue*>(segue.Get()), reverseEdge);
            co_return;
        }
    }
}

void ViewModel::TransitionTo(Segue* segue, ViewModel* to, bool reverseEdge)
{
    TandriApplication::Instance()->GetSegueManager()->Segue(segue, this, to, reverseEdge, true);
}

void ViewModel::TransitionTo(ViewModel* to, bool reverseEdge)
{
    TransitionTo(OwnSegueOrDefault(*this, nullptr, this, to), to, reverseEdge);
}

// The segue is handed on as given; no default is chosen here. A target without a view model gets a
// plain one added.
void ViewModel::TransitionTo(Segue* segue, engine::GameObject* target, bool reverseEdge)
{
    TransitionTo(segue, EnsureViewController(target), reverseEdge);
}

void ViewModel::TransitionOut(bool reverseEdge)
{
    TransitionOut(OwnSegueOrDefault(*this, nullptr, this, nullptr), reverseEdge);
}

void ViewModel::TransitionOut(Segue* segue, bool reverseEdge)
{
    TandriApplication::Instance()->GetSegueManager()->Segue(segue, this, nullptr, reverseEdge, false);
}

void ViewModel::TransitionToNext(Segue* segue)
{
    // Without a segue the shorter overload is called, because that is the one that falls back to
    // the view's own or the default segue.
    if (ViewModel* next = NextViewModel())
        segue ? TransitionTo(segue, next, false) : TransitionTo(next, false);
}

void ViewModel::TransitionToPrevious(Segue* segue)
{
    if (ViewModel* previous = PreviousViewModel())
        segue ? TransitionTo(segue, previous, true) : TransitionTo(previous, true);
}

ViewModel* ViewModel::EnsureViewController(engine::GameObject* object)
{
    if (!object)
        return nullptr;
    if (auto* existing = object->GetComponent<ViewModel>())
        return existing;
    return &object->AddComponent<ViewModel>();
}

// Runs the same hooks as a segue, in order, but in one call. The view must become active or
// visible before HandleSegueComplete, which reads that state to choose between the in and out
// hooks.
void ViewModel::ShowWithoutTransition()
{
    if (!HandlesDebugCommandsWhileInactive())
        OnRegisteredCommandHandlers();
    OnWillTransitionIn();
    HandleSegueBegin();
    if (stayActiveWhenOut)
        SetIsVisible(true);
    else if (!GetGameObject().ActiveInHierarchy())
        GetGameObject().SetActive(true);
    HandleSegueComplete();
}

// Mirrors ShowWithoutTransition. Deactivating before HandleSegueComplete matters: with
// unloadSceneWhenOut set, that step unloads the scene only if the object itself is already
// inactive.
void ViewModel::HideWithoutTransition()
{
    if (!HandlesDebugCommandsWhileInactive())
        OnUnregisteredCommandHandlers();
    OnWillTransitionOut();
    HandleSegueBegin();
    if (stayActiveWhenOut)
        SetIsVisible(false);
    else if (GetGameObject().ActiveInHierarchy())
        GetGameObject().SetActive(false);
    HandleSegueComplete();
}

void ViewModel::BringToFront()
{
    // Climbs to the nearest Canvas and moves each object on the way to the end of its parent's
    // children. For Canvas > Panel > Dialog, Dialog becomes last in Panel, then Panel last in
    // Canvas. A view whose own object carries the Canvas is not moved.
    for (engine::GameObject* object = &GetGameObject(); object && !object->GetComponent<uikit::Canvas>();
         object = object->Parent())
        if (object->Parent())
            object->SetAsLastSibling();
}

// --- Hooks ---

void ViewModel::OnWillTransitionIn()
{
    WillTransitionIn.Invoke();
    FanOut(&ViewModel::OnWillTransitionIn);
}

void ViewModel::OnWillTransitionOut()
{
    WillTransitionOut.Invoke();
    FanOut(&ViewModel::OnWillTransitionOut);
}

void ViewModel::HandleSegueBegin()
{
    _inSegue = true;
    _segueBeganAt = GetWorld().GetTime().ScaledTime();
    // The direction is not passed in; it is read from the view stack at this moment.
    if (IsOnTopOfViewStack())
        HandleSegueInBegin();
    else
        HandleSegueOutBegin();
    FanOut(&ViewModel::HandleSegueBegin);
}

void ViewModel::HandleSegueComplete()
{
    // Cleared first, so that siblings, the loader and subscribers already see this view as no
    // longer transitioning.
    _inSegue = false;
    FanOut(&ViewModel::HandleSegueComplete);
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    // Tests the object's own active flag, so a view that is off only because an ancestor is
    // inactive is not unloaded. It leaves the stack before its scene is unloaded.
    if (!GetGameObject().ActiveSelf() && unloadSceneWhenOut) {
        if (auto* stack = CommonServiceFactory::GetServiceIfExists<IRootViewStack>())
            stack->Remove(this, false);
        if (loader)
            loader->UnloadSceneForViewModel(*this, unloadResourcesWhenOut, {});
    } else if (loader) {
        loader->OnViewModelSegueComplete(*this);
    }
    OnSegueCompleteEvent.Invoke(this);
    // Evaluated after the callbacks, so their changes to the stack or visibility count. A view
    // that has been switched off gets the out hook even if it is still current on the stack.
    if (IsActiveAndOnTopOfViewStack())
        HandleSegueInComplete();
    else
        HandleSegueOutComplete();
    // Limited to visible views because a hidden one is kept transparent through its group, and
    // writing the alpha would undo that.
    if (dirtyCanvasGroupOnSegueComplete && IsActiveAndEnabled() && _visible)
        if (auto* group = GetComponent<uikit::CanvasGroup>())
            group->Alpha = 1.01f;
}

// --- Show and hide fan-outs to the view models below ---

void ViewModel::OnParentStartShow()
{
    // Reaches view models on active objects only, including others on this same object, and skips
    // itself.
    for (ViewModel* viewModel : GetComponentsInChildren<ViewModel>(false))
        if (viewModel != this)
            viewModel->OnStartShow();
}
void ViewModel::OnParentFinishShow()
{
    for (ViewModel* viewModel : GetComponentsInChildren<ViewModel>(false))
        if (viewModel != this)
            viewModel->OnFinishhow();
}
void ViewModel::OnParentStartHide()
{
    for (ViewModel* viewModel : GetComponentsInChildren<ViewModel>(false))
        if (viewModel != this)
            viewModel->OnStartHide();
}
void ViewModel::OnParentFinishHide()
{
    for (ViewModel* viewModel : GetComponentsInChildren<ViewModel>(false))
        if (viewModel != this)
            viewModel->OnFinishHide();
}

// --- Parent subscriptions and the enable step ---

void ViewModel::SubscribeToParents()
{
    if (!subscribeToParentTransitions && !subscribeToParentSegueComplete)
        return;
    // The callbacks hold a handle instead of this, so one that fires after the view is destroyed
    // does nothing.
    engine::Handle<engine::Component> self(this);
    for (ViewModel* parent : ViewModelsAboveOthers(*this)) {
        ParentSubscription subscription;
        subscription.Parent = parent;
        if (subscribeToParentTransitions) {
            subscription.In = parent->WillTransitionIn.Subscribe([self] {
                if (auto* vm = static_cast<ViewModel*>(self.Get()))
                    vm->OnParentWillTransitionIn();
            });
            subscription.Out = parent->WillTransitionOut.Subscribe([self] {
                if (auto* vm = static_cast<ViewModel*>(self.Get()))
                    vm->OnParentWillTransitionOut();
            });
            // A parent already on its way in has announced it before this subscription existed, so
            // the hook is called directly to make up for the missed event.
            if (parent->IsTransitioning() && parent->IsActiveAndOnTopOfViewStack())
                OnParentWillTransitionIn();
        }
        if (subscribeToParentSegueComplete)
            subscription.Complete = parent->OnSegueCompleteEvent.Subscribe([self](ViewModel*) {
                if (auto* vm = static_cast<ViewModel*>(self.Get()))
                    vm->HandleParentSegueComplete();
            });
        _parentSubscriptions.push_back(subscription);
    }
}

void ViewModel::UnsubscribeFromParents()
{
    // A parent destroyed earlier is skipped, as its callback lists went with it.
    for (const auto& subscription : _parentSubscriptions)
        if (auto* parent = static_cast<ViewModel*>(subscription.Parent.Get())) {
            if (subscription.In)
                parent->WillTransitionIn.Unsubscribe(subscription.In);
            if (subscription.Out)
                parent->WillTransitionOut.Unsubscribe(subscription.Out);
            if (subscription.Complete)
                parent->OnSegueCompleteEvent.Unsubscribe(subscription.Complete);
        }
    _parentSubscriptions.clear();
}

void ViewModel::OnEnable()
{
    // Acts only when the object has its own Segue component; no default is used here. Transition
    // may still delay the start while a dependent is active.
    if (segueOnEnable)
        if (auto* own = GetComponent<Segue>())
            Transition(own, false);
}

} // namespace ruvo::ui
