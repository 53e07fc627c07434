/*
 * Drives one listing's cell in a store list, from the moment it is handed a listing to the
 * purchase that changes or removes it. SetData reads the display details and storefront mapping
 * into fields, and the getters for prices, credits and limits work from _listing when they are
 * asked. Pictures arrive later through callbacks whose setters announce the properties bound to
 * them. Purchase and album events lead to CheckAvailability, which may call SetData again with a
 * fallback listing. The one-second countdown is switched through SetTimerActive alone, from
 * set-up, enabling, disabling, destruction and the tick itself.
 */
#include "features/economy/store/StoreListingCell.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/StoreResponseDto.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/economy/commodities/CommodityAssetManager.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StorefrontsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theming/ITextureManager.h"
#include "ui/widgets/CentralTimer.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

// The quoted names are what Announce passes when a value changes, so renaming one here means
// renaming it in the setters and event code below as well. The Find guard lets several derived
// cells call this while the shared type is defined a single time.
void StoreListingCell::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StoreListingCell)))
        return;
    using VM = StoreListingCell;
    registry.Define<VM, ViewModel>("StoreListingCell")
        .Property("ListingId", &VM::ListingId)
        .Property("DisplayName", &VM::DisplayName)
        .Property("IsBundle", &VM::IsBundle)
        .Property("IsFeatured", &VM::IsFeatured)
        .Property("IsSale", &VM::IsSale)
        .Property("StampText", &VM::StampText)
        .Property("StampImage", &VM::StampImage)
        .Property("ShowStamp", &VM::ShowStamp)
        .Property("IconImage", &VM::IconImage)
        .Property("IsNullIconImage", &VM::IsNullIconImage)
        .Property("HeaderColor", &VM::HeaderColor)
        .Property("PanelBackingColor", &VM::PanelBackingColor)
        .Property("TopBackgroundColor", &VM::TopBackgroundColor)
        .Property("BottomBackgroundColor", &VM::BottomBackgroundColor)
        .Property("CreditItems", &VM::CreditItems)
        .Property("PrimaryCreditQuantity", &VM::PrimaryCreditQuantity)
        .Property("HasSecondaryCredit", &VM::HasSecondaryCredit)
        .Property("SecondaryCreditSprite", &VM::SecondaryCreditSprite)
        .Property("IsNullSecondaryCreditSprite", &VM::IsNullSecondaryCreditSprite)
        .Property("SecondaryCreditQuantity", &VM::SecondaryCreditQuantity)
        .Property("Price", &VM::Price)
        .Property("OriginalPrice", &VM::OriginalPrice)
        .Property("IsFreePrice", &VM::IsFreePrice)
        .Property("CostsBonusRolls", &VM::CostsBonusRolls)
        .Property("CostsBonusRollsAndIsNotFree", &VM::CostsBonusRollsAndIsNotFree)
        .Property("BonusRollsPrice", &VM::BonusRollsPrice)
        .Property("DiscountedValue", &VM::DiscountedValue)
        .Property("HasPurchaseLimit", &VM::HasPurchaseLimit)
        .Property("PurchaseLimit", &VM::PurchaseLimit)
        .Property("ShouldShowTimer", &VM::ShouldShowTimer)
        .Property("ShowDisplay", &VM::ShowDisplay)
        .Property("ListingContainsAdsCommodity", &VM::ListingContainsAdsCommodity)
        .Property("ShowNoAdsCommodity", &VM::ShowNoAdsCommodity)
        .Method("GetQuantityOfCredit", &VM::GetQuantityOfCredit)
        .Method("GetCommodityKeyOfCredit", &VM::GetCommodityKeyOfCredit);
}

StoreListingCell::StoreListingCell() = default;

StoreListingCell::~StoreListingCell()
{
    *_alive = false;
}

StorefrontsManager* StoreListingCell::Manager()
{
    // Looked up at every use: a kept pointer would outlive a manager destroyed first.
    return StorefrontsManager::Instance();
}

// ---- set-up

void StoreListingCell::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Anything other than a boxed, non-null StoreListing pointer leaves the cell without a
    // listing: the old registrations go, no new ones are made, and an enabled cell stops its
    // countdown because ShouldShowTimer needs a listing.
    const auto* held = data.TryGet<std::shared_ptr<StoreListing>>();
    if (!held || !*held) {
        _listing = nullptr;
    } else {
        // The lines the cell drops are dropped from its own copy: the listing is the screen's and the catalogue's.
        _listing = StoreCellRules::CreditsCommodity(**held, StoreCellRules::NoAdsKey)
            ? StoreCellRules::WithoutCreditsOf(**held, StoreCellRules::NoAdsKey)
            : *held;
        ReadDisplayDetails();
        RequestSecondCreditIcon();
        auto* manager = Manager();
        const auto key
            = manager ? manager->GetStorefrontMappingKeyFromListing(*_listing, "DirectSaleOffers") : std::nullopt;
        _mapping = key ? manager->GetStorefrontMapping(*key) : nullptr;
        if (!_mapping && _mappingWaitRoutine.IsRunning())
            StopCoroutine(_mappingWaitRoutine);
        OnListingSet();
    }
    // The old handlers go before new ones are added: a reused cell would otherwise react twice to
    // one purchase, or keep following album refreshes for a listing whose lines no longer call for
    // it.
    Unregister();
    if (_listing)
        Register();
    RaiseAllPropertiesChanged();
    // A pooled cell may be given its listing after it was enabled: the countdown follows the new listing.
    if (IsActiveAndEnabled())
        SetTimerActive(ShouldShowTimer());
    OnSetUp();
}

void StoreListingCell::ReadDisplayDetails()
{
    const auto& details = _listing->DisplayDetails;
    if (const auto name = DisplayDetails::Text(details, "DisplayName"))
        _displayName = *name;
    _isBundle = StoreCellRules::Flag(details, "IsBundle");
    _isFeatured = StoreCellRules::Flag(details, "IsFeaturedItem");
    // Order matters from here: DiscountedValue reads _isSale, so the flag has to be set before the
    // stamp text is made, and the text decides below whether the default stamp sprite is shown.
    _isSale = StoreCellRules::Flag(details, "IsSale");
    _stampText = StoreCellRules::StampText(details, _isSale, DiscountedValue());

    // A banner picture wins over the default stamp. Without one, the default sprite appears only
    // when there is stamp text to go with it, and an empty text clears the stamp.
    if (const auto banner = DisplayDetails::Text(details, "BannerImage"))
        FetchImage(banner, [this](auto sprite) { SetStampImage(std::move(sprite)); });
    else
        SetStampImage(_stampText.empty() ? nullptr : _defaultStampSprite);
    ReadPictures(details);
    if (const auto icon = DisplayDetails::Text(details, "IconImage")) {
        // Cleared first since the fetch may finish later or not call back at all. IsNullIconImage
        // is true in the meantime, so the previous listing's icon is not shown for this one.
        SetIconImage(nullptr);
        FetchImage(icon, [this](auto sprite) { SetIconImage(std::move(sprite)); });
    }
    ReadStyling(details);
}

void StoreListingCell::FetchImage(
    const std::optional<std::string>& url, std::function<void(std::shared_ptr<uikit::Sprite>)> set)
{
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!textures || !url)
        return;
    // The setter captures the cell's raw pointer, and the sprite may arrive after the cell is
    // gone. The cell holds the owning pointer to _alive, so the weak pointer expires with it and
    // the late sprite is dropped.
    std::weak_ptr<bool> alive = _alive;
    textures->GetSprite(*url, this, false, [alive, set = std::move(set)](std::shared_ptr<uikit::Sprite> sprite) {
        if (!alive.expired())
            set(std::move(sprite));
    });
}

void StoreListingCell::RequestSecondCreditIcon()
{
    const auto* lines = StoreCellRules::CreditLines(*_listing);
    if (!lines || lines->size() < 2 || !(*lines)[1])
        return;
    SetSecondaryCreditSprite(nullptr);
    const auto key = (*lines)[1]->CommodityKey.value_or("");
    std::weak_ptr<bool> alive = _alive;
    auto arrived = [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
        if (!alive.expired())
            SetSecondaryCreditSprite(std::move(sprite));
    };
    // Gacha tokens have their own thumbnail source. The callback may have been moved into that
    // request, so the return also keeps the general sprite lookup from being handed a moved-from
    // function.
    if (CommodityDefinitions::IsGachaToken(key)) {
        if (auto* assets = CommonServiceFactory::GetServiceIfExists<CommodityAssetManager>())
            assets->StartGetTokenThumbnailSprite(key, std::move(arrived));
        return;
    }
    if (auto* sprites = CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>())
        sprites->GetCommoditySprite(this, key, std::move(arrived), false, EventCurrencyIconSize::XL, 0, false);
}

// ---- the setters that announce their dependants

void StoreListingCell::SetStampImage(std::shared_ptr<uikit::Sprite> sprite)
{
    // ShowStamp is computed from this pointer and stored nowhere, so a binding to it has to be
    // told by the second announcement. The icon and secondary sprite setters pair their properties
    // likewise.
    _stampImage = std::move(sprite);
    Announce("StampImage");
    Announce("ShowStamp");
}

void StoreListingCell::SetIconImage(std::shared_ptr<uikit::Sprite> sprite)
{
    _iconImage = std::move(sprite);
    Announce("IconImage");
    Announce("IsNullIconImage");
}

void StoreListingCell::SetSecondaryCreditSprite(std::shared_ptr<uikit::Sprite> sprite)
{
    _secondCreditSprite = std::move(sprite);
    Announce("SecondaryCreditSprite");
    Announce("IsNullSecondaryCreditSprite");
}

void StoreListingCell::SetPanelBackingColor(StoreCellRules::ColorMap gradient)
{
    _panelBackingColorGradient = std::move(gradient);
    Announce("PanelBackingColor");
    Announce("TopBackgroundColor");
    Announce("BottomBackgroundColor");
}

void StoreListingCell::Announce(const char* property)
{
    StoreCellRules::Announce(*this, property);
}

// ---- bus registrations

void StoreListingCell::Register()
{
    auto purchased = DomainEvents::RegisterDomainEventHandler<PurchaseCreditedEvent>(
        [this](const PurchaseCreditedEvent& credited) {
            if (IsActiveAndEnabled())
                StartCoroutine(ReactToPurchase(credited.StoreSkuId));
        });
    _unregisterHandlers.push_back(
        [purchased] { DomainEvents::UnregisterDomainEventHandler<PurchaseCreditedEvent>(*purchased); });
    const auto* lines = StoreCellRules::CreditLines(*_listing);
    const bool grantsCards = lines && std::any_of(lines->begin(), lines->end(), [](const auto& line) {
        return line && line->CommodityKey && CommodityDefinitions::IsDazuMaster(*line->CommodityKey);
    });
    if (grantsCards) {
        auto refreshed = DomainEvents::RegisterDomainEventHandler<REZUserAlbumsRefreshedEvent>(
            [this](const REZUserAlbumsRefreshedEvent&) { CheckAvailability(); });
        _unregisterHandlers.push_back(
            [refreshed] { DomainEvents::UnregisterDomainEventHandler<REZUserAlbumsRefreshedEvent>(*refreshed); });
    }
}

void StoreListingCell::Unregister()
{
    // The list is emptied before the handlers run, so a second call, such as SetData's after the
    // fallback branch has already unregistered, finds nothing to undo twice.
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
}

// ---- life cycle

void StoreListingCell::OnEnable()
{
    ViewModel::OnEnable();
    if (_mapping)
        CheckTimer();
    else if (!_mappingWaitRoutine.IsRunning())
        _mappingWaitRoutine = StartCoroutine(WaitForMappings());
}

void StoreListingCell::OnDisable()
{
    SetTimerActive(false);
    ViewModel::OnDisable();
}

void StoreListingCell::OnDestroy()
{
    // Set before the rest so that a CheckAvailability coming afterwards neither announces the
    // limit nor destroys the object again.
    _destroyed = true;
    SetTimerActive(false);
    Unregister();
    ViewModel::OnDestroy();
}

engine::Routine StoreListingCell::WaitForMappings()
{
    const auto ready = [] {
        const auto* manager = StorefrontsManager::Instance();
        return manager && manager->AreStorefrontMappingsReady();
    };
    co_await engine::WaitUntil(ready);
    CheckTimer();
}

// ---- the sale countdown

void StoreListingCell::CheckTimer()
{
    SetTimerActive(ShouldShowTimer());
}

void StoreListingCell::SetTimerActive(bool active)
{
    // Asking for the present state does nothing, which keeps one subscription per cell however
    // often SetData and OnEnable ask. _timerActive changes only after the timer was reached, so a
    // missing timer service leaves the request open for the next call.
    if (active == _timerActive)
        return;
    auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>();
    if (!timer)
        return;
    if (active)
        timer->OnOneSecondTick.Subscribe(this, [this] { OnTick(); });
    else
        timer->OnOneSecondTick.Unsubscribe(this);
    _timerActive = active;
}

void StoreListingCell::OnTick()
{
    // A hidden cell stays subscribed but skips the work, the end of the sale included; the first
    // tick after it is visible again catches up.
    if (!IsActiveAndEnabled() || !IsVisible())
        return;
    Announce("RemainingTime");
    AnnounceTick();
    // On the tick that finds the sale over, the remaining time has been announced already; the
    // timer's visibility follows, and the cell leaves the tick last, so this branch runs once per
    // countdown.
    if (!ShouldShowTimer()) {
        Announce("ShouldShowTimer");
        AnnounceCountdownOver();
        SetTimerActive(false);
    }
}

// ---- after a purchase

engine::Routine StoreListingCell::ReactToPurchase(std::optional<std::string> storeSkuId)
{
    // The frame's delay gives an update set off by the same purchase the chance to begin, so the
    // wait below does not pass before it has started. A missing manager ends the wait, and
    // CheckAvailability then returns early.
    co_await engine::WaitForNextFrame {};
    const auto updating = [] {
        const auto* manager = StorefrontsManager::Instance();
        return manager && manager->IsUpdatingStoreListings();
    };
    co_await engine::WaitWhile(updating);
    // The cell may have been given another listing, or none, while the routine slept, so
    // everything below reads _listing afresh.
    if (!_listing)
        co_return;
    if (ListingContainsAdsCommodity() && !ShowNoAdsCommodity()) {
        // A new reduced copy replaces the pointer, and the availability check that follows judges
        // what is left, whichever listing was bought.
        _listing = StoreCellRules::WithoutCreditsOf(*_listing, StoreCellRules::NoAdsKey);
        Announce("CreditItems");
        Announce("HasSecondaryCredit");
        CheckAvailability();
    } else if (storeSkuId == _listing->Name) {
        CheckAvailability();
    }
}

void StoreListingCell::CheckAvailability()
{
    auto* manager = Manager();
    if (!_listing || !manager)
        return;
    auto availability = StoreCellRules::CheckAvailability(*manager, *_listing);
    switch (availability.Result) {
    case StoreCellRules::Availability::Outcome::Keep:
        if (!_destroyed && HasPurchaseLimit())
            Announce("PurchaseLimit");
        break;
    // The whole set-up is run again for the fallback, including display details, mapping and
    // handlers. SetData unboxes a shared pointer to StoreListing, so the boxed type has to match
    // or the cell ends up with no listing.
    case StoreCellRules::Availability::Outcome::SwapToFallback:
        Unregister();
        SetData(engine::Value::Boxed(availability.Fallback));
        break;
    case StoreCellRules::Availability::Outcome::Remove:
        if (!_destroyed)
            engine::Destroy(&GetGameObject());
        break;
    }
}

// ---- credit lines

std::int32_t StoreListingCell::GetQuantityOfCredit(std::int32_t itemIndex) const
{
    // The index comes in signed. Cast unchecked, -1 would become the largest size_t, so negatives
    // answer 0 here and an empty key in the method below.
    return itemIndex < 0 ? 0 : StoreCellRules::QuantityOfCredit(_listing.get(), static_cast<std::size_t>(itemIndex));
}

std::string StoreListingCell::GetCommodityKeyOfCredit(std::int32_t itemIndex) const
{
    return itemIndex < 0 ? std::string()
                         : StoreCellRules::CommodityKeyOfCredit(_listing.get(), static_cast<std::size_t>(itemIndex));
}

std::vector<std::shared_ptr<StoreCreditItemElement>> StoreListingCell::CreditElements() const
{
    return StoreCellRules::CreditElements(_listing.get(), CreditFamilies(), TopBackgroundColor());
}

engine::Value StoreListingCell::CreditItems() const
{
    engine::Sequence sequence;
    for (const auto& element : CreditElements())
        sequence.push_back(engine::Value::Boxed(element));
    return engine::Value(std::move(sequence));
}

std::string StoreListingCell::PrimaryCreditQuantity() const
{
    return std::to_string(StoreCellRules::QuantityOfCredit(_listing.get(), 0));
}

bool StoreListingCell::HasSecondaryCredit() const
{
    return StoreCellRules::QuantityOfCredit(_listing.get(), 1) > 0;
}

std::string StoreListingCell::SecondaryCreditQuantity() const
{
    const auto quantity = StoreCellRules::QuantityOfCredit(_listing.get(), 1);
    // One unit gets no number beside its icon: a quantity of 1 gives an empty text while
    // HasSecondaryCredit is true, 5 gives "5", and 0 gives an empty text with no secondary credit.
    return quantity > 1 ? std::to_string(quantity) : std::string();
}

bool StoreListingCell::ListingContainsAdsCommodity() const
{
    return _listing && StoreCellRules::CreditsCommodity(*_listing, StoreCellRules::NoAdsKey);
}

bool StoreListingCell::ShowNoAdsCommodity() const
{
    const auto* manager = StorefrontsManager::Instance();
    return manager && manager->ShowRemoveAdsText() && StorefrontsManager::PlayerHasAds();
}

// ---- colours

engine::Color StoreListingCell::TopBackgroundColor() const
{
    return StoreCellRules::Stop(_panelBackingColorGradient, StoreCellRules::ColorTop);
}

engine::Color StoreListingCell::BottomBackgroundColor() const
{
    return StoreCellRules::Stop(_panelBackingColorGradient, StoreCellRules::ColorBottom);
}

// ---- prices, limit and countdown

std::string StoreListingCell::ListingId() const
{
    return _listing ? _listing->Name.value_or("") : std::string();
}

std::string StoreListingCell::Price() const
{
    return StoreCellRules::LocalizedPrice(_listing.get());
}

std::string StoreListingCell::OriginalPrice() const
{
    return _listing ? StoreCellRules::LocalizedPrice(_listing->OriginalListing.get()) : std::string();
}

bool StoreListingCell::IsFreePrice() const
{
    return StorefrontsManager::IsFreePurchase(_listing.get());
}

bool StoreListingCell::CostsBonusRolls() const
{
    return StoreCellRules::CostsBonusRolls(_listing.get());
}

std::string StoreListingCell::BonusRollsPrice() const
{
    if (!_listing || !CostsBonusRolls())
        return {};
    // A debit sum of 250 gives "250"; a sum of 0 gives the localized word for free, or plain
    // "Free" if the lookup returns nothing. Listings not priced in bonus rolls have left with an
    // empty text above.
    const auto sum = StoreCellRules::DebitSum(*_listing);
    if (sum != 0)
        return std::to_string(sum);
    return LocalizationManager::GetString("Free", std::string("Free"),
        std::string("Shown after text on buttons when an action can be taken without cost"))
        .value_or("Free");
}

float StoreListingCell::DiscountedValue() const
{
    return _listing ? StoreCellRules::SaleDiscountedValue(*_listing, _isSale) : 0;
}

bool StoreListingCell::HasPurchaseLimit() const
{
    return _listing && _listing->HasPerCustomerPurchaseLimit();
}

std::string StoreListingCell::PurchaseLimit() const
{
    return StoreCellRules::PurchaseLimitText(_listing.get(), StorefrontsManager::Instance());
}

bool StoreListingCell::ShouldShowTimer() const
{
    // Depends on the listing, the sale flag and the mapping together. It is evaluated on each
    // call, which is how OnTick notices that the sale has ended.
    return _listing && StoreCellRules::IsTimedSaleRunning(_isSale, _mapping.get());
}

} // namespace ruvo::ui
