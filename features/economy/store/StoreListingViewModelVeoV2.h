#pragma once

// StoreListingViewModelVeoV2: the listing cell of the tabbed store's panels (StoreListingCell), with the tabbed
// store's simpler buying path: no family bundles, a free purchase does not block the button, and a failure reopens
// nothing.
//
// Against the live listing cell it has one border colour and a shading colour of their own ("BorderColor",
// "PanelShading"), a countdown backing derived from the panel's bottom colour (more saturated by
// _timerBackgroundSaturationProportion, never past full saturation), lists every credit line, and has no family
// gifts, shine, featured banner, panel picture or price hiding. Main thread.

#include "features/economy/store/StoreListingCell.h"

#include <string>

namespace ruvo::ui {

class StoreListingViewModelVeoV2 : public StoreListingCell {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene data.
    float _timerBackgroundSaturationProportion = 0.8F;

    // ---- operations

    void BuyListing();

    // ---- properties

    engine::Color BorderColor() const { return _borderColor; }
    void SetBorderColor(engine::Color color);
    engine::Color ShadingColor() const { return _shadingColor; }
    void SetShadingColor(engine::Color color);
    engine::Color TimerBackgroundColor() const;
    std::string RemainingTime() const;

protected:
    void ReadStyling(const DisplayDetails::Map& details) override;

private:
    engine::Color _borderColor {1, 1, 1, 1};
    engine::Color _shadingColor {1, 1, 1, 1};
};

} // namespace ruvo::ui
