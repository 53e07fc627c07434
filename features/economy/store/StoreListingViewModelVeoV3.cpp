/*
 * Adds the live store's pictures, gradients, shine, family gifts and buying to the shared listing
 * cell. The set-up overrides turn the listing and its display details into fields, the property
 * getters read those fields or compute from them, and Announce names the properties that a change
 * affects. Parsing, gift counting and countdown texts are left to StoreCellRules, while purchases
 * go to _purchase with callbacks that lead back into the cell. The shine flag read during styling
 * decides later whether the life-cycle methods raise or reset the animation trigger.
 */
#include "features/economy/store/StoreListingViewModelVeoV3.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/store/StorefrontViewModel.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/families/IFamilyBundleRewards.h"
#include "platform/engine/GameObject.h"

#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StoreListingViewModelVeoV3");
}

const IFamiliesManager* Families()
{
    // Looked up on each call and not kept, so the result can be null whenever no families manager
    // is registered; OnListingSet checks for that, and the gift getters hand the pointer on to
    // StoreCellRules.
    return CommonServiceFactory::GetServiceIfExists<IFamiliesManager>();
}

} // namespace

void StoreListingViewModelVeoV3::Register(engine::TypeRegistry& registry)
{
    // The base type is registered first because the definition below names it as the parent.
    StoreListingCell::Register(registry);
    using VM = StoreListingViewModelVeoV3;
    registry.Define<VM, StoreListingCell>("StoreListingViewModelVeoV3")
        .Creatable()
        .Setting("_numberOfFamilyGiftsToBundleListings", &VM::_numberOfFamilyGiftsToBundleListings)
        .Property("FeaturedBannerImage", &VM::FeaturedBannerImage)
        .Property("ShowFeaturedBannerImage", &VM::ShowFeaturedBannerImage)
        .Property("PanelBackgroundImage", &VM::PanelBackgroundImage)
        .Property("BorderGradientColor", &VM::BorderGradientColor)
        .Property("ShadingColor", &VM::ShadingColor)
        .Property("TimerBackingColor", &VM::TimerBackingColor)
        .Property("HidePriceOnButton", &VM::HidePriceOnButton)
        .Property("IsShineEnabled", &VM::IsShineEnabled)
        .Property("FamilyGifts", &VM::FamilyGifts)
        .Property("HasMoreGifts", &VM::HasMoreGifts)
        .Property("NumberOfFamilyGifts", &VM::NumberOfFamilyGifts)
        .Property("RemainingTime", &VM::RemainingTime)
        .Property("FamilyBundleRemainingTime", &VM::FamilyBundleRemainingTime)
        .Method("BuyListing", &VM::BuyListing);
}

StorefrontsManager* StoreListingViewModelVeoV3::Manager()
{
    // Only a found manager is kept. A null result leaves the field empty, so the next call asks
    // again.
    if (!_storefrontsManager)
        _storefrontsManager = StorefrontsManager::Instance();
    return _storefrontsManager;
}

const IFamiliesManager* StoreListingViewModelVeoV3::CreditFamilies() const
{
    return Families();
}

// ---- set-up

void StoreListingViewModelVeoV3::OnListingSet()
{
    // The counts are cleared first, so a cell reused for an ordinary listing does not keep the
    // gifts of the family listing it showed before. _listing must already be set when this runs.
    _familyGifts = {};
    if (const auto* families = Families(); families && _listing->IsFamilyListing)
        _familyGifts = StoreCellRules::CountFamilyGifts(*_listing, *families, _numberOfFamilyGiftsToBundleListings);
}

void StoreListingViewModelVeoV3::OnSetUp()
{
    // An inactive or disabled cell does not start the shine. The flag is the one ReadStyling
    // stored, so the styling has to be read before this for the new listing to decide.
    if (IsActiveAndEnabled() && _isShineEnabled)
        RaiseTrigger(PlayShineAnimationTrigger);
}

void StoreListingViewModelVeoV3::ReadPictures(const DisplayDetails::Map& details)
{
    // A listing that names no picture clears the old one at once, otherwise a reused cell would go
    // on showing the previous listing's banner. The panel picture below follows the same rule.
    if (const auto banner = DisplayDetails::Text(details, "TopFeaturedBanner"))
        FetchImage(banner, [this](auto sprite) { SetFeaturedBannerImage(std::move(sprite)); });
    else
        SetFeaturedBannerImage(nullptr);
    if (const auto panel = DisplayDetails::Text(details, "PanelBackgroundImage"))
        FetchImage(panel, [this](auto sprite) { SetPanelBackgroundImage(std::move(sprite)); });
    else
        SetPanelBackgroundImage(nullptr);
}

void StoreListingViewModelVeoV3::ReadStyling(const DisplayDetails::Map& details)
{
    const auto styling = StoreCellRules::ListingStyling();
    const auto warn = [](const std::string& warning) { Log()->Warn(warning); };
    // The header colour depends on _isBundle, which must be settled before the styling is read.
    // The field is written directly, so its announcement follows by hand.
    _headerColor = StoreCellRules::HeaderColor(details, _isBundle, styling, warn);
    Announce("HeaderColor");
    SetPanelBackingColor(StoreCellRules::PanelGradient(details, styling, warn));
    // Goes through the setter because the shading colour is taken from the same gradient and has
    // to be announced with it.
    SetBorderGradientColor(StoreCellRules::BorderGradient(details, styling, warn));
    _timerBackingColorGradient = StoreCellRules::TimerGradient(details, styling, warn);
    Announce("TimerBackingColor");
    // The two flags are stored without an announcement here, unlike the colours above.
    _hidePriceOnButton = StoreCellRules::Flag(details, "HidePriceOnButton");
    _isShineEnabled = StoreCellRules::Flag(details, "EnableShine");
}

// ---- the setters that announce their dependants

void StoreListingViewModelVeoV3::SetFeaturedBannerImage(std::shared_ptr<uikit::Sprite> sprite)
{
    _featuredBannerImage = std::move(sprite);
    Announce("FeaturedBannerImage");
    // Whether the banner shows depends on the picture as well as on IsFeatured, so a new or
    // cleared picture changes both properties.
    Announce("ShowFeaturedBannerImage");
}

void StoreListingViewModelVeoV3::SetPanelBackgroundImage(std::shared_ptr<uikit::Sprite> sprite)
{
    _panelBackgroundImage = std::move(sprite);
    Announce("PanelBackgroundImage");
}

void StoreListingViewModelVeoV3::SetBorderGradientColor(StoreCellRules::ColorMap gradient)
{
    _borderColorGradient = std::move(gradient);
    Announce("BorderGradientColor");
    // ShadingColor has no field of its own; it is the bottom stop of this gradient, and a view
    // would keep the old shade without this call.
    Announce("ShadingColor");
}

// ---- life cycle

void StoreListingViewModelVeoV3::HandleParentSegueComplete()
{
    ViewModel::HandleParentSegueComplete();
    // The shine waits until the parent's transition is over. It is the counterpart of
    // OnParentWillTransitionIn, which resets the same trigger beforehand.
    if (_isShineEnabled)
        RaiseTrigger(PlayShineAnimationTrigger);
}

void StoreListingViewModelVeoV3::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    if (_isShineEnabled)
        RaiseResetTrigger(PlayShineAnimationTrigger);
}

void StoreListingViewModelVeoV3::AnnounceTick()
{
    // The text is computed when read and stored nowhere, so views learn of the passing seconds
    // through this announcement.
    Announce("FamilyBundleRemainingTime");
}

void StoreListingViewModelVeoV3::AnnounceCountdownOver()
{
    Announce("ShowDisplay");
}

// ---- buying

void StoreListingViewModelVeoV3::BuyListing()
{
    StoreCellPurchase::Handlers handlers;
    handlers.OnBegin = [this] { HandleCommodityPurchaseBegin(); };
    // A real-money purchase refused before it reaches the phone's store closes an enclosing first-generation store.
    const engine::Handle<StoreListingViewModelVeoV3> self(this);
    // Holds a handle and not the cell itself, because the refusal may arrive after the cell is
    // gone. Then, or when no StorefrontViewModel encloses the cell, nothing is dismissed.
    auto onRealMoneyError = [self] {
        const auto* cell = self.Get();
        if (auto* store = cell ? cell->GetComponentInParent<StorefrontViewModel>(true) : nullptr)
            store->Dismiss();
    };
    // The empty braces leave the routes at their defaults, where the tabbed store's cell turns
    // three of them off.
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

std::vector<std::shared_ptr<GiftPoolItemDto>> StoreListingViewModelVeoV3::FamilyGiftList() const
{
    return StoreCellRules::FamilyGifts(_listing.get(), Families(), _familyGifts);
}

engine::Value StoreListingViewModelVeoV3::FamilyGifts() const
{
    engine::Sequence sequence;
    // The sequence is built anew on each read, with every gift boxed for the views.
    for (const auto& gift : FamilyGiftList())
        sequence.push_back(engine::Value::Boxed(gift));
    return engine::Value(std::move(sequence));
}

bool StoreListingViewModelVeoV3::HasMoreGifts() const
{
    // Three gifts in all with room for one give true. The listing is passed as a plain pointer,
    // and the tests expect true when no listing is set as well.
    return StoreCellRules::HasMoreGifts(_listing.get(), _familyGifts);
}

std::string StoreListingViewModelVeoV3::NumberOfFamilyGifts() const
{
    // Counts from the listing and the manager, not from the stored counts: three pool entries
    // added with 2 read as "6", while TotalNumberOfGifts is 3.
    return StoreCellRules::NumberOfFamilyGifts(_listing.get(), Families());
}

// ---- colours and countdown

engine::Color StoreListingViewModelVeoV3::ShadingColor() const
{
    return StoreCellRules::Stop(_borderColorGradient, StoreCellRules::ColorBottom);
}

std::string StoreListingViewModelVeoV3::RemainingTime() const
{
    // The timer is asked first, so a cell without a running sale gives an empty text. The last
    // argument is the wording, with {0} standing for the time.
    return ShouldShowTimer()
        ? StoreCellRules::RemainingTimeText(_mapping.get(), "OfferTimeRemainingPrefixV3", "Ends in: {0}")
        : std::string();
}

std::string StoreListingViewModelVeoV3::FamilyBundleRemainingTime() const
{
    // Uses the same key and wording as the tabbed store's cell, so both show the same countdown
    // text.
    return ShouldShowTimer() ? StoreCellRules::RemainingTimeText(
               _mapping.get(), "OfferTimeRemainingPrefixV2", "<i>Offer ends in: <b>{0}</b></i>")
                             : std::string();
}

} // namespace ruvo::ui
