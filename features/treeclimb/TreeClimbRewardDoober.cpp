/*
 * Shows the flyer, raises the popping-off flag and lets a coroutine lower it and hide the object
 * once PopOffSeconds have passed.
 */
#include "features/treeclimb/TreeClimbRewardDoober.h"

#include "platform/engine/GameObject.h"

namespace ruvo::ui {

void TreeClimbRewardDoober::StartPopOffTween()
{
    GetGameObject().SetActive(true);
    _poppingOff = true;
    StartCoroutine(PopOff());
}

engine::Routine TreeClimbRewardDoober::PopOff()
{
    co_await engine::WaitForSeconds {PopOffSeconds};
    _poppingOff = false;
    GetGameObject().SetActive(false);
}

} // namespace ruvo::ui
