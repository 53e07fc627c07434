#pragma once

// Scene components that let a part of a screen depend on a feature. Each waits for the first feature
// refresh of the process (so that nothing is decided on the rollout of the last run), then decides.
// - InitializeDependingFeatureVeo: calls Initialize once the feature's answer is known; EndInitialize
//   announces PrefabVersionInitializedEvent a frame later and removes the component.
// - DeleteDependingFeatureVeo: keeps the object for the feature's answer and destroys the other.
// - DeleteIfNoFeature: destroys its object when the feature is off, then and whenever the features change.
// Fields are set where the screen is authored. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>

namespace ruvo {

template<class T> class GenericHandler;
struct FeaturesUpdatedEvent;

class InitializeDependingFeatureVeo : public engine::Component {
public:
    std::string Feature;

    void Start() override;

protected:
    virtual void Initialize() = 0;
    // One frame later: announces the feature and removes this component (not its object).
    void StartEndInitialize();

private:
    engine::Routine EndInitialize();
};

class DeleteDependingFeatureVeo : public InitializeDependingFeatureVeo {
public:
    engine::Handle<engine::GameObject> InstanceFeatureNotEnabled;
    engine::Handle<engine::GameObject> InstanceFeatureEnabled;

protected:
    void Initialize() override;
};

class DeleteIfNoFeature : public engine::Component {
public:
    std::string _featureName;

    void Awake() override;
    void OnDestroy() override;

private:
    void Check();

    std::shared_ptr<GenericHandler<FeaturesUpdatedEvent>> _onUpdated;
};

} // namespace ruvo
