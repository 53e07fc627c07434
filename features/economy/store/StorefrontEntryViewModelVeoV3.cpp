/*
 * Runs one store entry cell: it turns a StoreListing into the icon, texts, prices, bonus items,
 * height and colours that the scene reads through the registered properties. SetData takes the
 * listing, picks the icon, sorts the credit lines into bonus items and flags, sets the height and
 * asks for the item's picture. Some pictures arrive later through callbacks, which store the
 * sprite and announce the property so that the scene reads it again. Event handlers live from
 * Start to OnDestroy, and a coroutine refreshes the remaining time once a second while the sale
 * runs. Virtual hooks such as RollSprite, FirstBonusLine and WearsSkins let derived cells change
 * single steps.
 */
#include "features/economy/store/StorefrontEntryViewModelVeoV3.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringFormat.h"
#include "core/content/GetContentResponse.h"
#include "core/economy/StoreResponseDto.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/StoreCellRules.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"
#include "services/content/DownloadableContentService.h"
#include "services/core/DomainEvents.h"
#include "services/economy/InventoryEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StorefrontEntryViewModelVeoV3");
}

// The English text is also the fall-back, so a key without a translation still shows readable
// words.
std::string Text(const std::string& key, const std::string& english, const std::string& comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

// The feature counts as present as soon as its manager is registered. Both the scratcher icons and
// the quantity's sprite tag switch on this answer.
bool IsScratchersV2Present()
{
    return CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>() != nullptr;
}

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The name of a granted vanity item: the mystery text for a redeemable, else its name and, for a vanity die, the
// localized "VanityDazu".
std::string VanityName(const std::string& key, const VuroDurirozazOzo* commodity, std::int32_t quantity)
{
    // A redeemable returns here, before the name look-up, so its real name and the vanity suffix
    // never appear.
    if (commodity && commodity->CategoryKey == "Redeemables")
        return Text("MysteryVanityDazu", "Mystery Vanity Ruvo", "The name of a mystery vanity dice item in the store");
    auto name = CommodityStringHelper::GetCommodityName(key, quantity).value_or("");
    // The search runs on the lower-cased key, so "VanityD" and "vanityd" both match. In English, a
    // die named "Gold" becomes "Gold Vanity Ruvo".
    if (Lower(key).find("vanityd") != std::string::npos)
        name += " " + Text("VanityDazu", "Vanity Ruvo", "Follows the name of a vanity dice item in the store");
    return name;
}

// No text becomes an empty Value rather than an empty string, which keeps "nothing to show" apart
// from a text that is blank.
engine::Value OptionalText(const std::optional<std::string>& text)
{
    return text ? engine::Value(*text) : engine::Value();
}

} // namespace

void StorefrontEntryViewModelVeoV3::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontEntryViewModelVeoV3;
    // The names here are the ones Announce uses, so a renamed property must change in both places.
    // Virtual getters such as RemainingTime are called through member pointers, which still
    // dispatch to a derived cell's override.
    registry.Define<VM, ViewModel>("StorefrontEntryViewModelVeoV3")
        .Creatable()
        .Setting("_normalEntryHeight", &VM::_normalEntryHeight)
        .Setting("_expandedEntryHeight", &VM::_expandedEntryHeight)
        .Setting("_withAdsEntryHeight", &VM::_withAdsEntryHeight)
        .Setting("_noBonusCardHeight", &VM::_noBonusCardHeight)
        .Setting("_misteryDazuSprite", &VM::_misteryDazuSprite)
        .Setting("_normalBackground", &VM::_normalBackground)
        .Setting("_onSaleBackground", &VM::_onSaleBackground)
        .Property("Listing", &VM::ListingValue)
        .Property("Icon", &VM::Icon)
        .Property("ItemSprite", &VM::ItemSprite)
        .Property("ItemName", &VM::ItemName)
        .Property("DisplayName", &VM::DisplayName)
        .Property("ListingName", &VM::ListingName)
        .Property("ListingNameType", &VM::ListingNameType)
        .Property("Quantity", &VM::Quantity)
        .Property("OriginalQuantity", &VM::OriginalQuantityValue)
        .Property("QuantitySprite", &VM::QuantitySprite)
        .Property("IsCommodityFromScratchersV2", &VM::IsCommodityFromScratchersV2)
        .Property("IsOnSale", &VM::IsOnSale)
        .Property("LocalizedPrice", &VM::LocalizedPrice)
        .Property("OriginalPrice", &VM::OriginalPriceValue)
        .Property("CostsBonusRolls", &VM::CostsBonusRolls)
        .Property("BonusRollsPrice", &VM::BonusRollsPrice)
        .Property("DisplayPrice", &VM::DisplayPrice)
        .Property("SavingsText", &VM::SavingsTextValue)
        .Property("BannerText", &VM::BannerText)
        .Property("ShouldBannerTextShow", &VM::ShouldBannerTextShow)
        .Property("IsBestValue", &VM::IsBestValue)
        .Property("ShouldShowLimitedTimeBanner", &VM::ShouldShowLimitedTimeBanner)
        .Property("ShouldShowBestValueBanner", &VM::ShouldShowBestValueBanner)
        .Property("IsFeaturedItem", &VM::IsFeaturedItem)
        .Property("ExtraCredits", &VM::ExtraCredits)
        .Property("HasExtraCreditsInfo", &VM::HasExtraCreditsInfo)
        .Property("FormatedDiamondsValue", &VM::FormatedDiamondsValueValue)
        .Property("DiscountedValue", &VM::DiscountedValue)
        .Property("DiscountedTextValue", &VM::DiscountedTextValue)
        .Property("ShouldShowTimer", &VM::ShouldShowTimer)
        .Property("ShouldShowLimitedTime", &VM::ShouldShowLimitedTime)
        .Property("RemainingTime", &VM::RemainingTime)
        .Property("IsThereBonus", &VM::IsThereBonus)
        .Property("ShouldFooterExist", &VM::ShouldFooterExist)
        .Property("IsRemoveAds", &VM::IsRemoveAds)
        .Property("ShouldShowNoAdsText", &VM::ShouldShowNoAdsText)
        .Property("IsAnyBonus", &VM::IsAnyBonus)
        .Property("HaveNoAdsAndMoreBonus", &VM::HaveNoAdsAndMoreBonus)
        .Property("NoAdsPrefixText", &VM::NoAdsPrefixText)
        .Property("NumberOfBonusItems", &VM::NumberOfBonusItems)
        .Property("HasMultipleBonuses", &VM::HasMultipleBonuses)
        .Property("HasBonusItem", &VM::HasBonusItem)
        .Property("IsOneCommodityLayout", &VM::IsOneCommodityLayout)
        .Property("BonusQuantity", &VM::BonusQuantity)
        .Property("ShouldShowBonusAmount", &VM::ShouldShowBonusAmount)
        .Property("ShouldShowPlusText", &VM::ShouldShowPlusText)
        .Property("ShouldShowAsciiPlus", &VM::ShouldShowAsciiPlus)
        .Property("Bonus1Sprite", &VM::Bonus1Sprite)
        .Property("Bonus2Sprite", &VM::Bonus2Sprite)
        .Property("Bonus3Sprite", &VM::Bonus3Sprite)
        .Property("Bonus1Number", &VM::Bonus1Number)
        .Property("Bonus2Number", &VM::Bonus2Number)
        .Property("Bonus3Number", &VM::Bonus3Number)
        .Property("NoAdsGlowColor", &VM::NoAdsGlowColor)
        .Property("BackgroundSprite", &VM::BackgroundSprite)
        .Property("BackgroundColour", &VM::BackgroundColour)
        .Property("EntryShadowColor", &VM::EntryShadowColor)
        .Property("EntryTextColor", &VM::EntryTextColor)
        .Property("EntryExtraValueTextColor", &VM::EntryExtraValueTextColor)
        .Property("SeparatorColor", &VM::SeparatorColor)
        .Property("TimerColor", &VM::TimerColor)
        .Property("BadgeColor", &VM::BadgeColor)
        .Property("BackgroundColor", &VM::BackgroundColor)
        .Property("QuantityColor", &VM::QuantityColor)
        .Property("InfosColorListV3", &VM::InfosColorListV3)
        .Property("ExtraValueColorListV3", &VM::ExtraValueColorListV3)
        .Property("RebatePercentageColor", &VM::RebatePercentageColor)
        .Property("RebateTextColor", &VM::RebateTextColor)
        .Property("GlowColor", &VM::GlowColor)
        .Property("EntryBackground", &VM::EntryBackground)
        .Method("BuyListing", &VM::BuyListing)
        .Method("EditVanityInfoPopupInfos", &VM::EditVanityInfoPopupInfos)
        .Method("ReleaseTextures", &VM::ReleaseTextures);
}

StorefrontEntryViewModelVeoV3::StorefrontEntryViewModelVeoV3() = default;

StorefrontEntryViewModelVeoV3::~StorefrontEntryViewModelVeoV3()
{
    *_alive = false;
}

StorefrontsManager* StorefrontEntryViewModelVeoV3::Manager()
{
    // Only a found manager is kept. While there is none, each call looks again, so a cell made
    // before the manager picks it up later.
    if (!_storefrontsManager)
        _storefrontsManager = StorefrontsManager::Instance();
    return _storefrontsManager;
}

void StorefrontEntryViewModelVeoV3::Announce(const char* property)
{
    StoreCellRules::Announce(*this, property);
}

// ---- life cycle

void StorefrontEntryViewModelVeoV3::Start()
{
    ViewModel::Start();
    // May be null when the service is not registered; ChooseIcon then leaves out the picture for
    // "Buffs" listings.
    _commoditySpriteHelper = CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>();
    // An icon chosen while the scratcher manager was absent came from the built-in pictures. When
    // the feature is ready the choice is made again, and the quantity's tag, which depends on the
    // same condition, is read again too. The handler captures this directly, which is why
    // OnDestroy has to unregister it.
    auto ready
        = DomainEvents::RegisterDomainEventHandler<ScratchersV2ReadyEvent>([this](const ScratchersV2ReadyEvent&) {
              if (!IsCommodityFromScratchersV2())
                  return;
              if (const auto value = _listing ? DisplayDetails::Text(_listing->DisplayDetails, "Icon") : std::nullopt)
                  ChooseScratcherIcon(*value);
              Announce("Icon");
              Announce("QuantitySprite");
          });
    // The closure keeps the registration's handle, the only thing with which the event can be
    // unregistered later.
    _unregisterHandlers.push_back(
        [ready] { DomainEvents::UnregisterDomainEventHandler<ScratchersV2ReadyEvent>(*ready); });
    auto updated = DomainEvents::RegisterDomainEventHandler<InventoryItemUpdatedEvent>(
        [this](const InventoryItemUpdatedEvent& e) {
            if (!IsActiveAndEnabled() || !e.InventoryItem || e.InventoryItem->CommodityKey != StoreCellRules::NoAdsKey)
                return;
            // Only the step from not owning the no-ads item to owning it matters: a change from 0
            // to 1 sets the height again, a change from 1 to 2 does not.
            if (e.InventoryItem->Quantity > 0 && e.PreviousQuantity < 1)
                ApplyHeight();
        });
    _unregisterHandlers.push_back(
        [updated] { DomainEvents::UnregisterDomainEventHandler<InventoryItemUpdatedEvent>(*updated); });
}

void StorefrontEntryViewModelVeoV3::OnEnable()
{
    ViewModel::OnEnable();
    // A cell enabled before it has data does nothing here, since SetData starts the countdown
    // itself. The timer needs no check: without a running sale, Countdown skips its loop and only
    // applies the height.
    if (_listing)
        RestartCountdown();
}

void StorefrontEntryViewModelVeoV3::OnDestroy()
{
    // The list is emptied before the handlers run, so a second call finds nothing left and no
    // handler is unregistered twice.
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
    ViewModel::OnDestroy();
}

// ---- set-up

void StorefrontEntryViewModelVeoV3::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Data of any other type leaves the cell without a listing, and the steps below then treat it
    // as an empty entry.
    const auto* held = data.TryGet<std::shared_ptr<StoreListing>>();
    _listing = held ? *held : nullptr;
    // BuildBonusItems only ever sets this flag to true, so without the reset a reused cell would
    // keep the remove-ads state of its former listing.
    _isRemoveAds = false;
    // ChooseIcon leaves the icon alone when no name matches, and asks for a "Buffs" picture only
    // while it is null. The former listing's icon would therefore stay and also block that
    // request.
    _icon = nullptr;
    ChooseIcon();
    // Has to run before RequestItemPicture, which passes over lines already taken as bonus items,
    // and before GetStoreType, which counts them.
    BuildBonusItems();
    InitState();
    RequestItemPicture();
    // The bonus zone is optional in the scene; the plus text is loaded only where there is a zone
    // to show it in.
    if (auto* zone = _bonusZone.Get()) {
        zone->FlexibleHeightValue = 1;
        _noAdsPrefixText = Text("PlusText", "Plus Text in the store", "The text before a store entry's extra items");
    }
    // Each call puts these colours back to opaque white, whatever they held before.
    for (auto* color :
        {&_onSaleBackgroundColor, &_defaultBackgroundColor, &_onSaleQuantityTextColor, &_defaultQuantityTextColor,
            &_onSaleRebatePercentageColor, &_defaultRebatePercentageColor, &_onSaleRebateTextColor,
            &_defaultRebateTextColor, &_onSaleGlowColor, &_defaultGlowColor, &_onSaleQuantityTextColorV3,
            &_normalQuantityTextColorV3, &_onSaleExtraValueColorV3, &_normalExtraValueColorV3})
        *color = {1, 1, 1, 1};
    // InitState has already raised everything once, but the prefix text and the colours have
    // changed since then.
    RaiseAllPropertiesChanged();
    if (ShouldShowTimer())
        RestartCountdown();
    // The skin comes last because its type depends on the sale state and on the number of bonus
    // items. A cell whose WearsSkins is false gets no skin here and keeps the NoSkin colours
    // unless EquipSkin is called from elsewhere.
    if (const auto* skins = CommonServiceFactory::GetServiceIfExists<StoreStaticSkins>(); skins && WearsSkins())
        EquipSkin(skins->GetDefaultSkinDataForType(GetStoreType()));
    Announce("Bonus1Sprite");
}

// Tries the listing's "Icon" name against the fixed sprites, then the scratcher names, then the
// maze coin bundles, whose picture comes through a callback. If there is still no icon, a listing
// whose first credit is a "Buffs" commodity gets that commodity's picture. An unknown name leaves
// the icon null.
void StorefrontEntryViewModelVeoV3::ChooseIcon()
{
    const auto value = _listing ? DisplayDetails::Text(_listing->DisplayDetails, "Icon") : std::nullopt;
    if (value) {
        // The table is built on each call so that it holds the current sprites. The roll rows go
        // through the virtual RollSprite, which lets a derived cell supply its own pictures under
        // the same names.
        const std::vector<std::pair<const char*, std::shared_ptr<uikit::Sprite>>> fixed
            = {{"DumptruckOfRolls", RollSprite(0)}, {"BasketOfRolls", RollSprite(1)}, {"ScoopOfRolls", RollSprite(2)},
                {"PileOfRolls", RollSprite(3)}, {"BarrelOfRolls", RollSprite(4)}, {"HandfulOfRolls", RollSprite(5)},
                {"DumptruckOfDiamonds", _dumptruckOfDiamondsSprite}, {"BasketOfDiamonds", _basketOfDiamondsSprite},
                {"ScoopOfDiamonds", _scoopOfDiamondsSprite}, {"PileOfDiamonds", _pileOfDiamondsSprite},
                {"BarrelOfDiamonds", _barrelOfDiamondsSprite}, {"HandfulOfDiamonds", _handfulOfDiamondsSprite},
                {"REZScratchersSmall", _rezScratchersSmallSprite}, {"REZScratchersMedium", _rezScratchersMediumSprite},
                {"REZScratchersLarge", _rezScratchersLargeSprite}};
        const auto found
            = std::find_if(fixed.begin(), fixed.end(), [&](const auto& entry) { return *value == entry.first; });
        if (found != fixed.end())
            _icon = found->second;
        else
            ChooseScratcherIcon(*value);

        using Pick = std::shared_ptr<uikit::Sprite> (*)(const MazeSkinGlobal&);
        // These rows hold a function that picks the sprite instead of the sprite itself, because
        // the skin that owns the pictures is not loaded yet.
        const std::vector<std::pair<const char*, Pick>> maze
            = {{"MazeExtraExtraSmall", [](const MazeSkinGlobal& s) { return s.PileofCoinsExtraExtraSmallBundle; }},
                {"MazeExtraSmall", [](const MazeSkinGlobal& s) { return s.PileofCoinsExtraSmallBundle; }},
                {"MazeSmall", [](const MazeSkinGlobal& s) { return s.PileofCoinsSmallBundle; }},
                {"MazeMedium", [](const MazeSkinGlobal& s) { return s.PileofCoinsMediumBundle; }},
                {"MazeLarge", [](const MazeSkinGlobal& s) { return s.PileofCoinsLargeBundle; }},
                {"MazeExtraLarge", [](const MazeSkinGlobal& s) { return s.PileofCoinsExtraLargeBundle; }}};
        const auto coins
            = std::find_if(maze.begin(), maze.end(), [&](const auto& entry) { return *value == entry.first; });
        auto* mazeManager = CommonServiceFactory::GetServiceIfExists<IMazeManager>();
        // Until the main menu assets are ready nothing is requested, so a maze name leaves the
        // icon null at this point.
        if (coins != maze.end() && mazeManager && mazeManager->AreMainMenuAssetsReady()) {
            // The callback may run after the cell is gone. The weak reference expires together
            // with the cell's _alive, so testing it first keeps the callback from using a dead
            // this.
            std::weak_ptr<bool> alive = _alive;
            const Pick pick = coins->second;
            mazeManager->LoadSkinImageMainMenu([this, alive, pick](std::shared_ptr<const MazeSkinGlobal> skin) {
                if (!alive.expired() && skin)
                    SetIconCallback(pick(*skin));
            });
        }
    }
    // An icon from the tables wins over the commodity's picture. Cells whose HasBuffsIcon is false
    // stop here as well.
    if (_icon || !_listing || !_commoditySpriteHelper || !HasBuffsIcon())
        return;
    // Only the first credit line decides; a buff further down the list does not give the entry its
    // picture.
    const auto key = StoreCellRules::CommodityKeyOfCredit(_listing.get(), 0);
    if (key.empty() || CommodityStringHelper::GetCategoryKey(key) != std::optional<std::string>("Buffs"))
        return;
    std::weak_ptr<bool> alive = _alive;
    _commoditySpriteHelper->GetCommoditySprite(
        this, key,
        [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
            if (alive.expired())
                return;
            // The sprite is stored as it comes, without the roll picture that SetIconCallback puts
            // in place of a null one.
            _icon = std::move(sprite);
            Announce("Icon");
        },
        true, EventCurrencyIconSize::XL, 0, false);
}

// Picks between two sources for the same name: the cell's own sprite when the scratcher feature is
// present, else the built-in picture of that size. "MegaScratcherMedium" has size 1, so it gives
// _scratchersMediumMegaSprite or, without the feature, ScratchersV2MediumSprite, the same picture
// "SuperScratcherMedium" falls back to. A name not in the table leaves the icon unchanged, so the
// ready handler can call this for any icon name.
void StorefrontEntryViewModelVeoV3::ChooseScratcherIcon(const std::string& value)
{
    const bool present = IsScratchersV2Present();
    const auto* images = &CommonServiceFactory::GetService<StaticImages>();
    // Size 0 is small, 1 is medium and every other value is large. The built-in pictures do not
    // differ between the scratcher kinds.
    const auto builtIn = [images](int size) -> std::shared_ptr<uikit::Sprite> {
        if (!images)
            return nullptr;
        return size == 0 ? images->ScratchersV2SmallSprite
            : size == 1  ? images->ScratchersV2MediumSprite
                         : images->ScratchersV2LargeSprite;
    };
    const std::vector<std::tuple<const char*, int, std::shared_ptr<uikit::Sprite>>> table = {
        {"SuperScratcher", 0, _scratchersSmallSuperSprite}, {"SuperScratcherMedium", 1, _scratchersMediumSuperSprite},
        {"SuperScratcherLarge", 2, _scratchersLargeSuperSprite}, {"MegaScratcher", 0, _scratchersSmallMegaSprite},
        {"MegaScratcherMedium", 1, _scratchersMediumMegaSprite}, {"MegaScratcherLarge", 2, _scratchersLargeMegaSprite},
        {"ScratchersSmall", 0, _scratchersSmallSprite}, {"ScratchersMedium", 1, _scratchersMediumSprite},
        {"ScratchersLarge", 2, _scratchersLargeSprite}};
    for (const auto& [name, size, own] : table)
        if (value == name) {
            _icon = present ? own : builtIn(size);
            return;
        }
}

void StorefrontEntryViewModelVeoV3::BuildBonusItems()
{
    _bonusItems.clear();
    const auto* lines = _listing ? StoreCellRules::CreditLines(*_listing) : nullptr;
    // Lines before this index are the entry's main goods and can never be bonuses. The
    // first-generation cell returns 0, which makes every line a candidate.
    const std::size_t first = FirstBonusLine();
    if (!lines || lines->size() < first + 1)
        return;
    for (std::size_t i = first; i < lines->size(); ++i) {
        const auto& line = (*lines)[i];
        if (!line)
            continue;
        const auto key = line->CommodityKey.value_or("");
        const auto commodity = StoreCellRules::ManifestCommodity(key);
        // A line whose commodity the manifest does not know is dropped, since its category cannot
        // be tested.
        if (!commodity)
            continue;
        // Removing ads is not listed as an item but kept as a flag. Because the loop starts at the
        // first bonus line, a no-ads credit before that index does not set it.
        if (key == StoreCellRules::NoAdsKey) {
            _isRemoveAds = true;
            continue;
        }
        // Scratchers, bonus rolls and maze currency are credited but never become bonus items.
        // With bonuses from index 1, the credits rolls, no-ads, a diamond die and a scratcher set
        // the flag and leave one bonus item, the die.
        if (commodity->CategoryKey != "Scratchers" && key != StoreCellRules::BonusRollKey && key != "Maze.Currency")
            _bonusItems.push_back(line);
    }
}

// Finds the picture and name of the listing's own item, walking all credit lines from the first. A
// redeemable ends the search at once with the mystery sprite; other lines need a content item and
// must not be bonus items already.
void StorefrontEntryViewModelVeoV3::RequestItemPicture()
{
    const auto* lines = _listing ? StoreCellRules::CreditLines(*_listing) : nullptr;
    if (!lines)
        return;
    const auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    for (const auto& line : *lines) {
        if (!line)
            continue;
        const auto key = line->CommodityKey.value_or("");
        const auto commodity = StoreCellRules::ManifestCommodity(key);
        if (!commodity)
            continue;
        if (commodity->CategoryKey == "Redeemables") {
            _itemSprite = _misteryDazuSprite;
            _itemName = VanityName(key, commodity.get(), 1);
            Announce("ItemSprite");
            Announce("ItemName");
            return;
        }
        const auto item = content ? content->GetContentManifestItem(key, false) : nullptr;
        // The comparison is by pointer: _bonusItems shares the very line objects of the listing,
        // so two lines with the same commodity still count as different.
        if (!item || std::find(_bonusItems.begin(), _bonusItems.end(), line) != _bonusItems.end())
            continue;
        if (!item->ThumbnailLargeUrl || item->ThumbnailLargeUrl->empty())
            Log()->Warn(Format("Content issue: Commodity {0} with key {1} needs ThumbnailLargeUrl to be set",
                commodity->Name.value_or(""), key));
        auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
        if (!textures)
            continue;
        // Key and quantity are copied into the callback, so it does not depend on the credit line
        // when the sprite arrives. The name is set only then, which makes picture and text appear
        // together.
        std::weak_ptr<bool> alive = _alive;
        const std::int32_t quantity = line->Quantity.Value();
        textures->GetSprite(item->ThumbnailLargeUrl.value_or(""), this, false,
            [this, alive, key, quantity](std::shared_ptr<uikit::Sprite> sprite) {
                if (alive.expired())
                    return;
                _itemSprite = std::move(sprite);
                _itemName = CommodityStringHelper::GetCommodityName(key, quantity).value_or("");
                if (Lower(key).find("vanityd") != std::string::npos)
                    _itemName += " "
                        + Text("VanityDazu", "Vanity Ruvo", "Follows the name of a vanity dice item in the store");
                Announce("ItemSprite");
                Announce("ItemName");
            });
    }
}

void StorefrontEntryViewModelVeoV3::InitState()
{
    ApplyHeight();
    RaiseAllPropertiesChanged();
}

// The first matching case wins, so a sale with a footer comes before remove-ads. Such a sale takes
// the expanded height with bonuses and the no-bonus height without; any other remove-ads entry
// takes the normal height, and all the rest keep the with-ads height.
void StorefrontEntryViewModelVeoV3::ApplyHeight()
{
    std::int32_t height = _withAdsEntryHeight;
    if (IsOnSale() && ShouldFooterExist() && IsThereBonus())
        height = _expandedEntryHeight;
    else if (IsOnSale() && ShouldFooterExist())
        height = _noBonusCardHeight;
    else if (IsRemoveAds())
        height = _normalEntryHeight;
    _appliedHeight = static_cast<float>(height);
    // The height is remembered in _appliedHeight even when the object has no layout element to
    // receive it.
    if (auto* element = GetComponent<uikit::LayoutElement>())
        element->PreferredHeightValue = _appliedHeight;
}

// ---- the countdown

void StorefrontEntryViewModelVeoV3::RestartCountdown()
{
    // The old routine is stopped first; otherwise each SetData or OnEnable would add another loop
    // announcing the time every second.
    if (_countdownRoutine.IsRunning())
        StopCoroutine(_countdownRoutine);
    // An inactive cell starts nothing here. OnEnable calls this method again once the cell is
    // shown.
    if (GetGameObject().ActiveInHierarchy())
        _countdownRoutine = StartCoroutine(Countdown());
}

// Waits before it announces, since the text was already raised when the data was set. If the sale
// ends during a wait, the time is still announced once more, and RemainingTime, now empty, clears
// the label. Then the loop ends and the height is worked out again for an entry without a running
// timer.
engine::Routine StorefrontEntryViewModelVeoV3::Countdown()
{
    while (ShouldShowTimer()) {
        co_await engine::WaitForSeconds {1};
        Announce("RemainingTime");
    }
    ApplyHeight();
}

// ---- buying and the bonus items' details

void StorefrontEntryViewModelVeoV3::BuyListing()
{
    // The purchase itself is left to _purchase; what varies between cell generations is the last
    // option, taken from the ReopensPopupStore hook.
    _purchase.BuyListing(GetGameObject(), _listing, {false, false, ReopensPopupStore()});
}

void StorefrontEntryViewModelVeoV3::EditVanityInfoPopupInfos(std::int32_t bonus)
{
    // The number is a zero-based index into _bonusItems, not into the credit lines. With two bonus
    // items 0 and 1 are accepted, while -1 and 2 do nothing.
    if (bonus < 0 || static_cast<std::size_t>(bonus) >= _bonusItems.size() || !_bonusItems[bonus])
        return;
    const auto key = _bonusItems[bonus]->CommodityKey.value_or("");
    const auto name = VanityItemName(key);
    // The details go to the screen that encloses the cell; a cell outside such a screen ignores
    // the tap.
    if (auto* screen = GetComponentInParent<StorefrontViewModelVeoV3>(true))
        screen->SetVanityInfoPopupInfos(key, name);
}

std::string StorefrontEntryViewModelVeoV3::VanityItemName(const std::string& key)
{
    const auto commodity = StoreCellRules::ManifestCommodity(key);
    // Asks for the name of one piece, whatever quantity the listing grants.
    return VanityName(key, commodity.get(), 1);
}

std::shared_ptr<uikit::Sprite> StorefrontEntryViewModelVeoV3::RollSprite(std::size_t index) const
{
    // The built-in pictures are made on first use.
    const auto& images = CommonServiceFactory::GetService<StaticImages>();
    // The order must match the indices ChooseIcon uses, from 0 for the dumptruck to 5 for the
    // handful. Any higher index gives no sprite.
    const std::shared_ptr<uikit::Sprite> rolls[] = {images.DumptruckOfRollsSprite, images.BasketOfRollsSprite,
        images.ScoopOfRollsSprite, images.PileOfRollsSprite, images.BarrelOfRollsSprite, images.HandfulOfRollsSprite};
    return index < std::size(rolls) ? rolls[index] : nullptr;
}

void StorefrontEntryViewModelVeoV3::ReleaseTextures()
{
    const auto* manager = Manager();
    // Only the maze storefront gives its icon back here. A manager without a context does not
    // match and returns too.
    if (!manager || manager->GetContext() != std::optional<std::string>(StorefrontsManager::GetMazeStoreFrontName()))
        return;
    if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
        textures->ReleaseSprite(_icon, this);
}

void StorefrontEntryViewModelVeoV3::SetIconCallback(std::shared_ptr<uikit::Sprite> icon)
{
    // A null sprite is replaced by the dumptruck of rolls, so a maze skin that lacks a bundle's
    // picture still shows an icon.
    if (!icon)
        icon = RollSprite(0);
    _icon = std::move(icon);
    Announce("Icon");
}

// Null is allowed and takes the skin off, since the getters then return NoSkin. Every property
// read from the skin has to be in this list, or the scene keeps showing the old skin's value for
// it.
void StorefrontEntryViewModelVeoV3::EquipSkin(std::shared_ptr<StoreSkinData> skin)
{
    _storeSkinData = std::move(skin);
    for (const char* property : {"BackgroundSprite", "BackgroundColour", "EntryShadowColor", "EntryTextColor",
             "EntryExtraValueTextColor", "SeparatorColor", "TimerColor", "BadgeColor"})
        Announce(property);
}

// A featured item is styled like a sale even at its normal price. Only exactly one bonus item
// gives SaleSingle: none or two both give SaleMultiple.
StoreType StorefrontEntryViewModelVeoV3::GetStoreType() const
{
    if (!IsOnSale() && !IsFeaturedItem())
        return StoreType::Normal;
    return _bonusItems.size() == 1 ? StoreType::SaleSingle : StoreType::SaleMultiple;
}

std::string StorefrontEntryViewModelVeoV3::GetCreditText(const std::string& commodityName, std::int32_t quantity)
{
    // One piece, or a quantity of zero or less, shows the name alone; 3 gives "3 x " and the name.
    if (quantity < 2)
        return commodityName;
    return Format("{0:n0} x {1}", quantity, commodityName);
}

// ---- properties

std::string StorefrontEntryViewModelVeoV3::DisplayName() const
{
    if (!_listing)
        return {};
    // During a sale the name comes from the original listing, so the entry keeps its usual name.
    // The "DisplayName" detail goes before the listing's Name, and with neither the result is
    // empty.
    const StoreListingSkuDto& named = IsOnSale() ? *_listing->OriginalListing : *_listing;
    return DisplayDetails::Text(named.DisplayDetails, "DisplayName").value_or(named.Name.value_or(""));
}

// Splits the display name for two labels: this one takes the first word, ListingNameType the
// others. "Mega Roll Pack" gives "Mega" and "Roll Pack".
std::string StorefrontEntryViewModelVeoV3::ListingName() const
{
    std::istringstream words(DisplayName());
    std::string first;
    words >> first;
    return first;
}

std::string StorefrontEntryViewModelVeoV3::ListingNameType() const
{
    std::istringstream words(DisplayName());
    std::string word;
    words >> word;
    std::string rest;
    // Words are joined again with single spaces, so extra spaces in the name disappear. A name of
    // one word gives an empty text.
    while (words >> word)
        rest += (rest.empty() ? "" : " ") + word;
    return rest;
}

std::string StorefrontEntryViewModelVeoV3::Quantity() const
{
    return _listing ? Format("{0:n0}", _listing->Quantity()) : std::string();
}

std::optional<std::string> StorefrontEntryViewModelVeoV3::OriginalQuantity() const
{
    // The sale test comes first because the lines after it use both the listing and its original
    // without a null check.
    if (!IsOnSale() || !StoreCellRules::CreditLines(*_listing)
        || !StoreCellRules::CreditLines(*_listing->OriginalListing))
        return std::nullopt;
    const auto original = StoreCellRules::QuantityOfCredit(_listing->OriginalListing.get(), 0);
    // Compares the first credits only. An original of 100 against 150 on sale shows "100"; with
    // equal amounts there is no old quantity to show.
    if (original == StoreCellRules::QuantityOfCredit(_listing.get(), 0))
        return std::nullopt;
    return Format("{0:n0}", original);
}

engine::Value StorefrontEntryViewModelVeoV3::OriginalQuantityValue() const
{
    return OptionalText(OriginalQuantity());
}

std::string StorefrontEntryViewModelVeoV3::QuantitySprite() const
{
    // With the feature present all scratcher kinds share one tag. Without it they go on to the tag
    // of their own key, like any other commodity.
    if (IsCommodityFromScratchersV2() && IsScratchersV2Present())
        return CommodityStringHelper::GetSprite("ScratcherV2").value_or("");
    const auto key = StoreCellRules::CommodityKeyOfCredit(_listing.get(), 0);
    if (!key.empty() && CommodityStringHelper::DoesSpriteExist(key))
        return CommodityStringHelper::GetSprite(key).value_or("");
    return {};
}

bool StorefrontEntryViewModelVeoV3::IsCommodityFromScratchersV2() const
{
    const auto key = StoreCellRules::CommodityKeyOfCredit(_listing.get(), 0);
    // The keys must match exactly. A new scratcher kind needs its key here, or it gets neither the
    // shared tag nor the refresh when the scratcher assets are ready.
    return key == "Scratcher.CommonScratcher" || key == "Scratcher.SuperScratcher" || key == "Scratcher.MegaScratcher"
        || key == "Scratcher.REZ-Scratcher";
}

std::string StorefrontEntryViewModelVeoV3::LocalizedPrice() const
{
    const auto price = StoreCellRules::LocalizedPrice(_listing.get());
    return price.empty() ? Text("Loading", "Loading", "A store price that has not arrived yet") : price;
}

std::optional<std::string> StorefrontEntryViewModelVeoV3::OriginalPrice() const
{
    if (!IsOnSale())
        return std::nullopt;
    const auto debit = StoreCellRules::FirstDebit(*_listing);
    const auto original = StoreCellRules::FirstDebit(*_listing->OriginalListing);
    // The old price is shown only when the first debit's amount really differs: 999 against 499
    // shows it, equal amounts do not. A sale that only adds goods therefore has no old price.
    if (!debit || !original || debit->Quantity.Value() == original->Quantity.Value())
        return std::nullopt;
    return StoreCellRules::LocalizedPrice(_listing->OriginalListing.get());
}

engine::Value StorefrontEntryViewModelVeoV3::OriginalPriceValue() const
{
    return OptionalText(OriginalPrice());
}

bool StorefrontEntryViewModelVeoV3::CostsBonusRolls() const
{
    return StoreCellRules::CostsBonusRolls(_listing.get());
}

std::string StorefrontEntryViewModelVeoV3::BonusRollsPrice() const
{
    // The dash stands for an entry that is not paid with bonus rolls.
    if (!_listing || !CostsBonusRolls())
        return "-";
    return std::to_string(StoreCellRules::DebitSum(*_listing));
}

std::optional<std::string> StorefrontEntryViewModelVeoV3::SavingsText() const
{
    // PercentBonus is a fraction, so 0.25 becomes "25%" and values up to 0.01 show nothing.
    // Written as a negated comparison, the test turns away NaN as well.
    if (!_listing || !(_listing->PercentBonus > 0.01F))
        return std::nullopt;
    return Format("{0:0%}", _listing->PercentBonus);
}

engine::Value StorefrontEntryViewModelVeoV3::SavingsTextValue() const
{
    return OptionalText(SavingsText());
}

std::string StorefrontEntryViewModelVeoV3::BannerText() const
{
    return _listing ? DisplayDetails::Text(_listing->DisplayDetails, "BannerText").value_or("") : std::string();
}

bool StorefrontEntryViewModelVeoV3::IsFeaturedItem() const
{
    return _listing && StoreCellRules::Flag(_listing->DisplayDetails, "IsFeaturedItem");
}

std::string StorefrontEntryViewModelVeoV3::ExtraCredits() const
{
    // StoreCellRules goes through the credits; this cell only adds how one credit is worded and
    // where warnings are logged.
    return StoreCellRules::ExtraCredits(
        _listing.get(),
        [](const std::string& key, std::int32_t quantity) {
            return GetCreditText(CommodityStringHelper::GetCommodityName(key, quantity).value_or(""), quantity);
        },
        [](const std::string& warning) { Log()->Warn(warning); });
}

std::optional<std::string> StorefrontEntryViewModelVeoV3::FormatedDiamondsValue() const
{
    const auto* lines = _listing ? StoreCellRules::CreditLines(*_listing) : nullptr;
    if (!lines)
        return std::nullopt;
    // Starts at the second line because the first is the main goods, not an extra. The first
    // diamond line found wins, so 100 rolls with 20 diamonds give "+20".
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const auto& line = (*lines)[i];
        if (!line)
            continue;
        const auto commodity = StoreCellRules::ManifestCommodity(line->CommodityKey.value_or(""));
        if (commodity && commodity->CategoryKey == "DiamondDazu")
            return "+" + std::to_string(line->Quantity.Value());
    }
    return std::nullopt;
}

engine::Value StorefrontEntryViewModelVeoV3::FormatedDiamondsValueValue() const
{
    return OptionalText(FormatedDiamondsValue());
}

float StorefrontEntryViewModelVeoV3::DiscountedValue() const
{
    return _listing ? StoreCellRules::DiscountedValue(*_listing) : 0;
}

std::string StorefrontEntryViewModelVeoV3::DiscountedTextValue() const
{
    // The two parts join without a space because the text brings its own percent sign: "20" and "%
    // Discount" make "20% Discount".
    return StoreCellRules::DiscountNumber(DiscountedValue())
        + Text("DiscountText", "% Discount", "Follows the percentage saved on a store entry");
}

bool StorefrontEntryViewModelVeoV3::ShouldShowTimer() const
{
    const auto* manager = StorefrontsManager::Instance();
    // The timer follows the main storefront's mapping, not the listing, so all entries using this
    // method count down together.
    const auto mapping = manager ? manager->GetStorefrontMapping(StorefrontsManager::GetMainStoreFrontName()) : nullptr;
    return StoreCellRules::IsTimedSaleRunning(true, mapping.get());
}

std::string StorefrontEntryViewModelVeoV3::RemainingTime() const
{
    if (!ShouldShowTimer())
        return {};
    const auto mapping
        = StorefrontsManager::Instance()->GetStorefrontMapping(StorefrontsManager::GetMainStoreFrontName());
    return StoreCellRules::RemainingTimeText(mapping.get(), "OfferTimeRemainingPrefixV3", "Ends in: {0}");
}

bool StorefrontEntryViewModelVeoV3::ShouldShowNoAdsText() const
{
    const auto* manager = StorefrontsManager::Instance();
    // All conditions must hold: the store allows the text, the player still has ads, and this very
    // entry removes them.
    return manager && manager->ShowRemoveAdsText() && StorefrontsManager::PlayerHasAds() && IsRemoveAds();
}

engine::Value StorefrontEntryViewModelVeoV3::BonusSprite(std::size_t index) const
{
    if (index >= _bonusItems.size() || !_bonusItems[index] || !_bonusItems[index]->CommodityKey)
        return {};
    // The value handed over is the commodity's key, not a picture. An index past the last bonus
    // item gives an empty Value, so unused bonus slots stay empty.
    return engine::Value(*_bonusItems[index]->CommodityKey);
}

std::int32_t StorefrontEntryViewModelVeoV3::BonusNumber(std::size_t index) const
{
    // A slot without a bonus item reports 0 rather than failing.
    return index < _bonusItems.size() && _bonusItems[index] ? _bonusItems[index]->Quantity.Value() : 0;
}

engine::Value StorefrontEntryViewModelVeoV3::BackgroundSprite() const
{
    return Picture(_storeSkinData ? _storeSkinData->backgroundSprite : nullptr);
}

namespace {
// Fully transparent, so colours read while no skin is worn draw nothing.
constexpr engine::Color NoSkin {0, 0, 0, 0};
} // namespace

// This and the colour getters below read the current skin on each call and store nothing, so after
// a change of skin it is enough for EquipSkin to announce them.
engine::Color StorefrontEntryViewModelVeoV3::BackgroundColour() const
{
    return _storeSkinData ? _storeSkinData->backgroundColour : NoSkin;
}

engine::Color StorefrontEntryViewModelVeoV3::EntryShadowColor() const
{
    return _storeSkinData ? _storeSkinData->entryShadowColor : NoSkin;
}

engine::Color StorefrontEntryViewModelVeoV3::EntryTextColor() const
{
    return _storeSkinData ? _storeSkinData->textColor : NoSkin;
}

engine::Color StorefrontEntryViewModelVeoV3::EntryExtraValueTextColor() const
{
    return _storeSkinData ? _storeSkinData->extraValueTextColor : NoSkin;
}

engine::Color StorefrontEntryViewModelVeoV3::SeparatorColor() const
{
    return _storeSkinData ? _storeSkinData->separatorColor : NoSkin;
}

engine::Color StorefrontEntryViewModelVeoV3::TimerColor() const
{
    return _storeSkinData ? _storeSkinData->timerColor : NoSkin;
}

engine::Color StorefrontEntryViewModelVeoV3::BadgeColor() const
{
    return _storeSkinData ? _storeSkinData->badgeColor : NoSkin;
}

} // namespace ruvo::ui
