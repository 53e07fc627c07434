#pragma once

// The client's picture cache as the screens use it: a sprite fetched from a URL for a requester, and given back
// when the requester no longer shows it. Found in the service locator; only what screens need of it so far.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class ITextureManager {
public:
    virtual ~ITextureManager() = default;
    // Calls back once with the sprite (none when the download failed).
    virtual void GetSprite(const std::string& url, const void* requester, bool readable,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded)
        = 0;
    virtual void ReleaseSprite(const std::shared_ptr<uikit::Sprite>& sprite, const void* requester) = 0;
    // Encoded image bytes already in memory (an image that came in a bundle), under a name: calls back before it
    // returns, with none when the bytes are not an image.
    virtual void GetSpriteFromBytes(std::span<const std::uint8_t> bytes, const std::string& name, const void* requester,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded)
        = 0;
    // Leaves the address's image in the disk cache and nothing in memory.
    virtual void PrefetchToDiskCache(const std::string& url) = 0;
};

} // namespace ruvo::ui
