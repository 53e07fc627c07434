#include "features/economy/store/StoreScreenScene.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/store/DisplayDetails.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/InterstitialPopupViewModel.h"
#include "features/economy/store/StoreCreditItems.h"
#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StoreStaticSkins.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color CellBacking {0.93F, 0.79F, 0.63F, 1};
constexpr engine::Color Dim {0, 0, 0, 0.6F};

std::shared_ptr<LineItemAdjustmentDto> FirstDebit(const StoreListing& listing)
{
    if (!listing.Debit || !listing.Debit->Adjustments || listing.Debit->Adjustments->empty())
        return nullptr;
    return listing.Debit->Adjustments->front();
}

engine::GameObject& AddList(engine::World& world, engine::GameObject& parent, const char* name,
    const char* listProperty, engine::GameObject& cellTemplate, const RectSpec& spec)
{
    auto& content = AddRect(world, parent, name, spec);
    auto& layout = content.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = 14;
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = true;
    auto& binding = content.AddComponent<CollectionBinding>();
    binding.propertyName = listProperty;
    binding.itemPrefab = engine::Handle<engine::GameObject>(&cellTemplate);
    return content;
}

} // namespace

// ---- the plain listing cell

void StoreListingPlainCellViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StoreListingPlainCellViewModel;
    registry.Define<VM, ViewModel>("StoreListingPlainCellViewModel")
        .Creatable()
        .Property("ListingName", &VM::ListingName)
        .Property("PriceText", &VM::PriceText)
        .Property("IsBestValue", &VM::IsBestValue)
        .Property("CreditItems", &VM::CreditItems);
}

void StoreListingPlainCellViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* held = data.TryGet<std::shared_ptr<StoreListing>>();
    _listing = held ? *held : nullptr;
    RaiseAllPropertiesChanged();
    const auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    if (_listing && !(purchasing && purchasing->IsInitialized()) && !_priceRoutine.IsRunning())
        _priceRoutine = StartCoroutine(AnnouncePriceWhenPurchasingIsReady());
}

engine::Routine StoreListingPlainCellViewModel::AnnouncePriceWhenPurchasingIsReady()
{
    const auto ready = [] {
        const auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
        return purchasing && purchasing->IsInitialized();
    };
    co_await engine::WaitUntil(ready);
    RaisePropertyChanged("PriceText", engine::Value(PriceText()));
}

std::string StoreListingPlainCellViewModel::ListingName() const
{
    if (!_listing)
        return {};
    if (_listing->DisplayDetails)
        if (const auto title = _listing->DisplayDetails->find("Title");
            title != _listing->DisplayDetails->end() && title->second && !title->second->empty())
            return *title->second;
    return _listing->Name.value_or("");
}

std::string StoreListingPlainCellViewModel::PriceText() const
{
    if (!_listing)
        return {};
    if (StorefrontsManager::IsInGameCurrencyPurchase(_listing.get())) {
        const auto debit = FirstDebit(*_listing);
        return debit && debit->CommodityKey ? CreditLineText(*debit->CommodityKey, debit->Quantity.Value()) : "";
    }
    const auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    const auto price = purchasing ? purchasing->GetLocalizedPrice(_listing.get()) : std::nullopt;
    if (price && !price->empty())
        return *price;
    return LocalizationManager::GetString(
        "Loading", std::string("Loading"), std::string("A store price that has not arrived yet"))
        .value_or("Loading");
}

bool StoreListingPlainCellViewModel::IsBestValue() const
{
    return _listing && _listing->IsBestValue;
}

engine::Value StoreListingPlainCellViewModel::CreditItems() const
{
    engine::Sequence elements;
    if (_listing && _listing->Credit && _listing->Credit->Adjustments) {
        const auto& items = *_listing->Credit->Adjustments;
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto element = std::make_shared<StoreCreditItemElement>();
            element->dtoData = items[i];
            element->isFirstInDisplay = i == 0;
            element->isLastInDisplay = i + 1 == items.size();
            element->backgroundColor = CellBacking;
            elements.push_back(engine::Value::Boxed(std::move(element)));
        }
    }
    return engine::Value(std::move(elements));
}

namespace StoreScreenScene {

void RegisterTypes(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StorefrontViewModelVeoV3)))
        return;
    StorefrontViewModelVeoV3::Register(registry);
    StoreListingPlainCellViewModel::Register(registry);
    StoreCreditItemV3::Register(registry);
    StoreCreditItemV2::Register(registry);
    StoreFamilyGiftEntryViewModel::Register(registry);
    InterstitialPopupViewModel::Register(registry);
    StoreInterstitialPopupViewModel::Register(registry);
    StoreOverlayPositionBinding::Register(registry);
}

engine::GameObject& BuildCreditLine(engine::World& world, engine::GameObject& templates)
{
    auto& line = AddRect(world, templates, "CreditLine", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 52}});
    auto& highlight = AddPanel(world, line, "Highlight", Stretch(), Palette::White);
    highlight.GetGameObject().AddComponent<ColorBinding>().propertyName = "HighlightElementBackgroundColor";
    BindActive(highlight.GetGameObject(), "IsHighlightElement");
    auto& icon = AddRect(world, line, "Icon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {12, 0}, {44, 44}});
    icon.AddComponent<uikit::Image>();
    icon.AddComponent<ImageBinding>().propertyName = "CommoditySprite";
    AddBoundLabel(world, line, "Quantity", {{0, 0}, {1, 1}, {0, 0.5F}, {70, 0}, {-80, 0}}, "Quantity", 28, Palette::Ink,
        uikit::TextAnchor::MiddleLeft);
    auto& separator
        = AddPanel(world, line, "Separator", {{0, 0}, {1, 0}, {0.5F, 0}, {0, 0}, {-24, 2}}, {0.1F, 0.11F, 0.18F, 0.3F});
    BindActive(separator.GetGameObject(), "ShowSeparator");
    line.AddComponent<StoreCreditItemV3>();
    return line;
}

engine::GameObject& BuildListingCell(engine::World& world, engine::GameObject& templates, const std::string& name)
{
    auto& cell
        = AddPanel(world, templates, name, {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 230}}, CellBacking).GetGameObject();
    AddBoundLabel(world, cell, "Name", {{0, 1}, {1, 1}, {0, 1}, {24, -8}, {-220, 56}}, "ListingName", 34, Palette::Ink,
        uikit::TextAnchor::MiddleLeft);
    auto& badge = AddPanel(world, cell, "BestValue", {{1, 1}, {1, 1}, {1, 1}, {-12, -10}, {190, 48}}, Palette::Alert)
                      .GetGameObject();
    AddLabel(world, badge, "Text", Stretch(), "BEST VALUE", 24, Palette::White);
    BindActive(badge, "IsBestValue");

    auto& credits = AddRect(world, cell, "Credits", {{0, 0}, {1, 1}, {0, 1}, {16, -70}, {-250, -80}});
    auto& layout = credits.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = 0;
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = true;
    auto& lineTemplates = AddRect(world, cell, "Templates", Stretch());
    auto& line = BuildCreditLine(world, lineTemplates);
    lineTemplates.SetActive(false);
    auto& lines = credits.AddComponent<CollectionBinding>();
    lines.propertyName = "CreditItems";
    lines.itemPrefab = engine::Handle<engine::GameObject>(&line);

    auto& price
        = AddPanel(world, cell, "Price", {{1, 0}, {1, 0}, {1, 0}, {-16, 20}, {210, 80}}, Palette::Go).GetGameObject();
    AddBoundLabel(world, price, "Text", Stretch(), "PriceText", 30, Palette::Ink);
    cell.AddComponent<StoreListingPlainCellViewModel>();
    return cell;
}

StorefrontViewModelVeoV3& BuildStorefront(engine::World& world, engine::GameObject& root, bool main)
{
    // The skins are set before the component wakes.
    auto& skinsObject = world.CreateGameObject("StoreStaticSkins");
    skinsObject.SetActive(false);
    skinsObject.SetParent(&root);
    skinsObject.AddComponent<StoreStaticSkins>()._storeStaticSkins = BuildDefaultStoreSkins();
    skinsObject.SetActive(true);
    auto& backing = AddPanel(world, root, "Backing", Stretch(), Palette::White);
    backing.SetSprite(GradientSprite(Palette::Sky, Palette::Deep, "StoreBacking"));

    AddBoundLabel(world, root, "TitleText", TopBand(110, 10), "TitleText", 56, Palette::Gold);
    auto& info = AddPanel(world, root, "AdditionalInfo", TopBand(110, 120), Palette::Paper).GetGameObject();
    AddBoundLabel(
        world, info, "Text", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-40, -10}}, "AdditionalInfo", 28, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    BindActive(info, "ShouldShowAdditionalInfo");

    // The storefront tabs.
    auto& tabs = AddRect(world, root, "Tabs", TopBand(80, 240));
    AddButton(world, tabs, "BonusRolls", {{0, 0}, {0.33F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}}, "Bonus Rolls",
        Palette::Gold, "ShowBonusRolls");
    auto& scratchers = AddButton(world, tabs, "Scratchers", {{0.33F, 0}, {0.66F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "Scratchers", Palette::Paper, "OpenScratchers");
    BindActive(scratchers, "ShowScratcherIcon");
    auto& mazeCoins = AddButton(world, tabs, "MazeCoins", {{0.66F, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "Maze Coins", Palette::Paper, "ShowMazeCoins");
    BindActive(mazeCoins, "IsMazeActive");

    auto& templates = AddRect(world, root, "Templates", Stretch());
    auto& listingCell = BuildListingCell(world, templates, "ListingCell");
    auto& bundleCell = BuildListingCell(world, templates, "BundleCell");
    auto& giftEntry = AddRect(world, templates, "FamilyGiftEntry", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 52}});
    auto& giftIcon = AddRect(world, giftEntry, "Icon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {12, 0}, {44, 44}});
    giftIcon.AddComponent<uikit::Image>();
    giftIcon.AddComponent<ImageBinding>().propertyName = "CommoditySprite";
    AddBoundLabel(world, giftEntry, "Name", {{0, 0}, {1, 1}, {0, 0.5F}, {70, 0}, {-80, 0}}, "CommodityName", 28,
        Palette::White, uikit::TextAnchor::MiddleLeft);
    giftEntry.AddComponent<StoreFamilyGiftEntryViewModel>();
    templates.SetActive(false);

    // The lists: the plain listings (not on the scratchers storefront), the scratchers in the server's order, the
    // bundles.
    const RectSpec listArea {{0, 0}, {1, 1}, {0.5F, 1}, {0, -340}, {-48, -380}};
    AddList(world, root, "NonScratcherListings", "NonScratcherStoreListings", listingCell, listArea);
    auto& scratcherList = AddList(world, root, "ScratcherListings", "Listings", listingCell, listArea);
    BindActive(scratcherList, "ShowNewScratchersStore");
    auto& family = AddList(world, root, "FamilyBundles", "FamilyBundles", bundleCell, listArea);
    BindActive(family, "ShowFamilyBundles");
    AddList(world, root, "FeaturedBundles", "FeaturedBundles", bundleCell, listArea);

    // The overlay the store screen places at its published point.
    auto& overlay = AddRect(world, root, "Overlay", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 60}});
    overlay.AddComponent<StoreOverlayPositionBinding>().propertyName = "OverlayPosition";

    // The vanity item's information, toggled by the entry cells' info button.
    auto& vanityInfo = AddPanel(world, root, "VanityInfoPopup", Centered(560, 260), Palette::Paper).GetGameObject();
    AddBoundLabel(world, vanityInfo, "ItemName", TopBand(80, 20), "PopupItemName", 36, Palette::Ink);
    AddButton(world, vanityInfo, "Close", BottomBand(70, 20), "OK", Palette::Go, "ToggleVanityInfoPopup");
    BindActive(vanityInfo, "IsVanityInfoPopupActivated");

    auto& close = AddButton(
        world, root, "Dismiss", {{1, 1}, {1, 1}, {1, 1}, {-16, -16}, {84, 84}}, "X", Palette::Paper, "Dismiss");
    BindActive(close, "IsPopup");

    auto& screen = root.AddComponent<StorefrontViewModelVeoV3>();
    screen._isMainStorefront = main;
    return screen;
}

InterstitialPopupViewModel& BuildInterstitialPopup(engine::World& world, engine::GameObject& root, bool store)
{
    AddPanel(world, root, "Dim", Stretch(), Dim).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(640, store ? 900 : 780), Palette::Paper).GetGameObject();
    auto& picture = AddRect(world, card, "Picture", {{0, 1}, {1, 1}, {0.5F, 1}, {0, -30}, {-60, 560}});
    auto& placeholder = AddPanel(world, picture, "NoPicture", Stretch(), {0.85F, 0.84F, 0.8F, 1}).GetGameObject();
    BindActive(placeholder, "IsLoaded", true);
    auto& image = AddRect(world, picture, "Image", Stretch());
    image.AddComponent<uikit::Image>();
    image.AddComponent<ImageBinding>().propertyName = "InsterstitialImage";
    BindActive(image, "IsLoaded");
    AddButton(world, card, "Dismiss", {{1, 1}, {1, 1}, {1, 1}, {10, 10}, {80, 80}}, "X", Palette::Alert, "Dismiss");
    if (store) {
        AddBoundLabel(world, card, "OriginalPrice", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 190}, {400, 50}},
            "OriginalPrice", 30, Palette::Alert);
        auto& buy = AddButton(
            world, card, "Buy", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 60}, {420, 110}}, "", Palette::Go, "BuyListing");
        AddBoundLabel(world, buy, "Price", Stretch(), "LocalizedPrice", 40, Palette::Ink);
        return root.AddComponent<StoreInterstitialPopupViewModel>();
    }
    return root.AddComponent<InterstitialPopupViewModel>();
}

} // namespace StoreScreenScene

} // namespace ruvo::ui
