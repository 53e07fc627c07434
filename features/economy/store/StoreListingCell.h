#pragma once

// StoreListingCell: what every store's list cell of one listing does alike: its name, stamp, icon and credit lines,
// price (real money, bonus rolls or free) with the sale's discount, the per-customer limit and the countdown of its
// storefront's timed sale, all from the listing and its display details (StoreCellRules), and its buy button
// (StoreCellPurchase). The live cell (StoreListingViewModelVeoV3) and the tabbed store's cell
// (StoreListingViewModelVeoV2) derive from it and add their colours, pictures and buying routes.
//
// After a credited purchase of its listing (or of anything while it still lists a "NoAds" line, which it then drops)
// the cell waits until the catalogue has taken the purchase in and re-checks its listing: it keeps it and updates its
// limit, sets itself up again with the listing's fallback, or destroys its element and so leaves the list. Card album
// refreshes re-check at once.
//
// The cell keeps the listing it is given and never changes it: lines it drops are dropped from its own copy. It
// attaches to the central timer's one-second tick only while a countdown runs and it is enabled; every bus
// registration, tick and routine goes with it. Main thread.

#include "features/economy/store/DisplayDetails.h"
#include "features/economy/store/StoreCellPurchase.h"
#include "features/economy/store/StoreCellRules.h"
#include "features/economy/store/StoreListing.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
struct StoreFrontMappingDto;
} // namespace ruvo

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class IFamiliesManager;
class StorefrontsManager;

class StoreListingCell : public ViewModel {
public:
    // Registers the shared members once; each derived cell calls it before defining itself.
    static void Register(engine::TypeRegistry& registry);

    StoreListingCell();
    ~StoreListingCell() override;

    // Scene data.
    std::shared_ptr<uikit::Sprite> _defaultStampSprite;

    // ---- operations

    void SetData(const engine::Value& data) override;
    std::int32_t GetQuantityOfCredit(std::int32_t itemIndex) const;
    std::string GetCommodityKeyOfCredit(std::int32_t itemIndex) const;

    // ---- properties

    std::string ListingId() const;
    const std::string& DisplayName() const { return _displayName; }
    bool IsBundle() const { return _isBundle; }
    bool IsFeatured() const { return _isFeatured; }
    bool IsSale() const { return _isSale; }
    const std::string& StampText() const { return _stampText; }
    engine::Value StampImage() const { return engine::Value::Boxed(_stampImage); }
    bool ShowStamp() const { return _stampImage != nullptr; }
    engine::Value IconImage() const { return engine::Value::Boxed(_iconImage); }
    bool IsNullIconImage() const { return _iconImage == nullptr; }
    engine::Color HeaderColor() const { return _headerColor; }
    engine::Value PanelBackingColor() const { return engine::Value::Boxed(_panelBackingColorGradient); }
    engine::Color TopBackgroundColor() const;
    engine::Color BottomBackgroundColor() const;
    std::vector<std::shared_ptr<StoreCreditItemElement>> CreditElements() const;
    engine::Value CreditItems() const;
    std::string PrimaryCreditQuantity() const;
    bool HasSecondaryCredit() const;
    engine::Value SecondaryCreditSprite() const { return engine::Value::Boxed(_secondCreditSprite); }
    bool IsNullSecondaryCreditSprite() const { return _secondCreditSprite == nullptr; }
    std::string SecondaryCreditQuantity() const;
    std::string Price() const;
    std::string OriginalPrice() const;
    bool IsFreePrice() const;
    bool CostsBonusRolls() const;
    bool CostsBonusRollsAndIsNotFree() const { return CostsBonusRolls() && !IsFreePrice(); }
    std::string BonusRollsPrice() const;
    float DiscountedValue() const;
    bool HasPurchaseLimit() const;
    std::string PurchaseLimit() const;
    bool ShouldShowTimer() const;
    bool ShowDisplay() const { return ShouldShowTimer() || HasPurchaseLimit(); }
    bool ListingContainsAdsCommodity() const;
    bool ShowNoAdsCommodity() const;

    // ---- state the tests and the screen read

    const std::shared_ptr<StoreListing>& Listing() const { return _listing; }
    const std::shared_ptr<const StoreFrontMappingDto>& Mapping() const { return _mapping; }
    bool IsPendingPurchase() const { return _purchase.IsPending(); }
    const StoreCellPurchase& Purchase() const { return _purchase; }
    bool IsTimerActive() const { return _timerActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- what a derived cell adds

    virtual StorefrontsManager* Manager();
    // The family service the credit lines are split by; none lists every line.
    virtual const IFamiliesManager* CreditFamilies() const { return nullptr; }
    // Called once the listing, its details and its mapping are read, before the registrations.
    virtual void OnListingSet() { }
    // Called at the end of a set-up.
    virtual void OnSetUp() { }
    // The pictures read between the stamp and the icon.
    virtual void ReadPictures(const DisplayDetails::Map& /*details*/) { }
    // The colours and flags, read last.
    virtual void ReadStyling(const DisplayDetails::Map& details) = 0;
    // The properties a tick announces after "RemainingTime", and once the countdown is over after "ShouldShowTimer".
    virtual void AnnounceTick() { }
    virtual void AnnounceCountdownOver() { }

    void FetchImage(const std::optional<std::string>& url, std::function<void(std::shared_ptr<uikit::Sprite>)> set);
    void SetPanelBackingColor(StoreCellRules::ColorMap gradient);
    void Announce(const char* property);
    bool IsWaitingForMappingsRoutine() const { return _mappingWaitRoutine.IsRunning(); }

    std::shared_ptr<StoreListing> _listing;
    std::shared_ptr<const StoreFrontMappingDto> _mapping;
    StoreCellPurchase _purchase;
    bool _isBundle = false;
    bool _isSale = false;
    engine::Color _headerColor {1, 1, 1, 1};
    StoreCellRules::ColorMap _panelBackingColorGradient;

private:
    void ReadDisplayDetails();
    void RequestSecondCreditIcon();
    void SetStampImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetIconImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetSecondaryCreditSprite(std::shared_ptr<uikit::Sprite> sprite);
    void Register();
    void Unregister();
    void CheckTimer();
    void SetTimerActive(bool active);
    void OnTick();
    engine::Routine WaitForMappings();
    engine::Routine ReactToPurchase(std::optional<std::string> storeSkuId);
    void CheckAvailability();

    std::shared_ptr<uikit::Sprite> _secondCreditSprite;
    bool _timerActive = false;
    bool _destroyed = false;
    std::string _displayName;
    bool _isFeatured = false;
    std::string _stampText;
    std::shared_ptr<uikit::Sprite> _stampImage;
    std::shared_ptr<uikit::Sprite> _iconImage;
    std::vector<std::function<void()>> _unregisterHandlers;
    engine::Coroutine _mappingWaitRoutine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
