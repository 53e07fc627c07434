#pragma once

// VideoRewardPopupViewmodel: the popup that shows what a redeemed rewarded video granted (bonus rolls, a scratcher or
// maze coins) with a button to watch another video for more. The ads manager opens it through Show with the granted
// quantity, the commodity key ("BonusRoll", "UnknownScratcher", "Maze.Currency") and the next video's quantity. Its
// scene (VideoRewardPopupScene) binds the properties, the commands WatchVideo and Dismiss and the triggers
// "ReceiveBonusRollAnimation" and "ReceiveBonusRollAudio" by name. WatchVideo hides the popup and starts the video
// once it has hidden; the video's reward comes back through the ads manager, which opens the popup again. The
// rewarded-video opportunity is reported when the popup has shown and reported expired when it hides unused.
// Main thread.

#include "features/ads/AdsManager.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/sdk/Ads.h"
#include "services/ads/AdContexts.h"
#include "services/ads/AdsEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
template<class T> class GenericHandler;
}

namespace ruvo::ui {

class VideoRewardPopupViewmodel final : public ViewModel {
public:
    static constexpr const char* ReceiveBonusRollAnimationTrigger = "ReceiveBonusRollAnimation";
    static constexpr const char* ReceiveBonusRollAudioTrigger = "ReceiveBonusRollAudio";
    static constexpr const char* DefaultCommodity = "BonusRoll";

    static void Register(engine::TypeRegistry& registry);

    // Loads the popup's scene (when needed), gives it the values and pushes it (isolated, back allowed). The quantities
    // are taken as given; an empty commodity key keeps the held one.
    static void Show(std::int32_t quantity, const std::string& commodityKey, std::int32_t nextVideoQuantity);
    void SetValues(std::int32_t quantity, const std::string& commodityKey, std::int32_t nextVideoQuantity);

    std::int32_t Quantity() const { return _quantity; }
    const std::string& Commodity() const { return _commodity; }
    std::int32_t NextVideoQuantity() const { return _nextVideoQuantity; }
    // The video context of the held commodity; none for a commodity of no kind.
    std::optional<ads::IncentivizedVideoContext> CommodityContext() const;
    const std::optional<sdk::Placement>& PendingOpportunity() const { return _pendingShowIncentivizedAdPlacement; }

    // --- Bound properties ---
    bool IsVideoAvailable() const;
    bool IsVideoNoCommodityAvailable() const;
    bool IsCommodity() const { return IsCommodityBonusRoll() || IsCommodityScratcher(); }
    bool IsCommodityBonusRoll() const;
    bool IsCommodityScratcher() const;
    bool IsCommodityMazeCoins() const;
    std::string RewardText() const;
    std::string WatchMoreText() const;
    std::string ButtonText() const;
    std::string ButtonTextNoCommodity() const;

    // --- Commands ---
    void WatchVideo();
    void Dismiss();

    // Settable for whoever opens the popup; the popup itself never calls it.
    std::function<void()> OnOkCallback;

    // The scene root's broadcast once the scene has loaded: from then on availability changes are announced.
    void OnLoaded();

protected:
    void OnDestroy() override;
    void HandleSegueBegin() override;
    void HandleSegueComplete() override;

private:
    ads::AdsManager* Ads() const;
    bool Available(ads::IncentivizedVideoContext context) const;
    sdk::Placement OpportunityPlacement(ads::IncentivizedVideoContext context) const;
    void ReportOpportunity();
    void StartVideo();
    void AnnounceAvailability();

    std::int32_t _quantity = 1;
    std::string _commodity = DefaultCommodity;
    std::int32_t _nextVideoQuantity = 1;
    bool _showVideo = false;
    std::optional<sdk::Placement> _pendingShowIncentivizedAdPlacement;
    mutable std::string _incentivizedAdSkipReason;
    std::shared_ptr<GenericHandler<ads::AdsAvailabilityChangedEvent>> _adsAvailabilityChangedEvent;
    mutable engine::Handle<ads::AdsManager> _adsManager;
};

} // namespace ruvo::ui
