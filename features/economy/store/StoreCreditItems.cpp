/*
 * Turns a granted line item or a family gift slot into the name text and icon that a store cell
 * binds to. SetData takes the payload, raises a property change for what can be shown at once and
 * leaves the rest to a coroutine that waits for the commodity manifest or a missing service. Both
 * view models get their icon through FetchCreditIcon, whose answer may arrive later than the text.
 * A new binding stops the coroutine of the one before, so a reused cell is not written to by two
 * of them.
 */
#include "features/economy/store/StoreCreditItems.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/families/IFamilyBundleRewards.h"
#include "platform/engine/Handle.h"
#include "services/economy/CommodityService.h"
#include "ui/theming/ColorUtils.h"

#include <utility>

namespace ruvo::ui {

// A service that is not registered yet counts as not loaded, so this can be handed to WaitUntil as
// it stands.
bool IsCommodityManifestLoaded()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    return service && service->CommodityManifest() != nullptr;
}

// The quantity also goes to the name lookup, which picks singular or plural by it; a commodity
// without a name gives an empty name.
std::string CreditLineText(const std::string& commodityKey, std::int32_t quantity)
{
    const std::string name = CommodityStringHelper::GetCommodityName(commodityKey, quantity).value_or("");
    return quantity > 1 ? std::to_string(quantity) + " " + name : name;
}

void FetchCreditIcon(
    ViewModel& requester, const std::string& commodityKey, std::function<void(std::shared_ptr<uikit::Sprite>)> handler)
{
    auto* helper = CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>();
    // Without a helper the handler is never called, which is why Populate waits for the helper
    // before it comes here.
    if (!helper)
        return;
    // The handlers passed in capture a raw this, so the handle is tested when the sprite arrives;
    // otherwise a late answer would write to a destroyed view model.
    const engine::Handle<ViewModel> alive(&requester);
    helper->GetCommoditySprite(
        &requester, commodityKey,
        [alive, handler = std::move(handler)](std::shared_ptr<uikit::Sprite> sprite) {
            if (alive)
                handler(std::move(sprite));
        },
        false, EventCurrencyIconSize::XL, 0, false);
}

// ---- credit lines

void StoreCreditItemV3::Register(engine::TypeRegistry& registry)
{
    using VM = StoreCreditItemV3;
    // The names are the same strings that RaisePropertyChanged sends, so renaming a property means
    // changing both places.
    registry.Define<VM, ViewModel>("StoreCreditItemV3")
        .Creatable()
        .Setting("_highlightSaturationProportion", &VM::_highlightSaturationProportion)
        .Property("CommoditySprite", &VM::CommoditySprite)
        .Property("Quantity", &VM::Quantity)
        .Property("ShowSeparator", &VM::ShowSeparator)
        .Property("IsHighlightElement", &VM::IsHighlightElement)
        .Property("HighlightElementBackgroundColor", &VM::HighlightElementBackgroundColor);
}

void StoreCreditItemV2::Register(engine::TypeRegistry& registry)
{
    registry.Define<StoreCreditItemV2, StoreCreditItemV3>("StoreCreditItemV2").Creatable();
}

void StoreCreditItemV3::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* held = data.TryGet<std::shared_ptr<StoreCreditItemElement>>();
    // A payload of another type and a null element both end as a null _element, which blanks the
    // line below.
    _element = held ? *held : nullptr;
    if (_textRoutine.IsRunning())
        StopCoroutine(_textRoutine);
    // One branch is a shared_ptr and the other nullptr, so the result is a temporary that the
    // reference keeps alive to the end of the method.
    const auto& item = _element ? _element->dtoData : nullptr;
    if (!item || !item->CommodityKey || item->CommodityKey->empty() || item->Quantity.Value() <= 0) {
        // A pooled line rebound to nothing shows nothing.
        _quantity.clear();
        RaisePropertyChanged("Quantity", engine::Value(_quantity));
        SetSprite(nullptr);
        return;
    }

    // Only inner lines get a separator: of three lines just the second has one, and a line that is
    // first and last at once has none.
    _showSeparator = !_element->isLastInDisplay && !_element->isFirstInDisplay;
    RaisePropertyChanged("ShowSeparator", engine::Value(_showSeparator));
    _isHighlightElement = _element->isFirstInDisplay;
    RaisePropertyChanged("IsHighlightElement", engine::Value(_isHighlightElement));
    if (_isHighlightElement) {
        // SaturateBy keeps the saturation within 0 to 1, so a strong background stays a colour.
        _highlightElementBackgroundColor
            = ColorExtensions::SaturateBy(_element->backgroundColor, _highlightSaturationProportion);
        RaisePropertyChanged("HighlightElementBackgroundColor", engine::Value(_highlightElementBackgroundColor));
    }
    // With the manifest present the text is set before SetData returns; otherwise it follows in a
    // later frame.
    if (IsCommodityManifestLoaded())
        AssignText();
    else
        _textRoutine = StartCoroutine(AssignTextWhenManifestLoads(_element));
    FetchCreditIcon(
        *this, *item->CommodityKey, [this](std::shared_ptr<uikit::Sprite> sprite) { SetSprite(std::move(sprite)); });
}

engine::Routine StoreCreditItemV3::AssignTextWhenManifestLoads(std::shared_ptr<StoreCreditItemElement> element)
{
    co_await engine::WaitUntil(&IsCommodityManifestLoaded);
    // The line may have been rebound during the wait, and AssignText reads _element, so only the
    // element that SetData checked may go through.
    if (element == _element)
        AssignText();
}

// Needs an _element with a line item and a commodity key; SetData checks these before it takes
// either path here.
void StoreCreditItemV3::AssignText()
{
    const auto& item = _element->dtoData;
    _quantity = CreditLineText(*item->CommodityKey, item->Quantity.Value());
    RaisePropertyChanged("Quantity", engine::Value(_quantity));
}

void StoreCreditItemV3::SetSprite(std::shared_ptr<uikit::Sprite> sprite)
{
    _commoditySprite = std::move(sprite);
    RaisePropertyChanged("CommoditySprite", CommoditySprite());
}

// ---- family gift entries

void StoreFamilyGiftEntryViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StoreFamilyGiftEntryViewModel;
    registry.Define<VM, ViewModel>("StoreFamilyGiftEntryViewModel")
        .Creatable()
        .Property("CommoditySprite", &VM::CommoditySprite)
        .Property("CommodityName", &VM::CommodityName);
}

// A payload of another type or a null slot is ignored, and what the entry shows stays as it was.
void StoreFamilyGiftEntryViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* held = data.TryGet<std::shared_ptr<GiftPoolItemDto>>();
    if (!held || !*held)
        return;
    if (_populateRoutine.IsRunning())
        StopCoroutine(_populateRoutine);
    _populateRoutine = StartCoroutine(Populate(*held));
}

// Waits in turn for the families service, the manifest and the sprite helper, testing each first
// so that a condition already met costs no wait.
engine::Routine StoreFamilyGiftEntryViewModel::Populate(std::shared_ptr<GiftPoolItemDto> slot)
{
    const auto familiesExist = [] { return CommonServiceFactory::GetServiceIfExists<IFamiliesManager>() != nullptr; };
    if (!familiesExist())
        co_await engine::WaitUntil(familiesExist);
    _slot = std::move(slot);
    // The reference points into the slot that _slot now owns, so it stays valid across the waits
    // below.
    const auto& gift = _slot->Gift;
    if (!gift || !gift->CommodityKey || gift->CommodityKey->empty())
        co_return;
    if (!IsCommodityManifestLoaded())
        co_await engine::WaitUntil(&IsCommodityManifestLoaded);
    const auto helperExists
        = [] { return CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>() != nullptr; };
    if (!helperExists())
        co_await engine::WaitUntil(helperExists);
    FetchCreditIcon(*this, *gift->CommodityKey, [this](std::shared_ptr<uikit::Sprite> sprite) {
        _commoditySprite = std::move(sprite);
        RaisePropertyChanged("CommoditySprite", CommoditySprite());
    });
    // The quantity only chooses the form of the name here: a gift of 5 reads "Bonus Rolls",
    // without the number that CreditLineText would put in front.
    _commodityName = CommodityStringHelper::GetCommodityName(gift->CommodityKey, gift->Quantity.Value()).value_or("");
    RaisePropertyChanged("CommodityName", engine::Value(_commodityName));
}

} // namespace ruvo::ui
