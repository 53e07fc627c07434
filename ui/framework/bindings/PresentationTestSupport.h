/*
 * Lets a test stand in for the installed presentation and check what bindings ask of it. The
 * scoped installer owns the recorder, passes it to SetPresentation and takes it out again when it
 * dies; in between, the test marks models in the recorder's sets and reads its journal through the
 * installer. The panel model supplies the bound value, and must be registered before bindings can
 * find Shown by name.
 */
#pragma once

// A stand-in for view-model transitions in the framework's tests: it journals every call, switches objects at once
// instead of running segues (out leaves a view model that stays active when out), and reports the view models a
// test marks as transitioning.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
#include "ui/framework/bindings/ViewModelPresentation.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::ui::testing {

// An entry is a word, a space and the model's name, in call order. Tests compare this text
// exactly, so new wording breaks them. The queries and DefaultSegue add no entry.
class RecordingPresentation final : public IViewModelPresentation {
public:
    std::vector<std::string> Calls;
    // Both sets are only searched by address; the pointers in them are not followed.
    std::set<const ViewModel*> Transitioning;
    std::set<const ViewModel*> WithSegue;

    bool HasSegue(const ViewModel& viewModel) const override { return WithSegue.contains(&viewModel); }
    bool IsTransitioning(const ViewModel& viewModel) const override { return Transitioning.contains(&viewModel); }
    // Walks from the model's own object up to the root, passing over objects without a view model.
    // With only the root marked, a grandchild answers true here but false in IsTransitioning.
    bool IsTransitioningInHierarchy(const ViewModel& viewModel) const override
    {
        for (const engine::GameObject* at = &viewModel.GetGameObject(); at; at = at->Parent())
            if (const auto* model = at->GetComponent<ViewModel>(); model && Transitioning.contains(model))
                return true;
        return false;
    }
    void Transition(ViewModel& viewModel, Segue*, bool) override
    {
        Calls.push_back("in " + viewModel.Name());
        viewModel.GetGameObject().SetActive(true);
    }
    void TransitionOut(ViewModel& viewModel, bool) override
    {
        Calls.push_back("out " + viewModel.Name());
        if (!viewModel.stayActiveWhenOut)
            viewModel.GetGameObject().SetActive(false);
    }
    // Deactivates the source even if it has stayActiveWhenOut set, unlike TransitionOut.
    void TransitionTo(ViewModel& from, Segue*, ViewModel& to, bool reverseEdge) override
    {
        Calls.push_back("to " + from.Name() + " > " + to.Name() + (reverseEdge ? " reverse" : " forward"));
        from.GetGameObject().SetActive(false);
        to.GetGameObject().SetActive(true);
    }
    void CancelSegue(ViewModel& viewModel) override { Calls.push_back("cancel " + viewModel.Name()); }
    Segue* DefaultSegue(ViewModel&) override { return nullptr; }
    // Leaves the object and its canvas group untouched, so a test can tell this route from a
    // binding that changes alpha itself.
    void SetIsVisible(ViewModel& viewModel, bool visible) override
    {
        Calls.push_back((visible ? "visible " : "hidden ") + viewModel.Name());
    }
    void ClearCullAgainst(ViewModel& viewModel) override { Calls.push_back("uncull " + viewModel.Name()); }
};

// Installs a recording presentation for the life of the object.
class ScopedPresentation {
public:
    ScopedPresentation()
        : _presentation(std::make_shared<RecordingPresentation>())
    {
        SetPresentation(_presentation);
    }
    // Installs null instead of the presentation that was there before, so two of these must not be
    // nested.
    ~ScopedPresentation() { SetPresentation(nullptr); }
    // A copy would uninstall the presentation when it died, while the first owner was still using
    // it.
    ScopedPresentation(const ScopedPresentation&) = delete;
    ScopedPresentation& operator=(const ScopedPresentation&) = delete;
    RecordingPresentation& operator*() const { return *_presentation; }
    RecordingPresentation* operator->() const { return _presentation.get(); }

private:
    std::shared_ptr<RecordingPresentation> _presentation;
};

// A view model with one property of any value, "Shown", and an activation rule a test controls.
class PanelModel : public ViewModel {
public:
    engine::Value Shown() const { return _shown; }
    void SetShown(engine::Value shown)
    {
        _shown = std::move(shown);
        RaisePropertyChanged("Shown", _shown);
    }
    // failing wins over wanted: the exception is thrown before wanted is read.
    bool ShouldBeActive() const override
    {
        if (failing)
            throw std::runtime_error("no data");
        return wanted;
    }
    engine::Value _shown;
    bool wanted = true;
    bool failing = false;
};

// Can be called for every test: the registry may already hold the type from an earlier one, and
// then nothing is defined again.
inline void RegisterPanelModel(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(PanelModel)))
        registry.Define<PanelModel, ViewModel>("PanelModel")
            .Property("Shown", &PanelModel::Shown, &PanelModel::SetShown);
}

} // namespace ruvo::ui::testing
