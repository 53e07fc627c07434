#pragma once

// The live store's scenes, built in code: the store screen (the main store docks into the root's Store page), the
// popup store, the interstitial popup and the store's interstitial offer (on the popups' placement, loaded on demand),
// and the templates of their cells: the entry cells of the plain and scratcher listings
// (StorefrontEntryViewModelVeoV3), the listing cells of the featured and family bundles (StoreListingViewModelVeoV3)
// with their credit lines and family gifts, the promotions marquee and its banners, and the earn buttons. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <string>

namespace ruvo::ui {

class InterstitialPopupViewModel;
class StorefrontPopupViewModelVeoV3;
class StorefrontViewModelVeoV3;

namespace StoreScreenScene {

constexpr const char* SceneName = "Storefront";
// The placement inside the root's Store page that the main store docks into.
constexpr const char* StorePagePlacement = "StorePage";
constexpr const char* PopupSceneName = "StorefrontPopup";
constexpr const char* InterstitialSceneName = "InterstitialPopup";
constexpr const char* StoreInterstitialSceneName = "StoreInterstitialPopup";

void RegisterTypes(engine::TypeRegistry& registry);

// The store screen on the root (the scene's content root: the scene loader finds the view model there); main: it is
// the main store of the Store page.
StorefrontViewModelVeoV3& BuildStorefront(engine::World& world, engine::GameObject& root, bool main);
// The popup store on the root: a dimmed backdrop and its contents (the store's body), hidden until shown.
StorefrontPopupViewModelVeoV3& BuildStorefrontPopup(engine::World& world, engine::GameObject& root);
// The cell templates (an inactive parent expected): the listing cell, the entry cell, a credit line, a family gift
// entry.
engine::GameObject& BuildListingCell(engine::World& world, engine::GameObject& templates, const std::string& name);
engine::GameObject& BuildEntryCell(engine::World& world, engine::GameObject& templates, const std::string& name);
engine::GameObject& BuildCreditLine(engine::World& world, engine::GameObject& templates);
// The sale stamp, the purchase limit with its countdown (its backing coloured by `timerColorProperty`) and the
// price on its buy button, as every listing cell places them on its panel; returns the buy button.
engine::GameObject& BuildSaleAndPrice(engine::World& world, engine::GameObject& panel, const char* timerColorProperty);
engine::GameObject& BuildFamilyGiftEntry(engine::World& world, engine::GameObject& templates);
// A vertical list under the parent, as tall as its cells, that fills itself from the view model's list property with
// copies of the cell template (the stores' listing columns).
engine::GameObject& AddList(engine::World& world, engine::GameObject& parent, const char* name,
    const char* listProperty, engine::GameObject& cellTemplate, float spacing = 12);
// The interstitial popup (store: the offer with its price and buy button) under the root, hidden until pushed.
InterstitialPopupViewModel& BuildInterstitialPopup(engine::World& world, engine::GameObject& root, bool store);

} // namespace StoreScreenScene

} // namespace ruvo::ui
