#pragma once

// What the screens ask of the commodity asset manager: the art of a commodity, loaded on demand. Found in the service
// locator. Main thread; the handler runs on the main thread, later or at once.

#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {

class DazuSkin;

class ICommodityAssetManager {
public:
    virtual ~ICommodityAssetManager() = default;
    // Loads the dice skin of a commodity key (the opponent's dice when opponentDazu) and hands it over; none when it
    // cannot be loaded. The handler runs exactly once.
    virtual void GetDazuSkinTexture(
        const std::string& skin, bool opponentDazu, std::function<void(std::shared_ptr<DazuSkin>)> handler)
        = 0;
};

} // namespace ruvo::ui
