#pragma once

// Test support for screens that offer ads: the game's ads manager on its own object of a test's world, speaking to a
// headless SDK, with the rewarded-video availability given by the test (the rules behind it have tests of their own).
// Two frames after it was added the manager has started the SDK and listens to it; SdkReady() then has the SDK report
// that its initialization finished.

#include "features/ads/AdsManager.h"
#include "platform/engine/World.h"
#include "services/ads/AdPlacement.h"

#include <memory>
#include <string>

namespace ruvo::ads::testing {

class ScriptedAvailabilityAdsManager final : public AdsManager {
public:
    // The player counts as ready to play while this manager lives, so that its start routine starts the SDK.
    ScriptedAvailabilityAdsManager()
    {
        IsPlayerReadyToPlay = [] { return true; };
    }
    ~ScriptedAvailabilityAdsManager() override { IsPlayerReadyToPlay = nullptr; }

    bool VideoAvailable = false;
    std::string Reason = AdPlacementSkipReasons::NoIncentivizedVideoLoaded;

    bool IsIncentivizedAdAvailable(IncentivizedVideoContext, std::string& skipReason) const override
    {
        skipReason = VideoAvailable ? "" : Reason;
        return VideoAvailable;
    }
};

inline ScriptedAvailabilityAdsManager& AddAdsManager(engine::World& world, std::shared_ptr<sdk::HeadlessAdsManager> sdk)
{
    auto& ads = world.CreateGameObject("AdsManager").AddComponent<ScriptedAvailabilityAdsManager>();
    ads.UseSdk(std::move(sdk));
    return ads;
}

inline void SdkReady(const sdk::HeadlessAdsManager& sdk)
{
    sdk.Raise(sdk::AdEvent::Initialized, sdk::AdType::NONE);
}

} // namespace ruvo::ads::testing
