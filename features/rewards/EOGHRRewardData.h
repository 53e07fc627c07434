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

// The same record for a tournament reward card (the tournament result screen builds one per reward).
struct EOGTXRewardData {
    double RewardAnimationDelay = 0;
    std::shared_ptr<ICommodityReward> CommodityReward;
    bool IsTopReward = false;
    engine::Handle<uikit::RectTransform> AnimationStateParent;
    double AnimationDuration = 0;
    bool WagerReturned = false;
};

// Raised by the result screen when its reward panel shows: the flying cards start their flights.
struct EOGRewardSequenceStartEvent { };

// Raised by the tournament result screen when its trophy animation starts.
struct EOGTrophySequenceStartEvent { };

// Raised by a tournament reward card when its flight begins: the screen answers with its own effects.
struct PlayTXRewardAnimation {
    bool IsTopReward = false;
};

// Raised by a High Rollers reward card once its delay has passed: the screen answers with the card's scrim, burst
// and sound. IsBonusRollReward: a top reward of bonus rolls (it bursts dice).
struct PlayHRRewardAnimation {
    bool IsTopReward = false;
    bool IsBonusRollReward = false;
};

// Raised by the top reward's card of an end-of-game reward sequence half a second after it has landed.
struct EOGRewardSequenceFinishEvent { };

} // namespace ruvo::ui
