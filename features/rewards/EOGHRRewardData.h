#pragma once

// The data one High Rollers reward card of the end-of-game screen animates with: how long after the screen's
// reveal starts the card animates, the reward it shows, whether it is the top reward (revealed last, with its own
// burst), the element under which it tweens, how long its animation lasts and whether the wager went back to the
// players (the card then shows its contents at once). Plain values, main thread.

#include "core/economy/ICommodityReward.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace ruvo::ui {

struct EOGHRRewardData {
    double RewardAnimationDelay = 0;
    std::shared_ptr<ICommodityReward> CommodityReward;
    bool IsTopReward = false;
    engine::Handle<uikit::RectTransform> AnimationStateParent;
    double AnimationDuration = 0;
    bool WagerReturned = false;
};

// Raised by a High Rollers reward card once its delay has passed: the screen answers with the card's scrim, burst
// and sound. IsBonusRollReward: a top reward of bonus rolls (it bursts dice).
struct PlayHRRewardAnimation {
    bool IsTopReward = false;
    bool IsBonusRollReward = false;
};

// Raised by the last card of an end-of-game reward sequence half a second after its animation.
struct EOGRewardSequenceFinishEvent { };

} // namespace ruvo::ui
