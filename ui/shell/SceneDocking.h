#pragma once

// Scene content docking. Every scene the scene loader adds carries its content under one root object with a
// LoadSource. When the scene arrives, the LoadSource moves the content under the LoadDestination of its placement
// tag in the main hierarchy, makes an undocked canvas render through the main camera, hides the content until
// it is asked for and reports the scene's view models to the scene loader; the emptied scene is then unloaded.
// Dock switches a docked rectangle between its portrait and landscape anchors. DomainEventSceneLoader holds back
// the first raise of some gameplay events until the scene of the screen that shows them has loaded; when that
// scene cannot be delivered the hold is reported and the event goes out all the same.
// Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEventType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
}

namespace ruvo::shell {

struct ScreenLayoutChangedEvent;

class LoadDestination final : public engine::Component {
public:
    std::string _placementTag;

    // The destination registered for the tag, or null.
    static LoadDestination* GetParent(const std::string& placementTag);

    void Awake() override;
    void OnDestroy() override;

private:
    static std::map<std::string, engine::Handle<LoadDestination>>& ActiveOnLoadParents();
};

class LoadSource final : public engine::Component {
public:
    static constexpr float UndockedPlaneDistance = 900;

    engine::Handle<engine::GameObject> destroyOnLoadComplete;
    std::string _placementTag;
    bool _prewarm = false;
    bool _stayVisibleOnLoad = false;
    bool _useSceneCamera = false;

    const std::string& PlacementTag() const { return _placementTag; }
    bool Prewarm() const { return _prewarm; }
    const std::string& SceneName() const { return _sceneName; }

    // Docks when a destination is registered for the tag; true when it did.
    bool Dock();

    void Awake() override;
    void Start() override;

private:
    engine::Routine PrewarmRoutine();
    void ReportViewModels(bool includeInactive);
    void UnloadEmptiedScene();

    std::string _preDockedSceneName;
    std::string _sceneName;
};

class Dock final : public engine::Component {
public:
    uikit::Vector2 _anchorMinLandscape {};
    uikit::Vector2 _anchorMaxLandscape {1, 1};

    void Layout(bool isLandscape);

    void Start() override;
    void OnDestroy() override;

private:
    uikit::Vector2 _anchorMinPortrait {};
    uikit::Vector2 _anchorMaxPortrait {1, 1};
    engine::Handle<uikit::RectTransform> _rectTransform;
    bool _isLandscape = false;
    std::shared_ptr<GenericHandler<ScreenLayoutChangedEvent>> _onLayout;
};

class DomainEventSceneLoader final : public engine::Component {
public:
    // The first raise of T waits until the scenes of these view models have loaded.
    template<class T> void HoldFirstRaiseUntilLoaded(std::vector<std::string> viewModelClasses)
    {
        _domainEventScenes[std::type_index(typeid(T))] = std::move(viewModelClasses);
    }
    // The gameplay events that wait for the gameplay popups screen.
    void AddDefaultHolds();

    // The bus's first-raise hook: false takes the raise over.
    bool HandleFirstRaise(const DomainEventType& eventClass, std::function<void()> reRaise);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadThenRaise(
        std::string eventName, std::vector<std::string> classes, std::function<void()> reRaise);

    std::map<std::type_index, std::vector<std::string>> _domainEventScenes;
    bool _installed = false;
};

} // namespace ruvo::shell
