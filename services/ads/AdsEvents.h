#pragma once

// The advertising's domain events.

namespace ruvo::ads {

// What may be shown may have changed: screens that offer ads look again.
struct AdsAvailabilityChangedEvent { };
// The gameboard is about to show an interstitial.
struct AdPopupEvent { };

// The SDK's banner became visible or invisible; one shared instance.
struct BannerAdVisibilityChangedEvent {
    static const BannerAdVisibilityChangedEvent& Instance()
    {
        static const BannerAdVisibilityChangedEvent instance;
        return instance;
    }
};
// The banner's forbidden period started or ended; one shared instance.
struct BannerForbiddenPeriodChangedEvent {
    static const BannerForbiddenPeriodChangedEvent& Instance()
    {
        static const BannerForbiddenPeriodChangedEvent instance;
        return instance;
    }
};
// The banner moves by this many world units so that its close button fits beside it.
struct RepositionBannerAdToAccommodateButtonEvent {
    explicit RepositionBannerAdToAccommodateButtonEvent(float offset)
        : CanvasSpaceHorizontalOffset(offset)
    { }
    float CanvasSpaceHorizontalOffset = 0;
};
// A developer asks the banner's close button to be placed again.
struct DebugRefreshXPosition { };

} // namespace ruvo::ads
