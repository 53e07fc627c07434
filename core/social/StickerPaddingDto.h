#pragma once

// How far a sticker's picture sits inside its sprite: the smallest and largest x and y of its non-transparent
// pixels (left, right, bottom, top) and the sprite's whole size, in pixels.

namespace ruvo {

struct StickerPaddingDto {
    StickerPaddingDto() = default;
    StickerPaddingDto(float leftPadding, float rightPadding, float bottomPadding, float topPadding,
        float spriteTotalWidth, float spriteTotalHeight)
        : LeftPadding(leftPadding)
        , RightPadding(rightPadding)
        , BottomPadding(bottomPadding)
        , TopPadding(topPadding)
        , SpriteTotalWidth(spriteTotalWidth)
        , SpriteTotalHeight(spriteTotalHeight)
    { }

    float LeftPadding = 0;
    float RightPadding = 0;
    float BottomPadding = 0;
    float TopPadding = 0;
    float SpriteTotalWidth = 0;
    float SpriteTotalHeight = 0;
    friend bool operator==(const StickerPaddingDto&, const StickerPaddingDto&) = default;
};

} // namespace ruvo
