#pragma once

// StorefrontPopupViewModelVeoV3: the live store opened over whatever screen needs it (the gameboard, a piggy bank, an
// event that lacks its entry cost, ...). It is the store screen with a body of its own (its contents, which it
// activates and transitions in and out), its own isolated place on the root view stack, and two rewarded-video
// buttons that grant bonus rolls or maze coins from inside the popup. It closes itself when the purchase-thanks
// prompt opens over it. It does not follow StorefrontContextChangedEvent: that is the main store's.
//
// StorefrontPopupPresenter answers the StoreFront popup requests: it loads the popup's scene and, only if the view
// under the popups is still the one of the request, hands it the payload and shows the payload's storefront. Main
// thread.

#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "platform/engine/Handle.h"
#include "ui/popups/PopupManager.h"

#include <memory>
#include <string>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

struct PurchaseThanksPromptTransitionEvent;

class StorefrontPopupViewModelVeoV3 final : public StorefrontViewModelVeoV3, public IPopupStorefront {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene data: the popup's body.
    engine::Handle<ViewModel> _contents;

    void Show(const std::string& storefront) override;
    using StorefrontViewModelVeoV3::Show;
    void PushToRootViewStack() override;
    void Dismiss() override;
    void OnWillTransitionOut() override;
    uikit::Vector2 ScrollIndicatorBottomPosition() const override { return {0, 10}; }

    std::string IncentivizedBonusRollsAdButtonText() const;
    std::string IncentivizedMazeCoinsAdButtonText() const;
    virtual void WatchIncentivizedBonusRollsAd();
    virtual void WatchIncentivizedMazeCoinsAd();

    bool IsCurrentView() const;

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    void StartContentsTransition();
    void OnRewardedVideoEnded(bool success);

    std::shared_ptr<GenericHandler<PurchaseThanksPromptTransitionEvent>> _purchaseThanksPromptTransitionEventHandler;
};

class StorefrontPopupPresenter final : public IPopupPresenter {
public:
    // Registers the presenter of the StoreFront popups with the popup manager (idempotent).
    static void Register();
    void Present(PopupManager& manager, const PopupEvent& request) override;
};

} // namespace ruvo::ui
