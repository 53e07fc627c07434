#pragma once

// Gates on scene objects: scenes are authored once for every build and device, and these small components
// decide at run time whether their object stays, goes or gets more content.
// - DebugBuildsOnly, DevBuildsOnly, BatteryTestBuildsOnly: destroy their object when created, unless the build
//   is of their kind (BuildFlavour).
// - DestroyForFidelity: destroys its object when it starts and the device's fidelity compares as configured.
// - InstantiateIfFeature: instantiates its templates (built-in resources by path) under its object once its
//   feature is on: when created, and on feature updates (while the object is inactive, when it is next enabled).
// - InstantiateDependingFeatureVeo: once the features are known, instantiates one of two templates by its
//   feature, then announces PrefabVersionInitializedEvent a frame later and removes itself.
// - CanvasCameraWrangler: gives its canvas the root canvas's camera when it starts.
// PrefabPrunerUtility, which strips particle systems from content on crippled devices, is in
// ui/framework/startup (the framework's collection binding runs it too).
// Main thread.

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "services/features/FeatureGatedComponents.h"
#include "ui/framework/startup/PrefabPrunerUtility.h"

#include "core/common/messages/device/FidelityType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
struct FeaturesUpdatedEvent;
} // namespace ruvo

namespace ruvo::shell {

// The kind of this build; the gates of scene objects read it. Defaults: debug and development builds are the
// builds with developer features; there are no battery-test builds.
struct BuildFlavour {
    bool IsDebugBuild = false;
    bool IsDevelopmentBuild = false;
    bool IsBatteryTestBuild = false;
    static BuildFlavour& Current();
    static BuildFlavour OfThisBuild();
};

class DebugBuildsOnly final : public engine::Component {
public:
    void Awake() override;
};

class DevBuildsOnly final : public engine::Component {
public:
    void Awake() override;
};

class BatteryTestBuildsOnly final : public engine::Component {
public:
    void Awake() override;
};

class DestroyForFidelity final : public engine::Component {
public:
    enum class ComparisonType { Equal = 1, LessThan = 2, GreaterThan = 3, LessThanOrEqual = 4, GreaterThanOrEqual = 5 };

    ComparisonType _comparisonType = ComparisonType::Equal;
    FidelityType _fidelity = FidelityType::Low;

    // The order of fidelities: Low 10, High 20, ExtraHigh 30.
    static int FidelityOrdinal(FidelityType fidelity);
    static bool ShouldDestroy(ComparisonType comparison, FidelityType configured, FidelityType device);

    void Start() override;
};

class InstantiateIfFeature : public engine::Component {
public:
    struct PrefabResource {
        std::string prefabPath;
        bool SetChildIndex = false;
        int ChildIndex = 0;
    };

    std::string featureName;
    std::vector<PrefabResource> _featurePrefabs;

    bool HasInstantiatedAll() const { return _featurePrefabs.empty(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    // Instantiates every template once the feature is on; a template the resources do not hold is logged and
    // skipped, the others still come.
    virtual void Instantiate();

private:
    bool _haveFeaturesChanged = false;
    std::shared_ptr<GenericHandler<FeaturesUpdatedEvent>> _featuresUpdatedHandler;
};

class InstantiateDependingFeatureVeo final : public InitializeDependingFeatureVeo {
public:
    std::shared_ptr<const engine::TemplateAsset> PrefabFeatureEnabled;
    std::shared_ptr<const engine::TemplateAsset> PrefabFeatureNotEnabled;

protected:
    void Initialize() override;
};

class CanvasCameraWrangler final : public engine::Component {
public:
    void Start() override;
};

} // namespace ruvo::shell
