#pragma once

// The bonus tip of one harvest chunk: the bubble that says how many points the chunk needs and what its bonus pays.
// A bonus cell's ShowTips raises OpenUpperBonusTipEvent with its section index; the tip whose BonusSectionIndex is
// that index tells the scene where it sits ("MessagePosition", its position as a 2-D vector) and opens. An open tip
// closes when tapped, at a game over, and when the board is about to be left. Main thread only.

#include "features/gameboard/UpperBonusTipViewModel.h"

#include <optional>
#include <string>

namespace ruvo {
class HarvestBonusCategoryCellInfo;
} // namespace ruvo

namespace ruvo::ui {

class HarvestBonusTipViewModel final : public UpperBonusTipViewModel {
public:
    static constexpr const char* MessagePositionTrigger = "MessagePosition";

    static void Register(engine::TypeRegistry& registry);

    // Scene setting: the section index of the chunk this tip belongs to (-1: none).
    int BonusSectionIndex = -1;

    // The chunk's threshold and bonus points (0 without the chunk on the open board).
    int UpperScoreNeededForBonus() const override;
    int UpperScoreBonus() const override;
    std::string HarvestBonusTipDescription() const;
    void OpenUpperBonusTip(int sectionIndex) override;
    void OnParentWillTransitionOut() override;

private:
    const HarvestBonusCategoryCellInfo* Chunk() const;
};

} // namespace ruvo::ui
