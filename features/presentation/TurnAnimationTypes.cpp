/*
 * Registers the reflected types of the turn animations, and of the board view models that go with
 * them, in one call. A repeated call on the same registry returns at once.
 */
#include "features/presentation/TurnAnimationTypes.h"

#include "features/gameboard/BonusRollsCounterViewModel.h"
#include "features/gameboard/BonusSectionViewModel.h"
#include "features/gameboard/GameboardSwapTransitionViewModel.h"
#include "features/gameboard/GameplayPopupsScene.h"
#include "features/gameboard/GameplayPopupsViewModel.h"
#include "features/presentation/BonusRollSequencer.h"
#include "features/presentation/DazuSubmitAnimation.h"
#include "features/presentation/OpponentDazuRollsViewModel.h"
#include "features/presentation/OpponentRollTransitionOutLater.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "features/presentation/TurnAnimationScenes.h"

namespace ruvo::ui {

void RegisterTurnAnimationTypes(engine::TypeRegistry& registry)
{
    // One type stands for the whole list: if DazuSubmitAnimation is present, everything below is
    // taken as registered. Registering it on its own elsewhere beforehand would therefore skip all
    // the others.
    if (registry.Find(typeid(DazuSubmitAnimation)))
        return;
    DazuSubmitAnimation::Register(registry);
    Dazu3DSubmitAnimation::Register(registry);
    Dazu3dSubmitAnimationBinding::Register(registry);
    OpponentDazuRollsViewModel::Register(registry);
    OpponentRollTransitionOutLater::Register(registry);
    OpponentScoreAnimationAdapter::Register(registry);
    SectionBonusSequencer::Register(registry);
    GameCellSectionBonusSequencer::Register(registry);
    SectionBonusSequencerDynamic::Register(registry);
    BonusRollSequencer::Register(registry);
    BonusAnimationAdapter::Register(registry);
    BonusSectionLayoutAdapter::Register(registry);
    // The glow clips name this type and its "Alpha" property in their curves, so it belongs with
    // the sequencers that play them.
    GlowAlpha::Register(registry);
    // Checked separately because this type may already be in the registry when the rest of the
    // list is not.
    if (!registry.Find(typeid(BonusSectionViewModel)))
        BonusSectionViewModel::Register(registry);
    BonusRollsCounterViewModel::Register(registry);
    GameplayPopupsViewModel::Register(registry);
    ContextualPromptPresenter::Register(registry);
    GameboardSwapTransitionViewModel::Register(registry);
}

} // namespace ruvo::ui
