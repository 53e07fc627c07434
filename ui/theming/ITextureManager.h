#pragma once

// The client's picture cache as the screens use it: a sprite fetched from a URL for a requester, and given back
// when the requester no longer shows it. Found in the service locator; only what screens need of it so far.

#include <functional>
#include <memory>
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
};

} // namespace ruvo::ui
