/*
 * Reports a button's command as a tap event: Awake adds Raise to the actions of the CommandBinding
 * on the same object, Raise copies the current asset values into a UXV5AnalyticsEvent and puts it
 * on the domain bus, and OnDestroy uses the stored handle and token to leave the binding.
 */
#include "features/analytics/UXV5AnalyticsEventComponent.h"

#include "platform/engine/GameObject.h"
#include "services/analytics/AnalyticStringVariable.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/CommandBinding.h"

namespace ruvo::ui {

namespace {

std::string ValueOf(const std::shared_ptr<AnalyticStringVariable>& asset)
{
    return asset ? asset->Value : std::string();
}

} // namespace

void UXV5AnalyticsEventComponent::Register(engine::TypeRegistry& registry)
{
    // Lets Register run repeatedly; only the first call defines the type.
    if (registry.Find(typeid(UXV5AnalyticsEventComponent)))
        return;
    registry.Define<UXV5AnalyticsEventComponent, engine::Reflectable>("UXV5AnalyticsEventComponent")
        .Creatable()
        .Method("Raise", &UXV5AnalyticsEventComponent::Raise);
}

void UXV5AnalyticsEventComponent::Awake()
{
    auto* binding = GetGameObject().GetComponent<CommandBinding>();
    if (!binding)
        return;
    _binding = engine::Handle<CommandBinding>(binding);
    // The callback holds a bare this, so OnDestroy has to remove it.
    _token = binding->RegisterOnAction([this] { Raise(); });
}

void UXV5AnalyticsEventComponent::OnDestroy()
{
    // Without a binding or token, for instance after Awake's early return, there is nothing to
    // remove.
    if (auto* binding = _binding.Get(); binding && _token)
        binding->UnRegisterOnAction(*_token);
    _token.reset();
}

void UXV5AnalyticsEventComponent::Raise()
{
    UXV5AnalyticsEvent event;
    event.ScreenType = ValueOf(_screenType);
    event.ModuleName = ValueOf(_moduleName);
    event.CardType = ValueOf(_cardType);
    event.CardSubType = ValueOf(_cardSubType);
    event.ActionButton = ValueOf(_actionButton);
    event.ActionType = ValueOf(_actionType);
    event.CardPosition = _cardPosition ? _cardPosition->Value : 0;
    DomainEvents::Raise(event);
}

} // namespace ruvo::ui
