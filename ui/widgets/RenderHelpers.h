#pragma once

// Small helpers of screens over rectangles, visibility and sprites:
// - GetWorldRect: a UI element's rectangle in world coordinates, from its four world corners.
// - CalculateVisibility: how many of an element's world corners lie inside the screen's world rectangle (the screen
//   manager's CameraRect): all, none, or at least one.
// - SpriteExtensions: giving back a sprite to the texture manager (found in the service locator) with the sprite
//   itself as the requester, and the padding of a sticker's picture inside its sprite.
// Main thread.

#include "core/social/StickerPaddingDto.h"
#include "platform/ui/Geometry.h"

#include <memory>
#include <optional>

namespace ruvo::uikit {
class Camera;
class RectTransform;
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::shell {
class ScreenManager;
}

namespace ruvo::ui {

class TextureManager;

namespace RectTransformExtensions {
uikit::Rect GetWorldRect(const uikit::RectTransform& rectTransform);
}

struct RenderState {
    bool IsFullyVisibleFrom = false;
    bool IsFullyInvisibleFrom = false;
    bool IsVisibleFrom = false;
    friend bool operator==(const RenderState&, const RenderState&) = default;
};

namespace RenderUtilities {
// The camera is not used: the screen manager's world rectangle is the screen's.
RenderState CalculateVisibility(
    const uikit::RectTransform& rectTransform, const uikit::Camera* camera, const shell::ScreenManager& screenManager);
// The same against a given world rectangle.
RenderState CalculateVisibility(const uikit::RectTransform& rectTransform, const uikit::Rect& screenWorldRect);
} // namespace RenderUtilities

namespace SpriteExtensions {
using SpritePtr = std::shared_ptr<uikit::Sprite>;
// The texture manager of the service locator, or nullptr.
TextureManager* GetTextureManager();
// Gives the sprite back with itself as the requester (its texture loses a holder only if the sprite held it).
void ReleaseRef(SpritePtr& sprite);
// When the texture manager knows the sprite's texture: gives it back and answers none; otherwise answers the sprite
// unchanged (a built-in sprite stays as it is). View models call it on a sprite property's old value.
SpritePtr AttemptReleaseRef(const SpritePtr& sprite);
// The smallest and largest x and y of the sprite's non-transparent pixels, counted from the bottom-left of its
// texture at x + y * (the sprite's width), with the sprite's size; none for no sprite or an empty rectangle. A
// sprite without a visible pixel keeps the start values (left and bottom the largest float, right and top 0).
// Pixels past the texture's end are not read.
std::optional<StickerPaddingDto> CalculateSpritePadding(const SpritePtr& sprite);
} // namespace SpriteExtensions

} // namespace ruvo::ui
