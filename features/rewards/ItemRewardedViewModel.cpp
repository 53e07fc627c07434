/*
 * Runs the life of a popup that shows one reward: `Init` stores the theme and hands the reward to
 * the child cell, the bound getters read from both, closing pops the view, and disabling resets
 * the theme. The `Init` without a reward raises no property notification; the bindings refresh
 * when the popup is next enabled.
 */
#include "features/rewards/ItemRewardedViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/rewards/EOGRewardViewModelVeo.h"
#include "features/rewards/RewardFlowEvents.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

void ItemRewardedViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = ItemRewardedViewModel;
    registry.Define<VM, ViewModel>("ItemRewardedViewModel")
        .Creatable()
        .Property("ItemName", &VM::ItemName)
        .Property("IsGacha", &VM::IsGacha)
        .Property("IsDMS", &VM::IsDMS)
        .Property("IsDMSComplete", &VM::IsDMSComplete)
        .Property("IsTreeClimb", &VM::IsTreeClimb)
        .Property("DMSHeader", &VM::DMSHeader)
        .Property("DMSTierName", &VM::DMSTierName)
        .Method("CloseScreen", static_cast<void (VM::*)()>(&VM::CloseScreen));
}

ItemRewardedViewModel::ItemRewardedViewModel()
{
    OnDismiss.Subscribe([] {});
}

void ItemRewardedViewModel::Init(std::shared_ptr<ICommodityReward> reward, Theme theme,
    std::shared_ptr<uikit::Sprite> dmsHeader, std::string dmsTierName)
{
    Init(theme, std::move(dmsHeader), std::move(dmsTierName));
    // The cell is found before the notification below, because `ItemName` takes its text from it;
    // without a cell the name is empty.
    _rewardVM = GetGameObject().GetComponentInChildren<EOGRewardViewModelVeo>(true);
    if (_rewardVM)
        _rewardVM->SetData(engine::Value::Boxed(std::move(reward)));
    RaiseAllPropertiesChanged();
}

void ItemRewardedViewModel::Init(Theme theme, std::shared_ptr<uikit::Sprite> dmsHeader, std::string dmsTierName)
{
    _theme = theme;
    _dmsHeader = std::move(dmsHeader);
    _dmsTierName = std::move(dmsTierName);
}

std::string ItemRewardedViewModel::ItemName() const
{
    return _rewardVM ? _rewardVM->RewardName() : std::string();
}

void ItemRewardedViewModel::CloseScreen(std::function<void()> onRewardClaimed)
{
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // Only the current view is popped, so a second call after the pop neither pops another view
    // nor raises the event again.
    if (stack && stack->Current() == this) {
        if (_useTransitions)
            stack->Pop();
        else
            stack->PopWithoutTransitions(this);
        const auto* cards = CommonServiceFactory::GetServiceIfExists<IREZCollectionManager>();
        // While the card reward flow is active the callback is not run here but travels in the
        // event below.
        if (onRewardClaimed && !(cards && cards->IsRewardFlowActive()))
            onRewardClaimed();
        DomainEvents::Raise(RewardFlowPopupClosedEvent(true, onRewardClaimed));
    }
    OnDismiss.Invoke();
}

void ItemRewardedViewModel::OnEnable()
{
    ViewModel::OnEnable();
    RaiseAllPropertiesChanged();
}

void ItemRewardedViewModel::OnDisable()
{
    OnPopupDisabled();
    ViewModel::OnDisable();
}

void ItemRewardedViewModel::OnPopupDisabled()
{
    // A reused popup needs `Init` again before it shows a themed look.
    _theme = Theme::Default;
}

} // namespace ruvo::ui
