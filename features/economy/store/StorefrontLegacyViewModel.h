#pragma once

// StorefrontLegacyViewModel: the oldest store screen. The player selects one entry of the storefront's listings
// (StorefrontEntryLegacyViewModel) and buys it with the screen's one buy button (real money, store type "legacy");
// beside them are a bonus-roll video, a scratcher video, the offerwall, the scratcher count with its redeem button and
// the maze coin name. StorefrontPopupLegacyViewModel is the same screen loaded as a popup.
//
// The listings are rebuilt only for a new store version or storefront, or after a credited purchase: a catalogue
// announcement that brings neither only refreshes the properties and keeps the listing objects. The percent bonus is
// the live rule's; no listing is the best value and no store type is stamped. The default entry is the one of the game
// setting "ab_iap_selected_index" (default 2), the first when the setting is past the last listing.
//
// Showing never waits for purchasing: the listings are built at once and again once the real-money purchase manager
// is ready. Every handler, subscription and routine it registers goes with it. Main thread.

#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StoreMessage.h"
#include "features/store/StoreScreenKinds.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class IMazeManager;
class IScratchersV2Manager;
struct StorefrontPopupDto;

class StorefrontLegacyViewModel : public ViewModel, public IStorefrontScreen, public IFullScreenStorefront {
public:
    static constexpr const char* StoreTypeLegacy = "legacy";
    static constexpr const char* SelectEntryIndexMessage = "SelectEntryIndex";

    static void Register(engine::TypeRegistry& registry);

    StorefrontLegacyViewModel();
    ~StorefrontLegacyViewModel() override;

    // Scene data.
    bool _isMainStorefront = false;
    bool _isEmbedded = false;

    // ---- operations

    void Show(const std::string& storefront) override;
    // The legacy screen shows no header message: the message is dropped.
    void Show(const std::string& storefront, std::shared_ptr<StoreMessage> message) override;
    void SetData(const engine::Value& data) override;
    void PopulateStorefront(const std::string& storefront);
    void BuildListings();
    void SelectDefaultItem();
    // Upward messages of the entry cells.
    void SelectListing(const engine::Value& listing);
    void DeselectCommodity(const engine::Value& listing);

    // ---- commands

    void BuySelectedListing();
    void Dismiss();
    void ShowBonusRolls();
    void ShowMazeCoins();
    void OpenScratchers();
    void WatchVideo();
    void WatchScratcherVideo();
    void VisitOfferwall();
    void RedeemScratchers();

    // ---- properties

    std::string Title() const;
    engine::Value Listings() const;
    bool IsOnBonusRolls() const;
    bool IsScratchersStore() const;
    bool IsOnMazeCoins() const;
    bool IsMazeActive() const;
    std::string CoinsText() const;
    bool IsCountdownSale() const;
    bool IsScratchersV2Enabled() const;
    engine::Value ScratcherSprite() const;
    bool ShowScratcherIcon() const;
    std::string EarnScratchersText() const;
    std::string DisplayedScratchersCount() const;
    bool HasScratchers() const;
    bool ShowBonusRollVideoButton() const;
    bool ShowScratcherVideoButton() const;
    bool IsOfferwallAvailable() const;
    bool IsAnyEarningAvailable() const
    {
        return ShowBonusRollVideoButton() || ShowScratcherVideoButton() || IsOfferwallAvailable();
    }

    // ---- state the tests read

    const std::string& Storefront() const { return _storefront; }
    const std::vector<std::shared_ptr<StoreListing>>& CurrentListings() const { return _listings; }
    const std::shared_ptr<StoreListingSkuDto>& SelectedListing() const { return _selectedListing; }
    bool AreScratchersOpen() const { return _scratchersOpen; }

    // Scene notification.
    void OnLoaded();
    void HandleSegueComplete() override;

protected:
    void OnDestroy() override;

private:
    template<class E> void Handle(std::function<void(const E&)> handler);
    void Announce(const char* property);
    IMazeManager* Maze() const;
    bool IsCurrentView() const;
    void RebuildWhenPurchasingReady(bool onHost);
    engine::Routine WaitForPurchasing(engine::Handle<StorefrontLegacyViewModel> self, bool selectDefault);
    void SubscribeToScratchers();

    IScratchersV2Manager* _scratchersManager = nullptr;
    std::uint64_t _scratchersToken = 0;
    std::string _storefront;
    std::shared_ptr<StorefrontPopupDto> _storeFrontPopupDto;
    std::shared_ptr<StoreListingSkuDto> _selectedListing;
    std::vector<std::shared_ptr<StoreListing>> _listings;
    std::optional<std::string> _builtStoreVersion;
    std::optional<std::string> _builtStorefront;
    bool _scratchersOpen = false;
    std::vector<std::function<void()>> _unregisterHandlers;
    std::uint64_t _storefrontsToken = 0;
    bool _subscribedToStorefronts = false;
    engine::Coroutine _loadMainStorefrontCoroutine;
    engine::Coroutine _showRoutine;
};

// The legacy store loaded as a popup.
class StorefrontPopupLegacyViewModel final : public StorefrontLegacyViewModel, public IPopupStorefront {
public:
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
