#include "app/UiContent.h"

#include "ui/framework/bindings/BindingCheck.h"

namespace ruvo::app {

void InstallUiContent(engine::World& world)
{
    ui::InstallBindingCheck(world);
    // The scenes and templates of the screens are registered here as their features land (none is built in code
    // yet); UiContentTest loads every one of them.
}

} // namespace ruvo::app
