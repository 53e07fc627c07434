#pragma once

// StorefrontEntryViewModelVeoV3: the live store's compact entry of one listing (a pack of bonus rolls, diamonds,
// scratchers or maze coins): an icon picked by the display detail "Icon", the picture and name of the item it grants,
// its quantity (and a sale's old quantity), up to three bonus items and a text of its extra credits, its price in
// real money or bonus rolls with the old price, savings and discount, its banners, and the countdown of the main
// storefront's timed sale. Its colours are its store skin's (StoreStaticSkins, by StoreType) and its height follows
// what it shows. Its buy button is BuyListing (StoreCellPurchase, without the family and free routes); a tapped bonus
// item hands its vanity details to the enclosing store screen.
//
// It reads only the display details "Icon", "IsFeaturedItem", "BannerText" and "DisplayName", never changes its
// listing, and re-checks nothing after a purchase. Every registration and routine goes with it. Main thread.

#include "core/economy/LineItemAdjustmentDto.h"
#include "features/economy/store/StoreCellPurchase.h"
#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StoreStaticSkins.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Layout.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class CommoditySpriteHelper;
class StorefrontsManager;

class StorefrontEntryViewModelVeoV3 : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    StorefrontEntryViewModelVeoV3();
    ~StorefrontEntryViewModelVeoV3() override;

    // Scene data: the layout's artwork, bonus zone and heights.
    std::shared_ptr<uikit::Sprite> _scratchersSmallSprite, _scratchersMediumSprite, _scratchersLargeSprite;
    std::shared_ptr<uikit::Sprite> _scratchersSmallSuperSprite, _scratchersMediumSuperSprite,
        _scratchersLargeSuperSprite;
    std::shared_ptr<uikit::Sprite> _scratchersSmallMegaSprite, _scratchersMediumMegaSprite, _scratchersLargeMegaSprite;
    std::shared_ptr<uikit::Sprite> _rezScratchersSmallSprite, _rezScratchersMediumSprite, _rezScratchersLargeSprite;
    std::shared_ptr<uikit::Sprite> _dumptruckOfDiamondsSprite, _basketOfDiamondsSprite, _scoopOfDiamondsSprite,
        _barrelOfDiamondsSprite, _pileOfDiamondsSprite, _handfulOfDiamondsSprite;
    std::shared_ptr<uikit::Sprite> _misteryDazuSprite;
    std::shared_ptr<uikit::Sprite> _normalBackground, _onSaleBackground;
    engine::Handle<uikit::LayoutElement> _bonusZone;
    std::int32_t _normalEntryHeight = 100;
    std::int32_t _expandedEntryHeight = 130;
    std::int32_t _withAdsEntryHeight = 100;
    std::int32_t _noBonusCardHeight = 300;

    // ---- operations

    void SetData(const engine::Value& data) override;
    virtual void BuyListing();
    void EquipSkin(std::shared_ptr<StoreSkinData> skin);
    StoreType GetStoreType() const;
    static std::string GetCreditText(const std::string& commodityName, std::int32_t quantity);
    virtual void EditVanityInfoPopupInfos(std::int32_t bonus);
    void ReleaseTextures();
    void SetIconCallback(std::shared_ptr<uikit::Sprite> icon);
    void InitState();

    // ---- properties

    engine::Value ListingValue() const { return engine::Value::Boxed(_listing); }
    // The pictures are none while missing, so that a view hides its image rather than draw an empty square.
    engine::Value Icon() const { return Picture(_icon); }
    engine::Value ItemSprite() const { return Picture(_itemSprite); }
    const std::string& ItemName() const { return _itemName; }
    std::string DisplayName() const;
    std::string ListingName() const;
    std::string ListingNameType() const;
    std::string Quantity() const;
    std::optional<std::string> OriginalQuantity() const;
    engine::Value OriginalQuantityValue() const;
    virtual std::string QuantitySprite() const;
    bool IsCommodityFromScratchersV2() const;
    bool IsOnSale() const { return _listing && _listing->OriginalListing != nullptr; }
    std::string LocalizedPrice() const;
    std::optional<std::string> OriginalPrice() const;
    engine::Value OriginalPriceValue() const;
    bool CostsBonusRolls() const;
    std::string BonusRollsPrice() const;
    std::string DisplayPrice() const { return CostsBonusRolls() ? BonusRollsPrice() : LocalizedPrice(); }
    std::optional<std::string> SavingsText() const;
    engine::Value SavingsTextValue() const;
    std::string BannerText() const;
    virtual bool ShouldBannerTextShow() const { return !BannerText().empty(); }
    bool IsBestValue() const { return _listing && _listing->IsBestValue; }
    bool ShouldShowLimitedTimeBanner() const { return IsOnSale() && BannerText().empty(); }
    bool ShouldShowBestValueBanner() const
    {
        return IsBestValue() && BannerText().empty() && !ShouldShowLimitedTimeBanner();
    }
    bool IsFeaturedItem() const;
    std::string ExtraCredits() const;
    bool HasExtraCreditsInfo() const { return !ExtraCredits().empty(); }
    std::optional<std::string> FormatedDiamondsValue() const;
    engine::Value FormatedDiamondsValueValue() const;
    float DiscountedValue() const;
    std::string DiscountedTextValue() const;
    bool ShouldShowTimer() const;
    bool ShouldShowLimitedTime() const { return ShouldShowTimer() && IsOnSale() && DiscountedValue() > 0; }
    virtual std::string RemainingTime() const;
    bool IsThereBonus() const { return !_bonusItems.empty(); }
    bool ShouldFooterExist() const { return IsThereBonus() || (IsOnSale() && ShouldShowTimer()); }
    bool IsRemoveAds() const { return _isRemoveAds; }
    virtual bool ShouldShowNoAdsText() const;
    bool IsAnyBonus() const { return !_bonusItems.empty() || (IsRemoveAds() && ShouldShowNoAdsText()); }
    bool HaveNoAdsAndMoreBonus() const { return IsRemoveAds() && !_bonusItems.empty(); }
    const std::string& NoAdsPrefixText() const { return _noAdsPrefixText; }
    std::int32_t NumberOfBonusItems() const { return static_cast<std::int32_t>(_bonusItems.size()); }
    bool HasMultipleBonuses() const { return _bonusItems.size() > 1; }
    bool HasBonusItem() const { return !_bonusItems.empty(); }
    bool IsOneCommodityLayout() const { return _bonusItems.size() == 1; }
    std::int32_t BonusQuantity() const { return BonusNumber(0); }
    bool ShouldShowBonusAmount() const { return HasBonusItem() && BonusNumber(0) > 0; }
    bool ShouldShowPlusText() const { return ShouldShowNoAdsText() ? !HasBonusItem() : true; }
    bool ShouldShowAsciiPlus() const { return !ShouldShowPlusText(); }
    // The commodity key of the bonus item at the index; none when there are fewer bonus items.
    engine::Value BonusSprite(std::size_t index) const;
    // Its quantity; 0 when there are fewer bonus items.
    std::int32_t BonusNumber(std::size_t index) const;
    engine::Value Bonus1Sprite() const { return BonusSprite(0); }
    engine::Value Bonus2Sprite() const { return BonusSprite(1); }
    engine::Value Bonus3Sprite() const { return BonusSprite(2); }
    std::int32_t Bonus1Number() const { return BonusNumber(0); }
    std::int32_t Bonus2Number() const { return BonusNumber(1); }
    std::int32_t Bonus3Number() const { return BonusNumber(2); }
    engine::Color NoAdsGlowColor() const { return {1, 1, 1, 1}; }
    engine::Value BackgroundSprite() const;
    engine::Color BackgroundColour() const;
    engine::Color EntryShadowColor() const;
    engine::Color EntryTextColor() const;
    engine::Color EntryExtraValueTextColor() const;
    engine::Color SeparatorColor() const;
    engine::Color TimerColor() const;
    engine::Color BadgeColor() const;
    engine::Color BackgroundColor() const { return IsOnSale() ? _onSaleBackgroundColor : _defaultBackgroundColor; }
    engine::Color QuantityColor() const { return IsOnSale() ? _onSaleQuantityTextColor : _defaultQuantityTextColor; }
    engine::Color InfosColorListV3() const
    {
        return IsOnSale() ? _onSaleQuantityTextColorV3 : _normalQuantityTextColorV3;
    }
    engine::Color ExtraValueColorListV3() const
    {
        return IsOnSale() ? _onSaleExtraValueColorV3 : _normalExtraValueColorV3;
    }
    engine::Color RebatePercentageColor() const
    {
        return IsOnSale() ? _onSaleRebatePercentageColor : _defaultRebatePercentageColor;
    }
    engine::Color RebateTextColor() const { return IsOnSale() ? _onSaleRebateTextColor : _defaultRebateTextColor; }
    engine::Color GlowColor() const { return IsOnSale() ? _onSaleGlowColor : _defaultGlowColor; }
    engine::Value EntryBackground() const { return Picture(IsOnSale() ? _onSaleBackground : _normalBackground); }

    // ---- state the tests read

    const std::shared_ptr<StoreListing>& Listing() const { return _listing; }
    const std::vector<std::shared_ptr<LineItemAdjustmentDto>>& BonusItems() const { return _bonusItems; }
    const std::shared_ptr<uikit::Sprite>& IconSprite() const { return _icon; }
    const std::shared_ptr<StoreSkinData>& Skin() const { return _storeSkinData; }
    bool IsPendingPurchase() const { return _purchase.IsPending(); }
    bool IsCountingDown() const { return _countdownRoutine.IsRunning(); }
    // The preferred height the entry's layout element was last given.
    float AppliedHeight() const { return _appliedHeight; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // What the earlier generations' cells (StorefrontEntryViewModel) do differently.
    // The roll bundle icon of the index (dumptruck, basket, scoop, pile, barrel, handful): the sprite registry's.
    virtual std::shared_ptr<uikit::Sprite> RollSprite(std::size_t index) const;
    // The first credit line examined for bonus items (the live cell starts at the second, when there are two).
    virtual std::size_t FirstBonusLine() const { return 1; }
    // A "Buffs" listing without an icon takes its commodity's picture.
    virtual bool HasBuffsIcon() const { return true; }
    // The cell wears the store skin of its type.
    virtual bool WearsSkins() const { return true; }
    // A failed in-game purchase started in the popup store reopens it.
    virtual bool ReopensPopupStore() const { return true; }
    const std::vector<std::shared_ptr<LineItemAdjustmentDto>>& Bonuses() const { return _bonusItems; }
    static std::string VanityItemName(const std::string& key);

private:
    static engine::Value Picture(const std::shared_ptr<uikit::Sprite>& sprite)
    {
        return sprite ? engine::Value::Boxed(sprite) : engine::Value();
    }
    void ChooseIcon();
    void ChooseScratcherIcon(const std::string& value);
    void BuildBonusItems();
    void RequestItemPicture();
    void ApplyHeight();
    void RestartCountdown();
    engine::Routine Countdown();
    void Announce(const char* property);
    StorefrontsManager* Manager();

    std::shared_ptr<StoreListing> _listing;
    CommoditySpriteHelper* _commoditySpriteHelper = nullptr;
    std::shared_ptr<uikit::Sprite> _icon;
    std::shared_ptr<uikit::Sprite> _itemSprite;
    std::string _itemName;
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> _bonusItems;
    bool _isRemoveAds = false;
    engine::Color _onSaleBackgroundColor {1, 1, 1, 1}, _defaultBackgroundColor {1, 1, 1, 1};
    engine::Color _onSaleQuantityTextColor {1, 1, 1, 1}, _defaultQuantityTextColor {1, 1, 1, 1};
    engine::Color _onSaleRebatePercentageColor {1, 1, 1, 1}, _defaultRebatePercentageColor {1, 1, 1, 1};
    engine::Color _onSaleRebateTextColor {1, 1, 1, 1}, _defaultRebateTextColor {1, 1, 1, 1};
    engine::Color _onSaleGlowColor {1, 1, 1, 1}, _defaultGlowColor {1, 1, 1, 1};
    engine::Color _onSaleQuantityTextColorV3 {1, 1, 1, 1}, _normalQuantityTextColorV3 {1, 1, 1, 1};
    engine::Color _onSaleExtraValueColorV3 {1, 1, 1, 1}, _normalExtraValueColorV3 {1, 1, 1, 1};
    engine::Coroutine _countdownRoutine;
    std::string _noAdsPrefixText;
    StoreCellPurchase _purchase;
    std::vector<std::function<void()>> _unregisterHandlers;
    StorefrontsManager* _storefrontsManager = nullptr;
    std::shared_ptr<StoreSkinData> _storeSkinData;
    float _appliedHeight = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
