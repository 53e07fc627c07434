#pragma once

// The game's ads manager, as far as the gameboard needs it: whether a rewarded video can be shown for a context (and
// why not), loading rewarded videos and interstitials for a placement, reporting the rewarded-video opportunities of a
// screen, and showing a rewarded video with a completion that runs exactly once. It speaks to the mediation through
// sdk::IAdsManager and announces AdsAvailabilityChangedEvent whenever what is loaded may have changed (a load or
// failure reported by the mediation, a video shown). Caps, mute periods and the rewarded-video counts of the game's
// settings are not applied yet: a video is available when the mediation has one loaded. The host creates one and
// registers it in the service locator. Main thread.

#include "core/games/GameType.h"
#include "core/live_events/GameEventType.h"
#include "platform/sdk/Ads.h"
#include "services/ads/AdContexts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ads {

// What is loaded may have changed: screens that offer rewarded videos look again.
struct AdsAvailabilityChangedEvent { };
// An interstitial is about to show.
struct AdPopupEvent { };

class AdsManager {
public:
    using Placement = sdk::Placement;

    explicit AdsManager(std::shared_ptr<sdk::IAdsManager> mediation);
    virtual ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // True when a rewarded video is loaded and no video is showing; otherwise false with the reason.
    bool IsIncentivizedAdAvailable(IncentivizedVideoContext context, std::string& skipReason) const;
    // Starts loading rewarded videos, once per run of the manager.
    void LoadIncentivized(const Placement& placement);
    void LoadInterstitial(const Placement& placement);

    void ReachedShowIncentivizedAdOpportunity(const Placement& placement);
    void SkipShowIncentivizedAdOpportunity(const Placement& placement, const std::string& reason);
    void ExpiredShowIncentivizedAdOpportunity(const Placement& placement);

    // Shows a rewarded video when one is available; onComplete(rewarded) runs once, when the video is dismissed or
    // fails to show, or at once with false when none can be shown (also while another one is showing).
    void ShowIncentivizedAd(
        IncentivizedVideoContext context, const Placement& placement, std::function<void(bool rewarded)> onComplete);

    // The interstitial context of a game: by its event type first, then by its game type; Pvp otherwise.
    static InterstitialAdContext GetInterstitialAdContextFromGameType(GameType gameType, GameEventType eventType);
    // Whether an interstitial is due after the turn (zero-indexed). The turn rules, caps and mute periods of the
    // game's settings are not applied yet: one is due when the mediation has one loaded; otherwise false with the
    // reason.
    virtual bool ShouldShowInterstitialAd(
        InterstitialAdContext context, int zeroIndexedTurnNumber, std::string& skipReason) const;
    bool ShouldShowInterstitialAd(InterstitialAdContext context, int zeroIndexedTurnNumber) const;
    // Shows the loaded interstitial; onComplete (may be empty) runs once, when it is dismissed or fails to show.
    virtual void ShowInterstitial(const Placement& placement, std::function<void()> onComplete);
    // The mediation takes no report of a passed-over interstitial: the skip is logged with its reason.
    virtual void SkipShowInterstitial(const Placement& placement, const std::string& reason);

private:
    struct Showing {
        std::function<void(bool)> OnComplete;
        bool Rewarded = false;
    };
    void Finish();

    std::shared_ptr<sdk::IAdsManager> _mediation;
    std::vector<std::uint64_t> _subscriptions;
    bool _incentivizedLoadStarted = false;
    std::unique_ptr<Showing> _showing;
    std::function<void()> _interstitialShown;
};

} // namespace ruvo::ads
