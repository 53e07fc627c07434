#include "ui/framework/viewmodel/ViewModelVisibilityGroup.h"

#include "platform/engine/GameObject.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

namespace {

ViewModel* ChildViewModel(const engine::GameObject& child)
{
    return child.GetComponent<ViewModel>();
}

} // namespace

void ViewModelVisibilityGroup::HandleChildViewModelVisible(ViewModel* visibleChild, bool isVisible)
{
    if (isVisible) {
        for (engine::GameObject* child : std::vector(GetGameObject().Children()))
            if (ViewModel* viewModel = ChildViewModel(*child); viewModel && viewModel != visibleChild)
                viewModel->SetIsVisible(false);
        _previousVisibleChild = visibleChild;
    }
    ScheduleCheck();
}

void ViewModelVisibilityGroup::HandleChildAdded(engine::GameObject* object)
{
    if (ViewModel* viewModel = object ? ChildViewModel(*object) : nullptr; viewModel && viewModel->IsVisible())
        HandleChildViewModelVisible(viewModel, true);
    ScheduleCheck();
}

void ViewModelVisibilityGroup::ScheduleCheck()
{
    if (_ensuring || !GetGameObject().ActiveInHierarchy())
        return;
    _ensuring = true;
    StartCoroutine(CheckNextFrame());
}

engine::Routine ViewModelVisibilityGroup::CheckNextFrame()
{
    co_await engine::WaitForNextFrame {};
    EnsureOneVisible();
}

void ViewModelVisibilityGroup::EnsureOneVisible()
{
    _ensuring = false;
    const auto children = GetGameObject().Children();
    for (engine::GameObject* child : children)
        if (ViewModel* viewModel = ChildViewModel(*child);
            viewModel && viewModel->IsVisible() && child->ActiveInHierarchy())
            return;
    auto* previous = static_cast<ViewModel*>(_previousVisibleChild.Get());
    if (previous && previous->GetGameObject().Parent() == &GetGameObject()
        && previous->GetGameObject().ActiveInHierarchy()) {
        previous->SetIsVisible(true);
        return;
    }
    for (engine::GameObject* child : children)
        if (ViewModel* viewModel = ChildViewModel(*child); viewModel && child->ActiveInHierarchy()) {
            viewModel->SetIsVisible(true);
            return;
        }
}

// --- OccludeChildren ---

void OccludeChildren::LateUpdate()
{
    const std::size_t count = GetGameObject().ChildCount();
    if (count == _lastChildCount && _numTopmostActive == _lastTopmost && _animatingCount == _lastAnimating)
        return;
    _lastChildCount = count;
    _lastTopmost = _numTopmostActive;
    _lastAnimating = _animatingCount;
    int i = 0;
    const auto children = GetGameObject().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it, ++i)
        if (ViewModel* viewModel = ChildViewModel(**it))
            viewModel->SetIsOccluded(i >= _numTopmostActive);
}

void OccludeChildren::SetNumTopMostActive(int numActive)
{
    StopAnyActiveDeferredSetCoroutine(numActive);
    _numTopmostActive = numActive;
}

void OccludeChildren::SetNumTopMostActiveEndOfFrame(int numActive)
{
    StopAnyActiveDeferredSetCoroutine(numActive);
    _deferred = StartCoroutine(DeferredSet(true, 0));
}

void OccludeChildren::SetNumTopMostActiveDelayed(int numActive, double delayTime)
{
    StopAnyActiveDeferredSetCoroutine(numActive);
    _deferred = StartCoroutine(DeferredSet(false, delayTime));
}

void OccludeChildren::StopAnyActiveDeferredSetCoroutine(int numActive)
{
    StopCoroutine(_deferred);
    _deferred = {};
    _deferredCount = numActive;
}

engine::Routine OccludeChildren::DeferredSet(bool endOfFrame, double delayTime)
{
    if (endOfFrame)
        co_await engine::WaitForEndOfFrame {};
    else
        co_await engine::WaitForSeconds {delayTime};
    _numTopmostActive = _deferredCount;
}

} // namespace ruvo::ui
