#pragma once

// ViewModelBannerSupport: the base of a screen that carries the bottom banner advert. While the screen is in, it
// asks the ads manager (IBannerAdsManager) whether banners may show and then shows the banner view and the advert,
// or hides them; BannerAdLayout reserves the banner's height at the bottom of the screen. Every try reports the
// banner's visibility to analytics (BannerAdsAnalyticsEvent), marked worth sending on a device's first check and
// when the visibility changed since the last report, which the preference "BANNER_ADS_VISIBILITY_LAST_VALUE" keeps
// across runs. Main thread.

#include "platform/engine/Reflection.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/layout/LayoutElements.h"

#include <memory>

namespace ruvo::ui {

class IBannerAdsManager;
struct BannerLayoutChangedEvent;

class ViewModelBannerSupport : public ViewModel {
public:
    static constexpr const char* kBannerAdsVisibilityLastValue = "BANNER_ADS_VISIBILITY_LAST_VALUE";

    static void Register(engine::TypeRegistry& registry);

    bool IsBannerActive() const { return _isBannerActive; }
    void SetIsBannerActive(bool active);
    LayoutElementModel BannerAdLayout() const { return _bannerAdLayout; }
    void SetBannerAdLayout(const LayoutElementModel& layout);
    // The kept banner view, or none.
    ViewModel* BannerView() const { return _bannerAdViewModel.Get(); }

    void TryShowBanner();
    void TryHideBanner();
    void OpenBannerScene();
    void CloseBannerScene();

    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ReportBannerVisibility();
    LayoutElementModel LayoutForBanner() const;

    IBannerAdsManager* _adsManager = nullptr;
    IViewModelSceneLoader* _sceneLoader = nullptr;
    bool _isBannerActive = false;
    LayoutElementModel _bannerAdLayout;
    std::shared_ptr<GenericHandler<BannerLayoutChangedEvent>> _debugBannerPaddingChangedEventHandler;
    engine::Handle<ViewModel> _bannerAdViewModel;
    bool _isFirstTimeCheckingShowBanner = false;
    bool _isBannerActivePreviousValue = false;
};

} // namespace ruvo::ui
