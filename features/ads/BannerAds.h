#pragma once

// What a screen that carries the bottom banner advert asks of the ads manager, and the banner's events. The ads
// manager decides whether banners may show now, reserves their height and shows or hides the advert through the
// platform SDK (IAdsManager); it is found in the service locator, and until it is built nothing is registered and
// no banner shows. Main thread.

namespace ruvo::ui {

class ViewModel;

class IBannerAdsManager {
public:
    virtual ~IBannerAdsManager() = default;
    // Banners may show now (core onboarding complete, banner feature on, the player has ads, account old enough).
    virtual bool ShouldShowBannerAds() const = 0;
    // A banner-carrying screen comes on screen or leaves it.
    virtual void ShowingSceneSupportingBanner(ViewModel& screen) = 0;
    virtual void HidingSceneSupportingBanner(ViewModel& screen) = 0;
    virtual void TryShowBannerAd(bool wasFromAdFailure) = 0;
    virtual void TryHideBannerAd() = 0;
    // The height to reserve for the banner, in reference-canvas units.
    virtual float BannerAdContainerHeight() const = 0;
    // Debug banner values are active: the banner's visibility is not reported to analytics.
    virtual bool AreBannerDebugValuesOn() const = 0;
};

// The banner container's height changed.
struct BannerLayoutChangedEvent { };
// A screen showed the banner.
struct ShowBannerEvent { };

} // namespace ruvo::ui
