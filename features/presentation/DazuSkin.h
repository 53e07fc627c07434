#pragma once

// The dice presentation's skins and small pieces: DazuSkin, the two face atlases a dice skin draws with (one shared
// default); DieSkinHolder, twelve face sprites a scene can hold; DazuStoreType, the store surfaces purchases start
// from. Main thread only.

#include "platform/ui/Texture.h"

#include <array>
#include <memory>
#include <vector>

namespace ruvo::ui {

class DazuSkin {
public:
    // The side of the vanity placeholder texture: an atlas of exactly this size in both directions is no skin.
    static constexpr int InvalidVanityDazuSpriteSize = 8;

    std::shared_ptr<uikit::Texture2D> UnselectedAtlas;
    std::shared_ptr<uikit::Texture2D> SelectedAtlas;

    // Both atlases are present.
    bool IsReady() const { return UnselectedAtlas && SelectedAtlas; }
    // Both atlases pass IsTextureValid.
    bool IsValid() const { return IsTextureValid(UnselectedAtlas.get()) && IsTextureValid(SelectedAtlas.get()); }
    // Present and not the 8 by 8 placeholder (8 by 16 is a texture).
    static bool IsTextureValid(const uikit::Texture2D* texture);
    // The shared default skin, created on first use with the built-in face atlas in both slots.
    static const std::shared_ptr<DazuSkin>& GetDefault();
    // The built-in atlas: the six faces side by side, dark pips on white, face 1 on the left.
    static std::shared_ptr<uikit::Texture2D> DefaultDazuSkinAtlas();
};

class DieSkinHolder {
public:
    std::shared_ptr<uikit::Sprite> oneSide, twoSide, threeSide, fourSide, fiveSide, sixSide;
    std::shared_ptr<uikit::Sprite> oneSideHeld, twoSideHeld, threeSideHeld, fourSideHeld, fiveSideHeld, sixSideHeld;
    bool Initialised = false;

    // The sprite of face roll (1 to 6) of an unheld or a held die; none for any other value.
    std::shared_ptr<uikit::Sprite> GetDieTexture(int roll) const;
    std::shared_ptr<uikit::Sprite> GetHeldDieTexture(int roll) const;
    // Entries 0 to 5 become the unheld faces 1 to 6, entries 6 to 11 the held ones; fewer than 12 change nothing.
    void SetSkin(const std::vector<std::shared_ptr<uikit::Sprite>>& sprites);

private:
    std::array<std::shared_ptr<uikit::Sprite> DieSkinHolder::*, 6> Unheld() const;
    std::array<std::shared_ptr<uikit::Sprite> DieSkinHolder::*, 6> Held() const;
};

// The store-type values that store listings and purchase analytics carry.
namespace DazuStoreType {
inline constexpr const char* Main = "main";
inline constexpr const char* Popup = "popup";
inline constexpr const char* Link = "link";
inline constexpr const char* GiftGrab = "giftgrab";
inline constexpr const char* NewsFeed = "newsfeed";
} // namespace DazuStoreType

} // namespace ruvo::ui
