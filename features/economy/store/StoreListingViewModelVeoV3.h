#pragma once

// StoreListingViewModelVeoV3: the live store's list cell of one listing (StoreListingCell) with what the live store
// adds: the family gifts of a family listing, a featured banner and a panel picture, the border and countdown
// gradients of the setting "store-listing-styling", price hiding and the shine. Its buy button is BuyListing
// (StoreCellPurchase) with every route; a real-money purchase refused before it reaches the phone's store closes an
// enclosing first-generation store. Main thread.

#include "features/economy/store/StoreListingCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class StoreListingViewModelVeoV3 : public StoreListingCell {
public:
    static constexpr std::int32_t MinBundleItemsNeededToExpandVisibleGifts = 3;
    static constexpr const char* PlayShineAnimationTrigger = "PlayShine";

    static void Register(engine::TypeRegistry& registry);

    // Scene data.
    std::int32_t _numberOfFamilyGiftsToBundleListings = 2;

    // ---- operations

    void BuyListing();
    void HandleCommodityPurchaseBegin();
    void HandleCommodityPurchaseCompletion(bool success, bool wasInPopupStore, const std::string& contextToShow);
    void HandleParentSegueComplete() override;
    void OnParentWillTransitionIn() override;

    // ---- properties

    engine::Value FeaturedBannerImage() const { return engine::Value::Boxed(_featuredBannerImage); }
    bool ShowFeaturedBannerImage() const { return IsFeatured() && _featuredBannerImage != nullptr; }
    engine::Value PanelBackgroundImage() const { return engine::Value::Boxed(_panelBackgroundImage); }
    engine::Value BorderGradientColor() const { return engine::Value::Boxed(_borderColorGradient); }
    engine::Color ShadingColor() const;
    engine::Value TimerBackingColor() const { return engine::Value::Boxed(_timerBackingColorGradient); }
    bool HidePriceOnButton() const { return _hidePriceOnButton; }
    bool IsShineEnabled() const { return _isShineEnabled; }
    std::vector<std::shared_ptr<GiftPoolItemDto>> FamilyGiftList() const;
    engine::Value FamilyGifts() const;
    bool HasMoreGifts() const;
    std::string NumberOfFamilyGifts() const;
    std::string RemainingTime() const;
    std::string FamilyBundleRemainingTime() const;

    // ---- state the tests and the screen read

    bool IsWaitingForMappings() const { return IsWaitingForMappingsRoutine(); }
    std::int32_t MaxGiftsToShow() const { return _familyGifts.MaxGiftsToShow; }
    std::int32_t TotalNumberOfGifts() const { return _familyGifts.TotalNumberOfGifts; }

protected:
    // The manager is kept once found.
    StorefrontsManager* Manager() override;
    const IFamiliesManager* CreditFamilies() const override;
    void OnListingSet() override;
    void OnSetUp() override;
    void ReadPictures(const DisplayDetails::Map& details) override;
    void ReadStyling(const DisplayDetails::Map& details) override;
    void AnnounceTick() override;
    void AnnounceCountdownOver() override;

private:
    void SetFeaturedBannerImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetPanelBackgroundImage(std::shared_ptr<uikit::Sprite> sprite);
    void SetBorderGradientColor(StoreCellRules::ColorMap gradient);

    StorefrontsManager* _storefrontsManager = nullptr;
    bool _hidePriceOnButton = false;
    bool _isShineEnabled = false;
    std::shared_ptr<uikit::Sprite> _featuredBannerImage;
    std::shared_ptr<uikit::Sprite> _panelBackgroundImage;
    StoreCellRules::ColorMap _borderColorGradient;
    StoreCellRules::ColorMap _timerBackingColorGradient;
    StoreCellRules::FamilyGiftCounts _familyGifts;
};

} // namespace ruvo::ui
