/*
 * Each timed component starts a coroutine when it starts or is enabled, which waits and then
 * changes its own object or its children. Those that act on enabling keep the coroutine in _wait
 * and restart it, so a new enabling begins a full wait. The animator helpers have no timer and
 * work directly on the Animator of their object.
 */
#include "ui/widgets/TimedActivation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/widgets/ComponentExtensions.h"

#include <algorithm>
#include <vector>

namespace ruvo::ui {

namespace {

// The seconds are copied when the routine is created, so changing the component's field later does
// not alter a wait under way.
engine::Routine DeactivateAfter(engine::GameObject& object, double seconds)
{
    co_await engine::WaitForSeconds {seconds};
    object.SetActive(false);
}

void SetChildrenActive(engine::GameObject& object, bool active)
{
    // Loops over a copy, so a change to the child list during the calls cannot invalidate the
    // iteration.
    for (auto* child : std::vector(object.Children()))
        child->SetActive(active);
}

} // namespace

void DestroyLater::Start()
{
    engine::Component::Start();
    StartCoroutine(DestroyAfterDelay());
}

engine::Routine DestroyLater::DestroyAfterDelay()
{
    co_await engine::WaitForSeconds {_secondsToLive};
    GetWorld().Destroy(&GetGameObject());
}

void DisableAfter::OnEnable()
{
    engine::Component::OnEnable();
    ComponentExtensions::StartOrRestartCoroutine(*this, _wait, DeactivateAfter(GetGameObject(), _disableAfterSeconds));
}

void DeactivateWithDelay::OnEnable()
{
    engine::Component::OnEnable();
    ComponentExtensions::StartOrRestartCoroutine(*this, _wait, DeactivateAfter(GetGameObject(), _delaySeconds));
}

void ActivateChildrenWithDelay::OnEnable()
{
    engine::Component::OnEnable();
    SetChildrenActive(GetGameObject(), false);
    ComponentExtensions::StartOrRestartCoroutine(*this, _wait, ShowChildren());
}

engine::Routine ActivateChildrenWithDelay::ShowChildren()
{
    co_await engine::WaitForSeconds {delaySeconds};
    // Read after the wait, so children added during the delay are shown too.
    const auto children = GetGameObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->SetActive(true);
}

void SequencedChildActivate::OnEnable()
{
    engine::Component::OnEnable();
    SetChildrenActive(GetGameObject(), false);
    ComponentExtensions::StartOrRestartCoroutine(*this, _wait, ShowChildren());
}

engine::Routine SequencedChildActivate::ShowChildren()
{
    // Handles, because a child may be destroyed during one of the waits; its turn then passes
    // without effect but still takes its period.
    std::vector<engine::Handle<engine::GameObject>> children;
    for (auto* child : GetGameObject().Children())
        children.emplace_back(child);
    if (reverseOrder)
        std::reverse(children.begin(), children.end());
    for (const auto& child : children) {
        // Waiting comes first, so three children at 0.25 seconds appear at 0.25, 0.5 and 0.75.
        co_await engine::WaitForSeconds {periodSeconds};
        if (auto* shown = child.Get())
            shown->SetActive(true);
    }
}

void OneShotAnimator::Start()
{
    engine::Component::Start();
    _animator = GetComponent<engine::Animator>();
}

void OneShotAnimator::OnDisable()
{
    // Empty when the object has no Animator or it is already gone.
    if (auto* animator = _animator.Get())
        animator->SetEnabled(false);
    engine::Component::OnDisable();
}

void EnableAnimatorTrigger::OnEnable()
{
    engine::Component::OnEnable();
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetTrigger("OnEnable");
}

void ReanimateOnEnable::OnEnable()
{
    engine::Component::OnEnable();
    if (auto* animator = GetComponent<engine::Animator>())
        animator->Play(stateName, -1, 0.0f);
}

} // namespace ruvo::ui
