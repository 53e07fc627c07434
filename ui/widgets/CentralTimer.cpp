#include "ui/widgets/CentralTimer.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/World.h"

#include <cmath>
#include <memory>

namespace ruvo::ui {

void CentralTimer::Awake()
{
    CommonServiceFactory::Register<CentralTimer>(std::shared_ptr<CentralTimer>(std::shared_ptr<void>(), this));
}

void CentralTimer::Update()
{
    _elapsed += GetWorld().GetTime().UnscaledDeltaTime();
    if (_elapsed < 1)
        return;
    _elapsed = std::fmod(_elapsed, 1.0);
    OnOneSecondTick.Invoke();
}

void CentralTimer::OnDestroy()
{
    if (CommonServiceFactory::GetServiceIfExists<CentralTimer>() == this)
        CommonServiceFactory::Unregister<CentralTimer>();
}

} // namespace ruvo::ui
