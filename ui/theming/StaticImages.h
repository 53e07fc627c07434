#pragma once

// The built-in sprites the screens fall back on: the default header and turn slider, the category icons of the
// current and the previous generation, the tutorial sheet's icons, the tournament and Victory Rush pictures and the
// default profile picture. The game ships no artwork yet, so each is a small picture made in code, once: a flat square
// in its own colour, or for the previous generation's category icons a plate with a white silhouette of the category (a
// die face, a house, a staircase, a star ...). Taken from the service locator (GetService creates it on first use).
// Main thread.

#include "core/games/RollCategory.h"
#include "platform/ui/Texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

// The four pictures of a pile of bonus rolls, by size.
struct BonusRollSprites {
    std::shared_ptr<uikit::Sprite> SingleBR;
    std::shared_ptr<uikit::Sprite> SmallPileBR;
    std::shared_ptr<uikit::Sprite> MediumPileBR;
    std::shared_ptr<uikit::Sprite> BigPileBR;
};

class StaticImages {
public:
    using SpritePtr = std::shared_ptr<uikit::Sprite>;
    static constexpr int CategoryIconCount = 16; // Ones .. TwoPair
    static constexpr int ClassicCategoryIconCount = 13; // Ones .. Chance

    StaticImages();

    SpritePtr DefaultHeaderImage;
    SpritePtr DefaultTurnSlider;
    SpritePtr DefaultTournamentIconSprite;
    SpritePtr TournamentAvatarImage;
    SpritePtr VictoryRushIcon;
    // The current generation's category icons, by category value (OnesCellIconNewVeo .. TwoPairCellIconNewVeo).
    std::array<SpritePtr, CategoryIconCount> CellIconsNewVeo;
    // The previous generation's category icons, by category value (OnesCellIcon .. ChanceCellIcon).
    std::array<SpritePtr, ClassicCategoryIconCount> CellIcons;
    // The icons of the scripted first game's sheet, indexed by category (Ones .. Chance): the previous generation's.
    std::vector<SpritePtr> GameBoardsCellIcons;

    // The bonus-roll icon in its three looks, and the piles.
    SpritePtr BonusRollIcon;
    SpritePtr BonusRollIconLarge;
    SpritePtr BonusRollIconDark;
    ui::BonusRollSprites BonusRollSprites;

    // The picture for a quantity of bonus rolls: one, a small pile (2 to 10), a medium pile (11 to 50) or a big one;
    // for none the plain icon (large, else dark, else the normal one).
    SpritePtr GetBonusRollSprite(bool isLarge, bool isDark, int quantity) const;
    // The built-in icon of a commodity key: the bonus-roll picture for that quantity; none for other keys.
    SpritePtr CommodityImageSprite(const std::string& commodityKey, bool isLarge, bool isDark, int quantity) const;
    // The banner of a boosted reward: the experience gold banner for ("TimedConsumables.XPBoost.1", "Stars"), none
    // for anything else.
    SpritePtr BoostedCommoditySprite(const std::string& boostType, const std::string& commodityKey) const;
    // The rivalry badge of a badge type (0 unknown .. 4) at the level's index (level - 1, not below 0, the last one
    // above it).
    static constexpr int RivalBadgeTypes = 5;
    static constexpr int RivalBadgeLevels = 3;
    SpritePtr GetRivalBadge(std::int32_t badgeType, std::int32_t level) const;
    SpritePtr XPGoldBannerSprite;
    // None for a category outside Ones .. TwoPair.
    SpritePtr CategoryCellIconNewVeo(RollCategory category) const;
    // None for a category outside Ones .. Chance.
    SpritePtr CategoryCellIcon(RollCategory category) const;
    // The default picture of a user without one (the same for everyone).
    SpritePtr GetDefaultProfilePicture(std::int32_t userId) const;

private:
    SpritePtr _defaultProfilePicture;
    std::array<std::array<SpritePtr, RivalBadgeLevels>, RivalBadgeTypes> _rivalBadges;
};

} // namespace ruvo::ui
