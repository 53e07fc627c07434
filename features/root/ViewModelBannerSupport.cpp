/*
 * Ties a screen's transitions to its banner: on the way in the ads manager is asked, and its
 * answer sets the bound active flag, shows or hides the separately loaded banner view and starts
 * the advert. Start has to run before the transitions, because it fetches the services and the
 * last reported visibility that the later steps compare with. The banner view arrives by callback
 * and is then kept, so later shows and hides only switch its game object on or off.
 */
#include "features/root/ViewModelBannerSupport.h"

#include "core/common/CommonServiceFactory.h"
#include "features/ads/BannerAdViewModel.h"
#include "features/ads/BannerAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/analytics/BannerAdsAnalyticsEvent.h"
#include "services/core/DomainEvents.h"

namespace ruvo::ui {

void ViewModelBannerSupport::Register(engine::TypeRegistry& registry)
{
    using B = ViewModelBannerSupport;
    registry.Define<B, ViewModel>("ViewModelBannerSupport")
        .Property("IsBannerActive", &B::IsBannerActive, &B::SetIsBannerActive)
        .Property("BannerAdLayout", &B::BannerAdLayout, &B::SetBannerAdLayout)
        .Method("TryShowBanner", &B::TryShowBanner)
        .Method("TryHideBanner", &B::TryHideBanner);
}

void ViewModelBannerSupport::SetIsBannerActive(bool active)
{
    if (_isBannerActive == active)
        return;
    _isBannerActive = active;
    RaisePropertyChanged("IsBannerActive", engine::Value(active));
}

void ViewModelBannerSupport::SetBannerAdLayout(const LayoutElementModel& layout)
{
    _bannerAdLayout = layout;
    // Raised even for an equal layout, unlike the active flag, which notifies on a change only.
    RaisePropertyChanged("BannerAdLayout", engine::Value::Boxed(layout));
}

LayoutElementModel ViewModelBannerSupport::LayoutForBanner() const
{
    // With no ads manager the height is 0, so the layout reserves no room.
    const float height = _adsManager ? _adsManager->BannerAdContainerHeight() : 0;
    return LayoutElementModel(0, 0, 0, height, 0, 0, true, true);
}

void ViewModelBannerSupport::Start()
{
    ViewModel::Start();
    _adsManager = CommonServiceFactory::GetSeam<IBannerAdsManager>();
    _sceneLoader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    SetBannerAdLayout(LayoutForBanner());
    // The handler captures this, so OnDestroy has to unregister it before the screen goes.
    _debugBannerPaddingChangedEventHandler = DomainEvents::RegisterDomainEventHandler<BannerLayoutChangedEvent>(
        std::function<void(const BannerLayoutChangedEvent&)>(
            [this](const BannerLayoutChangedEvent&) { SetBannerAdLayout(LayoutForBanner()); }));
    const auto& preferences = GetWorld().GetPreferences();
    // A missing key and a stored 0 both read as "not active" below; this flag tells them apart, so
    // that a first check with no banner still counts as news.
    _isFirstTimeCheckingShowBanner = !preferences.HasKey(kBannerAdsVisibilityLastValue);
    _isBannerActivePreviousValue = preferences.GetInt(kBannerAdsVisibilityLastValue, 0) == 1;
}

void ViewModelBannerSupport::OnDestroy()
{
    if (_debugBannerPaddingChangedEventHandler)
        DomainEvents::UnregisterDomainEventHandler<BannerLayoutChangedEvent>(*_debugBannerPaddingChangedEventHandler);
    _debugBannerPaddingChangedEventHandler.reset();
    ViewModel::OnDestroy();
}

void ViewModelBannerSupport::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    TryShowBanner();
}

void ViewModelBannerSupport::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    if (_isBannerActive)
        TryHideBanner();
}

void ViewModelBannerSupport::TryShowBanner()
{
    if (_adsManager && _adsManager->ShouldShowBannerAds()) {
        _adsManager->ShowingSceneSupportingBanner(*this);
        SetIsBannerActive(true);
        OpenBannerScene();
        _adsManager->TryShowBannerAd(false);
        DomainEvents::Raise(ShowBannerEvent {});
    } else {
        // Also taken when there is no ads manager at all.
        SetIsBannerActive(false);
        CloseBannerScene();
    }
    // Comes after both branches because it reads the flag they have just set.
    ReportBannerVisibility();
}

void ViewModelBannerSupport::TryHideBanner()
{
    if (!_isBannerActive || !_adsManager)
        return;
    _adsManager->TryHideBannerAd();
    _adsManager->HidingSceneSupportingBanner(*this);
}

void ViewModelBannerSupport::ReportBannerVisibility()
{
    // Leaves the stored value alone, so debug settings don't disturb the next real comparison.
    if (_adsManager && _adsManager->AreBannerDebugValuesOn())
        return;
    // The event is raised either way and carries this mark. With 1 stored and no banner now, it is
    // true; a second check with the same result gives false.
    const bool shouldFire = _isFirstTimeCheckingShowBanner || _isBannerActive != _isBannerActivePreviousValue;
    DomainEvents::Raise(BannerAdsAnalyticsEvent(_isBannerActive, shouldFire));
    _isFirstTimeCheckingShowBanner = false;
    _isBannerActivePreviousValue = _isBannerActive;
    GetWorld().GetPreferences().SetInt(kBannerAdsVisibilityLastValue, _isBannerActive ? 1 : 0);
}

void ViewModelBannerSupport::OpenBannerScene()
{
    if (auto* kept = _bannerAdViewModel.Get()) {
        kept->GetGameObject().SetActive(true);
        return;
    }
    if (!_sceneLoader)
        return;
    // The load may finish after this screen is destroyed, so the callback holds a handle that then
    // yields null, not a bare this.
    engine::Handle<ViewModel> self(this);
    _sceneLoader->LoadSceneForViewModel<BannerAdViewModel>(
        [self](BannerAdViewModel& banner) {
            auto* owner = static_cast<ViewModelBannerSupport*>(self.Get());
            if (!owner)
                return;
            // The first delivery is kept for the screen's life; a later one gives way to it.
            if (!owner->_bannerAdViewModel.Get())
                owner->_bannerAdViewModel = engine::Handle<ViewModel>(&banner);
            if (auto* kept = owner->_bannerAdViewModel.Get())
                kept->GetGameObject().SetActive(true);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
}

void ViewModelBannerSupport::CloseBannerScene()
{
    // Deactivated, not unloaded, so OpenBannerScene can reuse it without another load.
    if (auto* kept = _bannerAdViewModel.Get())
        kept->GetGameObject().SetActive(false);
}

} // namespace ruvo::ui
