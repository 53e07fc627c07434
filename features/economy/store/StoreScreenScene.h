#pragma once

// The live store's scenes, built in code: the store screen (the main store docks into the root's Store page), the
// interstitial popup and the store's interstitial offer (both on the popups' placement, loaded on demand), and the
// templates of their cells.
//
// The listing cells are plain for now: StoreListingPlainCellViewModel shows a listing's name, its credit lines
// (StoreCreditItemV3), its price and the best-value mark. BuildListingCell is the one place that makes the store's
// listing cell, so the full listing and entry cells replace it there. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/engine/World.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo::ui {

class InterstitialPopupViewModel;
class StoreListing;
class StorefrontViewModelVeoV3;

class StoreListingPlainCellViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;

    // The display detail "Title", else the listing's name.
    std::string ListingName() const;
    // The platform store's price of a real-money listing ("Loading" until it has one); the quantity and name of
    // the commodity of an in-game price.
    std::string PriceText() const;
    bool IsBestValue() const;
    engine::Value CreditItems() const;
    const std::shared_ptr<StoreListing>& Listing() const { return _listing; }

private:
    // A price the platform store has not given yet is read again once purchasing is ready.
    engine::Routine AnnouncePriceWhenPurchasingIsReady();

    std::shared_ptr<StoreListing> _listing;
    engine::Coroutine _priceRoutine;
};

namespace StoreScreenScene {

constexpr const char* SceneName = "Storefront";
// The placement inside the root's Store page that the main store docks into.
constexpr const char* StorePagePlacement = "StorePage";
constexpr const char* InterstitialSceneName = "InterstitialPopup";
constexpr const char* StoreInterstitialSceneName = "StoreInterstitialPopup";

void RegisterTypes(engine::TypeRegistry& registry);

// The store screen on the root (the scene's content root: the scene loader finds the view model there); main: it is
// the main store of the Store page.
StorefrontViewModelVeoV3& BuildStorefront(engine::World& world, engine::GameObject& root, bool main);
// A listing cell template (inactive parent expected) and a credit line template.
engine::GameObject& BuildListingCell(engine::World& world, engine::GameObject& templates, const std::string& name);
engine::GameObject& BuildCreditLine(engine::World& world, engine::GameObject& templates);
// The interstitial popup (store: the offer with its price and buy button) under the root, hidden until pushed.
InterstitialPopupViewModel& BuildInterstitialPopup(engine::World& world, engine::GameObject& root, bool store);

} // namespace StoreScreenScene

} // namespace ruvo::ui
