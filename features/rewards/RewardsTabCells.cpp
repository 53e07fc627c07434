/*
 * Display logic for two list cells of the tab. In both, SetData unboxes the bound value into the
 * cell's own state and then raises a property change, so that the bindings read the getters again.
 * The card cell keeps the shared model and works out its countdown against the server clock at
 * each read, while the reward cell builds its line once in SetData and only returns it afterwards.
 * Register has to run before the bindings can find the properties by name.
 */
#include "features/rewards/RewardsTabCells.h"

#include "core/common/LogManager.h"
#include "core/games/StartContext.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/events/InboxItem.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/TimeSpanExtensions.h"

namespace ruvo::ui {

void RewardCardViewModel::Register(engine::TypeRegistry& registry)
{
    // A second call returns here, so several screens can register the cell. The base type is
    // registered first because Define names it as the parent.
    if (registry.Find(typeid(RewardCardViewModel)))
        return;
    if (!registry.Find(typeid(ViewModel)))
        ViewModel::Register(registry);
    using M = RewardCardViewModel;
    registry.Define<M, ViewModel>("RewardCardViewModel")
        .Creatable()
        .Property("Title", &M::Title)
        .Property("Description", &M::Description)
        .Property("ShowTimer", &M::ShowTimer)
        .Property("TimeLeft", &M::TimeLeft)
        .Property("IsDMS", &M::IsDMS)
        .Property("IsTournamentX", &M::IsTournamentX)
        .Property("ButtonText", &M::ButtonText)
        .Property("TimerContainerColor", &M::TimerContainerColor)
        .Method("OnButtonTap", &M::OnButtonTap);
}

void RewardCardViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* boxed = data.TryGet<std::shared_ptr<const RewardCardModel>>();
    // A value of another type resets the model, so a cell bound again does not go on showing its
    // previous card.
    _model = boxed ? *boxed : nullptr;
    RaiseAllPropertiesChanged();
}

bool RewardCardViewModel::ShowTimer() const
{
    // The end must lie more than one second ahead: with 0.8 seconds left the timer is already
    // hidden.
    return _model && _model->EndTime
        && *_model->EndTime > ServerClock::ApproximateServerTime().UtcNow() + TimeSpan::FromSeconds(1);
}

std::string RewardCardViewModel::TimeLeft() const
{
    if (!ShowTimer())
        return {};
    // ShowTimer has already established that the model and its end time exist, which both
    // dereferences rely on.
    return TimeSpanExtensions::FriendlyText(*_model->EndTime - ServerClock::ApproximateServerTime().UtcNow(), 2, true);
}

std::string RewardCardViewModel::ButtonText() const
{
    return LocalizationManager::GetString("Go", std::string("Go")).value_or("Go");
}

void RewardCardViewModel::OnButtonTap()
{
    if (!_model)
        return;
    if (_model->DeepLink.empty()) {
        LogManager::Instance()
            .GetLogger("RewardCardViewModel")
            ->Warn("No deeplink configured for reward: " + _model->Title);
        return;
    }
    if (auto* links = DeepLinkManager::Instance())
        links->RaiseDeepLink(_model->DeepLink, StartContext::Random);
}

void ClaimableRewardCellViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(ClaimableRewardCellViewModel)))
        return;
    if (!registry.Find(typeid(ViewModel)))
        ViewModel::Register(registry);
    using M = ClaimableRewardCellViewModel;
    registry.Define<M, ViewModel>("ClaimableRewardCellViewModel").Creatable().Property("CellText", &M::CellText);
}

void ClaimableRewardCellViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Cleared first because the inbox branch appends; a value of no known type therefore leaves an
    // empty line.
    _text.clear();
    if (const auto* inbox = data.TryGet<std::shared_ptr<const InboxItem>>(); inbox && *inbox) {
        for (const auto& line : (*inbox)->Rewards) {
            if (!line || !line->CommodityKey)
                continue;
            if (!_text.empty())
                _text += ", ";
            // Falls back to the raw key when no name is found: 5 of A and 2 of B without names
            // read "5 A, 2 B".
            _text += std::to_string(line->Quantity) + " "
                + CommodityStringHelper::GetCommodityName(line->CommodityKey, line->Quantity)
                      .value_or(*line->CommodityKey);
        }
    } else if (const auto* achievement = data.TryGet<std::shared_ptr<const AchievementWithProgress>>();
               achievement && *achievement) {
        _text = (*achievement)->Title.value_or("Achievement");
    } else if (const auto* duplicate = data.TryGet<std::shared_ptr<const DuplicatedVGCardItem>>();
               duplicate && *duplicate) {
        _text = (*duplicate)->CommodityName;
    }
    RaisePropertyChanged("CellText", engine::Value(_text));
}

} // namespace ruvo::ui
