#pragma once

// StoreCellPurchase: the buy button of a store cell. A tap tells the enclosing store screen that the player tried to
// buy (the upward message "ClickBuyListing"), then hands the listing on by its price: a family bundle to its purchase
// popup, a free listing and one priced in an in-game commodity to the storefronts manager (which asks the player
// first; these always name the main storefront as their context), anything else to the real-money purchase manager
// with the context of the store the tap was made in and the listing's store type.
//
// While a free or in-game purchase is under way the cell is pending and ignores its button; a busy popup shows from
// the manager's start until its completion. A purchase that fails after it was started in the popup store reopens the
// popup store in the context of the tap once the failure has closed it (never over an isolated view). A cell may ask
// (Routes) that its free purchases leave the button free and that a failure reopen nothing. A refusal that
// reports neither start nor completion leaves the cell idle, so the button works again. Real-money and family-bundle
// taps never make the cell pending: their managers refuse a second purchase themselves.
//
// Held by a cell for its lifetime; completions that arrive after the cell is gone do nothing but release their busy
// popup. Main thread.

#include "platform/engine/GameObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

class IndeterminateOperationPopup;
class StoreListing;

class StoreCellPurchase {
public:
    static constexpr const char* ClickBuyListingMessage = "ClickBuyListing";

    // The routes a cell offers beyond in-game currency and real money.
    struct Routes {
        bool FamilyBundle = true;
        bool Free = true;
        // Whether a free purchase makes the cell pending (the in-game route always does).
        bool FreeMarksPending = true;
        // Whether a failed free or in-game purchase started in the popup store reopens it (not in the earlier cells).
        bool ReopenPopupStore = true;
    };
    // The start and completion of the free and in-game routes, as the cell's own handlers.
    struct Handlers {
        std::function<void()> OnBegin;
        std::function<void(bool success)> OnCompletion;
    };

    StoreCellPurchase();
    ~StoreCellPurchase();
    StoreCellPurchase(const StoreCellPurchase&) = delete;
    StoreCellPurchase& operator=(const StoreCellPurchase&) = delete;

    // The tap. The cell's element receives nothing; its ancestors receive "ClickBuyListing". onRealMoneyError runs
    // when the real-money manager refuses the purchase before it reaches the phone's store.
    void BuyListing(engine::GameObject& cell, const std::shared_ptr<StoreListing>& listing, Routes routes,
        Handlers handlers = {}, std::function<void()> onRealMoneyError = {});

    // The default start and completion (the cell's handlers call them).
    void HandleCommodityPurchaseBegin();
    void HandleCommodityPurchaseCompletion(bool success, bool wasInPopupStore, const std::string& contextToShow);

    bool IsPending() const { return _pendingPurchaseDialog; }
    // The busy popup of the purchase under way; none before its start and after its completion.
    const IndeterminateOperationPopup* BusyPopup() const { return _ioPopup.get(); }

private:
    bool _pendingPurchaseDialog = false;
    std::shared_ptr<IndeterminateOperationPopup> _ioPopup;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
