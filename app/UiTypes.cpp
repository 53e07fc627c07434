/*
 * Gathers the set-up that the UI needs into two calls, one for types and one for resources, each
 * passing its argument on to the modules that own them. Types must be registered before
 * InstallUiContent is called.
 */
#include "app/UiTypes.h"

#include "features/economy/EconomyTypes.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/scenes/GameScenes.h"
#include "platform/ui/ToolkitTypes.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/overlays/OverlayTypes.h"
#include "ui/popups/PopupTypes.h"
#include "ui/shell/ShellTypes.h"
#include "ui/transitions/TransitionCurves.h"

namespace ruvo::app {

void RegisterUiTypes(engine::TypeRegistry& registry)
{
    uikit::ToolkitTypes::Register(registry);
    ui::FrameworkTypes::Register(registry);
    ui::BindingLibraryTypes::Register(registry);
    ui::PopupTypes::Register(registry);
    ui::OverlayTypes::Register(registry);
    shell::ShellTypes::Register(registry);
    ui::scenes::GameScenes::RegisterTypes(registry);
    ui::EconomyTypes::Register(registry);
}

// Only the curves go into the resources passed in; the sprite sheets are installed by a call that
// takes no argument.
void RegisterUiResources(engine::Resources& resources)
{
    ui::TransitionCurves::RegisterDefaults(resources);
    // The pictures that inline sprite tags of commodity texts name.
    ui::CommoditySpriteSheets::Install();
}

} // namespace ruvo::app
