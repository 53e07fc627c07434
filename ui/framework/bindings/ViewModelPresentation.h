#pragma once

// What activation, collections and paging need of a view model's transitions and visibility. The implementation in
// use forwards to the view model's own navigation and visibility operations (segues through the host's segue
// manager); tests install their own implementation to see the calls without running segues. Main thread only.

#include <memory>

namespace ruvo::ui {

class Segue;
class ViewModel;

class IViewModelPresentation {
public:
    virtual ~IViewModelPresentation() = default;
    // Whether the view model's object carries a segue.
    virtual bool HasSegue(const ViewModel& viewModel) const = 0;
    virtual bool IsTransitioning(const ViewModel& viewModel) const = 0;
    // The view model or any view model above it is transitioning.
    virtual bool IsTransitioningInHierarchy(const ViewModel& viewModel) const = 0;
    // Transition in with the given segue (none: the view model's own), from the given edge.
    virtual void Transition(ViewModel& viewModel, Segue* segue, bool reverseEdge) = 0;
    virtual void TransitionOut(ViewModel& viewModel, bool reverseEdge) = 0;
    // Hands over from one view model to another with the segue.
    virtual void TransitionTo(ViewModel& from, Segue* segue, ViewModel& to, bool reverseEdge) = 0;
    // Cancels the segue on the view model's object, if it carries one.
    virtual void CancelSegue(ViewModel& viewModel) = 0;
    // The view model's own segue, or a wipe segue added to its object when it has none.
    virtual Segue* DefaultSegue(ViewModel& viewModel) = 0;
    virtual void SetIsVisible(ViewModel& viewModel, bool visible) = 0;
    // Stops culling from hiding the view model (while it leaves a list).
    virtual void ClearCullAgainst(ViewModel& viewModel) = 0;
};

// Forwards to the view model's navigation and visibility operations.
class ViewModelPresentation : public IViewModelPresentation {
public:
    bool HasSegue(const ViewModel& viewModel) const override;
    bool IsTransitioning(const ViewModel& viewModel) const override;
    bool IsTransitioningInHierarchy(const ViewModel& viewModel) const override;
    void Transition(ViewModel& viewModel, Segue* segue, bool reverseEdge) override;
    void TransitionOut(ViewModel& viewModel, bool reverseEdge) override;
    void TransitionTo(ViewModel& from, Segue* segue, ViewModel& to, bool reverseEdge) override;
    void CancelSegue(ViewModel& viewModel) override;
    Segue* DefaultSegue(ViewModel& viewModel) override;
    void SetIsVisible(ViewModel& viewModel, bool visible) override;
    void ClearCullAgainst(ViewModel& viewModel) override;
};

// The implementation in use in the current world (World::Current; the forwarding one unless one was set).
IViewModelPresentation& Presentation();
// Replaces it; none restores the forwarding one.
void SetPresentation(std::shared_ptr<IViewModelPresentation> presentation);

} // namespace ruvo::ui
