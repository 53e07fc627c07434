/*
 * Defines the board's look and cell types in a type registry, each through its own Register
 * function. A repeated call returns early, so every fixture or scene can call it before building
 * objects without checking first.
 */
#include "features/gameboard/GameboardLookTypes.h"

#include "features/gameboard/CategoryCellSlots.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardScoresViewModel.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/gameboard/GameboardThemingViewModel.h"
#include "features/gameboard/ScoreTips.h"
#include "features/gameboard/ThresholdMessagesViewModel.h"
#include "features/gameboard/UpperBonusTipViewModel.h"
#include "features/presentation/ScoreAnimator.h"

namespace ruvo::ui {

void RegisterGameboardLookTypes(engine::TypeRegistry& registry)
{
    // The skin view model stands for the whole group: it is the first one defined below, so
    // finding it means an earlier call has been here.
    if (registry.Find(typeid(GameboardSkinViewModel)))
        return;
    GameboardSkinViewModel::Register(registry);
    GameboardThemingViewModel::Register(registry);
    ScoreTip::Register(registry);
    GameboardTip::Register(registry);
    ScoreTipTargetLocationSetter::Register(registry);
    ThresholdMessagesViewModel::Register(registry);
    UpperBonusTipViewModel::Register(registry);
    GameboardUpperSectionBonusTipViewModel::Register(registry);
    // Looked up separately, as ScoreAnimator is below, because the check at the top does not tell
    // whether this type was already registered on its own.
    if (!registry.Find(typeid(GameboardSubmitToolViewModel)))
        GameboardSubmitToolViewModel::Register(registry);
    GameboardCategoryCellViewModel::Register(registry);
    CategoryCellSlots::Register(registry);
    GameboardScoresViewModel::Register(registry);
    if (!registry.Find(typeid(ScoreAnimator)))
        ScoreAnimator::Register(registry);
}

} // namespace ruvo::ui
