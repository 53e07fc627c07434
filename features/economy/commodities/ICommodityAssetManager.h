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
    using DazuSkinHandler = std::function<void(std::shared_ptr<DazuSkin>)>;
    virtual ~ICommodityAssetManager() = default;
    // Loads the dice skin of a vanity die (the opponent's dice when opponentDazu) and calls the handler once with it
    // (the shared default skin for the classic die or a key the content does not list; a skin whose atlas failed
    // holds none in that slot).
    virtual void GetDazuSkinTexture(const std::string& skin, bool opponentDazu, DazuSkinHandler handler) = 0;
};

} // namespace ruvo::ui
