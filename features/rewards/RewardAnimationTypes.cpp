/*
 * Passes one registry to the flying cells, the doober burst and the shelf's tween target in turn,
 * so a new animation class needs its own line here.
 */
#include "features/rewards/RewardAnimationTypes.h"

#include "features/rewards/DooberSequenceable.h"
#include "features/rewards/EOGFlyingRewardCells.h"
#include "features/rewards/RewardShelf.h"

namespace ruvo::ui {

void RewardAnimationTypes::Register(engine::TypeRegistry& registry)
{
    EOGHRRewardViewModelVeo::Register(registry);
    EOGTXRewardViewModelVeo::Register(registry);
    EOGHRRewardViewModelVeoV2::Register(registry);
    DooberSequenceable::Register(registry);
    RewardShelfTweenTarget::Register(registry);
}

} // namespace ruvo::ui
