/*
 * Shows and hides registered view models by their own rule and their named states. Registration
 * stores a handle and a state-change subscription for the view model. That subscription and the
 * LateUpdate pass both end in the static UpdateActivation, which acts only when the wanted state
 * differs from the object's own flag. Unregistering, a failure in the pass and the activator's
 * destruction all give the subscription back through Leave.
 */
#include "ui/framework/bindings/Activator.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/bindings/ViewModelPresentation.h"

#include <algorithm>
#include <exception>

namespace ruvo::ui {

namespace {

bool IsStateWanted(
    const ViewModel& viewModel, const std::string& state, const std::optional<Activator::PendingState>& pending)
{
    // The notice outranks the stored flag, which still holds the old value: while Editing is being
    // switched off, IsStateActive would answer true.
    const bool own = pending && pending->Name == state ? pending->IsActive : viewModel.IsStateActive(state, false);
    if (own)
        return true;
    // The search can return the view model itself, so it is skipped; its stored flag could
    // otherwise overrule the pending value.
    for (ViewModel* above : viewModel.GetComponentsInParent<ViewModel>(false))
        if (above != &viewModel && above->IsStateActive(state, false))
            return true;
    return false;
}

} // namespace

void Activator::UpdateActivation(ViewModel& viewModel, const std::optional<PendingState>& pending)
{
    bool wanted = viewModel.ShouldBeActive();
    // Without activation states the rule decides alone, as any_of over an empty list would give
    // false.
    if (wanted && !viewModel.activateStates.empty())
        wanted = std::any_of(viewModel.activateStates.begin(), viewModel.activateStates.end(),
            [&](const std::string& state) { return IsStateWanted(viewModel, state, pending); });
    engine::GameObject& object = viewModel.GetGameObject();
    if (wanted == object.ActiveSelf())
        return;
    IViewModelPresentation& presentation = Presentation();
    if (presentation.HasSegue(viewModel)) {
        if (presentation.IsTransitioning(viewModel))
            return; // the next pass tries again
        if (wanted)
            presentation.Transition(viewModel, nullptr, false);
        else
            presentation.TransitionOut(viewModel, false);
        return;
    }
    object.SetActive(wanted);
}

void Activator::RegisterViewModel(ViewModel* viewModel)
{
    if (!viewModel || (!viewModel->managedActivation && viewModel->activateStates.empty()))
        return;
    // A second entry would bring a second subscription, and so a double update for one notice.
    if (std::any_of(_viewModels.begin(), _viewModels.end(),
            [viewModel](const Entry& entry) { return entry.Model.Get() == viewModel; }))
        return;
    Entry entry;
    entry.Model = viewModel;
    engine::Handle<ViewModel> handle(viewModel);
    entry.Subscription
        = viewModel->OnStateActivationChanged.Subscribe([handle](ViewModel*, std::string state, bool isActive) {
              if (ViewModel* model = handle.Get())
                  UpdateActivation(*model, PendingState {std::move(state), isActive});
          });
    _viewModels.push_back(entry);
    // Applied at once, so the object does not wait for the next pass.
    UpdateActivation(*viewModel);
}

void Activator::Leave(Entry& entry)
{
    if (ViewModel* model = entry.Model.Get())
        model->OnStateActivationChanged.Unsubscribe(entry.Subscription);
}

void Activator::UnregisterViewModel(ViewModel* viewModel)
{
    auto it = std::find_if(_viewModels.begin(), _viewModels.end(),
        [viewModel](const Entry& entry) { return entry.Model.Get() == viewModel; });
    if (it != _viewModels.end()) {
        Leave(*it);
        _viewModels.erase(it);
    }
    // Entries of destroyed view models are swept out here; until then ViewModels skips them.
    std::erase_if(_viewModels, [](const Entry& entry) { return !entry.Model; });
}

std::vector<ViewModel*> Activator::ViewModels() const
{
    std::vector<ViewModel*> alive;
    for (const auto& entry : _viewModels)
        if (ViewModel* viewModel = entry.Model.Get())
            alive.push_back(viewModel);
    return alive;
}

void Activator::LateUpdate()
{
    // The pass walks a copied list and unregisters failures after the loop, so erasing entries
    // cannot disturb it.
    std::vector<ViewModel*> failed;
    for (ViewModel* viewModel : ViewModels()) {
        try {
            UpdateActivation(*viewModel);
        } catch (const std::exception& error) {
            engine::Console::LogWarning(std::string("Exception activating view model: ") + error.what());
            failed.push_back(viewModel);
        }
    }
    // A failing view model also loses its state-change subscription, so it cannot fail again from there.
    for (ViewModel* viewModel : failed)
        UnregisterViewModel(viewModel);
}

void Activator::OnDestroy()
{
    // The callbacks sit in the view models' lists, which can outlive this component.
    for (Entry& entry : _viewModels)
        Leave(entry);
    _viewModels.clear();
}

} // namespace ruvo::ui
