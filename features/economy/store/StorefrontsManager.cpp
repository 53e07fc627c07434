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

} // namespace ruvo::ui
