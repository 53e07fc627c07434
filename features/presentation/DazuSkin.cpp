/*
 * Decides whether a skin's textures can be used, draws the fallback atlas in code, and maps face
 * values to sprites. The fallback needs no asset, so a tray has something to show even when a
 * requested skin fails to load or is rejected.
 */
#include "features/presentation/DazuSkin.h"

#include <cstdint>

namespace ruvo::ui {

bool DazuSkin::IsTextureValid(const uikit::Texture2D* texture)
{
    // Both sides must match the placeholder size for a rejection; a texture with only one side of
    // 8 passes.
    return texture
        && !(texture->Width() == InvalidVanityDazuSpriteSize && texture->Height() == InvalidVanityDazuSpriteSize);
}

const std::shared_ptr<DazuSkin>& DazuSkin::GetDefault()
{
    // Built on the first call and then shared by every caller, so a change made through the
    // returned pointer would show on all dice that use the default.
    static const std::shared_ptr<DazuSkin> skin = [] {
        auto made = std::make_shared<DazuSkin>();
        made->UnselectedAtlas = DefaultDazuSkinAtlas();
        made->SelectedAtlas = made->UnselectedAtlas;
        return made;
    }();
    return skin;
}

std::shared_ptr<uikit::Texture2D> DazuSkin::DefaultDazuSkinAtlas()
{
    // Cells are 32 pixels wide with pip centres at 8, 16 and 24. With radius 3 a pip covers 5 to
    // 27 at most, so it never reaches a neighbouring face.
    constexpr int side = 32;
    constexpr int pip = 3; // pip radius
    // Pip centres on a 3 x 3 grid (0 to 2 per axis) for each face.
    static const std::vector<std::vector<std::pair<int, int>>> pips = {
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    media::RgbaImage image;
    image.width = side * 6;
    image.height = side;
    // Filling with 255 gives opaque white; later only the colour bytes are darkened, so alpha
    // stays 255.
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    for (int face = 0; face < 6; ++face) {
        for (const auto& [gx, gy] : pips[static_cast<std::size_t>(face)]) {
            // For face 2 (index 1) the pip at grid 2, 2 is centred on x = 32 + 8 + 16 = 56 and y =
            // 24.
            const int cx = face * side + 8 + gx * 8;
            const int cy = 8 + gy * 8;
            for (int y = cy - pip; y <= cy + pip; ++y) {
                for (int x = cx - pip; x <= cx + pip; ++x) {
                    // Skips the corners of the square around the centre, which leaves a round pip.
                    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > pip * pip)
                        continue;
                    auto* px = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
                    px[0] = px[1] = px[2] = 30;
                }
            }
        }
    }
    return std::make_shared<uikit::Texture2D>(std::move(image), "DefaultDazuSkinAtlas");
}

std::array<std::shared_ptr<uikit::Sprite> DieSkinHolder::*, 6> DieSkinHolder::Unheld() const
{
    return {&DieSkinHolder::oneSide, &DieSkinHolder::twoSide, &DieSkinHolder::threeSide, &DieSkinHolder::fourSide,
        &DieSkinHolder::fiveSide, &DieSkinHolder::sixSide};
}

std::array<std::shared_ptr<uikit::Sprite> DieSkinHolder::*, 6> DieSkinHolder::Held() const
{
    return {&DieSkinHolder::oneSideHeld, &DieSkinHolder::twoSideHeld, &DieSkinHolder::threeSideHeld,
        &DieSkinHolder::fourSideHeld, &DieSkinHolder::fiveSideHeld, &DieSkinHolder::sixSideHeld};
}

std::shared_ptr<uikit::Sprite> DieSkinHolder::GetDieTexture(int roll) const
{
    // The range check comes before the subtraction and cast, because a roll of 0 would otherwise
    // become a huge index.
    return roll >= 1 && roll <= 6 ? this->*Unheld()[static_cast<std::size_t>(roll - 1)] : nullptr;
}

std::shared_ptr<uikit::Sprite> DieSkinHolder::GetHeldDieTexture(int roll) const
{
    return roll >= 1 && roll <= 6 ? this->*Held()[static_cast<std::size_t>(roll - 1)] : nullptr;
}

void DieSkinHolder::SetSkin(const std::vector<std::shared_ptr<uikit::Sprite>>& sprites)
{
    // Checked before anything is written, so a short list leaves an earlier skin whole.
    if (sprites.size() < 12)
        return;
    for (std::size_t i = 0; i < 6; ++i) {
        this->*Unheld()[i] = sprites[i];
        this->*Held()[i] = sprites[i + 6];
    }
    Initialised = true;
}

} // namespace ruvo::ui
