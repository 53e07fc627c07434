#pragma once

// CommoditySpriteHelper: the icon of a commodity for a picture (not a text): the default sheet's sprite of the
// commodity's sprite key, else the built-in picture (bonus rolls by quantity). The answer comes on a later frame, from
// a routine on the framework's persistent host, so a caller never sees its handler run inside its own call; a key
// without a known icon gets no answer at all, and without the host nothing is answered (the host logs it). The
// handler keeps its own requester alive or checks it. Main thread.

#include "platform/ui/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

enum class EventCurrencyIconSize : std::int32_t { XS = 0, S = 1, M = 2, L = 3, XL = 4 };

class CommoditySpriteHelper {
public:
    using SpriteHandler = std::function<void(std::shared_ptr<uikit::Sprite>)>;

    CommoditySpriteHelper() = delete;

    static void GetCommoditySprite(const std::optional<std::string>& commodityKey, SpriteHandler handler,
        bool useLargeSprite, EventCurrencyIconSize size, std::int32_t quantity, bool useAltGachaDazuTexture);
    // The icon at once, none for a key without one.
    static std::shared_ptr<uikit::Sprite> BuiltInSprite(
        const std::string& commodityKey, bool useLargeSprite, std::int32_t quantity);
};

} // namespace ruvo::ui
