/*
 * Decides whether the banner's room shows the logo or the close button, and where that button
 * stands. Start subscribes to ads events and launches a routine that waits for settings and screen
 * size before the first placement; later events announce a property again or repeat the placement.
 * The flags are worked out on each read, so a binding learns of a change only through
 * RaisePropertyChanged.
 */
#include "features/ads/BannerAdViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/ads/AdsManager.h"
#include "features/economy/store/StorefrontsManager.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AdsEvents.h"
#include "services/ads/AdsRules.h"
#include "services/core/DomainEvents.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

void BannerAdViewModel::Register(engine::TypeRegistry& registry)
{
    using V = BannerAdViewModel;
    registry.Define<V, ViewModel>("BannerAdViewModel")
        .Creatable()
        .Property("XButtonEnabled", &V::XButtonEnabled)
        .Property("IsButtonEnabled", &V::IsButtonEnabled)
        .Property("ButtonPosition", &V::ButtonPosition)
        .Property("IsShowingBannerLogo", &V::IsShowingBannerLogo)
        .Method("StorePopup", &V::StorePopup);
}

void BannerAdViewModel::Awake()
{
    ViewModel::Awake();
    // Looked up once and kept as a plain pointer: a manager registered later is not picked up.
    // Each use therefore handles null.
    _adsManager = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
}

bool BannerAdViewModel::XButtonEnabled() const
{
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    return settings ? settings->GetBoolGameConfig(XButtonEnabledKey, true) : true;
}

bool BannerAdViewModel::IsButtonEnabled() const
{
    // Without a manager no forbidden period applies, but the button still has to fit, and that
    // flag starts out false.
    const bool forbidden = _adsManager && _adsManager->IsBannerForbiddenPeriod();
    return !forbidden && _doesButtonFitOnScreen && XButtonEnabled();
}

void BannerAdViewModel::SetButtonPositionX(float x)
{
    _buttonPosition.X = x;
    // The height is copied from the button's present world position, so applying the new position
    // moves it only sideways. If the button is gone, the last known height stays.
    if (auto* rect = _buttonRect.Get())
        _buttonPosition.Y = rect->Position().Y;
    RaisePropertyChanged("ButtonPosition", engine::Value(_buttonPosition));
}

bool BannerAdViewModel::IsShowingBannerLogo() const
{
    return !_adsManager || !_adsManager->IsBannerShowing();
}

void BannerAdViewModel::Start()
{
    ViewModel::Start();
    StartCoroutine(Initialize());
    // The tag argument carries only the event type. Each call wraps a handler that drops the
    // event's contents and stores the matching unsubscribe step, so subscribing and cleaning up
    // stay paired.
    auto listen = [this](auto tag, std::function<void()> onEvent) {
        using E = typename decltype(tag)::type;
        auto handle = DomainEvents::RegisterDomainEventHandler<E>(
            std::function<void(const E&)>([onEvent = std::move(onEvent)](const E&) { onEvent(); }));
        _unsubscribe.push_back([handle] { DomainEvents::UnregisterDomainEventHandler<E>(*handle); });
    };
    listen(std::type_identity<ads::BannerAdVisibilityChangedEvent> {},
        [this] { RaisePropertyChanged("IsShowingBannerLogo", engine::Value(IsShowingBannerLogo())); });
    listen(std::type_identity<ads::BannerForbiddenPeriodChangedEvent> {},
        [this] { RaisePropertyChanged("IsButtonEnabled", engine::Value(IsButtonEnabled())); });
    listen(std::type_identity<ads::DebugRefreshXPosition> {}, [this] { DetermineButtonPositionAndState(); });
}

void BannerAdViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    // The handlers capture this, so they must be gone before the object is. Swapping the list out
    // first leaves it empty, and a second pass would unsubscribe nothing.
    for (auto& unsubscribe : std::exchange(_unsubscribe, {}))
        unsubscribe();
}

engine::Routine BannerAdViewModel::Initialize()
{
    // Both objects are looked up again at each check because either may appear after this screen
    // starts.
    co_await engine::WaitUntil([] {
        const auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
        const auto* screen = shell::ScreenManager::Instance();
        return settings && settings->DownloadSettingsComplete() && screen && screen->IsResolutionSet();
    });
    DetermineButtonPositionAndState();
    RaisePropertyChanged("IsShowingBannerLogo", engine::Value(IsShowingBannerLogo()));
}

void BannerAdViewModel::DetermineButtonPositionAndState()
{
    const auto* screen = shell::ScreenManager::Instance();
    const auto* button = _buttonRect.Get();
    // A missing screen manager or button counts as width 0.
    DetermineButtonPositionAndState(screen ? screen->ScreenWorldSpaceWidth() : 0, button ? button->SizeDelta().X : 0);
}

void BannerAdViewModel::DetermineButtonPositionAndState(float screenWorldWidth, float buttonWidth)
{
    // With the setting off, the earlier fit and position are left alone; IsButtonEnabled is false
    // then in any case.
    if (XButtonEnabled()) {
        const float banner = _adsManager ? _adsManager->BannerAdWidthWorld(screenWorldWidth) : 0;
        const auto fit = ads::BannerLayout::FitButton(buttonWidth, banner, screenWorldWidth);
        _doesButtonFitOnScreen = fit.Fits;
        // Raised before the right edge is read below, so that the button is placed against the
        // shifted banner.
        if (fit.BannerOffset)
            DomainEvents::Raise(ads::RepositionBannerAdToAccommodateButtonEvent(*fit.BannerOffset));
        if (fit.Fits)
            SetButtonPositionX(_adsManager ? _adsManager->BannerAdRightEdgePositionWorld(screenWorldWidth) : 0);
    }
    // Announced outside the branch, so a switched-off setting or a failed fit also hides the
    // button.
    RaisePropertyChanged("IsButtonEnabled", engine::Value(IsButtonEnabled()));
}

void BannerAdViewModel::StorePopup()
{
    const auto action = LocalizationManager::GetString("BuyNoAds", std::string("Buy any pack to remove ads forever!"),
        std::string("Shown in a popup that allows the user to buy an item that removes the ads around the game"));
    const auto title = LocalizationManager::GetString("RemoveAdsStorePopup", std::string("Remove Ads"),
        std::string("Title shown on the popup store to remove the ads"));
    // The English texts step in again here in case a lookup returns no value.
    StorefrontsManager::ShowStorefrontWithCustomTitleAndMessage(
        action.value_or("Buy any pack to remove ads forever!"), title.value_or("Remove Ads"), StoreContext);
}

} // namespace ruvo::ui
