#pragma once

// The tabbed store's scenes, built in code: the tabbed store (the main store of the root's Store page when its
// generation is picked), its popup form, and the templates of its parts: the tab button (StoreTabViewModel), the
// content panel (StoreTabContentViewModel) with its listing cells (StoreListingViewModelVeoV2) and their credit
// lines. Their objects carry the names and bindings the view models publish. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <string>

namespace ruvo::ui {

class StorefrontPopupViewModelVeoV2;
class StorefrontViewModelVeoV2;

namespace StoreTabbedScenes {

constexpr const char* SceneName = "StorefrontVeoV2";
constexpr const char* PopupSceneName = "StorefrontPopupVeoV2";

void RegisterTypes(engine::TypeRegistry& registry);

// The tabbed store on the root (the scene's content root); main: the main store of the Store page.
StorefrontViewModelVeoV2& BuildTabbedStorefront(engine::World& world, engine::GameObject& root, bool main);
// The popup form on the root: a dimmed backdrop and the store's body.
StorefrontPopupViewModelVeoV2& BuildTabbedStorefrontPopup(engine::World& world, engine::GameObject& root);
// The templates (an inactive parent expected).
engine::GameObject& BuildStoreTab(engine::World& world, engine::GameObject& templates);
engine::GameObject& BuildStoreTabContent(
    engine::World& world, engine::GameObject& templates, engine::GameObject& listingCell, bool deferSecondaryTabs);
engine::GameObject& BuildListingCellV2(engine::World& world, engine::GameObject& templates, const std::string& name);

} // namespace StoreTabbedScenes

} // namespace ruvo::ui
