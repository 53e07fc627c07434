#include "features/economy/store/StoreListingViewModelVeoV2.h"

#include "core/common/LogManager.h"
#include "ui/theming/ColorUtils.h"

#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StoreListingViewModelVeoV2");
}

} // namespace

void StoreListingViewModelVeoV2::Register(engine::TypeRegistry& registry)
{
    StoreListingCell::Register(registry);
    using VM = StoreListingViewModelVeoV2;
    registry.Define<VM, StoreListingCell>("StoreListingViewModelVeoV2")
        .Creatable()
        .Setting("_defaultStampSprite", static_cast<std::shared_ptr<uikit::Sprite> VM::*>(&VM::_defaultStampSprite))
        .Setting("_timerBackgroundSaturationProportion", &VM::_timerBackgroundSaturationProportion)
        .Property("BorderColor", &VM::BorderColor, &VM::SetBorderColor)
        .Property("ShadingColor", &VM::ShadingColor, &VM::SetShadingColor)
        .Property("TimerBackgroundColor", &VM::TimerBackgroundColor)
        .Property("RemainingTime", &VM::RemainingTime)
        .Method("BuyListing", &VM::BuyListing);
}

// ---- set-up

void StoreListingViewModelVeoV2::ReadStyling(const DisplayDetails::Map& details)
{
    const auto styling = StoreCellRules::ListingStyling();
    const auto warn = [](const std::string& warning) { Log()->Warn(warning); };
    // Stored without announcing: the announcement of every property at the end of the set-up carries them.
    _headerColor = StoreCellRules::HeaderColor(details, _isBundle, styling, warn);
    _borderColor = StoreCellRules::SingleColor(details, "BorderColor", styling, warn);
    _shadingColor = StoreCellRules::SingleColor(details, "PanelShading", styling, warn);
    SetPanelBackingColor(StoreCellRules::PanelGradient(details, styling, warn));
    Announce("TimerBackgroundColor");
}

// ---- colours

void StoreListingViewModelVeoV2::SetBorderColor(engine::Color color)
{
    _borderColor = color;
    Announce("BorderColor");
}

void StoreListingViewModelVeoV2::SetShadingColor(engine::Color color)
{
    _shadingColor = color;
    Announce("ShadingColor");
}

engine::Color StoreListingViewModelVeoV2::TimerBackgroundColor() const
{
    // The conversion keeps the saturation within 0 to 1: a bottom colour already near full saturation gives a fully
    // saturated backing, never an overflowing one.
    return ColorExtensions::SaturateBy(BottomBackgroundColor(), _timerBackgroundSaturationProportion);
}

// ---- buying

void StoreListingViewModelVeoV2::BuyListing()
{
    // No family-bundle route; a free purchase leaves the button free and a failure reopens no store.
    StoreCellPurchase::Routes routes;
    routes.FamilyBundle = false;
    routes.FreeMarksPending = false;
    routes.ReopenPopupStore = false;
    _purchase.BuyListing(GetGameObject(), _listing, routes);
}

// ---- countdown

std::string StoreListingViewModelVeoV2::RemainingTime() const
{
    return ShouldShowTimer() ? StoreCellRules::RemainingTimeText(
               _mapping.get(), "OfferTimeRemainingPrefixV2", "<i>Offer ends in: <b>{0}</b></i>")
                             : std::string();
}

} // namespace ruvo::ui
