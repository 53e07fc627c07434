/*
 * Defers each component's decision until FeatureService has had a successful refresh, then
 * destroys or keeps scene objects by the answer. The waiting actions and event handlers hold
 * handles to the components, because a component may be destroyed before they run.
 */
#include "services/features/FeatureGatedComponents.h"

#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/features/FeatureEvents.h"
#include "services/features/FeatureService.h"

namespace ruvo {

void InitializeDependingFeatureVeo::Start()
{
    engine::Handle<InitializeDependingFeatureVeo> self(this);
    FeatureService::Instance().WhenRefreshed([self] {
        if (auto* component = self.Get())
            component->Initialize();
    });
}

void InitializeDependingFeatureVeo::StartEndInitialize()
{
    StartCoroutine(EndInitialize());
}

engine::Routine InitializeDependingFeatureVeo::EndInitialize()
{
    co_await engine::WaitForNextFrame {};
    // Feature is read for the announcement before the component that owns it is destroyed.
    DomainEvents::Raise(PrefabVersionInitializedEvent {Feature});
    GetWorld().Destroy(this);
}

void DeleteDependingFeatureVeo::Initialize()
{
    auto& world = GetWorld();
    // The object for the opposite answer is picked: with the feature on, the not-enabled one goes.
    auto* removed = FeatureService::Instance().HasFeature(Feature) ? InstanceFeatureNotEnabled.Get()
                                                                   : InstanceFeatureEnabled.Get();
    if (removed)
        world.Destroy(removed);
    StartEndInitialize();
}

void DeleteIfNoFeature::Awake()
{
    engine::Handle<DeleteIfNoFeature> self(this);
    FeatureService::Instance().WhenRefreshed([self] {
        auto* component = self.Get();
        if (!component)
            return;
        // Waiting actions run after the refresh has raised its events, so the explicit Check below
        // covers the first answer and this handler covers later changes.
        component->_onUpdated
            = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatedEvent>([self](const FeaturesUpdatedEvent&) {
                  if (auto* live = self.Get())
                      live->Check();
              });
        component->Check();
    });
}

void DeleteIfNoFeature::OnDestroy()
{
    // No handler exists when the object is destroyed before the first refresh.
    if (_onUpdated)
        DomainEvents::UnregisterDomainEventHandler<FeaturesUpdatedEvent>(*_onUpdated);
    _onUpdated.reset();
}

void DeleteIfNoFeature::Check()
{
    if (!FeatureService::Instance().HasFeature(_featureName))
        GetWorld().Destroy(&GetGameObject());
}

} // namespace ruvo
