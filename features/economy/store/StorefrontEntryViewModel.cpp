/*
 * Supplies what the older store cells show for a listing: picture, price, savings, quantity and
 * extra credits. The first-generation cells extend the VeoV3 cell with roll sprites and a few
 * texts, while the legacy cell is a view model of its own that SetData fills from a boxed listing.
 * Its icon is chosen at that point but may be replaced later, when a maze skin loads or the second
 * scratchers become ready, and is then announced again. Selection travels up the scene as messages
 * carrying the listing. Handlers registered in Start must be removed in OnDestroy, since they
 * refer to the cell.
 */
#include "features/economy/store/StorefrontEntryViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringFormat.h"
#include "core/economy/StoreResponseDto.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/DisplayDetails.h"
#include "features/economy/store/StoreCellRules.h"
#include "features/economy/store/StorefrontLegacyViewModel.h"
#include "features/economy/store/StorefrontViewModel.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "services/core/DomainEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StorefrontEntryLegacyViewModel");
}

// The manager's presence alone decides between the older scratcher pictures and the second
// version's, so the answer can change while a cell is alive.
bool IsScratchersV2Present()
{
    return CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>() != nullptr;
}

// Compared in full with the key of a listing's first credit; scratchers further down a bundle do
// not count.
constexpr const char* ScratcherV2Keys[]
    = {"Scratcher.CommonScratcher", "Scratcher.SuperScratcher", "Scratcher.MegaScratcher", "Scratcher.REZ-Scratcher"};

} // namespace

// ---- the first-generation cell

void StorefrontEntryViewModel::Register(engine::TypeRegistry& registry)
{
    // The base type has to be defined before the type that names it as base. The lookups make
    // repeated calls harmless, as several types register the same bases.
    if (!registry.Find(typeid(StorefrontEntryViewModelVeoV3)))
        StorefrontEntryViewModelVeoV3::Register(registry);
    if (!registry.Find(typeid(StorefrontEntryViewModel)))
        registry.Define<StorefrontEntryViewModel, StorefrontEntryViewModelVeoV3>("StorefrontEntryViewModel")
            .Creatable()
            .Setting("_dumptruckOfRollsSprite", &StorefrontEntryViewModel::_dumptruckOfRollsSprite)
            .Setting("_basketOfRollsSprite", &StorefrontEntryViewModel::_basketOfRollsSprite)
            .Setting("_scoopOfRollsSprite", &StorefrontEntryViewModel::_scoopOfRollsSprite)
            .Setting("_pileOfRollsSprite", &StorefrontEntryViewModel::_pileOfRollsSprite)
            .Setting("_barrelOfRollsSprite", &StorefrontEntryViewModel::_barrelOfRollsSprite)
            .Setting("_handfulOfRollsSprite", &StorefrontEntryViewModel::_handfulOfRollsSprite);
}

// Registers the whole chain, base first: the VeoV3 cell, then StorefrontEntryViewModel, then this
// type, which adds no settings of its own.
void StorefrontEntryViewModelVeo::Register(engine::TypeRegistry& registry)
{
    StorefrontEntryViewModel::Register(registry);
    if (!registry.Find(typeid(StorefrontEntryViewModelVeo)))
        registry.Define<StorefrontEntryViewModelVeo, StorefrontEntryViewModel>("StorefrontEntryViewModelVeo")
            .Creatable();
}

// The order of this array gives the index its meaning: 0 is the dumptruck and 5 the handful. From
// 6 on the result is null.
std::shared_ptr<uikit::Sprite> StorefrontEntryViewModel::RollSprite(std::size_t index) const
{
    const std::shared_ptr<uikit::Sprite> rolls[] = {_dumptruckOfRollsSprite, _basketOfRollsSprite, _scoopOfRollsSprite,
        _pileOfRollsSprite, _barrelOfRollsSprite, _handfulOfRollsSprite};
    return index < std::size(rolls) ? rolls[index] : nullptr;
}

void StorefrontEntryViewModel::EditVanityInfoPopupInfos(std::int32_t bonus)
{
    const auto& bonuses = Bonuses();
    // The index is checked against both ends before it is used, and an empty slot in the list is
    // ignored like an index out of range.
    if (bonus < 0 || static_cast<std::size_t>(bonus) >= bonuses.size() || !bonuses[bonus])
        return;
    const auto key = bonuses[bonus]->CommodityKey.value_or("");
    // The popup belongs to the store screen above the cell; with no such screen among the parents
    // nothing happens.
    if (auto* screen = GetComponentInParent<StorefrontViewModel>(true))
        screen->SetVanityInfoPopupInfos(key, VanityItemName(key));
}

std::string StorefrontEntryViewModel::QuantitySprite() const
{
    // Second-version scratchers share one sprite, but only while their manager exists. Without it
    // the first credit's own sprite is used, and a listing with no such key gives an empty text.
    if (IsCommodityFromScratchersV2() && IsScratchersV2Present())
        return CommodityStringHelper::GetSprite("ScratcherV2").value_or("");
    const auto key = StoreCellRules::CommodityKeyOfCredit(Listing().get(), 0);
    return key.empty() ? std::string() : CommodityStringHelper::GetSprite(key).value_or("");
}

std::string StorefrontEntryViewModel::RemainingTime() const
{
    if (!ShouldShowTimer())
        return {};
    // The time comes from the main storefront, not from the cell's listing, so cells that show a
    // timer all count down to the same end.
    const auto mapping
        = StorefrontsManager::Instance()->GetStorefrontMapping(StorefrontsManager::GetMainStoreFrontName());
    const auto left = StoreCellRules::TimeLeft(mapping.get());
    const std::string prefix = LocalizationManager::GetString(
        "OfferTimeRemainingPrefix", std::string("Ends In"), std::string("Before the time left of a store sale"))
                                   .value_or("Ends In");
    // When no time left is known, the prefix and colon still appear with nothing after them.
    return prefix + ": " + (left ? TimeSpanExtensions::FriendlyText(*left, 0, false, false) : std::string());
}

bool StorefrontEntryViewModel::ShouldShowNoAdsText() const
{
    // The text needs both the manager's flag and a player who still has ads; without a manager it
    // stays hidden.
    const auto* manager = StorefrontsManager::Instance();
    return manager && manager->ShowRemoveAdsText() && StorefrontsManager::PlayerHasAds();
}

// ---- the legacy cell

void StorefrontEntryLegacyViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontEntryLegacyViewModel;
    if (registry.Find(typeid(VM)))
        return;
    // The property names are what bindings look up and must match the names passed to Announce.
    // The index method is registered under the legacy screen's own message constant, so the two
    // cannot drift apart.
    registry.Define<VM, ViewModel>("StorefrontEntryLegacyViewModel")
        .Creatable()
        .Setting("_dumptruckOfRollsSprite", &VM::_dumptruckOfRollsSprite)
        .Setting("_basketOfRollsSprite", &VM::_basketOfRollsSprite)
        .Setting("_scoopOfRollsSprite", &VM::_scoopOfRollsSprite)
        .Setting("_pileOfRollsSprite", &VM::_pileOfRollsSprite)
        .Setting("_barrelOfRollsSprite", &VM::_barrelOfRollsSprite)
        .Setting("_handfulOfRollsSprite", &VM::_handfulOfRollsSprite)
        .Setting("_scratchersSmallSprite", &VM::_scratchersSmallSprite)
        .Setting("_scratchersMediumSprite", &VM::_scratchersMediumSprite)
        .Setting("_scratchersLargeSprite", &VM::_scratchersLargeSprite)
        .Setting("_dumptruckOfDiamondsSprite", &VM::_dumptruckOfDiamondsSprite)
        .Setting("_basketOfDiamondsSprite", &VM::_basketOfDiamondsSprite)
        .Setting("_scoopOfDiamondsSprite", &VM::_scoopOfDiamondsSprite)
        .Setting("_pileOfDiamondsSprite", &VM::_pileOfDiamondsSprite)
        .Setting("_barrelOfDiamondsSprite", &VM::_barrelOfDiamondsSprite)
        .Setting("_handfulOfDiamondsSprite", &VM::_handfulOfDiamondsSprite)
        .Property("Icon", &VM::Icon)
        .Property("IsSelected", &VM::IsSelected, &VM::SetIsSelected)
        .Property("Listing", &VM::ListingValue)
        .Property("IsOnSale", &VM::IsOnSale)
        .Property("LocalizedPrice", &VM::LocalizedPrice)
        .Property("OriginalPrice", &VM::OriginalPriceValue)
        .Property("SavingsText", &VM::SavingsTextValue)
        .Property("Quantity", &VM::Quantity)
        .Property("ExtraCredits", &VM::ExtraCredits)
        .Property("HasExtraCreditsInfo", &VM::HasExtraCreditsInfo)
        .Property("InfoColumn", &VM::InfoColumn)
        .Property("IsCommodityFromScratchersV2", &VM::IsCommodityFromScratchersV2)
        .Property("IsScratchersV2Enabled", &VM::IsScratchersV2Enabled)
        .Method("Select", &VM::Select)
        .Method(StorefrontLegacyViewModel::SelectEntryIndexMessage, &VM::SelectEntryIndex);
}

StorefrontEntryLegacyViewModel::StorefrontEntryLegacyViewModel() = default;

// The flag's lifetime stands for the cell's: a skin callback holds it weakly and finds it expired
// once the cell is gone.
StorefrontEntryLegacyViewModel::~StorefrontEntryLegacyViewModel()
{
    *_alive = false;
}

void StorefrontEntryLegacyViewModel::Announce(const char* property)
{
    StoreCellRules::Announce(*this, property);
}

void StorefrontEntryLegacyViewModel::Start()
{
    ViewModel::Start();
    // A listing may be set before the scratchers manager is ready and would then keep the older
    // picture. This handler picks the icon again and refreshes the properties that depend on the
    // manager.
    auto ready
        = DomainEvents::RegisterDomainEventHandler<ScratchersV2ReadyEvent>([this](const ScratchersV2ReadyEvent&) {
              if (!IsCommodityFromScratchersV2())
                  return;
              // Picking again is enough without clearing the icon, because ChooseScratcherIcon
              // leaves it alone for names that are not scratcher sizes.
              if (const auto name = _listing ? DisplayDetails::Text(_listing->DisplayDetails, "Icon") : std::nullopt)
                  ChooseScratcherIcon(*name);
              Announce("Icon");
              Announce("InfoColumn");
          });
    // The handler captures this cell, so its registration is stored as an undo step for OnDestroy
    // to run.
    _unregisterHandlers.push_back(
        [ready] { DomainEvents::UnregisterDomainEventHandler<ScratchersV2ReadyEvent>(*ready); });
}

void StorefrontEntryLegacyViewModel::OnDestroy()
{
    // The list is emptied before its steps run, so a second call finds nothing left to undo.
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
    ViewModel::OnDestroy();
}

// Replaces the listing and everything derived from it. Data of another type, or none, leaves the
// cell without a listing. The announcement comes last so that bindings read the finished state.
void StorefrontEntryLegacyViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* held = data.TryGet<std::shared_ptr<StoreListing>>();
    _listing = held ? *held : nullptr;
    // Cleared first because ChooseIcon returns early without an icon name and would otherwise
    // leave the previous listing's picture.
    _icon = nullptr;
    ChooseIcon();
    // Set directly, not through SetIsSelected, which would send a deselect message up to the
    // screen merely because the cell got new data.
    _selected = false;
    RaiseAllPropertiesChanged();
}

// Resolves the listing's "Icon" detail in three steps: the cell's own roll and diamond sprites,
// then the scratcher sizes, then the maze bundles, whose pictures come from a skin that is loaded
// on request. Names are matched exactly, and an unknown one leaves the icon null.
void StorefrontEntryLegacyViewModel::ChooseIcon()
{
    const auto name = _listing ? DisplayDetails::Text(_listing->DisplayDetails, "Icon") : std::nullopt;
    if (!name)
        return;
    const std::pair<const char*, std::shared_ptr<uikit::Sprite>> own[]
        = {{"DumptruckOfRolls", _dumptruckOfRollsSprite}, {"BasketOfRolls", _basketOfRollsSprite},
            {"ScoopOfRolls", _scoopOfRollsSprite}, {"PileOfRolls", _pileOfRollsSprite},
            {"BarrelOfRolls", _barrelOfRollsSprite}, {"HandfulOfRolls", _handfulOfRollsSprite},
            {"DumptruckOfDiamonds", _dumptruckOfDiamondsSprite}, {"BasketOfDiamonds", _basketOfDiamondsSprite},
            {"ScoopOfDiamonds", _scoopOfDiamondsSprite}, {"PileOfDiamonds", _pileOfDiamondsSprite},
            {"BarrelOfDiamonds", _barrelOfDiamondsSprite}, {"HandfulOfDiamonds", _handfulOfDiamondsSprite}};
    const auto found
        = std::find_if(std::begin(own), std::end(own), [&](const auto& entry) { return *name == entry.first; });
    if (found != std::end(own))
        _icon = found->second;
    else
        ChooseScratcherIcon(*name);

    using Pick = std::shared_ptr<uikit::Sprite> (*)(const MazeSkinGlobal&);
    // Each entry holds a function that picks a picture, not the picture itself, since the skin is
    // not there yet. The lambdas capture nothing and so convert to plain function pointers that
    // can be kept until it loads.
    const std::pair<const char*, Pick> maze[]
        = {{"MazeExtraExtraSmall", [](const MazeSkinGlobal& s) { return s.PileofCoinsExtraExtraSmallBundle; }},
            {"MazeExtraSmall", [](const MazeSkinGlobal& s) { return s.PileofCoinsExtraSmallBundle; }},
            {"MazeSmall", [](const MazeSkinGlobal& s) { return s.PileofCoinsSmallBundle; }},
            {"MazeMedium", [](const MazeSkinGlobal& s) { return s.PileofCoinsMediumBundle; }},
            {"MazeLarge", [](const MazeSkinGlobal& s) { return s.PileofCoinsLargeBundle; }},
            {"MazeExtraLarge", [](const MazeSkinGlobal& s) { return s.PileofCoinsExtraLargeBundle; }}};
    const auto coins
        = std::find_if(std::begin(maze), std::end(maze), [&](const auto& entry) { return *name == entry.first; });
    auto* mazeManager = CommonServiceFactory::GetServiceIfExists<IMazeManager>();
    // Stops here for names that are not maze bundles, and also when the maze manager is absent or
    // its main menu pictures are not ready; no load is started then.
    if (coins == std::end(maze) || !mazeManager || !mazeManager->AreMainMenuAssetsReady())
        return;
    // The skin may arrive after the cell has been destroyed. The weak pointer has expired by then,
    // and the callback does not touch the cell.
    std::weak_ptr<bool> alive = _alive;
    const Pick pick = coins->second;
    mazeManager->LoadSkinImageMainMenu([this, alive, pick](std::shared_ptr<const MazeSkinGlobal> skin) {
        // A skin that failed to load is passed on as a null picture, for which SetIconCallback has
        // a substitute.
        if (!alive.expired())
            SetIconCallback(skin ? pick(*skin) : nullptr);
    });
}

void StorefrontEntryLegacyViewModel::ChooseScratcherIcon(const std::string& name)
{
    // Stays null if either the scratchers manager or the shared images are missing; in both cases
    // the cell's own older sprites are used.
    const auto* images = IsScratchersV2Present() ? CommonServiceFactory::GetServiceIfExists<StaticImages>() : nullptr;
    if (name == "ScratchersSmall")
        _icon = images ? images->ScratchersV2SmallSprite : _scratchersSmallSprite;
    else if (name == "ScratchersMedium")
        _icon = images ? images->ScratchersV2MediumSprite : _scratchersMediumSprite;
    else if (name == "ScratchersLarge")
        _icon = images ? images->ScratchersV2LargeSprite : _scratchersLargeSprite;
}

void StorefrontEntryLegacyViewModel::SetIconCallback(std::shared_ptr<uikit::Sprite> icon)
{
    // A missing picture falls back to the dumptruck of rolls, so a maze cell whose skin lacks the
    // picture shows that instead of nothing.
    _icon = icon ? std::move(icon) : _dumptruckOfRollsSprite;
    Announce("Icon");
}

// Sends the message on every call, even when the value has not changed, and does not announce the
// property; Select and SelectEntryIndex do that afterwards.
void StorefrontEntryLegacyViewModel::SetIsSelected(bool selected)
{
    _selected = selected;
    engine::SendMessageUpwards(
        GetGameObject(), selected ? "SelectListing" : "DeselectCommodity", engine::Value::Boxed(_listing));
}

void StorefrontEntryLegacyViewModel::Select()
{
    SetIsSelected(true);
    Announce("IsSelected");
}

// Each cell that receives the index compares it with its own listing's ordinal. For index 2, the
// cell with ordinal 2 sends SelectListing and the others send DeselectCommodity. A cell without a
// listing counts as not selected.
void StorefrontEntryLegacyViewModel::SelectEntryIndex(std::int32_t index)
{
    SetIsSelected(_listing && index == _listing->OrdinalIndex);
    Announce("IsSelected");
}

std::string StorefrontEntryLegacyViewModel::GetCreditText(const std::string& commodityKey, std::int32_t quantity)
{
    const auto name = CommodityStringHelper::GetCommodityName(commodityKey, quantity).value_or("");
    // The icon belongs to the commodity's category, not to the single commodity, while the name
    // uses the full key and the quantity.
    const auto category = CommodityStringHelper::GetCategoryKey(commodityKey).value_or("");
    const auto tag = CommodityStringHelper::GetSprite(category).value_or("");
    // Below 2 the number is left out and only the name and icon remain; from 2 on the text starts
    // with the number and an "x".
    if (quantity < 2)
        return Format("{0} {1}", name, tag);
    return Format("{0:n0} x {1} {2}", quantity, name, tag);
}

std::string StorefrontEntryLegacyViewModel::LocalizedPrice() const
{
    return StoreCellRules::LocalizedPrice(_listing.get());
}

std::optional<std::string> StorefrontEntryLegacyViewModel::OriginalPrice() const
{
    // Asked first because the lines below use both the listing and its original listing without
    // checking them.
    if (!IsOnSale())
        return std::nullopt;
    const auto debit = StoreCellRules::FirstDebit(*_listing);
    const auto original = StoreCellRules::FirstDebit(*_listing->OriginalListing);
    // There is an original price only if both listings have a debit and the amounts differ: 499
    // reduced to 299 shows the price of 499, while 299 against 299 shows nothing.
    if (!debit || !original || debit->Quantity.Value() == original->Quantity.Value())
        return std::nullopt;
    return StoreCellRules::LocalizedPrice(_listing->OriginalListing.get());
}

engine::Value StorefrontEntryLegacyViewModel::OriginalPriceValue() const
{
    const auto price = OriginalPrice();
    // Absence is passed to the binding as an empty value, not as an empty text, so the two can be
    // told apart.
    return price ? engine::Value(*price) : engine::Value();
}

std::optional<std::string> StorefrontEntryLegacyViewModel::SavingsText() const
{
    // The bonus is a fraction, so 0.25 is shown as 25%. One percent or less gives no text, and
    // writing the test as a negated "greater than" rejects a value that is not a number too.
    if (!_listing || !(_listing->PercentBonus > 0.01F))
        return std::nullopt;
    const std::string english = "{0}{1:0%}{2}\nMORE!";
    return LocalizationManager::GetFormattedString("StorefrontPercentBonus", english,
        std::string("The extra a store entry gives against the dearest one"), std::string("<size=+5>"),
        _listing->PercentBonus, std::string("</size>"))
        .value_or(english);
}

engine::Value StorefrontEntryLegacyViewModel::SavingsTextValue() const
{
    const auto text = SavingsText();
    return text ? engine::Value(*text) : engine::Value();
}

std::string StorefrontEntryLegacyViewModel::Quantity() const
{
    // A cell without a listing or without credit lines shows a plain 1, with no size tag or icon.
    if (!_listing || !StoreCellRules::CreditLines(*_listing) || StoreCellRules::CreditLines(*_listing)->empty())
        return "1";
    // The second-version scratchers have one common icon in place of one per key. Unlike
    // QuantitySprite, this does not ask whether their manager exists.
    const auto key = IsCommodityFromScratchersV2() ? std::string("ScratcherV2")
                                                   : StoreCellRules::CommodityKeyOfCredit(_listing.get(), 0);
    return Format("<size=30>{0:n0}</size>{1}", _listing->Quantity(),
        CommodityStringHelper::GetSprite(key, std::nullopt, 25).value_or(""));
}

std::string StorefrontEntryLegacyViewModel::ExtraCredits() const
{
    // The shared rules put the text together, with GetCreditText wording the credits and warnings
    // going to this cell's log.
    return StoreCellRules::ExtraCredits(
        _listing.get(), &GetCreditText, [](const std::string& warning) { Log()->Warn(warning); });
}

bool StorefrontEntryLegacyViewModel::IsCommodityFromScratchersV2() const
{
    const auto key = StoreCellRules::CommodityKeyOfCredit(_listing.get(), 0);
    return std::any_of(
        std::begin(ScratcherV2Keys), std::end(ScratcherV2Keys), [&](const char* v2) { return key == v2; });
}

// Says whether the feature is present, whatever the listing holds; IsCommodityFromScratchersV2
// answers for the listing itself.
bool StorefrontEntryLegacyViewModel::IsScratchersV2Enabled() const
{
    return IsScratchersV2Present();
}

} // namespace ruvo::ui
