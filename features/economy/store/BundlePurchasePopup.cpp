/*
 * Fills the bundle purchase popup from a StoreListing and carries out its buttons. SetData stores
 * the listing, resets the texts and badge, then applies the listing's display details; prices,
 * item rows and gift texts are computed from the stored listing whenever a binding reads them.
 * BuyBundle closes the popup and hands the listing to either the in-game currency path or the
 * platform purchase path. A family event handler is held between the transitions in and out. The
 * two row view models at the end each show one element of the lists built here.
 */
#include "features/economy/store/BundlePurchasePopup.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/DisplayDetails.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/families/FamilyEvents.h"
#include "features/families/IFamilyBundleRewards.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

#include <utility>

namespace ruvo::ui {

namespace {

// Falls back to the English default when the localization manager returns no string, so callers
// get a displayable text without checking.
std::string Text(const std::string& key, const std::string& english, const std::string& comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

// Keeps two cases apart: nullopt means there are no details or the key is absent, while an empty
// string means the key is there without a value. Callers that must not show a blank text therefore
// also test for empty.
std::optional<std::string> Detail(const StoreListingSkuDto& listing, const std::string& key)
{
    if (!listing.DisplayDetails)
        return std::nullopt;
    const auto found = listing.DisplayDetails->find(key);
    if (found == listing.DisplayDetails->end())
        return std::nullopt;
    return found->second.value_or("");
}

// The listing's price line: the first debit adjustment, or null when there is none. The front
// element is returned as it is and may itself be null, so callers check the result before reading
// it.
std::shared_ptr<LineItemAdjustmentDto> FirstDebit(const StoreListingSkuDto& listing)
{
    if (!listing.Debit || !listing.Debit->Adjustments || listing.Debit->Adjustments->empty())
        return nullptr;
    return listing.Debit->Adjustments->front();
}

// Wraps each shared pointer as a boxed value for the binding layer. An absent list and an empty
// one both become an empty sequence, so the view cannot tell them apart.
template<class T> engine::Value BoxedList(const std::optional<std::vector<std::shared_ptr<T>>>& list)
{
    engine::Sequence elements;
    if (list)
        for (const auto& element : *list)
            elements.push_back(engine::Value::Boxed(element));
    return engine::Value(std::move(elements));
}

} // namespace

// Publishes the properties and commands by name. The strings passed to RaisePropertyChanged
// elsewhere in this class must match the names here, so rename them together. A repeated call
// returns early because the type is already known.
void BundlePurchasePopupViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = BundlePurchasePopupViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("BundlePurchasePopupViewModel")
        .Creatable()
        .Property("PopupBannerText", &VM::PopupBannerText)
        .Property("PopupDescriptionText", &VM::PopupDescriptionText)
        .Property("BadgeText", &VM::BadgeText)
        .Property("BadgeImage", &VM::BadgeImageValue)
        .Property("ShowBadge", &VM::ShowBadge)
        .Property("LocalizedPrice", &VM::LocalizedPrice)
        .Property("ShowOriginalPrice", &VM::ShowOriginalPrice)
        .Property("OriginalPrice", &VM::OriginalPrice)
        .Property("YourCommodities", &VM::YourCommoditiesValue)
        .Property("FamilyCommodities", &VM::FamilyCommoditiesValue)
        .Property("FamilyGiftsBannerText", &VM::FamilyGiftsBannerText)
        .Method("BuyBundle", &VM::BuyBundle)
        .Method("Dismiss", &VM::Dismiss)
        .Method("DismissAndReturn", &VM::DismissAndReturn)
        .Method("FamilyGiftToast", &VM::FamilyGiftToast);
}

// Takes a new listing into a popup object that may still show an earlier one. Data that holds no
// listing, or a null one, leaves the stored listing and texts as they were and only refreshes the
// bindings.
void BundlePurchasePopupViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* listing = data.TryGet<std::shared_ptr<StoreListing>>();
    if (listing && *listing) {
        _listing = *listing;
        // The defaults are set before the listing's own texts are looked at. Without this reset, a
        // listing that lacks a header or description would keep the text of the listing shown
        // before it.
        SetPopupBannerText(Text(
            "BundlePurchasePopupHeaderBanner", "Be a Hero!", "Title for the Bundle Purchase Popup for Family Bundles"));
        SetPopupDescriptionText(
            Text("BundlePurchasePopupDescription", "Purchase this bundle to buy gifts for your Family",
                "Describes the purpose of the Bundle Purchase Popup for Family Bundles"));
        SetBadgeText("");
        // ReleaseBadge must come before the image is cleared, because it hands back whatever
        // _badgeImage holds at that moment. In the other order it would pass a null sprite and the
        // downloaded one would never be returned.
        ReleaseBadge();
        SetBadgeImage(nullptr);
        if (_listing->DisplayDetails) {
            if (const auto header = Detail(*_listing, "FamilyBundlePopupHeader"); header && !header->empty())
                SetPopupBannerText(*header);
            if (const auto description = Detail(*_listing, "FamilyBundlePopupDescription");
                description && !description->empty())
                SetPopupDescriptionText(*description);
            if (const auto badge = Detail(*_listing, "BannerText"))
                SetBadgeText(*badge);
            // A named picture takes precedence over the default one. While it loads, or if it does
            // not arrive, the badge stays hidden, since ShowBadge looks only at the image. The
            // default picture is used only when no picture is named and there is a badge text.
            const auto image = Detail(*_listing, "BannerImage");
            if (image && !image->empty()) {
                if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>()) {
                    std::weak_ptr<bool> alive = _alive;
                    // The callback keeps this listing alive, so its address cannot be reused by a
                    // later listing and the pointer comparison below reliably detects a change.
                    const auto wanted = _listing;
                    textures->GetSprite(
                        *image, this, false, [this, alive, wanted](std::shared_ptr<uikit::Sprite> sprite) {
                            if (alive.expired())
                                return;
                            if (!sprite)
                                return;
                            if (wanted != _listing) {
                                // The popup shows another listing by now.
                                if (auto* manager = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
                                    manager->ReleaseSprite(sprite, this);
                                return;
                            }
                            // Opening the same listing twice can leave two requests that both pass
                            // the check above. Returning the earlier sprite first, then setting
                            // the flag for the new one, gives each delivered sprite one release.
                            ReleaseBadge();
                            _badgeDownloaded = true;
                            SetBadgeImage(std::move(sprite));
                        });
                }
            } else if (!_badgeText.empty()) {
                SetBadgeImage(DefaultBadgeImage);
            }
        }
    }
    RaiseAllPropertiesChanged();
}

// Returns a downloaded badge to the texture manager; the scene's default picture is never
// returned, because the flag is not set for it. The flag is cleared first, so a second call does
// nothing. _badgeImage itself is left in place, and the caller has to replace it if the popup
// lives on.
void BundlePurchasePopupViewModel::ReleaseBadge()
{
    if (!_badgeDownloaded)
        return;
    _badgeDownloaded = false;
    if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
        textures->ReleaseSprite(_badgeImage, this);
}

void BundlePurchasePopupViewModel::OnDestroy()
{
    *_alive = false;
    ReleaseBadge();
    if (auto handle = std::exchange(_familyUpdated, nullptr))
        DomainEvents::UnregisterDomainEventHandler<MyFamilyUpdatedEvent>(*handle);
    // A purchase may still be running at this point. Its completion callback does nothing once the
    // popup is gone, so the busy indicator has to be ended here or it would stay up.
    IndeterminateOperation::End(_purchaseOperation);
    ViewModel::OnDestroy();
}

// This setter and the ones after it notify only on a real change, so setting a default that is
// already shown raises no event.
void BundlePurchasePopupViewModel::SetPopupBannerText(const std::string& text)
{
    if (text == _popupBannerText)
        return;
    _popupBannerText = text;
    RaisePropertyChanged("PopupBannerText", engine::Value(_popupBannerText));
}

void BundlePurchasePopupViewModel::SetPopupDescriptionText(const std::string& text)
{
    if (text == _popupDescriptionText)
        return;
    _popupDescriptionText = text;
    RaisePropertyChanged("PopupDescriptionText", engine::Value(_popupDescriptionText));
}

void BundlePurchasePopupViewModel::SetBadgeText(const std::string& text)
{
    if (text == _badgeText)
        return;
    _badgeText = text;
    RaisePropertyChanged("BadgeText", engine::Value(_badgeText));
    RaisePropertyChanged("ShowBadge", engine::Value(ShowBadge()));
}

void BundlePurchasePopupViewModel::SetBadgeImage(std::shared_ptr<uikit::Sprite> sprite)
{
    if (sprite == _badgeImage)
        return;
    _badgeImage = std::move(sprite);
    RaisePropertyChanged("BadgeImage", BadgeImageValue());
    RaisePropertyChanged("ShowBadge", engine::Value(ShowBadge()));
}

// Shows the loading text as long as there is no purchase manager, no listing, or no price for it
// yet. The price is looked up on each read and not cached.
std::string BundlePurchasePopupViewModel::LocalizedPrice() const
{
    const auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    const auto price = purchases && _listing ? purchases->GetLocalizedPrice(_listing.get()) : std::nullopt;
    if (price && !price->empty())
        return *price;
    return Text("Loading", "Loading", "Content loading in progress");
}

// The former price is given only when both listings have a first debit and the quantities differ.
// With 999 now and 1999 before, the text is the localized price of the original listing; with 999
// in both, it is empty.
std::string BundlePurchasePopupViewModel::OriginalPrice() const
{
    if (!_listing || !_listing->OriginalListing)
        return {};
    const auto own = FirstDebit(*_listing);
    const auto former = FirstDebit(*_listing->OriginalListing);
    if (!own || !former || own->Quantity.Value() == former->Quantity.Value())
        return {};
    const auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    return purchases ? purchases->GetLocalizedPrice(_listing->OriginalListing.get()).value_or("") : std::string();
}

// Builds fresh rows on each call, skipping null entries and family gift pools. For an item, a gift
// pool and another item it returns two rows, and only the second has its divider off. A listing
// without credit adjustments gives nullopt, while one with only gift pools gives an empty list.
std::optional<std::vector<std::shared_ptr<BundlePurchasePopupCommodityItem>>>
BundlePurchasePopupViewModel::YourCommodities() const
{
    if (!_listing || !_listing->Credit || !_listing->Credit->Adjustments)
        return std::nullopt;
    std::vector<std::shared_ptr<BundlePurchasePopupCommodityItem>> rows;
    for (const auto& item : *_listing->Credit->Adjustments) {
        if (!item || CommodityDefinitions::IsFamilyGiftPool(item->CommodityKey))
            continue;
        auto row = std::make_shared<BundlePurchasePopupCommodityItem>();
        row->LineItemDto = item;
        rows.push_back(std::move(row));
    }
    // A bundle of gift pools only has no row to lose its divider.
    if (!rows.empty())
        rows.back()->ShouldShowDivider = false;
    return rows;
}

// Uses the first gift pool among the credits and stops there, even when the families manager does
// not know that pool; a later pool in the same listing is not considered.
std::optional<std::vector<std::shared_ptr<GiftPoolItemDto>>> BundlePurchasePopupViewModel::FamilyCommodities() const
{
    if (!_listing || !_listing->Credit || !_listing->Credit->Adjustments)
        return std::nullopt;
    for (const auto& item : *_listing->Credit->Adjustments) {
        if (!item || !CommodityDefinitions::IsFamilyGiftPool(item->CommodityKey))
            continue;
        const auto* families = CommonServiceFactory::GetSeam<IFamiliesManager>();
        const auto pool = families ? families->GetClubGiftPoolDto(item->CommodityKey.value_or("")) : nullptr;
        return pool ? pool->GiftPool : std::nullopt;
    }
    return std::nullopt;
}

// Adds up the available quantities, not the number of entries: two gifts with 3 and 2 available
// give 5. Null entries are skipped, and the sum is 64-bit so that adding many quantities does not
// overflow. With no gifts listed, a text without a number is used instead.
std::string BundlePurchasePopupViewModel::FamilyGiftsBannerText() const
{
    const auto gifts = FamilyCommodities();
    if (!gifts || gifts->empty())
        return Text("BundlePurchasePopupFamilyGiftsHeaderBackup",
            "<color=\"yellow\"><b>Your family</b></color> shares gifts",
            "The header above the section that shows your families gifts for purchasing the Family Bundle backup");
    std::int64_t total = 0;
    for (const auto& gift : *gifts)
        if (gift)
            total += gift->QuantityAvailable;
    const std::string english
        = "<color=\"yellow\"><b>Your family</b></color> shares <color=\"yellow\"><b>{0}</b></color> "
          "gifts";
    return LocalizationManager::GetFormattedString("BundlePurchasePopupFamilyGiftsHeader", english,
        "The header above the section that shows your families gifts for purchasing the Family Bundle", total)
        .value_or(english);
}

engine::Value BundlePurchasePopupViewModel::YourCommoditiesValue() const
{
    return BoxedList(YourCommodities());
}

engine::Value BundlePurchasePopupViewModel::FamilyCommoditiesValue() const
{
    return BoxedList(FamilyCommodities());
}

void BundlePurchasePopupViewModel::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    DomainEvents::Raise(PopupAudioEvent::Instance());
    // The check keeps one registration even if the transition in runs twice in a row; a second
    // handler would replace the first handle, which could then no longer be unregistered.
    if (!_familyUpdated)
        _familyUpdated = DomainEvents::RegisterDomainEventHandler<MyFamilyUpdatedEvent>(
            [this](const MyFamilyUpdatedEvent& evt) { OnMyFamilyUpdated(evt); });
}

void BundlePurchasePopupViewModel::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    // The exchange empties the member before unregistering, so OnDestroy finds nothing left to do
    // after a normal close and handles only a popup destroyed while still open.
    if (auto handle = std::exchange(_familyUpdated, nullptr))
        DomainEvents::UnregisterDomainEventHandler<MyFamilyUpdatedEvent>(*handle);
}

void BundlePurchasePopupViewModel::OnMyFamilyUpdated(const MyFamilyUpdatedEvent& evt)
{
    // An update that still carries a club id means the player is in a family, so the popup stays.
    // Only an update without one runs the steps below.
    if (evt.ClubId)
        return;
    GetWorld().GetPreferences().SetInt(KickedPreferenceKey, 0);
    // This does nothing while a transition is running, yet the alert below is raised either way,
    // so the player is told even if the popup could not be closed at that moment.
    DismissAndReturn();
    auto alert = std::make_shared<StandardAlertDto>();
    alert->Title
        = Text("CurrentMemberWasKickedTitle", "YOU WERE KICKED", "Title of the popup when current user was kicked.");
    alert->Message = Text("CurrentMemberWasKickedMessage",
        "It looks like you were kicked from your previous Family. Join another or create your own!",
        "Message of the was kick alert popup.");
    alert->ActionLabel = Text("GotItLabel", "Got it!", "");
    if (const auto* images = CommonServiceFactory::GetServiceIfExists<StaticImages>())
        alert->Image = images->FamilyAlertPopup;
    DomainEvents::Raise(PopupEvent {PopupType::Alert, std::move(alert)});
}

void BundlePurchasePopupViewModel::Dismiss()
{
    if (IsTransitioning())
        return;
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->PopV2(this);
}

void BundlePurchasePopupViewModel::DismissAndReturn()
{
    // Dismiss has the same test but returns silently. Without checking here as well, the
    // storefront could be opened again although this popup was not closed.
    if (IsTransitioning())
        return;
    Dismiss();
    auto* storefronts = StorefrontsManager::Instance();
    // Only a listing that came from the popup store brings that store back; for any other store
    // type this is a plain dismissal.
    if (_listing && _listing->StoreType == "popup" && storefronts)
        StorefrontsManager::ShowStorefrontPopup(
            storefronts->GetContext().value_or(""), true, sdk::Placement::NonePlacement(), nullptr);
}

void BundlePurchasePopupViewModel::BuyBundle()
{
    // The transition test has to come before Dismiss, which starts closing the popup. _listing is
    // checked here once and dereferenced freely further down.
    if (IsTransitioning() || _purchasePending || !_listing)
        return;
    Dismiss();
    auto* storefronts = StorefrontsManager::Instance();
    if (!storefronts) {
        LogManager::Instance().GetLogger("BundlePurchasePopup")->Warn("No store catalogue manager: nothing is bought");
        return;
    }
    if (StorefrontsManager::IsInGameCurrencyPurchase(_listing.get())) {
        // Set before the call, not after: if completion were reported while the call is still
        // running, a later assignment would mark a finished purchase as pending and block every
        // following one.
        _purchasePending = true;
        std::weak_ptr<bool> alive = _alive;
        const bool handedOver = storefronts->BuyWithInGameCommodity(
            _listing, StorefrontsManager::GetMainStoreFrontName(),
            [this, alive] {
                if (!alive.expired())
                    IndeterminateOperation::Start(_purchaseOperation,
                        Text("Purchasing", "Completing your purchase...", "The loading box while a user buys an item"),
                        false);
            },
            [this, alive](bool) {
                if (alive.expired())
                    return;
                // The result is ignored here: success and failure both allow the next purchase and
                // end the busy indicator.
                _purchasePending = false;
                IndeterminateOperation::End(_purchaseOperation);
            });
        // A refusal that will report nothing (the manager has shown its failure) must not block the next purchase.
        if (!handedOver)
            _purchasePending = false;
        return;
    }
    // Everything not paid with in-game currency goes this way. A missing context or store type is
    // passed as an empty string, and without a purchase manager nothing is bought.
    if (auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>())
        purchases->Purchase(_listing, storefronts->GetContext().value_or(""), _listing->StoreType.value_or(""));
}

void BundlePurchasePopupViewModel::FamilyGiftToast()
{
    ShowTactileFeedback(
        Text("FamilyBundleFamilyGiftExplanationToast",
            "Claiming a gift is first come, first serve, in the Family Chat. The gift is chosen at random.",
            "Toast to explain to the player how the Family Gift section of the Family Bundles work"),
        FamilyGiftToastTime);
}

// ---- rows

void BundlePurchasePopupCommodityViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = BundlePurchasePopupCommodityViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("BundlePurchasePopupCommodityViewModel")
        .Creatable()
        .Property("CommodityKey", &VM::CommodityKey)
        .Property("Quantity", &VM::Quantity)
        .Property("QuantityAndCommodityString", &VM::QuantityAndCommodityString)
        .Property("DisplayDivider", &VM::DisplayDivider);
}

void BundlePurchasePopupFamilyCommodityViewModel::Register(engine::TypeRegistry& registry)
{
    // The base type is registered first because the definition below names it as its parent. The
    // call is harmless if it is already registered.
    BundlePurchasePopupCommodityViewModel::Register(registry);
    using VM = BundlePurchasePopupFamilyCommodityViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, BundlePurchasePopupCommodityViewModel>("BundlePurchasePopupFamilyCommodityViewModel")
        .Creatable()
        .Property("GiftQuantityString", &VM::GiftQuantityString);
}

// Accepts only a non-null row, so _row keeps pointing to an object, at first the default one. The
// getters below rely on that and dereference it without a check.
void BundlePurchasePopupCommodityViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    if (const auto* row = data.TryGet<std::shared_ptr<BundlePurchasePopupCommodityItem>>(); row && *row)
        _row = *row;
    RaiseAllPropertiesChanged();
}

// The base call finds no commodity row in a gift, so it keeps the old row and just refreshes. The
// gift is then wrapped in a new row, leaving the previous row object untouched, and the bindings
// are refreshed again. The new row keeps its default divider setting, so gift rows show a divider.
void BundlePurchasePopupFamilyCommodityViewModel::SetData(const engine::Value& data)
{
    BundlePurchasePopupCommodityViewModel::SetData(data);
    if (const auto* gift = data.TryGet<std::shared_ptr<GiftPoolItemDto>>(); gift && *gift) {
        auto row = std::make_shared<BundlePurchasePopupCommodityItem>();
        row->LineItemDto = (*gift)->Gift;
        _row = std::move(row);
        _quantityAvailable = (*gift)->QuantityAvailable;
        RaiseAllPropertiesChanged();
    }
}

// The line item can be null, for example when a gift carries no item, and then the key is empty
// and the quantity below is 0.
std::string BundlePurchasePopupCommodityViewModel::CommodityKey() const
{
    return _row->LineItemDto ? _row->LineItemDto->CommodityKey.value_or("") : std::string();
}

std::int32_t BundlePurchasePopupCommodityViewModel::Quantity() const
{
    return _row->LineItemDto ? _row->LineItemDto->Quantity.Value() : 0;
}

// The number is left out only for exactly one: a quantity of 1 gives just the name, 5 gives "5 "
// and the name, and 0 still shows its number. The quantity also goes into the name lookup.
std::string BundlePurchasePopupCommodityViewModel::QuantityAndCommodityString() const
{
    const auto quantity = Quantity();
    const auto name = CommodityStringHelper::GetCommodityName(CommodityKey(), quantity).value_or("");
    return quantity == 1 ? name : std::to_string(quantity) + " " + name;
}

// Shows how many of the gift are available, not how many items one gift contains, which is
// Quantity. With the English pattern, 3 available gives "3x".
std::string BundlePurchasePopupFamilyCommodityViewModel::GiftQuantityString() const
{
    const std::string english = "{0}x";
    return LocalizationManager::GetFormattedString("TXScoreMessage", english, "Score multiplier.", _quantityAvailable)
        .value_or(english);
}

} // namespace ruvo::ui
