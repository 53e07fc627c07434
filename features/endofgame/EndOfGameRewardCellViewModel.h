#pragma once

// One reward of the end-of-game screen's reward carousel: a commodity text cell fed by a reward of the screen's
// lists (a boxed ICommodityReward pointer): its name, its quantity and its built-in icon. Main thread.

#include "features/economy/commodities/CommodityCells.h"

namespace ruvo::ui {

class EndOfGameRewardCellViewModel : public CommodityTextViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void SetData(const engine::Value& data) override;
};

namespace EndOfGameRewardCellTemplates {
// The cell as the carousel clones it: picture, name and quantity.
EndOfGameRewardCellViewModel& BuildRewardCell(engine::World& world, engine::GameObject& parent);
} // namespace EndOfGameRewardCellTemplates

} // namespace ruvo::ui
