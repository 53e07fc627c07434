/*
 * Turns a boxed reward into the values that a reward cell displays. SetData unwraps the reward
 * into _commodityReward, and InitializeRewardData reads it from there, either at once or when a
 * CommoditiesUpdatedEvent arrives. The commodity key decides which of two icon requests is made,
 * and both answer through a handle to the cell, possibly later than the quantity and text are set.
 * The setters raise changes under the same names that Register gives to the properties, so the two
 * sets of strings must stay equal.
 */
#include "features/rewards/RewardViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/CommodityReward.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "core/progression/GrantedRewardDto.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/rewards/FalseCommodityReward.h"
#include "features/rewards/RewardFlowItemData.h"
#include "features/rewards/RewardModelExtensions.h"
#include "features/vanity/VanityEvents.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/economy/CommodityService.h"

namespace ruvo::ui {

namespace {

// A registered service is not enough: its manifest must be there too, since the fill looks up
// names and sprites by commodity key.
bool ManifestLoaded()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    return service && service->CommodityManifest();
}

// Asks the box for a shared pointer to exactly T and converts it to the interface. A box of
// another kind gives null, and so does a matching box whose pointer is null.
template<class T> std::shared_ptr<ICommodityReward> As(const engine::Value& data)
{
    const auto* held = data.TryGet<std::shared_ptr<T>>();
    return held ? std::shared_ptr<ICommodityReward>(*held) : nullptr;
}

} // namespace

void RewardViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = RewardViewModel;
    registry.Define<VM, ViewModel>("RewardViewModel")
        .Creatable()
        .Property("RewardSprite", &VM::RewardSpriteValue)
        .Property("IsLoadingREZ", &VM::IsLoadingREZ)
        .Property("RewardQuantity", &VM::RewardQuantity)
        .Property("ShowRewardQuantity", &VM::ShowRewardQuantity)
        .Property("RewardQuantityOrName", &VM::RewardQuantityOrName)
        .Property("DazuMasterScale", &VM::DazuMasterScale)
        .Property("RewardScale", &VM::RewardScale)
        .Method("OnClick", &VM::OnClick);
}

// Tries one reader per pointer type, because a box is read by the type it was filled with. The
// first non-null answer wins; a box holding a null RewardModel passes through the whole list and
// ends as nullptr.
std::shared_ptr<ICommodityReward> RewardViewModel::RewardOf(const engine::Value& data)
{
    for (auto* read : {&As<ICommodityReward>, &As<RewardModel>, &As<GrantedRewardDto>, &As<ruvo::CommodityReward>,
             &As<FalseCommodityReward>, &As<RewardFlowItemData>})
        if (auto reward = read(data))
            return reward;
    return nullptr;
}

void RewardViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    auto reward = RewardOf(data);
    if (!reward)
        return;
    _commodityReward = std::move(reward);
    if (ManifestLoaded()) {
        InitializeRewardData(_commodityReward.get());
        return;
    }
    // Every later manifest load fills the cell again, with whatever reward is bound then.
    if (!_manifestHandler)
        _manifestHandler = DomainEvents::RegisterDomainEventHandler<CommoditiesUpdatedEvent>(
            std::function<void(const CommoditiesUpdatedEvent&)>(
                [this](const CommoditiesUpdatedEvent&) { InitializeRewardData(_commodityReward.get()); }));
}

// The handler's lambda captures a bare this, so it has to be unregistered before the cell goes, or
// a later manifest load would call into a destroyed object.
void RewardViewModel::OnDestroy()
{
    if (_manifestHandler)
        DomainEvents::UnregisterDomainEventHandler<CommoditiesUpdatedEvent>(*_manifestHandler);
    _manifestHandler.reset();
    ViewModel::OnDestroy();
}

void RewardViewModel::InitializeRewardData(const ICommodityReward*)
{
    if (!_commodityReward)
        return;
    // A reward without a key is treated as having an empty one, so the lookups below still get a
    // string.
    const auto key = _commodityReward->GetCommodityKey().value_or("");
    // The icon callbacks can run after this call has returned, so they hold a handle and ask it
    // for the cell again instead of capturing this.
    const engine::Handle<RewardViewModel> self(this);
    if (CommodityDefinitions::IsDazuMaster(key)) {
        SetShowRewardQuantity(false);
        // Raised before the request goes out: an answer given within the call clears the flag, and
        // setting it afterwards would leave the cell loading.
        SetIsLoadingREZ(true);
        auto answered = [self](std::shared_ptr<uikit::Sprite> icon, float scale) {
            if (auto* cell = self.Get()) {
                cell->SetIsLoadingREZ(false);
                cell->SetRewardSprite(std::move(icon));
                cell->SetDazuMasterScale(scale);
            }
        };
        if (auto* cards = CommonServiceFactory::GetSeam<IREZCollectionManager>())
            cards->LoadREZIconFromCommodityKeyWithScale(key, std::move(answered));
        else
            answered(nullptr, 1); // no card is known: answered as for a card the collection does not hold
    } else {
        // A cosmetic shows its name in place of a count, so its quantity is hidden.
        SetShowRewardQuantity(!CommodityDefinitions::IsVanityItem(key));
        CommoditySpriteHelper::GetCommoditySprite(
            key,
            [self](std::shared_ptr<uikit::Sprite> sprite) {
                if (auto* cell = self.Get())
                    cell->SetRewardSprite(std::move(sprite));
            },
            false, EventCurrencyIconSize::XL, 0, false);
    }
    // Quantity and text do not wait for the icon. Five of an ordinary commodity read "5", while a
    // cosmetic reads its name, or nothing when no name is found.
    const auto quantity = _commodityReward->GetQuantity();
    SetRewardQuantity(quantity);
    SetRewardQuantityOrName(RewardModelExtensions::IsVanityItem(_commodityReward.get())
            ? CommodityStringHelper::GetCommodityName(key, quantity).value_or("")
            : std::to_string(quantity));
}

// Compares pointers, not pictures, so the same sprite object set twice announces one change. The
// announced value goes through the virtual RewardSprite, so a derived cell's override is what
// bindings receive.
void RewardViewModel::SetRewardSprite(std::shared_ptr<uikit::Sprite> sprite)
{
    if (_rewardSprite == sprite)
        return;
    _rewardSprite = std::move(sprite);
    RaisePropertyChanged("RewardSprite", RewardSpriteValue());
}

void RewardViewModel::SetIsLoadingREZ(bool loading)
{
    if (_isLoadingCard == loading)
        return;
    _isLoadingCard = loading;
    RaisePropertyChanged("IsLoadingREZ", engine::Value(loading));
}

void RewardViewModel::SetRewardQuantity(std::int32_t quantity)
{
    if (_rewardQuantity == quantity)
        return;
    _rewardQuantity = quantity;
    RaisePropertyChanged("RewardQuantity", engine::Value(quantity));
}

void RewardViewModel::SetShowRewardQuantity(bool show)
{
    if (_showRewardQuantity == show)
        return;
    _showRewardQuantity = show;
    RaisePropertyChanged("ShowRewardQuantity", engine::Value(show));
}

void RewardViewModel::SetRewardQuantityOrName(std::string text)
{
    if (_rewardQuantityOrName == text)
        return;
    _rewardQuantityOrName = std::move(text);
    RaisePropertyChanged("RewardQuantityOrName", engine::Value(_rewardQuantityOrName));
}

void RewardViewModel::SetDazuMasterScale(float scale)
{
    _dazuMasterScale = scale;
    RaisePropertyChanged("DazuMasterScale", engine::Value(scale));
    // RewardScale is computed, not stored, so it has no setter to announce it. For a card given a
    // scale of 0.8, both properties are announced as 0.8.
    RaisePropertyChanged("RewardScale", engine::Value(RewardScale()));
}

// A card uses the scale that came with its icon, an emblem core the fixed 1.5, and other rewards,
// or no reward, 1.
float RewardViewModel::RewardScale() const
{
    if (!_commodityReward)
        return 1;
    const auto key = _commodityReward->GetCommodityKey().value_or("");
    if (CommodityDefinitions::IsDazuMaster(key))
        return _dazuMasterScale;
    if (CommodityDefinitions::IsEmblemCore(key))
        return EmblemCoreRewardScaler;
    return 1;
}

void RewardViewModel::OnClick()
{
    if (!_commodityReward || !_commodityReward->GetCommodityKey())
        return;
    const auto& key = *_commodityReward->GetCommodityKey();
    if (CommodityDefinitions::IsVanityGameboard(key))
        DomainEvents::Raise(ShowVanityGameboardOverlayEvent(key, VanityGameboardOverlayType::Preview));
}

} // namespace ruvo::ui
