#pragma once

// The entry cells of the earlier store generations.
//
// StorefrontEntryViewModel: the first-generation store's entry of one listing. It is the live entry cell with these
// differences: the roll icons are its own sprites (also the icon's fall-back), a "Buffs" listing takes no picture of
// its commodity, every credit line from the first on may be a bonus item, a failed in-game purchase never reopens the
// popup store, the quantity's sprite tag is not checked first, the countdown has no limit on its units, the best
// value shows no banner text, the remove-ads text does not need the remove-ads flag, it wears no store skin, and a
// tapped bonus item's vanity details go to the enclosing first-generation store. StorefrontEntryViewModelVeo wears the
// store skins again.
//
// StorefrontEntryLegacyViewModel: the legacy store's selectable entry. It shows its listing's icon, quantity, extra
// credits, price and savings, and tells the screen when it is selected or deselected (the upward messages
// "SelectListing" and "DeselectCommodity"); the screen's message "SelectEntryIndex" selects the entry of that index.
//
// Main thread; every registration goes with the cell.

#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StorefrontEntryViewModelVeoV3.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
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

class StorefrontEntryViewModel : public StorefrontEntryViewModelVeoV3 {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene data: the roll bundles' sprites.
    std::shared_ptr<uikit::Sprite> _dumptruckOfRollsSprite, _basketOfRollsSprite, _scoopOfRollsSprite,
        _pileOfRollsSprite, _barrelOfRollsSprite, _handfulOfRollsSprite;

    void EditVanityInfoPopupInfos(std::int32_t bonus) override;
    std::string QuantitySprite() const override;
    std::string RemainingTime() const override;
    bool ShouldBannerTextShow() const override { return !BannerText().empty() && !IsBestValue(); }
    bool ShouldShowNoAdsText() const override;

protected:
    std::shared_ptr<uikit::Sprite> RollSprite(std::size_t index) const override;
    std::size_t FirstBonusLine() const override { return 0; }
    bool HasBuffsIcon() const override { return false; }
    bool WearsSkins() const override { return false; }
    bool ReopensPopupStore() const override { return false; }
};

class StorefrontEntryViewModelVeo final : public StorefrontEntryViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    bool WearsSkins() const override { return true; }
};

class StorefrontEntryLegacyViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    StorefrontEntryLegacyViewModel();
    ~StorefrontEntryLegacyViewModel() override;

    // Scene data: six roll bundles, three scratcher sizes, six diamond bundles.
    std::shared_ptr<uikit::Sprite> _dumptruckOfRollsSprite, _basketOfRollsSprite, _scoopOfRollsSprite,
        _pileOfRollsSprite, _barrelOfRollsSprite, _handfulOfRollsSprite;
    std::shared_ptr<uikit::Sprite> _scratchersSmallSprite, _scratchersMediumSprite, _scratchersLargeSprite;
    std::shared_ptr<uikit::Sprite> _dumptruckOfDiamondsSprite, _basketOfDiamondsSprite, _scoopOfDiamondsSprite,
        _pileOfDiamondsSprite, _barrelOfDiamondsSprite, _handfulOfDiamondsSprite;

    void SetData(const engine::Value& data) override;
    void Select();
    // The screen's message: selects the entry whose listing has the index, deselects every other.
    void SelectEntryIndex(std::int32_t index);
    void SetIconCallback(std::shared_ptr<uikit::Sprite> icon);
    // "{0} {1}" (name, the category's sprite tag) below 2, else "{0:n0} x {1} {2}".
    static std::string GetCreditText(const std::string& commodityKey, std::int32_t quantity);

    engine::Value Icon() const { return engine::Value::Boxed(_icon); }
    bool IsSelected() const { return _selected; }
    void SetIsSelected(bool selected);
    engine::Value ListingValue() const { return engine::Value::Boxed(_listing); }
    bool IsOnSale() const { return _listing && _listing->OriginalListing != nullptr; }
    std::string LocalizedPrice() const;
    std::optional<std::string> OriginalPrice() const;
    engine::Value OriginalPriceValue() const;
    std::optional<std::string> SavingsText() const;
    engine::Value SavingsTextValue() const;
    std::string Quantity() const;
    std::string ExtraCredits() const;
    bool HasExtraCreditsInfo() const { return !ExtraCredits().empty(); }
    std::string InfoColumn() const { return Quantity() + "\n" + ExtraCredits(); }
    bool IsCommodityFromScratchersV2() const;
    bool IsScratchersV2Enabled() const;

    const std::shared_ptr<StoreListing>& Listing() const { return _listing; }
    const std::shared_ptr<uikit::Sprite>& IconSprite() const { return _icon; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ChooseIcon();
    void ChooseScratcherIcon(const std::string& name);
    void Announce(const char* property);

    std::string _storefront;
    std::shared_ptr<StoreListing> _listing;
    bool _selected = false;
    std::shared_ptr<uikit::Sprite> _icon;
    std::vector<std::function<void()>> _unregisterHandlers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
