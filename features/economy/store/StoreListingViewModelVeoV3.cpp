#include "features/economy/store/StoreListingViewModelVeoV3.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/StoreResponseDto.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/economy/commodities/CommodityAssetManager.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StorefrontViewModel.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/families/IFamilyBundleRewards.h"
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

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StoreListingViewModelVeoV3");
}

const IFamiliesManager* Families()
{
    return CommonServiceFactory::GetServiceIfExists<IFamiliesManager>();
}

engine::Value Boxed(const std::vector<std::shared_ptr<StoreCreditItemElement>>& elements)
{
    engine::Sequence sequence;
    for (const auto& element : elements)
        sequence.push_back(engine::Value::Boxed(element));
    return engine::Value(std::move(sequence));
}

} // namespace

void StoreListingViewModelVeoV3::Register(engine::TypeRegistry& registry)
{
    using VM = StoreListingViewModelVeoV3;
    registry.Define<VM, ViewModel>("StoreListingViewModelVeoV3")
        .Creatable()
        .Setting("_numberOfFamilyGiftsToBundleListings", &VM::_numberOfFamilyGiftsToBundleListings)
        .Property("ListingId", &VM::ListingId)
        .Property("DisplayName", &VM::DisplayName)
        .Property("IsBundle", &VM::IsBundle)
        .Property("IsFeatured", &VM::IsFeatured)
        .Property("IsSale", &VM::IsSale)
        .Property("StampText", &VM::StampText)
        .Property("StampImage", &VM::StampImage)
        .Property("ShowStamp", &VM::ShowStamp)
        .Property("FeaturedBannerImage", &VM::FeaturedBannerImage)
        .Property("ShowFeaturedBannerImage", &VM::ShowFeaturedBannerImage)
        .Property("PanelBackgroundImage", &VM::PanelBackgroundImage)
        .Property("IconImage", &VM::IconImage)
        .Property("IsNullIconImage", &VM::IsNullIconImage)
        .Property("HeaderColor", &VM::HeaderColor)
        .Property("PanelBackingColor", &VM::PanelBackingColor)
        .Property("TopBackgroundColor", &VM::TopBackgroundColor)
        .Property("BottomBackgroundColor", &VM::BottomBackgroundColor)
        .Property("BorderGradientColor", &VM::BorderGradientColor)
        .Property("ShadingColor", &VM::ShadingColor)
        .Property("TimerBackingColor", &VM::TimerBackingColor)
        .Property("HidePriceOnButton", &VM::HidePriceOnButton)
        .Property("IsShineEnabled", &VM::IsShineEnabled)
        .Property("CreditItems", &VM::CreditItems)
        .Property("FamilyGifts", &VM::FamilyGifts)
        .Property("HasMoreGifts", &VM::HasMoreGifts)
        .Property("NumberOfFamilyGifts", &VM::NumberOfFamilyGifts)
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
        .Property("RemainingTime", &VM::RemainingTime)
        .Property("FamilyBundleRemainingTime", &VM::FamilyBundleRemainingTime)
        .Property("ShowDisplay", &VM::ShowDisplay)
        .Property("ListingContainsAdsCommodity", &VM::ListingContainsAdsCommodity)
        .Property("ShowNoAdsCommodity", &VM::ShowNoAdsCommodity)
        .Method("BuyListing", &VM::BuyListing)
        .Method("GetQuantityOfCredit", &VM::GetQuantityOfCredit)
        .Method("GetCommodityKeyOfCredit", &VM::GetCommodityKeyOfCredit);
}

StoreListingViewModelVeoV3::StoreListingViewModelVeoV3() = default;

StoreListingViewModelVeoV3::~StoreListingViewModelVeoV3()
{
    *_alive = false;
}

StorefrontsManager* StoreListingViewModelVeoV3::Manager()
{
    if (!_storefrontsManager)
        _storefrontsManager = StorefrontsManager::Instance();
    return _storefrontsManager;
}

// ---- set-up

void StoreListingViewModelVeoV3::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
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
        _familyGifts = {};
        if (const auto* families = Families(); families && _listing->IsFamilyListing)
            _familyGifts = StoreCellRules::CountFamilyGifts(*_listing, *families, _numberOfFamilyGiftsToBundleListings);
    }
    Unregister();
    if (_listing)
        Register();
    RaiseAllPropertiesChanged();
    // A pooled cell may be given its listing after it was enabled: the countdown follows the new listing.
    if (IsActiveAndEnabled())
        SetTimerActive(ShouldShowTimer());
    if (IsActiveAndEnabled() && _isShineEnabled)
        RaiseTrigger(PlayShineAnimationTrigger);
}

void StoreListingViewModelVeoV3::ReadDisplayDetails()
{
    const auto& details = _listing->DisplayDetails;
    if (const auto name = DisplayDetails::Text(details, "DisplayName"))
        _displayName = *name;
    _isBundle = StoreCellRules::Flag(details, "IsBundle");
    _isFeatured = StoreCellRules::Flag(details, "IsFeaturedItem");
    _isSale = StoreCellRules::Flag(details, "IsSale");
    _stampText = StoreCellRules::StampText(details, _isSale, DiscountedValue());

    if (const auto banner = DisplayDetails::Text(details, "BannerImage"))
        FetchImage(
            banner, [](StoreListingViewModelVeoV3& cell, auto sprite) { cell.SetStampImage(std::move(sprite)); });
    else
        SetStampImage(_stampText.empty() ? nullptr : _defaultStampSprite);
    if (const auto banner = DisplayDetails::Text(details, "TopFeaturedBanner"))
        FetchImage(banner,
            [](StoreListingViewModelVeoV3& cell, auto sprite) { cell.SetFeaturedBannerImage(std::move(sprite)); });
    else
        SetFeaturedBannerImage(nullptr);
    if (const auto panel = DisplayDetails::Text(details, "PanelBackgroundImage"))
        FetchImage(panel,
            [](StoreListingViewModelVeoV3& cell, auto sprite) { cell.SetPanelBackgroundImage(std::move(sprite)); });
    else
        SetPanelBackgroundImage(nullptr);
    if (const auto icon = DisplayDetails::Text(details, "IconImage")) {
        SetIconImage(nullptr);
        FetchImage(icon, [](StoreListingViewModelVeoV3& cell, auto sprite) { cell.SetIconImage(std::move(sprite)); });
    }

    const auto styling = StoreCellRules::ListingStyling();
    const auto warn = [](const std::string& warning) { Log()->Warn(warning); };
    _headerColor = StoreCellRules::HeaderColor(details, _isBundle, styling, warn);
    Announce("HeaderColor");
    SetPanelBackingColor(StoreCellRules::PanelGradient(details, styling, warn));
    SetBorderGradientColor(StoreCellRules::BorderGradient(details, styling, warn));
    _timerBackingColorGradient = StoreCellRules::TimerGradient(details, styling, warn);
    Announce("TimerBackingColor");
    _hidePriceOnButton = StoreCellRules::Flag(details, "HidePriceOnButton");
    _isShineEnabled = StoreCellRules::Flag(details, "EnableShine");
}

void StoreListingViewModelVeoV3::FetchImage(const std::optional<std::string>& url,
    std::function<void(StoreListingViewModelVeoV3&, std::shared_ptr<uikit::Sprite>)> set)
{
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!textures || !url)
        return;
    std::weak_ptr<bool> alive = _alive;
    textures->GetSprite(*url, this, false, [this, alive, set = std::move(set)](std::shared_ptr<uikit::Sprite> sprite) {
        if (!alive.expired())
            set(*this, std::move(sprite));
    });
}

void StoreListingViewModelVeoV3::RequestSecondCreditIcon()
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
    if (CommodityDefinitions::IsGachaToken(key)) {
        if (auto* assets = CommonServiceFactory::GetServiceIfExists<CommodityAssetManager>())
            assets->StartGetTokenThumbnailSprite(key, std::move(arrived));
        return;
    }
    if (auto* sprites = CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>())
        sprites->GetCommoditySprite(this, key, std::move(arrived), false, EventCurrencyIconSize::XL, 0, false);
}

// ---- the setters that announce their dependants

void StoreListingViewModelVeoV3::SetStampImage(std::shared_ptr<uikit::Sprite> sprite)
{
    _stampImage = std::move(sprite);
    Announce("StampImage");
    Announce("ShowStamp");
}

void StoreListingViewModelVeoV3::SetFeaturedBannerImage(std::shared_ptr<uikit::Sprite> sprite)
{
    _featuredBannerImage = std::move(sprite);
    Announce("FeaturedBannerImage");
    Announce("ShowFeaturedBannerImage");
}

void StoreListingViewModelVeoV3::SetPanelBackgroundImage(std::shared_ptr<uikit::Sprite> sprite)
{
    _panelBackgroundImage = std::move(sprite);
    Announce("PanelBackgroundImage");
}

void StoreListingViewModelVeoV3::SetIconImage(std::shared_ptr<uikit::Sprite> sprite)
{
    _iconImage = std::move(sprite);
    Announce("IconImage");
    Announce("IsNullIconImage");
}

void StoreListingViewModelVeoV3::SetSecondaryCreditSprite(std::shared_ptr<uikit::Sprite> sprite)
{
    _secondCreditSprite = std::move(sprite);
    Announce("SecondaryCreditSprite");
    Announce("IsNullSecondaryCreditSprite");
}

void StoreListingViewModelVeoV3::SetPanelBackingColor(StoreCellRules::ColorMap gradient)
{
    _panelBackingColorGradient = std::move(gradient);
    Announce("PanelBackingColor");
    Announce("TopBackgroundColor");
    Announce("BottomBackgroundColor");
}

void StoreListingViewModelVeoV3::SetBorderGradientColor(StoreCellRules::ColorMap gradient)
{
    _borderColorGradient = std::move(gradient);
    Announce("BorderGradientColor");
    Announce("ShadingColor");
}

void StoreListingViewModelVeoV3::Announce(const char* property)
{
    StoreCellRules::Announce(*this, property);
}

// ---- bus registrations

void StoreListingViewModelVeoV3::Register()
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

void StoreListingViewModelVeoV3::Unregister()
{
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
}

// ---- life cycle

void StoreListingViewModelVeoV3::OnEnable()
{
    ViewModel::OnEnable();
    if (_mapping)
        CheckTimer();
    else if (!_mappingWaitRoutine.IsRunning())
        _mappingWaitRoutine = StartCoroutine(WaitForMappings());
}

void StoreListingViewModelVeoV3::OnDisable()
{
    SetTimerActive(false);
    ViewModel::OnDisable();
}

void StoreListingViewModelVeoV3::OnDestroy()
{
    _beingDestroyed = true;
    SetTimerActive(false);
    Unregister();
    ViewModel::OnDestroy();
}

void StoreListingViewModelVeoV3::HandleParentSegueComplete()
{
    ViewModel::HandleParentSegueComplete();
    if (_isShineEnabled)
        RaiseTrigger(PlayShineAnimationTrigger);
}

void StoreListingViewModelVeoV3::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    if (_isShineEnabled)
        RaiseResetTrigger(PlayShineAnimationTrigger);
}

engine::Routine StoreListingViewModelVeoV3::WaitForMappings()
{
    const auto ready = [] {
        const auto* manager = StorefrontsManager::Instance();
        return manager && manager->AreStorefrontMappingsReady();
    };
    co_await engine::WaitUntil(ready);
    CheckTimer();
}

// ---- the sale countdown

void StoreListingViewModelVeoV3::CheckTimer()
{
    SetTimerActive(ShouldShowTimer());
}

void StoreListingViewModelVeoV3::SetTimerActive(bool active)
{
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

void StoreListingViewModelVeoV3::OnTick()
{
    if (!IsActiveAndEnabled() || !IsVisible())
        return;
    Announce("RemainingTime");
    Announce("FamilyBundleRemainingTime");
    if (!ShouldShowTimer()) {
        Announce("ShouldShowTimer");
        Announce("ShowDisplay");
        SetTimerActive(false);
    }
}

// ---- after a purchase

engine::Routine StoreListingViewModelVeoV3::ReactToPurchase(std::optional<std::string> storeSkuId)
{
    co_await engine::WaitForNextFrame {};
    const auto updating = [] {
        const auto* manager = StorefrontsManager::Instance();
        return manager && manager->IsUpdatingStoreListings();
    };
    co_await engine::WaitWhile(updating);
    if (!_listing)
        co_return;
    if (ListingContainsAdsCommodity() && !ShowNoAdsCommodity()) {
        _listing = StoreCellRules::WithoutCreditsOf(*_listing, StoreCellRules::NoAdsKey);
        Announce("CreditItems");
        Announce("HasSecondaryCredit");
        CheckAvailability();
    } else if (storeSkuId == _listing->Name) {
        CheckAvailability();
    }
}

void StoreListingViewModelVeoV3::CheckAvailability()
{
    auto* manager = Manager();
    if (!_listing || !manager)
        return;
    auto availability = StoreCellRules::CheckAvailability(*manager, *_listing);
    switch (availability.Result) {
    case StoreCellRules::Availability::Outcome::Keep:
        if (!_beingDestroyed && HasPurchaseLimit())
            Announce("PurchaseLimit");
        break;
    case StoreCellRules::Availability::Outcome::SwapToFallback:
        Unregister();
        SetData(engine::Value::Boxed(availability.Fallback));
        break;
    case StoreCellRules::Availability::Outcome::Remove:
        if (!_beingDestroyed)
            engine::Destroy(&GetGameObject());
        break;
    }
}

// ---- buying

void StoreListingViewModelVeoV3::BuyListing()
{
    StoreCellPurchase::Handlers handlers;
    handlers.OnBegin = [this] { HandleCommodityPurchaseBegin(); };
    // A real-money purchase refused before it reaches the phone's store closes an enclosing first-generation store.
    const engine::Handle<StoreListingViewModelVeoV3> self(this);
    auto onRealMoneyError = [self] {
        const auto* cell = self.Get();
        if (auto* store = cell ? cell->GetComponentInParent<StorefrontViewModel>(true) : nullptr)
            store->Dismiss();
    };
    _purchase.BuyListing(GetGameObject(), _listing, {}, std::move(handlers), std::move(onRealMoneyError));
}

void StoreListingViewModelVeoV3::HandleCommodityPurchaseBegin()
{
    _purchase.HandleCommodityPurchaseBegin();
}

void StoreListingViewModelVeoV3::HandleCommodityPurchaseCompletion(
    bool success, bool wasInPopupStore, const std::string& contextToShow)
{
    _purchase.HandleCommodityPurchaseCompletion(success, wasInPopupStore, contextToShow);
}

// ---- credits

std::int32_t StoreListingViewModelVeoV3::GetQuantityOfCredit(std::int32_t itemIndex) const
{
    return itemIndex < 0 ? 0 : StoreCellRules::QuantityOfCredit(_listing.get(), static_cast<std::size_t>(itemIndex));
}

std::string StoreListingViewModelVeoV3::GetCommodityKeyOfCredit(std::int32_t itemIndex) const
{
    return itemIndex < 0 ? std::string()
                         : StoreCellRules::CommodityKeyOfCredit(_listing.get(), static_cast<std::size_t>(itemIndex));
}

std::vector<std::shared_ptr<StoreCreditItemElement>> StoreListingViewModelVeoV3::CreditElements() const
{
    return StoreCellRules::CreditElements(_listing.get(), Families(), TopBackgroundColor());
}

engine::Value StoreListingViewModelVeoV3::CreditItems() const
{
    return Boxed(CreditElements());
}

std::vector<std::shared_ptr<GiftPoolItemDto>> StoreListingViewModelVeoV3::FamilyGiftList() const
{
    return StoreCellRules::FamilyGifts(_listing.get(), Families(), _familyGifts);
}

engine::Value StoreListingViewModelVeoV3::FamilyGifts() const
{
    engine::Sequence sequence;
    for (const auto& gift : FamilyGiftList())
        sequence.push_back(engine::Value::Boxed(gift));
    return engine::Value(std::move(sequence));
}

bool StoreListingViewModelVeoV3::HasMoreGifts() const
{
    return StoreCellRules::HasMoreGifts(_listing.get(), _familyGifts);
}

std::string StoreListingViewModelVeoV3::NumberOfFamilyGifts() const
{
    return StoreCellRules::NumberOfFamilyGifts(_listing.get(), Families());
}

std::string StoreListingViewModelVeoV3::PrimaryCreditQuantity() const
{
    return std::to_string(StoreCellRules::QuantityOfCredit(_listing.get(), 0));
}

bool StoreListingViewModelVeoV3::HasSecondaryCredit() const
{
    return StoreCellRules::QuantityOfCredit(_listing.get(), 1) > 0;
}

std::string StoreListingViewModelVeoV3::SecondaryCreditQuantity() const
{
    const auto quantity = StoreCellRules::QuantityOfCredit(_listing.get(), 1);
    return quantity > 1 ? std::to_string(quantity) : std::string();
}

bool StoreListingViewModelVeoV3::ListingContainsAdsCommodity() const
{
    return _listing && StoreCellRules::CreditsCommodity(*_listing, StoreCellRules::NoAdsKey);
}

bool StoreListingViewModelVeoV3::ShowNoAdsCommodity() const
{
    const auto* manager = StorefrontsManager::Instance();
    return manager && manager->ShowRemoveAdsText() && StorefrontsManager::PlayerHasAds();
}

// ---- colours

engine::Color StoreListingViewModelVeoV3::TopBackgroundColor() const
{
    return StoreCellRules::Stop(_panelBackingColorGradient, StoreCellRules::ColorTop);
}

engine::Color StoreListingViewModelVeoV3::BottomBackgroundColor() const
{
    return StoreCellRules::Stop(_panelBackingColorGradient, StoreCellRules::ColorBottom);
}

engine::Color StoreListingViewModelVeoV3::ShadingColor() const
{
    return StoreCellRules::Stop(_borderColorGradient, StoreCellRules::ColorBottom);
}

// ---- prices, limit and countdown

std::string StoreListingViewModelVeoV3::ListingId() const
{
    return _listing ? _listing->Name.value_or("") : std::string();
}

std::string StoreListingViewModelVeoV3::Price() const
{
    return StoreCellRules::LocalizedPrice(_listing.get());
}

std::string StoreListingViewModelVeoV3::OriginalPrice() const
{
    return _listing ? StoreCellRules::LocalizedPrice(_listing->OriginalListing.get()) : std::string();
}

bool StoreListingViewModelVeoV3::IsFreePrice() const
{
    return StorefrontsManager::IsFreePurchase(_listing.get());
}

bool StoreListingViewModelVeoV3::CostsBonusRolls() const
{
    return StoreCellRules::CostsBonusRolls(_listing.get());
}

std::string StoreListingViewModelVeoV3::BonusRollsPrice() const
{
    if (!_listing || !CostsBonusRolls())
        return {};
    const auto sum = StoreCellRules::DebitSum(*_listing);
    if (sum != 0)
        return std::to_string(sum);
    return LocalizationManager::GetString("Free", std::string("Free"),
        std::string("Shown after text on buttons when an action can be taken without cost"))
        .value_or("Free");
}

float StoreListingViewModelVeoV3::DiscountedValue() const
{
    return _listing ? StoreCellRules::SaleDiscountedValue(*_listing, _isSale) : 0;
}

bool StoreListingViewModelVeoV3::HasPurchaseLimit() const
{
    return _listing && _listing->HasPerCustomerPurchaseLimit();
}

std::string StoreListingViewModelVeoV3::PurchaseLimit() const
{
    return StoreCellRules::PurchaseLimitText(_listing.get(), StorefrontsManager::Instance());
}

bool StoreListingViewModelVeoV3::ShouldShowTimer() const
{
    return _listing && StoreCellRules::IsTimedSaleRunning(_isSale, _mapping.get());
}

std::string StoreListingViewModelVeoV3::RemainingTime() const
{
    return ShouldShowTimer()
        ? StoreCellRules::RemainingTimeText(_mapping.get(), "OfferTimeRemainingPrefixV3", "Ends in: {0}")
        : std::string();
}

std::string StoreListingViewModelVeoV3::FamilyBundleRemainingTime() const
{
    return ShouldShowTimer() ? StoreCellRules::RemainingTimeText(
               _mapping.get(), "OfferTimeRemainingPrefixV2", "<i>Offer ends in: <b>{0}</b></i>")
                             : std::string();
}

} // namespace ruvo::ui
