/*
 * Turns clicks, activation and a raised trigger into view transitions, and logs one component's
 * enabling and disabling. The click handlers find the ViewModel to act on and leave the transition
 * itself to it. Stepping through a container relies on the previous and next links between its
 * views, which Start sets up unless they exist already. The trigger binding instead keeps state
 * between raises and works on the Segue's delay.
 */
#include "ui/transitions/TransitionComponents.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <limits>

namespace ruvo::ui {

void TransitionButton::OnPointerClick(uikit::PointerEventData& /*data*/)
{
    // Searched for only while source is empty; a source that is already set wins, and a found one
    // is kept for later clicks.
    if (!source)
        source = GetComponentInParent<ViewModel>(true);
    ViewModel* from = source.Get();
    if (!from) {
        engine::Console::LogWarning("No ViewModel to transition from - ignoring click!");
        return;
    }
    // A Segue on the button's own object takes precedence; otherwise the view is given only the
    // destination.
    if (auto* segue = GetComponent<Segue>())
        from->TransitionTo(segue, destination.Get(), false);
    else
        from->TransitionTo(destination.Get(), false);
}

void TransitionNextButton::Start()
{
    engine::GameObject* sequence = container.Get();
    if (!sequence)
        return;
    const auto& children = sequence->Children();
    ViewModel* previous = nullptr;
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* view = children[i]->GetComponent<ViewModel>();
        if (!view)
            continue;
        // Buttons can share a container: with views A, B and C, the first Start links A to B, so a
        // later one stops at A and leaves the links alone.
        if (view->NextViewModel())
            return; // linked already
        view->SetPreviousViewModel(previous);
        if (i + 1 < children.size())
            view->SetNextViewModel(children[i + 1]->GetComponent<ViewModel>());
        previous = view;
    }
}

void TransitionNextButton::OnPointerClick(uikit::PointerEventData& /*data*/)
{
    engine::GameObject* sequence = container.Get();
    if (!sequence)
        return;
    for (engine::GameObject* child : sequence->Children()) {
        if (!child->ActiveSelf())
            continue;
        if (auto* view = child->GetComponent<ViewModel>()) {
            if (isNext)
                view->TransitionToNext();
            else
                view->TransitionToPrevious();
            // Only the first active child with a ViewModel moves, so one click makes one step even
            // while two views are active.
            return;
        }
    }
}

void TransitionOutButton::OnPointerClick(uikit::PointerEventData& /*data*/)
{
    if (auto* view = GetComponentInParent<ViewModel>(true))
        view->TransitionOut(false);
}

void TransitionOutLater::OnEnable()
{
    engine::Component::OnEnable();
    StartCoroutine(OutLater());
}

engine::Routine TransitionOutLater::OutLater()
{
    co_await engine::WaitForSeconds {delaySeconds};
    // Checked after the wait, since the view may have been deactivated in the meantime.
    auto* view = GetComponent<ViewModel>();
    if (!view || !view->GetGameObject().ActiveInHierarchy())
        co_return;
    view->TransitionOut(false);
    if (!raiseMessageOnOut.empty())
        engine::SendMessageUpwards(GetGameObject(), raiseMessageOnOut);
}

void SegueOutAfterSplashScreenTriggerBinding::Start()
{
    TriggerBinding::Start();
    _segue = GetComponent<Segue>();
    _viewModel = GetComponent<ViewModel>();
    // Saved before any trigger overwrites it, so that the second raise can put it back.
    if (auto* segue = _segue.Get())
        _segueOutDelay = segue->segueOutDelay;
}

void SegueOutAfterSplashScreenTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    Segue* segue = _segue.Get();
    if (!segue)
        return;
    // Raises alternate: with a delay of 2, the first sets it to infinity, and the second
    // force-ends a running transition and restores 2.
    if (!_holding) {
        segue->segueOutDelay = std::numeric_limits<float>::infinity();
        _holding = true;
        return;
    }
    if (ViewModel* view = _viewModel.Get(); view && view->IsTransitioning())
        segue->ForceEnd();
    segue->segueOutDelay = _segueOutDelay;
    _holding = false;
}

void ActivationLogger::OnEnable()
{
    engine::Component::OnEnable();
    engine::Console::Log("Enabled");
}

void ActivationLogger::OnDisable()
{
    engine::Component::OnDisable();
    engine::Console::Log("Disabled");
}

} // namespace ruvo::ui
