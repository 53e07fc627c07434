#pragma once

// The earlier store generations' scenes, built in code: the first-generation store (plain or list layout, as a page
// or a popup) with its remove-ads and other listings, its scratcher groups and earn buttons; the legacy
// select-then-buy store; the two shortfall screens (the one with a store embedded in it); and the templates of their
// cells (StorefrontEntryViewModel, StorefrontEntryLegacyViewModel, StorefrontScratcherGroupViewModelVeo). Each
// scene's content root carries the view model that the storefronts manager's lookups name. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <string>

namespace ruvo::ui {

class InsufficientInventoryLegacyViewModel;
class InsufficientInventoryViewModel;
class StorefrontLegacyViewModel;
class StorefrontViewModel;

namespace StoreEarlierScenes {

// The scene names, one per screen class.
constexpr const char* StorefrontSceneName = "StorefrontFirstGeneration";
constexpr const char* StorefrontPopupSceneName = "StorefrontPopupFirstGeneration";
constexpr const char* StorefrontListSceneName = "StorefrontListFirstGeneration";
constexpr const char* StorefrontListPopupSceneName = "StorefrontListPopupFirstGeneration";
constexpr const char* LegacySceneName = "StorefrontLegacy";
constexpr const char* LegacyPopupSceneName = "StorefrontPopupLegacy";
constexpr const char* ShortfallSceneName = "InsufficientInventoryLegacy";
constexpr const char* DiamondShortfallSceneName = "InsufficientInventory";

void RegisterTypes(engine::TypeRegistry& registry);

// The first-generation store on the root. Kind: "StorefrontViewModel", "StorefrontPopupViewModel",
// "StorefrontViewModelVeo" or "StorefrontPopupViewModelVeo" (the popups dim what is under them, the list-layout
// popup's body is its contents).
enum class FirstGeneration { Page, Popup, ListPage, ListPopup };
StorefrontViewModel& BuildStorefront(engine::World& world, engine::GameObject& root, FirstGeneration kind, bool main);
// The legacy store on the root (popup: StorefrontPopupLegacyViewModel).
StorefrontLegacyViewModel& BuildLegacyStorefront(engine::World& world, engine::GameObject& root, bool popup);
// The shortfall screen with a first-generation store embedded in it, and the diamonds' screen.
InsufficientInventoryLegacyViewModel& BuildShortfall(engine::World& world, engine::GameObject& root);
InsufficientInventoryViewModel& BuildDiamondShortfall(engine::World& world, engine::GameObject& root);

// The cell templates (an inactive parent expected).
engine::GameObject& BuildEntryCell(engine::World& world, engine::GameObject& templates, bool listLayout);
engine::GameObject& BuildLegacyEntryCell(engine::World& world, engine::GameObject& templates);
engine::GameObject& BuildScratcherGroup(engine::World& world, engine::GameObject& templates, engine::GameObject& cell);

} // namespace StoreEarlierScenes

} // namespace ruvo::ui
