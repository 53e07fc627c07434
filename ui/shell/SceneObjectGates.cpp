/*
 * Decides from engine callbacks whether an object stays or what is put under it. The build and
 * fidelity gates reduce their question to a keep flag for DestroyUnless; the feature gates
 * instantiate templates as children instead. InstantiateIfFeature carries state between callbacks:
 * Awake tries at once and subscribes if templates remain, OnEnable catches up on a change noted
 * while inactive, and OnDestroy unsubscribes. Its emptied template list doubles as the mark that
 * the work is done.
 */
#include "ui/shell/SceneObjectGates.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "services/core/DomainEvents.h"
#include "services/features/FeatureEvents.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "ui/framework/startup/RootCanvasInfoService.h"

namespace ruvo::shell {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("SceneObjectGates");
}

// Takes the whole game object, gate included, so callers make this their last step.
void DestroyUnless(engine::Component& gate, bool keep)
{
    if (!keep)
        gate.GetWorld().Destroy(&gate.GetGameObject());
}

} // namespace

BuildFlavour BuildFlavour::OfThisBuild()
{
#if RUVO_DEVELOPER
    // Positional: debug, development, battery-test, in the order the struct declares them.
    return {true, true, false};
#else
    return {};
#endif
}

BuildFlavour& BuildFlavour::Current()
{
    // Set on the first call and handed out by mutable reference; assigning through it affects
    // gates that wake later, not objects already judged.
    static BuildFlavour current = OfThisBuild();
    return current;
}

void DebugBuildsOnly::Awake()
{
    DestroyUnless(*this, BuildFlavour::Current().IsDebugBuild);
}

void DevBuildsOnly::Awake()
{
    DestroyUnless(*this, BuildFlavour::Current().IsDevelopmentBuild);
}

void BatteryTestBuildsOnly::Awake()
{
    DestroyUnless(*this, BuildFlavour::Current().IsBatteryTestBuild);
}

int DestroyForFidelity::FidelityOrdinal(FidelityType fidelity)
{
    switch (fidelity) {
    case FidelityType::Low:
        return 10;
    case FidelityType::High:
        return 20;
    case FidelityType::ExtraHigh:
        return 30;
    }
    // A value outside the three cases ranks below Low.
    return 0;
}

bool DestroyForFidelity::ShouldDestroy(ComparisonType comparison, FidelityType configured, FidelityType device)
{
    // The device is the left operand: GreaterThan with Low configured on a High device is 20 > 10,
    // so the object goes.
    const int own = FidelityOrdinal(device), wanted = FidelityOrdinal(configured);
    switch (comparison) {
    case ComparisonType::Equal:
        return own == wanted;
    case ComparisonType::LessThan:
        return own < wanted;
    case ComparisonType::GreaterThan:
        return own > wanted;
    case ComparisonType::LessThanOrEqual:
        return own <= wanted;
    case ComparisonType::GreaterThanOrEqual:
        return own >= wanted;
    }
    return false;
}

void DestroyForFidelity::Start()
{
    auto device = DeviceInfo::Instance();
    if (!device) {
        Log()->Warn("No device facts to compare the fidelity of " + GetGameObject().Name() + " with; it stays");
        return;
    }
    DestroyUnless(*this, !ShouldDestroy(_comparisonType, _fidelity, device->Fidelity()));
}

void InstantiateIfFeature::Awake()
{
    Instantiate();
    if (HasInstantiatedAll())
        return;
    // The handler holds a handle rather than this, so an event arriving after the component is
    // gone finds null and returns.
    engine::Handle<InstantiateIfFeature> self(this);
    _featuresUpdatedHandler = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatedEvent>([self](const auto&) {
        auto* live = self.Get();
        if (!live)
            return;
        if (live->IsActiveAndEnabled())
            live->Instantiate();
        else
            live->_haveFeaturesChanged = true;
    });
}

void InstantiateIfFeature::OnEnable()
{
    // False on the first enabling unless an event came in between, so Awake's attempt is not
    // repeated.
    if (_haveFeaturesChanged)
        Instantiate();
}

void InstantiateIfFeature::OnDestroy()
{
    // Null when Awake had nothing left to wait for.
    if (_featuresUpdatedHandler)
        DomainEvents::UnregisterDomainEventHandler<FeaturesUpdatedEvent>(*_featuresUpdatedHandler);
    _featuresUpdatedHandler.reset();
}

void InstantiateIfFeature::Instantiate()
{
    // Cleared before the feature check: if the feature is still off, later enablings do nothing
    // until another update arrives.
    _haveFeaturesChanged = false;
    if (HasInstantiatedAll() || !FeatureService::Instance().HasFeature(featureName))
        return;
    auto& world = GetWorld();
    // The list is emptied before anything is created, so a nested call during instantiation
    // returns early. It also means a template that failed to load is not retried.
    const auto prefabs = std::move(_featurePrefabs);
    _featurePrefabs.clear();
    for (const auto& prefab : prefabs) {
        auto asset = world.GetResources().Load<engine::TemplateAsset>(prefab.prefabPath);
        if (!asset) {
            Log()->Error("No template at " + prefab.prefabPath + " for the feature " + featureName + " on "
                + GetGameObject().Name() + "; it is left out");
            continue;
        }
        auto& instance = asset->Instantiate(world, &GetGameObject());
        // A negative index leaves the instance where Instantiate put it.
        if (prefab.SetChildIndex && prefab.ChildIndex >= 0)
            instance.SetSiblingIndex(static_cast<std::size_t>(prefab.ChildIndex));
    }
}

void InstantiateDependingFeatureVeo::Initialize()
{
    const auto& chosen
        = FeatureService::Instance().HasFeature(Feature) ? PrefabFeatureEnabled : PrefabFeatureNotEnabled;
    if (chosen)
        PrefabPrunerUtility::StripParticleSystemsForCrippledDevices(chosen->Instantiate(GetWorld(), &GetGameObject()));
    else
        Log()->Warn("No template for the feature " + Feature + " being " + (PrefabFeatureEnabled ? "off" : "on")
            + " on " + GetGameObject().Name());
    // Reached on both branches, so a missing template does not hold back the closing step.
    StartEndInitialize();
}

void CanvasCameraWrangler::Start()
{
    auto* canvas = GetComponent<uikit::Canvas>();
    auto* root = CommonServiceFactory::GetServiceIfExists<RootCanvasInfoService>();
    // If either is missing, the canvas keeps the camera it had.
    if (canvas && root)
        canvas->WorldCamera = engine::Handle<uikit::Camera>(root->RootCanvasCamera());
}

} // namespace ruvo::shell
