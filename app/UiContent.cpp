#include "app/UiContent.h"

#include "features/scenes/GameScenes.h"
#include "ui/framework/bindings/BindingCheck.h"

namespace ruvo::app {

void InstallUiContent(engine::World& world)
{
    ui::InstallBindingCheck(world);
    // The game's scenes (the start scene, the shell and the screens that exist); UiContentTest loads every one.
    ui::scenes::GameScenes::Register(world);
}

} // namespace ruvo::app
