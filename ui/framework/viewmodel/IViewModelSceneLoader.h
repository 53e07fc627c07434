#pragma once

// What the framework and the popup manager ask of the scene loader: the view model of a class, with the scene that
// holds it loaded and initialised first; unloading that scene again; and the news that a view model's segue has
// completed. SceneLoader (ui/shell) implements it and registers itself in the service locator under this interface
// too, while it lives; without one nothing is loaded or unloaded. Main thread.

#include "services/core/DomainEventType.h"

#include <functional>
#include <string>
#include <utility>

namespace ruvo::ui {

class ViewModel;

class IViewModelSceneLoader {
public:
    enum class LoadingStyle { AllowInputNoScrim = 0, BlockInputNoScrim = 1, BlockInputShowScrim = 2 };
    using ViewModelHandler = std::function<void(ViewModel&)>;

    virtual ~IViewModelSceneLoader() = default;

    // The class name by which the scene list names a view model class (the simple C++ name).
    template<class T> static std::string ViewModelName() { return DomainEventType::Of<T>().SimpleName(); }
    static std::string ViewModelName(const ViewModel& viewModel);

    // Delivers the view model of class T, loading and initialising its scene first when needed. Every request ends:
    // onFailed runs (when given) when there is no such scene or it cannot be loaded, and then the handler never does.
    template<class T>
    void LoadSceneForViewModel(std::function<void(T&)> handler, LoadingStyle style = LoadingStyle::AllowInputNoScrim,
        std::function<void()> onFailed = {})
    {
        RequestViewModel(
            ViewModelName<T>(),
            [handler = std::move(handler)](ViewModel& viewModel) {
                if (auto* typed = dynamic_cast<T*>(&viewModel))
                    handler(*typed);
            },
            style, std::move(onFailed));
    }
    // The same by the scene list's class name, for a caller above which the class is built and that cannot name it.
    void LoadSceneForViewModelNamed(std::string viewModelClass, ViewModelHandler handler,
        LoadingStyle style = LoadingStyle::AllowInputNoScrim, std::function<void()> onFailed = {})
    {
        RequestViewModel(std::move(viewModelClass), std::move(handler), style, std::move(onFailed));
    }
    // Unloads the scene that holds the view model (nothing when it is not loaded); with forceUnloadResources the
    // handler runs a frame later, once the scene's resources are released.
    virtual void UnloadSceneForViewModel(ViewModel& viewModel, bool forceUnloadResources, std::function<void()> handler)
        = 0;
    // Called by the framework when a view model's segue has completed.
    virtual void OnViewModelSegueComplete(ViewModel& viewModel) = 0;

protected:
    virtual void RequestViewModel(
        std::string viewModelClass, ViewModelHandler handler, LoadingStyle style, std::function<void()> onFailed)
        = 0;
};

} // namespace ruvo::ui
