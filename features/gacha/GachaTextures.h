#pragma once

// The seventeen textures of a gacha machine's downloadable content item: their indexes and the file each index names
// inside the item. Shared by the gacha screens and the commodity asset manager that loads them.

#include <array>
#include <cstdint>
#include <string_view>

namespace ruvo::ui {

enum class GachaTextureIndex : std::int32_t {
    Title = 0,
    TitleGlow = 1,
    FeaturedDazuFrame = 2,
    GachaMachineCaseTop = 3,
    GachaMachineCaseBottom = 4,
    CaseDecal = 5,
    NewDazuButton = 6,
    StandDecal = 7,
    BackgroundGradient = 8,
    GachaGlass = 9,
    GachaFeatured = 10,
    RewardIcon = 11,
    CapsuleA = 12,
    CapsuleB = 13,
    CapsuleC = 14,
    CapsuleFront = 15,
    CapsuleOpen = 16,
};

inline constexpr std::size_t GachaTextureCount = 17;

// The file of each index, in index order.
inline constexpr std::array<std::string_view, GachaTextureCount> GachaTextureLookUp {"title.png", "titleGlow.png",
    "featuredDazuFrame.png", "gachaMachineCaseTop.png", "gachaMachineCaseBottom.png", "caseDecal.png",
    "newDazuButton.png", "standDecal.png", "backgroundGradient.png", "gachaGlass.png", "gachaFeatured.png",
    "rewardIcon.png", "capsuleTextureA.png", "capsuleTextureB.png", "capsuleTextureC.png", "capsuleTextureFront.png",
    "capsuleTextureOpen.png"};

} // namespace ruvo::ui
