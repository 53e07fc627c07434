/*
 * Computes world rectangles and corner visibility for UI elements, and returns sprites to the
 * texture manager or measures their visible pixels. Both visibility overloads end in the same
 * corner count, one taking its rectangle from the screen manager. The release helpers look the
 * texture manager up on each call and do nothing without one, so they can run before it is
 * registered.
 */
#include "ui/widgets/RenderHelpers.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/theming/TextureManager.h"

#include <limits>

namespace ruvo::ui {

uikit::Rect RectTransformExtensions::GetWorldRect(const uikit::RectTransform& rectTransform)
{
    // Bottom-left, top-left, top-right, bottom-right.
    const auto corners = rectTransform.GetWorldCorners();
    // Two opposite corners suffice: (1, 2) and (4, 6) give position 1, 2 and size 3 by 4.
    return {corners[0].X, corners[0].Y, corners[2].X - corners[0].X, corners[2].Y - corners[0].Y};
}

RenderState RenderUtilities::CalculateVisibility(const uikit::RectTransform& rectTransform,
    const uikit::Camera* /*camera*/, const shell::ScreenManager& screenManager)
{
    return CalculateVisibility(rectTransform, screenManager.CameraRect());
}

RenderState RenderUtilities::CalculateVisibility(const uikit::RectTransform& rectTransform, const uikit::Rect& screen)
{
    int inside = 0;
    // Edges count as inside, so an element that exactly fills the screen is fully visible. With
    // two corners inside, only the last flag of the result is true.
    for (const uikit::Vector3& corner : rectTransform.GetWorldCorners())
        inside += corner.X >= screen.X && corner.X <= screen.XMax() && corner.Y >= screen.Y && corner.Y <= screen.YMax()
            ? 1
            : 0;
    return {inside == 4, inside == 0, inside > 0};
}

TextureManager* SpriteExtensions::GetTextureManager()
{
    return CommonServiceFactory::GetServiceIfExists<TextureManager>();
}

void SpriteExtensions::ReleaseRef(SpritePtr& sprite)
{
    TextureManager* manager = GetTextureManager();
    if (!sprite || !manager)
        return;
    const void* requester = sprite.get();
    manager->ReleaseSprite(requester, sprite);
}

SpriteExtensions::SpritePtr SpriteExtensions::AttemptReleaseRef(const SpritePtr& sprite)
{
    TextureManager* manager = GetTextureManager();
    // A sprite the manager does not know goes back to the caller unchanged, so assigning the
    // result keeps it in use.
    if (!sprite || !manager || !manager->IsSpriteCached(sprite))
        return sprite;
    // ReleaseRef takes a mutable reference, so it works on a copy and the caller's pointer is left
    // alone.
    SpritePtr released = sprite;
    ReleaseRef(released);
    return nullptr;
}

std::optional<StickerPaddingDto> SpriteExtensions::CalculateSpritePadding(const SpritePtr& sprite)
{
    if (!sprite)
        return std::nullopt;
    const uikit::Rect rect = sprite->TextureRect();
    if (rect.X == 0 && rect.Y == 0 && rect.Width == 0 && rect.Height == 0)
        return std::nullopt;
    constexpr float largest = std::numeric_limits<float>::max();
    // Left and bottom start at the largest float and right and top at 0, so the first visible
    // pixel replaces the minimums.
    StickerPaddingDto padding(largest, 0, largest, 0, rect.Width, rect.Height);
    const auto& texture = sprite->Texture();
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return padding;
    const long long textureWidth = texture->Width();
    const long long pixelCount = textureWidth * texture->Height();
    const auto width = static_cast<long long>(rect.Width);
    const auto height = static_cast<long long>(rect.Height);
    for (long long x = 0; x < width; ++x)
        for (long long y = 0; y < height; ++y) {
            // The index counts through rows of the sprite's width: x 2, y 1 at width 4 is 6. When
            // the texture is equally wide, column and row come out as x and y again.
            const long long index = x + y * width;
            if (index < 0 || index >= pixelCount)
                continue;
            // The pixel array runs from the bottom row up; the texture's own rows run from the top.
            const long long column = index % textureWidth;
            const long long row = index / textureWidth;
            // Only an alpha of exactly 0 is skipped; a faint pixel still counts as part of the
            // picture.
            if (texture->GetPixel(static_cast<int>(column), static_cast<int>(texture->Height() - 1 - row)).A == 0)
                continue;
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            padding.LeftPadding = std::min(padding.LeftPadding, fx);
            // Right and top hold the largest coordinate, not a distance from the far edge: visible
            // pixels from x 3 to 7 give 3 and 7, whatever the sprite's width.
            padding.RightPadding = std::max(padding.RightPadding, fx);
            padding.BottomPadding = std::min(padding.BottomPadding, fy);
            padding.TopPadding = std::max(padding.TopPadding, fy);
        }
    return padding;
}

} // namespace ruvo::ui
