#pragma once

// The reward rows of the end-of-game screens, built in code: each listed reward is an EOGRewardViewModelVeo cell
// (picture, name and quantity under its "Contents" object, which the second screen version hides and then fades in
// one cell after the other). Main thread.

#include "platform/engine/World.h"

#include <string>

namespace ruvo::ui {

class EOGRewardViewModelVeo;

namespace EndOfGameRewardCellTemplates {
// The cell as the carousel clones it.
EOGRewardViewModelVeo& BuildRewardCell(engine::World& world, engine::GameObject& parent);
// The reward list of an end-of-game page: a column named listName, `top` below the page's top, listing the first five
// rewards with the cell template beside it (so that only listed cells appear), the "no rewards" line at noRewardsY
// while there are none, and the page shown only with its rewards. Answers the column.
engine::GameObject& BuildRewardList(engine::World& world, engine::GameObject& page, const std::string& listName,
    float top, float spacing, float noRewardsY);
} // namespace EndOfGameRewardCellTemplates

} // namespace ruvo::ui
