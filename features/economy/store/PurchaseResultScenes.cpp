/*
 * Builds the object trees of the purchase popups and the sale entry button in code. Small helpers
 * lay out cards, bound images and lists; each builder combines them, puts the view model on the
 * tree's outer object and returns it. Widgets and view models are joined by property and method
 * names given as strings, so renaming one means changing the matching registration as well. The
 * registration functions at the end make the types known to the reflection registry and tie the
 * failed and cancelled popups to their popup types.
 */
#include "features/economy/store/PurchaseResultScenes.h"

#include "features/economy/store/BundlePurchasePopup.h"
#include "features/economy/store/PurchaseResultPopups.h"
#include "features/economy/store/SaleEntryPoint.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Layout.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/library/ComparisonBindings.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/RichTextWidgets.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color Dim {0, 0, 0, 0.6F};
constexpr engine::Color Line {0.80F, 0.78F, 0.72F, 1};

// Adds a dimmed backdrop over the whole parent, then a centred card, and returns the card for the
// content. The backdrop is a raycast target so that taps beside the card stop there instead of
// reaching the screen behind.
engine::GameObject& Card(engine::World& world, engine::GameObject& parent, float width, float height)
{
    AddPanel(world, parent, "Dim", Stretch(), Dim).RaycastTarget = true;
    return AddPanel(world, parent, "Card", Centered(width, height), Palette::Paper).GetGameObject();
}

// Returns the same text it was given, so a call can be wrapped around a label's creation and
// further fields set on the result.
uikit::Text& Wrapped(uikit::Text& text)
{
    text.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    return text;
}

// The image keeps its aspect ratio by default; a caller that wants it to fill the rectangle turns
// that off, as the bundle badge does.
engine::GameObject& AddBoundImage(
    engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec, std::string property)
{
    auto& icon = AddRect(world, parent, std::move(name), spec);
    icon.AddComponent<uikit::Image>().SetPreserveAspect(true);
    icon.AddComponent<ImageBinding>().propertyName = std::move(property);
    return icon;
}

// A vertical list bound to the collection property, its rows made from the template the builder returns.
template<class Build>
engine::GameObject& AddList(engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec,
    std::string property, Build buildRow)
{
    auto& holder = AddRect(world, parent, std::move(name), spec);
    // Rows holds the generated entries and has the layout group. The template lives in a sibling,
    // so it is never laid out as an entry.
    auto& rows = AddRect(world, holder, "Rows", Stretch());
    auto& column = rows.AddComponent<uikit::VerticalLayoutGroup>();
    column.Spacing = 4;
    column.ChildForceExpandWidth = true;
    // Rows are not stretched to fill the column, which leaves the height to each row's
    // LayoutElement. With 64 high rows and a spacing of 4, three rows take 3 * 64 + 2 * 4 = 200.
    column.ChildForceExpandHeight = false;
    column.ChildAlignment = uikit::TextAnchor::UpperCenter;
    auto& templates = AddRect(world, holder, "Templates", Stretch());
    auto& row = buildRow(templates);
    // The holder is switched off rather than the row. The template is hidden, yet its own active
    // flag stays set, so copies placed under Rows can show.
    templates.SetActive(false);
    auto& list = rows.AddComponent<CollectionBinding>();
    list.propertyName = std::move(property);
    list.itemPrefab = engine::Handle<engine::GameObject>(&row);
    return holder;
}

} // namespace

PurchaseThanksViewModelV2& PurchaseResultScenes::BuildThanksPopup(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "PurchaseThanks", Stretch());
    auto& card = Card(world, root, 640, 800);
    AddLabel(world, card, "Title", TopBand(90, 30), "THANK YOU!", 48, Palette::Ink);
    AddLabel(world, card, "Subtitle", TopBand(50, 110), "Your purchase added", 30, Palette::Ink);
    // The text holds one line per icon and its length depends on the purchase, hence a tall
    // wrapped label in place of a single-line band.
    Wrapped(AddBoundLabel(world, card, "ItemsAdded", Centered(580, 340, 0, 60), "ItemsAddedText", 40, Palette::Ink));
    auto& rez
        = AddLabel(world, card, "RezLine", Centered(540, 60, 0, -150), "Open a card scratcher now!", 28, Palette::Deep)
              .GetGameObject();
    // The line appears when the purchase contains the card scratcher, whether or not that
    // scratcher is currently redeemable.
    BindActive(rez, "IsREZScratcher");
    // Bound to Redeem, which V2 overrides to run the reward reveal, whereas the button below just
    // dismisses. Collect starts 140 above the card's bottom edge and Close covers 36 to 116,
    // leaving a gap of 24.
    AddButton(world, card, "Collect", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 140}, {440, 90}}, "COLLECT", Palette::Go,
        "Redeem");
    AddButton(world, card, "Close", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 36}, {300, 80}}, "CLOSE", Palette::Paper,
        "Dismiss");
    // The view model sits on the root, not on the card, so deactivating its object in Start hides
    // the backdrop along with the card.
    return root.AddComponent<PurchaseThanksViewModelV2>();
}

TransactionFailedPopupViewModel& PurchaseResultScenes::BuildTransactionFailedPopup(
    engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "TransactionFailed", Stretch());
    auto& card = Card(world, root, 620, 560);
    AddLabel(world, card, "Title", TopBand(90, 30), "PURCHASE FAILED", 44, Palette::Alert);
    auto& help = Wrapped(
        AddBoundLabel(world, card, "HelpMessage", Centered(540, 220, 0, 40), "HelpMessage", 30, Palette::Ink));
    // The message contains a link tag; the text has to receive raycasts for taps on it to reach
    // the link binding added next.
    help.RaycastTarget = true;
    help.GetGameObject().AddComponent<RichTextLinkBinding>()._methodNames = {"ShowTransactionHelpLink"};
    // Retry is anchored to the right half of the card and Close to the left. The width of -60 is
    // relative to that half: on a 620 wide card, 310 - 60 = 250, with a margin of 30 on either
    // side.
    AddButton(world, card, "Retry", {{0.5F, 0}, {1, 0}, {0.5F, 0}, {0, 40}, {-60, 80}}, "RETRY", Palette::Go,
        "RetryTransaction");
    AddButton(
        world, card, "Close", {{0, 0}, {0.5F, 0}, {0.5F, 0}, {0, 40}, {-60, 80}}, "CLOSE", Palette::Paper, "Close");
    return root.AddComponent<TransactionFailedPopupViewModel>();
}

TransactionCancelledPopupViewModel& PurchaseResultScenes::BuildTransactionCancelledPopup(
    engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "TransactionCancelled", Stretch());
    auto& card = Card(world, root, 620, 420);
    AddLabel(world, card, "Title", TopBand(90, 30), "PURCHASE CANCELLED", 44, Palette::Ink);
    Wrapped(AddLabel(world, card, "Message", Centered(540, 120, 0, 20),
        "Your purchase was cancelled. Nothing was "
        "charged.",
        30, Palette::Ink));
    // Labelled OK but bound to Close, the one method this view model registers.
    AddButton(world, card, "Close", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 40}, {300, 80}}, "OK", Palette::Go, "Close");
    return root.AddComponent<TransactionCancelledPopupViewModel>();
}

BundlePurchasePopupViewModel& PurchaseResultScenes::BuildBundlePurchasePopup(
    engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "BundlePurchasePopup", Stretch());
    auto& card = Card(world, root, 660, 1100);
    auto& banner = AddPanel(world, card, "BannerBack", TopBand(120), Palette::Deep).GetGameObject();
    AddBoundLabel(world, banner, "Banner", Stretch(), "PopupBannerText", 48, Palette::Gold);
    Wrapped(AddBoundLabel(world, card, "Description", TopBand(80, 130), "PopupDescriptionText", 28, Palette::Ink));

    auto& badge = AddRect(world, card, "Badge", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {150, 110}});
    BindActive(badge, "ShowBadge");
    // The badge art is stretched to the full 150 by 110 area instead of keeping its proportions.
    AddBoundImage(world, badge, "BadgeImage", Stretch(), "BadgeImage")
        .GetComponent<uikit::Image>()
        ->SetPreserveAspect(false);
    AddBoundLabel(world, badge, "BadgeText", Stretch(), "BadgeText", 26, Palette::White);

    AddLabel(world, card, "YourItemsTitle", TopBand(50, 220), "YOUR ITEMS", 30, Palette::Deep);
    // The bands follow one another from the top: the title covers 220 to 270 and this list 270 to
    // 530, just above the family banner at 540. Moving one means shifting those below it.
    AddList(world, card, "YourCommodities", TopBand(260, 270), "YourCommodities",
        [&world](engine::GameObject& templates) -> engine::GameObject& {
            auto& row = AddRect(world, templates, "CommodityRow", Centered(560, 64));
            // This preferred height is what sizes the row in the list, since AddList does not
            // force rows to expand.
            row.AddComponent<uikit::LayoutElement>().PreferredHeightValue = 64;
            // Each row has its own view model, so the names bound inside the row belong to the
            // commodity and not to the popup.
            row.AddComponent<BundlePurchasePopupCommodityViewModel>();
            AddBoundLabel(world, row, "Name", Stretch(), "QuantityAndCommodityString", 30, Palette::Ink);
            auto& divider = AddPanel(world, row, "Divider", BottomBand(3), Line).GetGameObject();
            // The divider is bound per row, so a row can hide its own line, for instance at the
            // end of a list.
            BindActive(divider, "DisplayDivider");
            return row;
        });

    auto& header = AddPanel(world, card, "FamilyGiftsBanner", TopBand(70, 540), Palette::Deep).GetGameObject();
    // The panel must take raycasts for the tap binding below to be triggered.
    header.GetComponent<uikit::Image>()->RaycastTarget = true;
    header.AddComponent<TapBinding>().methodName = "FamilyGiftToast";
    AddBoundLabel(world, header, "Text", Stretch(), "FamilyGiftsBannerText", 30, Palette::White);
    AddList(world, card, "FamilyCommodities", TopBand(220, 620), "FamilyCommodities",
        [&world](engine::GameObject& templates) -> engine::GameObject& {
            auto& row = AddRect(world, templates, "FamilyGiftRow", Centered(560, 64));
            row.AddComponent<uikit::LayoutElement>().PreferredHeightValue = 64;
            row.AddComponent<BundlePurchasePopupFamilyCommodityViewModel>();
            // Name and count split the row at 75 percent. On a 560 wide row the name covers 20 to
            // 420 and the count 420 to 540, so they meet without overlapping and keep 20 free at
            // both ends.
            AddBoundLabel(world, row, "Name", {{0, 0}, {0.75F, 1}, {0, 0.5F}, {20, 0}, {-20, 0}},
                "QuantityAndCommodityString", 30, Palette::Ink, uikit::TextAnchor::MiddleLeft);
            AddBoundLabel(world, row, "Count", {{0.75F, 0}, {1, 1}, {1, 0.5F}, {-20, 0}, {-20, 0}},
                "GiftQuantityString", 30, Palette::Deep, uikit::TextAnchor::MiddleRight);
            return row;
        });

    AddBoundLabel(world, card, "OriginalPrice", BottomBand(40, 250), "OriginalPrice", 28, Palette::Alert);
    auto& buy = AddButton(
        world, card, "Buy", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 140}, {440, 96}}, "", Palette::Go, "BuyBundle");
    // The caption is the bound price label stretched over the button, so it follows the view
    // model's LocalizedPrice.
    AddBoundLabel(world, buy, "Price", Stretch(), "LocalizedPrice", 38, Palette::Ink);
    AddButton(world, card, "Close", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 36}, {300, 80}}, "CLOSE", Palette::Paper,
        "DismissAndReturn");

    auto& model = root.AddComponent<BundlePurchasePopupViewModel>();
    // A generated gradient, so the view model has a badge image to use without loading an asset.
    model.DefaultBadgeImage = GradientSprite(Palette::Alert, {0.6F, 0.1F, 0.1F, 1}, "BundleBadge");
    return model;
}

// The button is shown or hidden by the property the caller names, which lets different screens
// decide on their own terms when it appears.
SaleEntryPoint& PurchaseResultScenes::BuildSaleEntryPoint(
    engine::World& world, engine::GameObject& parent, const std::string& activeProperty)
{
    auto& button = AddPanel(world, parent, "SaleEntryPoint", Centered(180, 180), Palette::Deep).GetGameObject();
    button.GetComponent<uikit::Image>()->RaycastTarget = true;
    button.AddComponent<TapBinding>().methodName = "OnSaleClick";
    BindActive(button, activeProperty);
    auto& particles = AddRect(world, button, "Particles", Stretch());
    // Effects are numbered from 1 and each is active while ParticleAnimation equals its number, so
    // at most one shows and a value of 0 shows none. The glows grow by 10 per number: effect 1 is
    // 180 wide, the size of the button, and effect 2 is 190.
    for (int effect = 1; effect <= ParticleEffectCount; ++effect) {
        auto& glow = AddPanel(world, particles, "Effect" + std::to_string(effect),
            Centered(170.0F + 10.0F * static_cast<float>(effect), 170.0F + 10.0F * static_cast<float>(effect)),
            effect == 1 ? engine::Color {0.98F, 0.76F, 0.20F, 0.35F} : engine::Color {0.36F, 0.85F, 0.10F, 0.35F})
                         .GetGameObject();
        auto& shown = glow.AddComponent<IntEqualActiveBinding>();
        shown.propertyName = "ParticleAnimation";
        shown._targetInt = effect;
    }
    AddBoundImage(world, button, "Icon", Centered(130, 130, 0, 10), "StoreSaleEntrySprite");
    // Anchored to the top edge with a centred pivot, so the 44 high tag sits half above the button
    // and half over it. The countdown does the same at the bottom edge.
    auto& tag = AddPanel(world, button, "Tag", {{0.5F, 1}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {170, 44}}, Palette::Alert)
                    .GetGameObject();
    BindActive(tag, "EnableStoreSaleEntryPointTag");
    AddBoundLabel(world, tag, "Text", Stretch(), "StoreSaleEntryPointTagText", 24, Palette::White);
    auto& countdown
        = AddPanel(world, button, "Countdown", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0.5F}, {0, 0}, {170, 40}}, Palette::Night)
              .GetGameObject();
    BindActive(countdown, "StoreSaleIsTimed");
    AddBoundLabel(world, countdown, "Text", Stretch(), "StoreSaleTimeRemaining", 24, Palette::Gold);
    auto& entry = button.AddComponent<SaleEntryPoint>();
    // The entry point gets a handle to the object that holds all the glows, so it can address them
    // as a group.
    entry.particlesRoot = engine::Handle<engine::GameObject>(&particles);
    return entry;
}

void PurchaseResultScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    // Also registers the base thanks view model, which V2 defines itself on.
    PurchaseThanksViewModelV2::Register(registry);
    TransactionFailedPopupViewModel::Register(registry);
    TransactionCancelledPopupViewModel::Register(registry);
    BundlePurchasePopupViewModel::Register(registry);
    BundlePurchasePopupFamilyCommodityViewModel::Register(registry);
}

// Covers the popups opened by popup type. The thanks popup is not among them because it pushes
// itself on the stack when a purchase is credited.
void PurchaseResultScenes::RegisterPopups()
{
    PopupManager::RegisterPopupView<TransactionFailedPopupViewModel>(PopupType::TransactionFailedPopup, true, true);
    PopupManager::RegisterPopupView<TransactionCancelledPopupViewModel>(
        PopupType::TransactionCancelledPopup, true, true);
}

} // namespace ruvo::ui
