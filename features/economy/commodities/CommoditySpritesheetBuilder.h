#pragma once

// CommoditySpritesheetBuilder paints a downloaded commodity icon into the next free dynamic slot of the rich-text
// sprite sheet, so that texts show it inline: it writes the slot's pixels into the sheet's writable texture (the icon
// centred when smaller, cropped from its smallest corner when larger, the rest of the slot transparent), points the
// sheet's entry "DynamicCommodity_<n>" at the icon's rectangle and records the key in slot n (CommodityStringHelper),
// so the commodity's sprite tag names that entry from then on. Slots fill once each, in order, and are never freed.
// Pixels outside the sheet are left out, whatever the slot coordinates say. Registered in the locator while it
// lives. Main thread.

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class CommoditySpritesheetBuilder final : public engine::Component {
public:
    // Settings: the sheet's texture, the sprite sheet whose entries it sets, each slot's smallest corner in the
    // texture (pixels, rows from the top) and the size of every slot.
    std::shared_ptr<uikit::Texture2D> _spritesheet;
    std::string _spriteAsset;
    std::vector<uikit::Vector2> _spriteCoordinates;
    uikit::Vector2 _spriteSize {0, 0};

    // The production sheet: ten slots of 128 pixels in a row of a 1280 x 128 texture, on the default sheet.
    void UseDefaultSheet();

    void AddSprite(
        const std::shared_ptr<const uikit::Texture2D>& spriteImage, const std::optional<std::string>& commodityKey);
    std::int32_t DynamicSpritesAdded() const { return _spritesAdded; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::int32_t _spritesAdded = 0;
};

} // namespace ruvo::ui
