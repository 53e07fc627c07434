/*
 * Fills a type registry with the presentation feature's reflected types by calling each type's own
 * Register in turn and leaving the turn animation group to RegisterTurnAnimationTypes. The list is
 * explicit, so a newly added type needs its own call here.
 */
#include "features/presentation/PresentationTypes.h"

#include "features/presentation/AnimationLayerDirector.h"
#include "features/presentation/Dazu3D.h"
#include "features/presentation/DazuRollsViewModel.h"
#include "features/presentation/PreGameAvatarAnimation.h"
#include "features/presentation/PreGameOverlayViewModel.h"
#include "features/presentation/TurnAnimationTypes.h"

namespace ruvo::ui {

void PresentationTypes::Register(engine::TypeRegistry& registry)
{
    // One type stands for the whole group: once the registry finds it, the rest count as
    // registered too. Registering DevicePlayerDazuRollsViewModel by itself beforehand would
    // therefore make this call skip every other type in the list.
    if (registry.Find(typeid(DevicePlayerDazuRollsViewModel)))
        return;
    DazuRollsViewModel::Register(registry);
    DevicePlayerDazuRollsViewModel::Register(registry);
    DazuGameboardSlotViewModel::Register(registry);
    Dazu3DManager::Register(registry);
    DazuAnimationAdapater::Register(registry);
    DazuFacePose::Register(registry);
    Dazu3DRotationBinding::Register(registry);
    Dazu3dColorConstraint::Register(registry);
    Dazu3dViewModel::Register(registry);
    AnimationEvent::Register(registry);
    AnimationEventContextBinding::Register(registry);
    AnimationLayerCounter::Register(registry);
    AnimationScoreSheetCell::Register(registry);
    AnimationLayerDirector::Register(registry);
    AnimationBroadcaster::Register(registry);
    AnimationActiveSegue::Register(registry);
    AnimationTriggerBinding::Register(registry);
    AnimationSpeedTriggerBinding::Register(registry);
    AnimationPlaygroundSequencePlayer::Register(registry);
    PreGameOverlayViewModel::Register(registry);
    PreGameAvatarAnimation::Register(registry);
    PreGameAvatarLandingTarget::Register(registry);
    PreGameAvatarTargetContainer::Register(registry);
    RegisterTurnAnimationTypes(registry);
}

} // namespace ruvo::ui
