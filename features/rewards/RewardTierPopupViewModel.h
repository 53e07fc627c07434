#pragma once

// RewardTierPopupViewModel: the generic popup that lists the reward tiers of a ranked event (which rank or medal
// earns which rewards) and scrolls to the row that concerns the player. TData is the record of one tier, TItemVM the
// view model of one row (a RewardTierItemViewModel). A feature derives from it, names its scroll trigger
// (FocusTrigger), loads the popup's scene and calls SetupAndPush with its tiers; the rows' collection binding among
// the popup's children builds one row per tier, and each time it has rebuilt them the popup raises the trigger with
// the first focused row's object (in hierarchy order), so the scene scrolls there. No focused row: no scroll.
// Main thread.

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Value.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/navigation/RootViewStack.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace ruvo::ui {

// One row of a reward-tier popup.
class RewardTierItemViewModel : public ViewModel {
public:
    // This row is the one to scroll to.
    virtual bool IsFocusItem() const = 0;
};

template<class TData, class TItemVM> class RewardTierPopupViewModel : public ViewModel {
    static_assert(std::is_base_of_v<RewardTierItemViewModel, TItemVM>, "rows derive from RewardTierItemViewModel");

public:
    using Tiers = std::vector<TData>;

    // The name of the trigger that scrolls the list to a row.
    virtual std::string FocusTrigger() const = 0;

    // Pushes the popup isolated with back allowed, then hands it the tiers.
    void SetupAndPush(Tiers tiers)
    {
        if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
            stack->Push(this, true, true);
        SetData(engine::Value::Boxed(std::move(tiers)));
    }

    // The tiers when the data is a list of TData, none otherwise; every property is announced.
    void SetData(const engine::Value& data) override
    {
        ViewModel::SetData(data);
        const auto* tiers = data.TryGet<Tiers>();
        _rewardTiers = tiers ? std::optional<Tiers>(*tiers) : std::nullopt;
        RaiseAllPropertiesChanged();
    }

    // Unless the popup is in a transition, takes its entry off the navigation stack wherever it stands.
    virtual void Close()
    {
        if (IsTransitioning())
            return;
        if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
            stack->PopV2(this);
    }

    const std::optional<Tiers>& RewardTiers() const { return _rewardTiers; }
    virtual void SetRewardTiers(std::optional<Tiers> tiers) { _rewardTiers = std::move(tiers); }

    // Raises the focus trigger with the first focused row's object; nothing when no row is focused.
    void FocusOnRank()
    {
        for (auto* row : GetComponentsInChildren<TItemVM>(true))
            if (row->IsFocusItem()) {
                RaiseTrigger(FocusTrigger(), engine::Value(&row->GetGameObject()));
                return;
            }
    }

protected:
    void Start() override
    {
        ViewModel::Start();
        if (auto* binding = GetComponentInChildren<CollectionBinding>(true)) {
            _collectionBinding = engine::Handle<CollectionBinding>(binding);
            _onModified = binding->OnCollectionModified().Subscribe([this] { FocusOnRank(); });
        }
    }
    void OnDestroy() override
    {
        if (auto* binding = _collectionBinding.Get(); binding && _onModified)
            binding->OnCollectionModified().Unsubscribe(*_onModified);
        ViewModel::OnDestroy();
    }

private:
    engine::Handle<CollectionBinding> _collectionBinding;
    std::optional<engine::CallbackList<>::Token> _onModified;
    std::optional<Tiers> _rewardTiers;
};

} // namespace ruvo::ui
