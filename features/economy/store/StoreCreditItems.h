#pragma once

// What a store listing cell shows of the listing's credit: one credit line per granted line item (StoreCreditItemV3,
// and StoreCreditItemV2 for the second store generation's cell, which behaves the same), each with the commodity's
// icon and its quantity and name, the first line highlighted on a more saturated copy of the listing's background;
// and, for a family bundle, one entry per gift of the family gift pool it grants (StoreFamilyGiftEntryViewModel).
// Names wait for the commodity manifest, checked once per frame on the line itself, so they end with it. Also the
// payload of the store's interstitial offer popup. Main thread.

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/StoreListingSkuDto.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/popups/PopupPayloads.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

struct GiftPoolItemDto;

struct StoreCreditItemElement {
    std::shared_ptr<LineItemAdjustmentDto> dtoData;
    bool isFirstInDisplay = false;
    bool isLastInDisplay = false;
    engine::Color backgroundColor {1, 1, 1, 1};
};

// The offer popup's payload: the interstitial's picture and the listing it sells.
struct StoreInterstitialPopupDto : InterstitialPopupDto {
    std::shared_ptr<StoreListingSkuDto> StoreListing;
};

// The commodity manifest has loaded (the lines' names need it).
bool IsCommodityManifestLoaded();
// The line's text: "2500 Bonus Rolls" (plain digits, the plural name) above 1, the singular name alone for 1.
std::string CreditLineText(const std::string& commodityKey, std::int32_t quantity);

class StoreCreditItemV3 : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene data.
    float _highlightSaturationProportion = 0.3F;

    void SetData(const engine::Value& data) override;

    engine::Value CommoditySprite() const { return engine::Value::Boxed(_commoditySprite); }
    const std::string& Quantity() const { return _quantity; }
    bool ShowSeparator() const { return _showSeparator; }
    bool IsHighlightElement() const { return _isHighlightElement; }
    engine::Color HighlightElementBackgroundColor() const { return _highlightElementBackgroundColor; }
    const std::shared_ptr<StoreCreditItemElement>& Element() const { return _element; }

private:
    engine::Routine AssignTextWhenManifestLoads(std::shared_ptr<StoreCreditItemElement> element);
    void AssignText();
    void SetSprite(std::shared_ptr<uikit::Sprite> sprite);

    std::shared_ptr<StoreCreditItemElement> _element;
    std::shared_ptr<uikit::Sprite> _commoditySprite;
    std::string _quantity;
    bool _showSeparator = false;
    bool _isHighlightElement = false;
    engine::Color _highlightElementBackgroundColor {1, 1, 1, 1};
    engine::Coroutine _textRoutine;
};

// The credit line of the second store generation's listing cell.
class StoreCreditItemV2 final : public StoreCreditItemV3 {
public:
    static void Register(engine::TypeRegistry& registry);
};

class StoreFamilyGiftEntryViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;

    engine::Value CommoditySprite() const { return engine::Value::Boxed(_commoditySprite); }
    const std::string& CommodityName() const { return _commodityName; }

private:
    engine::Routine Populate(std::shared_ptr<GiftPoolItemDto> slot);

    std::shared_ptr<GiftPoolItemDto> _slot;
    std::shared_ptr<uikit::Sprite> _commoditySprite;
    std::string _commodityName;
    engine::Coroutine _populateRoutine;
};

// Fetches the icon of a credited commodity for a line or an entry: the commodity sprite helper's normal sprite at
// event-currency size XL (gacha tokens included: the helper asks the gacha service for them). The handler is
// dropped once the requester is gone.
void FetchCreditIcon(
    ViewModel& requester, const std::string& commodityKey, std::function<void(std::shared_ptr<uikit::Sprite>)> handler);

} // namespace ruvo::ui
