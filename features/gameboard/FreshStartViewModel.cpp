/*
 * Sums frame time from zero at every enable and deactivates its own object once the sum reaches
 * timeToWait.
 */
#include "features/gameboard/FreshStartViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

void FreshStartViewModel::Awake()
{
    CommonServiceFactory::Register<FreshStartViewModel>(
        std::static_pointer_cast<FreshStartViewModel>(shared_from_this()));
}

void FreshStartViewModel::OnEnable()
{
    waitTimer = 0;
}

void FreshStartViewModel::Update()
{
    waitTimer += GetWorld().GetTime().DeltaTime();
    if (waitTimer >= timeToWait)
        GetGameObject().SetActive(false);
}

void FreshStartViewModel::OnDestroy()
{
    // Another instance may have registered since; its entry must stay when this one is destroyed.
    if (CommonServiceFactory::GetServiceIfExists<FreshStartViewModel>() == this)
        CommonServiceFactory::Unregister<FreshStartViewModel>();
}

} // namespace ruvo::ui
