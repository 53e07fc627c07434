/*
 * Shows one reward item at a time, driven by domain events. Awake subscribes to the show and next
 * events. A show event stores the item through SetData, which refreshes the bound properties, and
 * then fires the entry trigger; a next event only fires the exit trigger and leaves the data in
 * place. OnDestroy ends both subscriptions. The relay works in the other direction and turns
 * messages from animation clips into domain events.
 */
#include "features/rewards/RewardFlowItemViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/vanity/VanityItemManager.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "ui/widgets/AnimationEvents.h"

namespace ruvo::ui {

void RewardFlowItemViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = RewardFlowItemViewModel;
    registry.Define<VM, ViewModel>("RewardFlowItemViewModel")
        .Creatable()
        .Property("RewardImage", &VM::RewardImage)
        .Property("QuantityOrVanityName", &VM::QuantityOrVanityName)
        .Property("HideContents", &VM::HideContents, &VM::SetHideContents)
        .Property("HideQuantity", &VM::HideQuantity);
}

void RewardFlowItemViewModel::Awake()
{
    ViewModel::Awake();
    // Both handlers capture this without owning it, so they are kept for OnDestroy to unregister;
    // an event raised later would otherwise call into a destroyed object.
    _showHandler = DomainEvents::RegisterDomainEventHandler<ShowRewardItemEvent>(
        std::function<void(const ShowRewardItemEvent&)>([this](const ShowRewardItemEvent& show) { HandleShow(show); }));
    _nextHandler = DomainEvents::RegisterDomainEventHandler<ShowNextRewardItemEvent>(
        std::function<void(const ShowNextRewardItemEvent&)>(
            [this](const ShowNextRewardItemEvent&) { RaiseTrigger("Exit"); }));
}

void RewardFlowItemViewModel::OnDestroy()
{
    // Null when Awake never ran, and then there is nothing to unregister.
    if (_showHandler)
        DomainEvents::UnregisterDomainEventHandler<ShowRewardItemEvent>(*_showHandler);
    if (_nextHandler)
        DomainEvents::UnregisterDomainEventHandler<ShowNextRewardItemEvent>(*_nextHandler);
    _showHandler.reset();
    _nextHandler.reset();
    ViewModel::OnDestroy();
}

void RewardFlowItemViewModel::SetData(const engine::Value& data)
{
    const auto* item = data.TryGet<RewardFlowItemData::Ptr>();
    _rewardData = item ? *item : nullptr;
    ViewModel::SetData(data);
    RaiseAllPropertiesChanged();
}

void RewardFlowItemViewModel::HandleShow(const ShowRewardItemEvent& show)
{
    if (!show.Data)
        return;
    // The data goes in before the trigger, so the entry animation starts with this item's picture
    // and text and not with those of the previous one.
    SetData(engine::Value::Boxed(show.Data));
    RaiseTrigger(CommodityDefinitions::IsVanityItem(show.Data->CommodityKey.value_or("")) ? "EnterVanity" : "Enter");
}

std::string RewardFlowItemViewModel::QuantityOrVanityName() const
{
    if (!_rewardData)
        return {};
    const auto key = _rewardData->CommodityKey.value_or("");
    const bool die = CommodityDefinitions::IsVanityDie(key);
    if (die || CommodityDefinitions::IsVanityFrame(key)) {
        // A die or frame never falls back to its quantity: without the manager or a catalogue
        // entry the text stays empty.
        const auto* vanity = CommonServiceFactory::GetServiceIfExists<VanityItemManager>();
        const auto item = vanity
            ? vanity->GetVanityItem(die ? VanityItemType::VanityDazu : VanityItemType::VanityFrames, key)
            : std::nullopt;
        // The catalogue's item, named as the manifest names the commodity.
        return item ? CommodityStringHelper::GetCommodityName(key, 1).value_or("") : std::string();
    }
    // Everything else shows its plain count, so a Quantity of 2500 reads "2500" without
    // separators.
    return std::to_string(_rewardData->Quantity);
}

void RewardFlowItemViewModel::SetHideContents(bool hide)
{
    if (_hideContents == hide)
        return;
    _hideContents = hide;
    RaisePropertyChanged("HideContents", engine::Value(hide));
    // HideQuantity is derived from _hideContents, so its binding has to be told as well or it
    // would keep the old value.
    RaisePropertyChanged("HideQuantity", engine::Value(HideQuantity()));
}

bool RewardFlowItemViewModel::HideQuantity() const
{
    // A rivalry badge therefore hides its quantity of 1 even while the contents are visible. With
    // no data, _hideContents alone decides.
    return _hideContents || (_rewardData && _rewardData->ItemType != RewardFlowItemType::Commodity);
}

void RewardAnimationEventRelay::Register(engine::TypeRegistry& registry)
{
    registry.Define<RewardAnimationEventRelay, engine::Reflectable>("RewardAnimationEventRelay")
        .Creatable()
        .Method("OnAnimationEvent", &RewardAnimationEventRelay::OnAnimationEvent);
}

void RewardAnimationEventRelay::OnAnimationEvent(const std::string& animationName)
{
    DomainEvents::Raise(AnimationEndedEvent(engine::Handle<engine::GameObject>(&GetGameObject()), animationName));
}

} // namespace ruvo::ui
