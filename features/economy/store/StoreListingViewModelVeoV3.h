#pragma once

// StoreListingViewModelVeoV3: the live store's list cell of one listing: its name, artwork, credit lines and family
// gifts, price (real money, bonus rolls or free) with the sale's stamp and discount, the per-customer limit and the
// countdown of its storefront's timed sale, all from the listing, its display details and the setting
// "store-listing-styling" (StoreCellRules). Its buy button is BuyListing (StoreCellPurchase).
//
// After a credited purchase of its listing (or of anything while it still lists a "NoAds" line, which it then drops)
// the cell waits until the catalogue has taken the purchase in and re-checks its listing: it keeps it and updates its
// limit, sets itself up again with the listing's fallback, or destroys its element and so leaves the list. Card album
// refreshes re-check at once.
//
// The cell keeps the listing it is given and never changes it: lines it drops are dropped from its own copy. It
// attaches to the central timer's one-second tick only while a countdown runs and it is enabled; every bus
// registration, tick and routine goes with it. Main thread.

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

class StorefrontsManager;

class StoreListingViewModelVeoV3 : public ViewModel {
public:
    static constexpr std::int32_t MinBundleItemsNeededToExpandVisibleGifts = 3;
    static constexpr const char* PlayShineAnimationTrigger = "PlayShine";

    static void Register(engine::TypeRegistry& registry);

    StoreListingViewModelVeoV3();
    ~StoreListingViewModelVeoV3() override;

    // Scene data.
    std::shared_ptr<uikit::Sprite> _defaultStampSprite;
    std::int32_t _numberOfFamilyGiftsToBundleListings = 2;

    // ---- operations

    void SetData(const engine::Value& data) override;
    void BuyListing();
    void HandleCommodityPurchaseBegin();
    void HandleCommodityPurchaseCompletion(bool success, bool wasInPopupStore, const std::string& contextToShow);
    std::int32_t GetQuantityOfCredit(std::int32_t itemIndex) const;
    std::string GetCommodityKeyOfCredit(std::int32_t itemIndex) const;
    void HandleParentSegueComplete() override;
    void OnParentWillTransitionIn() override;

    // ---- properties

    std::string ListingId() const;
    const std::string& DisplayName() const { return _displayName; }
    bool IsBundle() const { return _isBundle; }
    bool IsFeatured() const { return _isFeatured; }
    bool IsSale() const { return _isSale; }
    const std::string& StampText() const { return _stampText; }
    engine::Value StampImage() const { return engine::Value::Boxed(_stampImage); }
    bool ShowStamp() const { return _stampImage != nullptr; }
    engine::Value FeaturedBannerImage() const { return engine::Value::Boxed(_featuredBannerImage); }
    bool ShowFeaturedBannerImage() const { return _isFeatured && _featuredBannerImage != nullptr; }
    engine::Value PanelBackgroundImage() const { return engine::Value::Boxed(_panelBackgroundImage); }
    engine::Value IconImage() const { return engine::Value::Boxed(_iconImage); }
    bool IsNullIconImage() const { return _iconImage == nullptr; }
    engine::Color HeaderColor() const { return _headerColor; }
    engine::Value PanelBackingColor() const { return engine::Value::Boxed(_panelBackingColorGradient); }
    engine::Color TopBackgroundColor() const;
    engine::Color BottomBackgroundColor() const;
    engine::Value BorderGradientColor() const { return engine::Value::Boxed(_borderColorGradient); }
    engine::Color ShadingColor() const;
    engine::Value TimerBackingColor() const { return engine::Value::Boxed(_timerBackingColorGradient); }
    bool HidePriceOnButton() const { return _hidePriceOnButton; }
    bool IsShineEnabled() const { return _isShineEnabled; }
    std::vector<std::shared_ptr<StoreCreditItemElement>> CreditElements() const;
    engine::Value CreditItems() const;
    std::vector<std::shared_ptr<GiftPoolItemDto>> FamilyGiftList() const;
    engine::Value FamilyGifts() const;
    bool HasMoreGifts() const;
    std::string NumberOfFamilyGifts() const;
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
    std::string RemainingTime() const;
    std::string FamilyBundleRemainingTime() const;
    bool ShowDisplay() const { return ShouldShowTimer() || HasPurchaseLimit(); }
    bool ListingContainsAdsCommodity() const;
    bool ShowNoAdsCommodity() const;

    // ---- state the tests and the screen read

    const std::shared_ptr<StoreListing>& Listing() const { return _listing; }
    const std::shared_ptr<const StoreFrontMappingDto>& Mapping() const { return _mapping; }
    bool IsPendingPurchase() const { return _purchase.IsPending(); }
    const StoreCellPurchase& Purchase() const { return _purchase; }
    bool IsTimerActive() const { return _timerActive; }
    bool IsWaitingForMappings() const { return _mappingWaitRoutine.IsRunning(); }
    std::int32_t MaxGiftsToShow() const { return _familyGifts.MaxGiftsToShow; }
    std::int32_t TotalNumberOfGifts() const { return _familyGifts.TotalNumberOfGifts; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    StorefrontsManager* Manager();
    void ReadDisplayDetails();
    void RequestSecondCreditIcon();
    void FetchImage(const std::optional<std::string>& url,
        std::function<void(StoreListingViewModelVeoV3&, std::shared_ptr<uikit::Sprite>)> set);
    void SetStampImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetFeaturedBannerImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetPanelBackgroundImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetIconImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetSecondaryCreditSprite(std::shared_ptr<uikit::Sprite> sprite);
    void SetPanelBackingColor(StoreCellRules::ColorMap gradient);
    void SetBorderGradientColor(StoreCellRules::ColorMap gradient);
    void Register();
    void Unregister();
    void CheckTimer();
    void SetTimerActive(bool active);
    void OnTick();
    engine::Routine WaitForMappings();
    engine::Routine ReactToPurchase(std::optional<std::string> storeSkuId);
    void CheckAvailability();
    void Announce(const char* property);

    StorefrontsManager* _storefrontsManager = nullptr;
    std::shared_ptr<StoreListing> _listing;
    std::shared_ptr<const StoreFrontMappingDto> _mapping;
    StoreCellPurchase _purchase;
    std::shared_ptr<uikit::Sprite> _secondCreditSprite;
    bool _timerActive = false;
    bool _beingDestroyed = false;
    std::string _displayName;
    bool _isBundle = false;
    bool _isFeatured = false;
    bool _isSale = false;
    bool _hidePriceOnButton = false;
    bool _isShineEnabled = false;
    std::string _stampText;
    std::shared_ptr<uikit::Sprite> _stampImage;
    std::shared_ptr<uikit::Sprite> _featuredBannerImage;
    std::shared_ptr<uikit::Sprite> _panelBackgroundImage;
    std::shared_ptr<uikit::Sprite> _iconImage;
    engine::Color _headerColor {1, 1, 1, 1};
    StoreCellRules::ColorMap _panelBackingColorGradient;
    StoreCellRules::ColorMap _borderColorGradient;
    StoreCellRules::ColorMap _timerBackingColorGradient;
    std::vector<std::function<void()>> _unregisterHandlers;
    StoreCellRules::FamilyGiftCounts _familyGifts;
    engine::Coroutine _mappingWaitRoutine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
