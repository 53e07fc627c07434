/*
 * Keeps the colour config in the service locator between Awake and OnDestroy.
 */
#include "ui/theming/Themers.h"

#include "core/common/CommonServiceFactory.h"

namespace ruvo::ui {

void ColorConfigManager::Awake()
{
    // The aliased pointer has no owner, so the locator never deletes the component.
    CommonServiceFactory::Register<ColorConfigManager>(
        std::shared_ptr<ColorConfigManager>(std::shared_ptr<void>(), this));
}

void ColorConfigManager::OnDestroy()
{
    // Another instance's registration is left alone.
    if (CommonServiceFactory::GetServiceIfExists<ColorConfigManager>() == this)
        CommonServiceFactory::Unregister<ColorConfigManager>();
}

} // namespace ruvo::ui
