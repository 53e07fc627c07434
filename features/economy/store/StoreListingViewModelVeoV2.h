#pragma once

// StoreListingViewModelVeoV2: the listing cell of the tabbed store's panels: one listing's name, artwork, credit
// lines, price (real money, bonus rolls or free) with its sale stamp and discount, the per-customer limit and the
// countdown of its storefront's timed sale. It applies the rules every store cell shares (StoreCellRules) and buys
// through the shared buy button (StoreCellPurchase), with the tabbed store's simpler path: no family bundles, a free
// purchase does not block the button, and a failure reopens nothing.
//
// Against the live listing cell it has one border colour and a shading colour of their own ("BorderColor",
// "PanelShading"), a countdown backing derived from the panel's bottom colour (more saturated by
// _timerBackgroundSaturationProportion, never past full saturation), lists every credit line, and has no family
// gifts, shine, featured banner, panel picture or price hiding.
//
// The cell keeps the listing it is given and never changes it: the "NoAds" lines it drops are dropped from its own
// copy. After a credited purchase it re-checks its listing as the live cell does (keep, swap to the fallback, or
// leave the list). It is on the central timer's one-second tick only while its countdown runs and it is enabled;
// every registration goes with it. Main thread.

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

class StoreListingViewModelVeoV2 : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    StoreListingViewModelVeoV2();
    ~StoreListingViewModelVeoV2() override;

    // Scene data.
    std::shared_ptr<uikit::Sprite> _defaultStampSprite;
    float _timerBackgroundSaturationProportion = 0.8F;

    // ---- operations

    void SetData(const engine::Value& data) override;
    void BuyListing();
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
    engine::Color BorderColor() const { return _borderColor; }
    void SetBorderColor(engine::Color color);
    engine::Color ShadingColor() const { return _shadingColor; }
    void SetShadingColor(engine::Color color);
    engine::Color TimerBackgroundColor() const;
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
    std::string RemainingTime() const;
    bool ShowDisplay() const { return ShouldShowTimer() || HasPurchaseLimit(); }
    bool ListingContainsAdsCommodity() const;
    bool ShowNoAdsCommodity() const;

    // ---- state the tests read

    const std::shared_ptr<StoreListing>& Listing() const { return _listing; }
    const std::shared_ptr<const StoreFrontMappingDto>& Mapping() const { return _mapping; }
    bool IsPendingPurchase() const { return _purchase.IsPending(); }
    const StoreCellPurchase& Purchase() const { return _purchase; }
    bool IsTimerActive() const { return _timerActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    StorefrontsManager* Manager();
    void ReadDisplayDetails();
    void RequestSecondCreditIcon();
    void FetchImage(const std::optional<std::string>& url,
        std::function<void(StoreListingViewModelVeoV2&, std::shared_ptr<uikit::Sprite>)> set);
    void SetStampImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetIconImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetSecondaryCreditSprite(std::shared_ptr<uikit::Sprite> sprite);
    void SetPanelBackingColor(StoreCellRules::ColorMap gradient);
    void Register();
    void Unregister();
    void CheckTimer();
    void SetTimerActive(bool active);
    void OnTick();
    engine::Routine WaitForMappings();
    engine::Routine ReactToPurchase(std::optional<std::string> storeSkuId);
    void CheckAvailability();
    void Announce(const char* property);

    std::shared_ptr<StoreListing> _listing;
    std::shared_ptr<const StoreFrontMappingDto> _mapping;
    StoreCellPurchase _purchase;
    std::shared_ptr<uikit::Sprite> _secondCreditSprite;
    bool _timerActive = false;
    bool _destroyed = false;
    std::string _displayName;
    bool _isBundle = false;
    bool _isFeatured = false;
    bool _isSale = false;
    std::string _stampText;
    std::shared_ptr<uikit::Sprite> _stampImage;
    std::shared_ptr<uikit::Sprite> _iconImage;
    engine::Color _headerColor {1, 1, 1, 1};
    engine::Color _borderColor {1, 1, 1, 1};
    engine::Color _shadingColor {1, 1, 1, 1};
    StoreCellRules::ColorMap _panelBackingColorGradient;
    std::vector<std::function<void()>> _unregisterHandlers;
    engine::Coroutine _mappingWaitRoutine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
