#pragma once

// What the screens ask of the commodity asset manager: the art of a commodity, loaded on demand. Found in the service
// locator. Main thread; the handler runs on the main thread, later or at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class DazuSkin;

enum class EventCurrencyIconSize : std::int32_t { XS = 0, S = 1, M = 2, L = 3, XL = 4 };

class ICommodityAssetManager {
public:
    using DazuSkinHandler = std::function<void(std::shared_ptr<DazuSkin>)>;
    virtual ~ICommodityAssetManager() = default;
    // Loads the dice skin of a vanity die (the opponent's dice when opponentDazu) and calls the handler once with it
    // (the shared default skin for the classic die or a key the content does not list; a skin whose atlas failed
    // holds none in that slot).
    virtual void GetDazuSkinTexture(const std::string& skin, bool opponentDazu, DazuSkinHandler handler) = 0;
    // The icon of an event currency at a size; none until the event currencies' artwork is loaded by the manager.
    virtual void GetEventCurrencyIcon(const std::string& /*commodityKey*/, EventCurrencyIconSize /*size*/,
        std::function<void(std::shared_ptr<uikit::Sprite>)> handler)
    {
        if (handler)
            handler(nullptr);
    }
};

} // namespace ruvo::ui
