/*
 * Gives callers one replaceable access point for view model transitions and visibility.
 * Presentation() looks up the implementation held for the current world, and the default one
 * forwards each call to the view model or to the segue on its object. Each world holds its own, so
 * replacing it in one does not affect another.
 */
#include "ui/framework/bindings/ViewModelPresentation.h"

#include "platform/engine/World.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/segues/WipeSegue.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

namespace {
// The presentation of one world (a test installs a journal in its own world only).
struct PresentationSlot {
    // Starts with the forwarding implementation and is never set to null, which is why
    // Presentation() can dereference it unchecked.
    std::shared_ptr<IViewModelPresentation> Current = std::make_shared<ViewModelPresentation>();
};

// Returns the slot's pointer by reference so that SetPresentation can assign through it. With no
// current world, a single static slot serves instead.
std::shared_ptr<IViewModelPresentation>& Current()
{
    if (engine::World* world = engine::World::Current())
        return world->Context<PresentationSlot>().Current;
    static PresentationSlot outsideAnyWorld;
    return outsideAnyWorld.Current;
}
} // namespace

bool ViewModelPresentation::HasSegue(const ViewModel& viewModel) const
{
    return viewModel.GetComponent<Segue>() != nullptr;
}

bool ViewModelPresentation::IsTransitioning(const ViewModel& viewModel) const
{
    return viewModel.IsTransitioning();
}

bool ViewModelPresentation::IsTransitioningInHierarchy(const ViewModel& viewModel) const
{
    return viewModel.IsTransitioningInHierarchy();
}

void ViewModelPresentation::Transition(ViewModel& viewModel, Segue* segue, bool reverseEdge)
{
    viewModel.Transition(segue, reverseEdge);
}

void ViewModelPresentation::TransitionOut(ViewModel& viewModel, bool reverseEdge)
{
    viewModel.TransitionOut(reverseEdge);
}

void ViewModelPresentation::TransitionTo(ViewModel& from, Segue* segue, ViewModel& to, bool reverseEdge)
{
    // Without a segue given, the from view's own (or the default pop segue) runs.
    if (segue)
        from.TransitionTo(segue, &to, reverseEdge);
    else
        from.TransitionTo(&to, reverseEdge);
}

// Does nothing when the object carries no segue.
void ViewModelPresentation::CancelSegue(ViewModel& viewModel)
{
    if (auto* segue = viewModel.GetComponent<Segue>())
        segue->Cancel();
}

// This can change the object: the added wipe segue stays, so HasSegue is true from then on and a
// second call returns the same segue.
Segue* ViewModelPresentation::DefaultSegue(ViewModel& viewModel)
{
    if (auto* own = viewModel.GetComponent<Segue>())
        return own;
    return &viewModel.GetGameObject().AddComponent<WipeSegue>();
}

void ViewModelPresentation::SetIsVisible(ViewModel& viewModel, bool visible)
{
    viewModel.SetIsVisible(visible);
}

void ViewModelPresentation::ClearCullAgainst(ViewModel& viewModel)
{
    viewModel.cullAgainst = {};
}

// Fetch this anew for each use. The result depends on the current world, and a kept reference may
// dangle once SetPresentation replaces the implementation.
IViewModelPresentation& Presentation()
{
    return *Current();
}

// Affects only the world that is current during the call, so a test must install its own while its
// world is current.
void SetPresentation(std::shared_ptr<IViewModelPresentation> presentation)
{
    Current() = presentation ? std::move(presentation) : std::make_shared<ViewModelPresentation>();
}

} // namespace ruvo::ui
