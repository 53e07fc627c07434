#include "game/gameboard/GameboardEvents.h"

#include "services/core/DomainEvents.h"

namespace ruvo {

DazuSubmitAnimationEvent::DazuSubmitAnimationEvent(engine::Handle<uikit::RectTransform> targetTransform,
    bool isDevicePlayer, std::optional<ruvo::RollCategory> rollCategory, int rollCellId, bool isTutorial)
    : TargetTransform(std::move(targetTransform))
    , IsDevicePlayer(isDevicePlayer)
    , RollCategory(rollCategory)
    , RollCellId(rollCellId)
    , IsTutorial(isTutorial)
{
    if (isDevicePlayer) {
        DomainEvents::Raise(DazuSubmitAnimationAudioEvent::Instance());
    }
}

} // namespace ruvo
