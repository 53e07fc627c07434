/*
 * Opens the store over the current screen and closes it again, from a direct Show or a popup
 * request. On the request path the presenter loads the scene, compares the screen underneath with
 * the one at request time, passes the payload and then calls Show. Show activates the object,
 * pushes it, and brings in the contents after the base has taken the storefront. Video results
 * return through a callback that tolerates a destroyed popup, and are raised as a domain event.
 * The thanks prompt and a successful video both close through Dismiss, which does nothing during a
 * transition.
 */
#include "features/economy/store/StorefrontPopupViewModelVeoV3.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/PurchaseResultPopups.h"
#include "features/economy/store/StoreScreenRules.h"
#include "platform/engine/GameObject.h"
#include "services/ads/AdContexts.h"
#include "services/ads/AdPlacement.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"

#include <utility>

namespace ruvo::ui {

namespace {

RootViewStack* Stack()
{
    // Null when no stack is registered, so each caller tests the pointer before using it.
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

} // namespace

void StorefrontPopupViewModelVeoV3::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontPopupViewModelVeoV3;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, StorefrontViewModelVeoV3>("StorefrontPopupViewModelVeoV3")
        .Creatable()
        .Property("IncentivizedBonusRollsAdButtonText", &VM::IncentivizedBonusRollsAdButtonText)
        .Property("IncentivizedMazeCoinsAdButtonText", &VM::IncentivizedMazeCoinsAdButtonText)
        .Method("WatchIncentivizedBonusRollsAd", &VM::WatchIncentivizedBonusRollsAd)
        .Method("WatchIncentivizedMazeCoinsAd", &VM::WatchIncentivizedMazeCoinsAd);
}

void StorefrontPopupViewModelVeoV3::OnCreated()
{
    // The popup store does not follow the main store's storefront changes.
    _purchaseThanksPromptTransitionEventHandler
        = DomainEvents::RegisterDomainEventHandler<PurchaseThanksPromptTransitionEvent>(
            [this](const PurchaseThanksPromptTransitionEvent& transition) {
                // The handler holds a raw this, so OnDestroy has to unregister it. The popup
                // closes only if it is on top at the moment the event is raised.
                if (transition.Type == PurchaseThanksPromptTransitionEvent::TransitionType::Open && IsCurrentView())
                    Dismiss();
            });
}

void StorefrontPopupViewModelVeoV3::OnDestroy()
{
    // Emptying the member first means a second call finds null and unregisters nothing twice.
    if (auto handler = std::exchange(_purchaseThanksPromptTransitionEventHandler, nullptr))
        DomainEvents::UnregisterDomainEventHandler<PurchaseThanksPromptTransitionEvent>(*handler);
    StorefrontViewModelVeoV3::OnDestroy();
}

bool StorefrontPopupViewModelVeoV3::IsCurrentView() const
{
    const auto* stack = Stack();
    return stack && stack->GetViewModelOnTop() == this;
}

void StorefrontPopupViewModelVeoV3::Show(const std::string& storefront)
{
    // Already on top: only the storefront changes. Pushing again would add a second stack entry
    // for the same popup.
    if (IsCurrentView()) {
        StorefrontViewModelVeoV3::Show(storefront);
        return;
    }
    GetGameObject().SetActive(true);
    if (auto* stack = Stack())
        stack->Push(this, true, true);
    auto* contents = _contents.Get();
    // Hidden while the base shows the storefront, then switched on again by
    // StartContentsTransition, so the body enters by its transition.
    if (contents)
        contents->GetGameObject().SetActive(false);
    StorefrontViewModelVeoV3::Show(storefront);
    StartContentsTransition();
}

// Adds nothing to the stack itself, since Show does the push; it only brings the contents in.
void StorefrontPopupViewModelVeoV3::PushToRootViewStack()
{
    StartContentsTransition();
}

void StorefrontPopupViewModelVeoV3::StartContentsTransition()
{
    if (auto* contents = _contents.Get()) {
        contents->GetGameObject().SetActive(true);
        contents->Transition(nullptr, false);
    }
}

void StorefrontPopupViewModelVeoV3::Dismiss()
{
    // The request is dropped, not queued, so a caller that still wants the popup closed has to ask
    // again afterwards.
    if (IsTransitioning())
        return;
    StorefrontViewModelVeoV3::Dismiss();
}

void StorefrontPopupViewModelVeoV3::OnWillTransitionOut()
{
    if (auto* contents = _contents.Get())
        contents->TransitionOut(false);
    StorefrontViewModelVeoV3::OnWillTransitionOut();
}

// ---- the popup's rewarded videos

std::string StorefrontPopupViewModelVeoV3::IncentivizedBonusRollsAdButtonText() const
{
    const std::string english = "Watch Ad for Free {0}";
    return LocalizationManager::GetFormattedString("IncentivizedAdButtonText", english,
        "The popup store's rewarded-video button: the bonus roll icon",
        CommodityStringHelper::GetSprite("BonusRoll").value_or(""))
        .value_or(english);
}

std::string StorefrontPopupViewModelVeoV3::IncentivizedMazeCoinsAdButtonText() const
{
    return LocalizationManager::GetString(
        "WatchAdText", std::string("Watch Ad"), std::string("The popup store's maze coin rewarded-video button"))
        .value_or("Watch Ad");
}

void StorefrontPopupViewModelVeoV3::WatchIncentivizedBonusRollsAd()
{
    // A placement carried by the payload wins. With no payload, or one set to NonePlacement, the
    // bonus roll placement of the store screen is used.
    const bool ownPlacement
        = _storeFrontPopupDto && _storeFrontPopupDto->AdPlacement != sdk::Placement::NonePlacement();
    const auto placement = ownPlacement ? _storeFrontPopupDto->AdPlacement
                                        : ads::AdPlacement::IncentivizedVideoRewardPlacement(
                                            ads::IncentivizedVideoContext::BonusRoll, ads::AdPlacementScreens::Store);
    // The video may end after the popup is destroyed; the handle then gives null and the result is
    // dropped, where a captured this would dangle.
    const engine::Handle<StorefrontPopupViewModelVeoV3> self(this);
    if (auto* adverts = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>())
        adverts->ShowIncentivizedAd(ads::IncentivizedVideoContext::BonusRoll, placement, [self](bool success) {
            if (auto* popup = self.Get())
                popup->OnRewardedVideoEnded(success);
        });
}

void StorefrontPopupViewModelVeoV3::WatchIncentivizedMazeCoinsAd()
{
    // Unlike the bonus roll button, this one checks for a loaded video first and ends with a
    // toast, so no finished event is raised.
    if (!IsIncentivizedMazeCoinsAdLoaded()) {
        StoreScreenRules::ShowNoVideosAvailableToast();
        return;
    }
    const bool ownPlacement
        = _storeFrontPopupDto && _storeFrontPopupDto->AdPlacement != sdk::Placement::NonePlacement();
    const auto placement = ownPlacement
        ? _storeFrontPopupDto->AdPlacement
        : ads::AdPlacement::IncentivizedVideoRewardPlacement(
            ads::IncentivizedVideoContext::MazeCoin, ads::AdPlacementScreens::MazePopUpStore);
    const engine::Handle<StorefrontPopupViewModelVeoV3> self(this);
    if (auto* adverts = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>())
        adverts->ShowIncentivizedAd(ads::IncentivizedVideoContext::MazeCoin, placement, [self](bool success) {
            if (auto* popup = self.Get())
                popup->OnRewardedVideoEnded(success);
        });
}

void StorefrontPopupViewModelVeoV3::OnRewardedVideoEnded(bool success)
{
    // Closing comes before the event, so listeners run after the dismissal was requested. A failed
    // video leaves the popup open but is still announced, and the pending video is forgotten only
    // on success.
    if (success && IsCurrentView())
        Dismiss();
    DomainEvents::Raise(StorefrontFinishedWatchingIncentivizedVideo {success});
    if (success)
        ForgetPendingRewardedVideo();
}

// ---- the StoreFront popup request

void StorefrontPopupPresenter::Register()
{
    // An existing presenter for this type is kept, whichever one it is.
    if (!PopupManager::PresenterFor(PopupType::StoreFront))
        PopupManager::RegisterPopup(PopupType::StoreFront, std::make_shared<StorefrontPopupPresenter>());
}

void StorefrontPopupPresenter::Present(PopupManager& manager, const PopupEvent& request)
{
    // Null data or another payload type gives null here, and the request ends in the warning
    // below.
    const auto payload = std::dynamic_pointer_cast<StorefrontPopupDto>(request.Data);
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!payload || !loader) {
        LogManager::Instance().GetLogger("StorefrontPopupPresenter")->Warn("The store popup request is not shown");
        return;
    }
    const auto* stack = Stack();
    const engine::Handle<ViewModel> under(stack ? stack->TopMostNonIsolatedView() : nullptr);
    // A null handle alone cannot tell no view from a destroyed one. If a view existed and is gone
    // when the load ends, now and under are both null and would match; hadView still stops the
    // popup.
    const bool hadView = under.Get() != nullptr;
    const engine::Handle<engine::Component> popups(&manager);
    loader->LoadSceneForViewModelNamed(
        payload->StoreFrontType.empty() ? StorefrontsManager::PopupStoreViewModelClass : payload->StoreFrontType,
        [payload, under, hadView, popups](ViewModel& viewModel) {
            const auto* stack = Stack();
            ViewModel* now = stack ? stack->TopMostNonIsolatedView() : nullptr;
            auto* manager = static_cast<PopupManager*>(popups.Get());
            // The player went elsewhere while the store loaded: it is not shown over another screen. The popup
            // manager did not wait for this load, so there is nothing to release.
            if (now != under.Get() || (hadView && !under.Get()))
                return;
            // The payload goes in before activation and Show, so that it is in place when they
            // run.
            viewModel.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(payload)));
            viewModel.GetGameObject().SetActive(true);
            if (auto* screen = dynamic_cast<IStorefrontScreen*>(&viewModel))
                screen->Show(payload->Context);
            // The manager may have been destroyed during the load, hence the handle.
            if (manager)
                manager->OnShow(&viewModel);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
}

} // namespace ruvo::ui
