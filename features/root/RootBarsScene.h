#pragma once

// The root screen's bars in code: the main lobby's header (HeaderViewModelVeo, the main menu's), the sub-menu header
// of the screens pushed over the root (SubMenuHeaderViewModel), and the bottom tab bar (TabBarViewModel) with its
// badges, blocker, page pips and its three overlays as inactive children. Each builder adds its bar under the parent
// and answers the bar's object. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui::scenes {

engine::GameObject& BuildMainHeader(engine::World& world, engine::GameObject& parent);
engine::GameObject& BuildSubMenuHeader(engine::World& world, engine::GameObject& parent);
engine::GameObject& BuildTabBar(engine::World& world, engine::GameObject& parent);
// The view models these bars bind by name.
void RegisterRootBarTypes(engine::TypeRegistry& registry);

} // namespace ruvo::ui::scenes
