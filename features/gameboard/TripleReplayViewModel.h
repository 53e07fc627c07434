#pragma once

#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

// The reward inbox as the do-over banner reads it (the event catalogue answers it).
class IDoOverRewardInbox {
public:
    struct RewardLine {
        std::int32_t Quantity = 0;
        std::string CommodityKey;
    };

    virtual ~IDoOverRewardInbox() = default;
    // Fetches the inbox, then runs the completion.
    virtual void UpdateRewards(std::function<void()> completion) = 0;
    // The reward lines of the first unclaimed entry of item type DoOver; none when there is no such entry.
    virtual std::optional<std::vector<RewardLine>> FirstUnclaimedDoOverRewards() const = 0;
};

// The banner shown while the dice explode for a do-over ("RESTART TURN!" on the current gameboard,
// "TRIPLE REPLAY!" on the earlier one). It picks up the reward the server may grant for a do-over and
// announces it (TripleReplayFinishedEvent) once the banner has gone. The reward is kept until the next
// do-over with a reward replaces it. Main thread.
class TripleReplayViewModel : public ViewModel {
public:
    std::string BannerText() const;
    // The banner's transition has ended; once it has gone, the recorded reward is announced.
    virtual void HandleSegueComplete();

    std::int32_t RewardAmount() const { return _rewardAmount; }
    const std::string& RewardCommodityKey() const { return _rewardCommodityKey; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTripleReplayUsed();

    std::int32_t _rewardAmount = 0;
    std::string _rewardCommodityKey;
    std::function<void()> _unregister;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
