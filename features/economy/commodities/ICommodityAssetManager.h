#pragma once

// What the screens ask of the commodity asset manager: the art of a commodity, loaded on demand. Found in the service
// locator. Main thread; the handler runs on the main thread, later or at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::uikit {
class Sprite;
class Texture2D;
} // namespace ruvo::uikit

namespace ruvo::ui {

class DazuSkin;

enum class EventCurrencyIconSize : std::int32_t { XS = 0, S = 1, M = 2, L = 3, XL = 4 };
// Where a dice skin came from: the built-in default, or downloadable content.
enum class SkinSource : std::int32_t { StaticImages = 0, TextureManager = 1 };
enum class GachaTextureIndex : std::int32_t;

class ICommodityAssetManager {
public:
    using DazuSkinHandler = std::function<void(std::shared_ptr<DazuSkin>)>;
    using SpriteHandler = std::function<void(std::shared_ptr<uikit::Sprite>)>;
    // Twelve face sprites: unselected faces 1 to 6, then selected faces 1 to 6.
    using SpriteSetHandler = std::function<void(std::vector<std::shared_ptr<uikit::Sprite>>, SkinSource)>;
    // The seventeen textures of a gacha machine by GachaTextureIndex; none for a machine the content does not list.
    using GachaSetHandler = std::function<void(std::optional<std::vector<std::shared_ptr<uikit::Sprite>>>)>;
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
    // The twelve face sprites of a dice skin (the built-in set for the classic die or a skin the content lacks).
    virtual void GetDazuSkinSprite(const std::string& /*skin*/, bool /*opponentDazu*/, SpriteSetHandler handler)
    {
        if (handler)
            handler({}, SkinSource::StaticImages);
    }
    // One face (1 to 6) of a dice skin; no answer for a skin the content lacks, none for a face outside 1 to 6.
    virtual void GetDazuSkinSpriteAtIndex(
        const std::string& /*skin*/, int /*faceIndex*/, bool /*isSelected*/, SpriteHandler handler)
    {
        if (handler)
            handler(nullptr);
    }
    // The thumbnail of a vanity item, or the placeholder when its content has none.
    virtual void GetVanityItemThumbnailSprite(
        const std::string& /*commodityKey*/, std::shared_ptr<uikit::Sprite> placeholder, SpriteHandler handler)
    {
        if (handler)
            handler(std::move(placeholder));
    }
    // A gacha machine's textures, for a requester that releases them.
    virtual void GetGachaTexture(
        const void* /*requester*/, const std::string& /*contentItemName*/, GachaSetHandler handler)
    {
        if (handler)
            handler(std::nullopt);
    }
    // One texture of a gacha machine (the classic die's first face for a machine the content lacks).
    virtual void GetGachaTextureSingle(
        const std::string& /*contentItemName*/, GachaTextureIndex /*index*/, SpriteHandler handler)
    {
        if (handler)
            handler(nullptr);
    }
    // The icon of a Ruvo Master card; no answer for a card the collection lacks.
    virtual void GetDazuMasterSprite(const std::string& /*commodityKey*/, SpriteHandler /*handler*/) { }
};

} // namespace ruvo::ui
