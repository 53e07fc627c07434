#include "features/economy/store/StorefrontsManager.h"

#include "services/core/DomainEvents.h"

#include <memory>
#include <utility>

namespace ruvo::ui {

void StorefrontsManager::ShowStorefrontPopup(const std::string& context, bool showIncentivizedAdButton,
    const sdk::Placement& adPlacement, std::function<void()> onDismiss)
{
    auto payload = std::make_shared<StorefrontPopupDto>();
    payload->Context = context;
    payload->ShowIncentivizedAdButton = showIncentivizedAdButton;
    payload->AdPlacement = adPlacement;
    payload->OnDismiss = std::move(onDismiss);
    DomainEvents::Raise(PopupEvent {PopupType::StoreFront, std::move(payload)});
}

void StorefrontsManager::ShowStorefrontWithCustomTitleAndMessage(
    const std::string& actionText, const std::string& titleText, const std::string& context)
{
    auto payload = std::make_shared<StorefrontPopupDto>();
    payload->Context = context;
    payload->Title = titleText;
    payload->Message = actionText;
    DomainEvents::Raise(PopupEvent {PopupType::StoreFront, std::move(payload)});
}

} // namespace ruvo::ui
