#pragma once

// Orders commodity keys by how important the owning screen configured each kind to be (ascending importance): vanity
// dice, vanity frames, bonus rolls, diamonds, experience, then everything else. Main thread (vanity kinds are read from
// the commodity manifest).

#include <cstdint>
#include <string>

namespace ruvo::ui {

// The importance of each kind of reward, set with the screen that owns the comparer. The card and gameboard-token
// values are kept with the others but take no part in the order.
struct RewardHierarchy {
    std::int32_t _dazuMasterCollectableImportance = 0;
    std::int32_t _vanityDazuImportance = 0;
    std::int32_t _vanityFrameImportance = 0;
    std::int32_t _bonusRollImportance = 0;
    std::int32_t _diamondImportance = 0;
    std::int32_t _vanityBoardTokenImportance = 0;
    std::int32_t _xpImportance = 0;
    std::int32_t _unknownCommodityImportance = 0;
};

class RewardComparer {
public:
    explicit RewardComparer(RewardHierarchy hierarchy)
        : _hierarchy(hierarchy)
    { }

    // importance(x) - importance(y).
    int Compare(const std::string& x, const std::string& y) const;
    std::int32_t GetRewardImportance(const std::string& commodityKey) const;
    bool operator()(const std::string& x, const std::string& y) const { return Compare(x, y) < 0; }

private:
    RewardHierarchy _hierarchy;
};

} // namespace ruvo::ui
