#pragma once

namespace ruvo {

// The bottom banner's visibility after a screen that carries it tried to show it, raised on the domain-event bus on
// every try; ShouldFireEvent tells the analytics side whether the visibility is news (first check on a device, or a
// change since the last report) and so worth sending.
struct BannerAdsAnalyticsEvent {
    BannerAdsAnalyticsEvent(bool isBannerActive, bool shouldFireEvent)
        : IsBannerActive(isBannerActive)
        , ShouldFireEvent(shouldFireEvent)
    { }
    bool IsBannerActive;
    bool ShouldFireEvent;
};

} // namespace ruvo
