#pragma once

// BundlePurchasePopupViewModel: the popup a store shows before a family bundle is bought: banner, description, an
// optional badge, the price (with the former price of a sale), the buyer's own items (one row each, the family gift
// pool left out) and the family's gifts with their count. BuyBundle buys the listing with an in-game commodity
// (busy indicator while it runs; a second BuyBundle waits for the first to complete) or real money, after closing
// the popup. Leaving the family while it is open closes it, reopens the popup store it came from and tells the
// player. StorefrontsManager::OpenBundlePurchasePopup opens it from its lazy scene ("BundlePurchasePopup",
// PurchaseResultScenes), which is reused: every opening hands a StoreListing to SetData. Main thread.
//
// The rows: BundlePurchasePopupCommodityViewModel (an item of the buyer's) and
// BundlePurchasePopupFamilyCommodityViewModel (a family gift with its available count).

#include "core/economy/LineItemAdjustmentDto.h"
#include "features/economy/store/StoreListing.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
}

namespace ruvo::ui {

struct GiftPoolItemDto;
struct IndeterminateOperation;
struct MyFamilyUpdatedEvent;

struct BundlePurchasePopupCommodityItem {
    std::shared_ptr<LineItemAdjustmentDto> LineItemDto = std::make_shared<LineItemAdjustmentDto>();
    bool ShouldShowDivider = true;
};

class BundlePurchasePopupViewModel final : public ViewModel {
public:
    static constexpr float FamilyGiftToastTime = 2.0F;
    static constexpr const char* KickedPreferenceKey = "CachedNotifyCurrentUserWasKicked";

    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    const std::shared_ptr<StoreListing>& Listing() const { return _listing; }
    bool IsPurchasePending() const { return _purchasePending; }

    // --- Bound properties ---
    const std::string& PopupBannerText() const { return _popupBannerText; }
    void SetPopupBannerText(const std::string& text);
    const std::string& PopupDescriptionText() const { return _popupDescriptionText; }
    void SetPopupDescriptionText(const std::string& text);
    const std::string& BadgeText() const { return _badgeText; }
    void SetBadgeText(const std::string& text);
    const std::shared_ptr<uikit::Sprite>& BadgeImage() const { return _badgeImage; }
    void SetBadgeImage(std::shared_ptr<uikit::Sprite> sprite);
    bool ShowBadge() const { return _badgeImage != nullptr; }
    std::string LocalizedPrice() const;
    bool ShowOriginalPrice() const { return false; }
    std::string OriginalPrice() const;
    std::optional<std::vector<std::shared_ptr<BundlePurchasePopupCommodityItem>>> YourCommodities() const;
    std::optional<std::vector<std::shared_ptr<GiftPoolItemDto>>> FamilyCommodities() const;
    std::string FamilyGiftsBannerText() const;

    // --- Commands ---
    void BuyBundle();
    void Dismiss();
    void DismissAndReturn();
    void FamilyGiftToast();

    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;

    // The view's default badge picture (set by the scene).
    std::shared_ptr<uikit::Sprite> DefaultBadgeImage;

protected:
    void OnDestroy() override;

private:
    void OnMyFamilyUpdated(const MyFamilyUpdatedEvent& evt);
    engine::Value BadgeImageValue() const { return engine::Value::Boxed(_badgeImage); }
    engine::Value YourCommoditiesValue() const;
    engine::Value FamilyCommoditiesValue() const;
    void ReleaseBadge();

    std::shared_ptr<StoreListing> _listing;
    bool _purchasePending = false;
    std::string _popupBannerText;
    std::string _popupDescriptionText;
    std::string _badgeText;
    std::shared_ptr<uikit::Sprite> _badgeImage;
    // Set while the badge picture is the texture manager's, for this popup.
    bool _badgeDownloaded = false;
    std::shared_ptr<IndeterminateOperation> _purchaseOperation;
    std::shared_ptr<GenericHandler<MyFamilyUpdatedEvent>> _familyUpdated;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class BundlePurchasePopupCommodityViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void SetData(const engine::Value& data) override;

    const BundlePurchasePopupCommodityItem& Row() const { return *_row; }
    std::string CommodityKey() const;
    std::int32_t Quantity() const;
    std::string QuantityAndCommodityString() const;
    bool DisplayDivider() const { return _row->ShouldShowDivider; }

protected:
    std::shared_ptr<BundlePurchasePopupCommodityItem> _row = std::make_shared<BundlePurchasePopupCommodityItem>();
};

class BundlePurchasePopupFamilyCommodityViewModel final : public BundlePurchasePopupCommodityViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void SetData(const engine::Value& data) override;
    std::string GiftQuantityString() const;

private:
    std::int32_t _quantityAvailable = 0;
};

} // namespace ruvo::ui
