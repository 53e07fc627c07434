#pragma once

// The built-in art the screens fall back on: default avatars and frames, commodity icons, the category icons of the
// current and the previous generation, level, rivalry and leaderboard badges, trophies, achievement icons, popup
// pictures, feast chests, emoji, event logos and a few colours, with the look-ups that pick one by a key, a level, a
// rank, a tier or a quantity. The game ships no artwork yet, so each is a small picture made in code, once: a flat
// square in its own colour, or for the previous generation's category icons a plate with a white silhouette of the
// category (a die face, a house, a staircase, a star ...). The lists are public so that a screen's test can give them
// other lengths; the look-ups never divide by or index past an empty one. Taken from the service locator (GetService
// creates it on first use). Main thread.

#include "core/games/RollCategory.h"
#include "core/progression/RewardInboxItemTypeV2.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Texture.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::ui {

// The four pictures of a pile of bonus rolls, by size.
struct BonusRollSprites {
    std::shared_ptr<uikit::Sprite> SingleBR;
    std::shared_ptr<uikit::Sprite> SmallPileBR;
    std::shared_ptr<uikit::Sprite> MediumPileBR;
    std::shared_ptr<uikit::Sprite> BigPileBR;
};

// The game-night event's popup pictures.
struct GameNightSprites {
    uikit::Color PopupBackgroundTint {1, 1, 1, 1};
    std::shared_ptr<uikit::Sprite> PopupBackgroundImage;
    std::shared_ptr<uikit::Sprite> PopupBackgroundStarburstImage;
    std::shared_ptr<uikit::Sprite> EndOfEventPopupIcon;
    std::shared_ptr<uikit::Sprite> ExpiredEventPopupIcon;
    std::shared_ptr<uikit::Sprite> Medal;
};

// The plain pictures, each a member of that name.
// clang-format off
#define RUVO_STATIC_IMAGES_SPRITES(X) \
    X(ZaveVirerHeaderLogo) X(ZaveVirerPTRHeaderLogo) X(Robot) X(Coach) X(AlternateProfilePictureSprite) \
    X(DefaultVanityGameboardSprite) X(DefaultVanityFrameSprite) X(DefaultVanityFramePurpleSprite) \
    X(DefaultVanityDazuSprite) X(DefaultBackArrowSprite) X(DefaultInfoIconSprite) X(XPBannerSprite) \
    X(ScratcherSprite) X(LoadingSpinnerSprite) X(DefaultDieSprite) X(DefaultCellOutlineFrame) X(EmptyDazuSkin) \
    X(ScratchersV2SmallSprite) X(ScratchersV2MediumSprite) X(ScratchersV2LargeSprite) X(MysteryVanityDazuSprite) \
    X(PrizeCraneIcon) X(XPBannerLargeSprite) X(NoAds) X(DefaultCustomerServiceIconSprite) \
    X(DefaultPremiumTournamentIconSprite) X(DefaultFastPlayIconSprite) X(SpecialEventIconSprite) \
    X(ParticipationTrophy) X(DefaultHeaderBackgroundSprite) X(DefaultDMSMasterBackgroundSprite) \
    X(DefaultDMSTierHeaderChevronSprite) X(DefaultDMSHighestReachedBannerSprite) \
    X(DefaultDMSWinStreakBannerSprite) X(DefaultAvatarSlotImageSprite) X(DefaultChallengeButtonSprite) \
    X(PVPBronzeTrophySprite) X(PVPSilverTrophySprite) X(PVPGoldTrophySprite) X(DefaultBronzeTrophySprite) \
    X(DefaultSilverTrophySprite) X(DefaultGoldTrophySprite) X(DefaultFastPlayBronzeIconSprite) \
    X(DefaultFastPlaySilverIconSprite) X(DefaultTournamentDeatilBronzeSprite) \
    X(DefaultTournamentDeatilSilverSprite) X(DefaultTournamentDeatilGoldSprite) X(DefaultFastPlayGoldIconSprite) \
    X(VanityDazuGachaToken) X(DailyAwardCellIconSprite) X(OnboardingBotSprite) X(ScratchersV2REZ) \
    X(PalloCardDefaultLeagueBackground) X(PopupLeagueEnded) X(PopupLowStorage) X(PopupUpdateRequired) \
    X(PopupDWPlayNextTower) X(PopupDWTooLate) X(PopupSurvivorRebuy) X(PopupSurvivorEndGame) X(FamilyAlertPopup) \
    X(FamilyChangeAlertPopup) X(FamilyKickMemberPopup) X(FamilyJoinNowPopup) X(FamilyGiftingIcon) \
    X(FamilyMembersIcon) X(FamilyBundleAllGiftsClaimedPopup) X(FamilyBundleUnableToClaimPopup) \
    X(FeastPlayerKickedPopupSprite) X(FeastGameProfileSprite) X(FeastGameVanityFrameSprite) \
    X(DumptruckOfRollsSprite) X(BasketOfRollsSprite) X(ScoopOfRollsSprite) X(PileOfRollsSprite) \
    X(BarrelOfRollsSprite) X(HandfulOfRollsSprite) X(XpBoostLarge) X(XpBoostSmall) X(TournamentRushLarge) \
    X(TournamentRushSmall) X(DaduVavuduVedaLarge) X(DaduVavuduVedaSmall) X(VictoryRushLogo) \
    X(VictoryRushExpireImage) X(ZaveVirerStackedLogo) X(ZaveVirerPTRStackedLogo) X(SurvivorEOGRoundIcon) \
    X(SurvivorRoundEndedImage) X(FamilyLevelUpIcon) X(EmojiAngry) X(EmojiHappy) X(EmojiLaughing) X(EmojiThumbsUp) \
    X(EmojiThumbsDown) X(SuperScratcherIcon) X(MegaScratcherIcon) X(CommonScratcherIcon) X(EventCurrencyCrown) \
    X(EventCurrencyTrophy) X(TournamentXTrophy) X(DazuMasterCorner) X(TournamentRushCorner)
// clang-format on

class StaticImages {
public:
    using SpritePtr = std::shared_ptr<uikit::Sprite>;
    static constexpr int CategoryIconCount = 16; // Ones .. TwoPair
    static constexpr int ClassicCategoryIconCount = 13; // Ones .. Chance

    StaticImages();

    // Menu-item keys.
    static constexpr const char* MenuItemNewGameSpriteKey = "new-game";
    static constexpr const char* MenuItemInviteFriendsSpriteKey = "invite-friends";
    static constexpr const char* MenuItemGiftsSpriteKey = "gifts";
    static constexpr const char* MenuItemSettingsKey = "settings";
    static constexpr const char* MenuItemHelpSpriteKey = "help";
    static constexpr const char* MenuItemGooglePlaySpriteKey = "google-play";

    // The rivalry badge types of GetRivalBadge; the achievement scope that always shows the daily goal.
    enum RivalBadgeType : std::int32_t { Wins = 1, Streak = 2, HighRoller = 3, ScoreOver = 4 };
    static constexpr std::int32_t DailyAchievementScope = 2;
    // The achievement groups with a picture of their own (every other group shows the winner's).
    enum AchievementGroupPicture : std::int32_t {
        DailyAchievement = 1,
        DazuMasterShowdown = 3,
        AtLeastXPoints = 4,
        BasicMastery = 5,
        ExactlyXPoints = 6,
        FourKind = 7,
        LowerSection = 8,
        ThreeKind = 9,
        TrickPlay = 11,
        UpperSection = 12,
        WeeklyChallenge = 18,
        PvPWagering = 19,
        Maze = 20,
        ScratchersV2 = 21,
    };

#define RUVO_STATIC_IMAGES_MEMBER(name) SpritePtr name;
    RUVO_STATIC_IMAGES_SPRITES(RUVO_STATIC_IMAGES_MEMBER)
#undef RUVO_STATIC_IMAGES_MEMBER

    // Colours.
    uikit::Color BronzeBadgeTitleColor {0.80F, 0.50F, 0.20F, 1};
    uikit::Color SilverBadgeTitleColor {0.75F, 0.75F, 0.78F, 1};
    uikit::Color GoldBadgeTitleColor {1, 0.84F, 0, 1};
    uikit::Color EmeraldBadgeTitleColor {0.31F, 0.78F, 0.47F, 1};
    uikit::Color AmethystBadgeTitleColor {0.60F, 0.40F, 0.80F, 1};
    uikit::Color VanityItemRarity1Color {0.55F, 0.75F, 0.95F, 1};
    uikit::Color VanityItemRarity2Color {0.70F, 0.45F, 0.95F, 1};
    uikit::Color VanityItemRarity3Color {1, 0.75F, 0.20F, 1};

    // Lists, in the order the look-ups index them.
    std::vector<SpritePtr> DefaultProfilePictures; // 12
    std::vector<SpritePtr> DefaultDazuSkinSprite; // the six faces of the default dice
    std::shared_ptr<uikit::Texture2D> DefaultDazuSkinAtlas;
    std::vector<SpritePtr> DmsChests;
    std::vector<SpritePtr> TournamentTrophies;
    std::vector<SpritePtr> TournamentPrizeTiers; // 5
    std::vector<SpritePtr> LevelBadgesIcons; // 21
    std::vector<SpritePtr> LeaderboardTopFiveRanks; // 5
    std::vector<SpritePtr> RivalBadgesWins;
    std::vector<SpritePtr> RivalBadgesStreak;
    std::vector<SpritePtr> RivalBadgesHighRoller;
    std::vector<SpritePtr> RivalBadgesScoreOver;
    std::vector<SpritePtr> FeastRewardChestsClosed; // 14: the fourteenth is the default
    std::vector<SpritePtr> FeastRewardChestsOpen;
    std::int32_t NumLevelsPerTier = 10;
    ui::GameNightSprites GameNightSprites;
    // Achievement pictures by group picture, unclaimed and claimed; the winner's for the others.
    std::map<std::int32_t, std::pair<SpritePtr, SpritePtr>> AchievementSprites;
    std::pair<SpritePtr, SpritePtr> WinnerAchievementSprite;
    std::map<std::string, SpritePtr> MenuItemSprites;

    // The first default profile picture (none when there is none).
    SpritePtr DefaultProfilePictureSprite() const;
    // A negative id gives the first; otherwise the picture at id mod count.
    SpritePtr GetDefaultProfilePicture(std::int32_t userId) const;
    // An empty name gives the first; otherwise the picture at the name's first UTF-16 code unit mod count.
    SpritePtr GetDefaultProfilePictureForName(const std::string& userName) const;
    // Whether a commodity's icon is built in (by its category, then its key).
    bool IsStaticImage(const std::string& commodityKey) const;
    // Whether the key is one of the commodities whose icon the client draws itself, whatever its category.
    static bool IsBuiltInCommodityKey(std::string_view commodityKey);
    SpritePtr GetScratcherSprite(const std::string& commodityKey, bool isLarge) const;
    SpritePtr GetOtherCommoditySprite(const std::string& commodityKey, bool isLarge, bool isDark, int quantity) const;
    SpritePtr GetTimedConsumableSprite(const std::string& iconName) const;
    SpritePtr AchievementImageSprite(std::int32_t group, bool isClaimed, std::int32_t scope) const;
    SpritePtr GetRewardInboxItemTypeImage(const RewardInboxItemTypeV2& itemType) const;
    SpritePtr GetTournamentTrophyForTier(std::int32_t tier) const;
    std::int32_t GetLevelBadgeImageIndexForLevel(std::int32_t level) const;
    SpritePtr LevelBadgeImageSprite(std::int32_t level) const;
    uikit::Color GetBadgeTitleColorForLevel(std::int32_t level) const;
    SpritePtr LeaderboardTopFiveRankSprite(std::int32_t rank) const;
    SpritePtr TournamentLeaderboardPrizeTierSprite(std::int32_t tier) const;
    SpritePtr RetrieveAppropriateScratcherSprite(const std::string& commodityKey) const;
    SpritePtr GetDmsChestSprite(std::int32_t rank) const;
    SpritePtr MenuItemIconSprite(const std::string& key) const;
    SpritePtr GetFeastRewardImageClosed(std::int32_t id) const;
    SpritePtr GetFeastRewardImageOpen(std::int32_t id) const;
    SpritePtr DefaultFeastRewardImageclosed() const;
    SpritePtr DefaultFeastRewardImageOpen() const;
    // The classic cosmetic items' pictures (none for other keys).
    SpritePtr GetSpriteByClassicVanityCommodityKey(const std::string& commodityKey) const;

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
    // The built-in icon of a commodity: by its category in the commodity manifest (empty while none is loaded), a
    // classic cosmetic item, a vanity die, frame or gameboard, a scratcher, else by its key (none for others).
    SpritePtr CommodityImageSprite(const std::string& commodityKey, bool isLarge, bool isDark, int quantity) const;
    // The banner of a boosted reward: the experience gold banner for ("TimedConsumables.XPBoost.1", "Stars"), none
    // for anything else.
    SpritePtr BoostedCommoditySprite(const std::string& boostType, const std::string& commodityKey) const;
    // The rivalry badge of a badge type (Wins .. ScoreOver) at the level's index (level - 1, not below 0); none for
    // another type or an index past that type's list.
    SpritePtr GetRivalBadge(std::int32_t badgeType, std::int32_t level) const;
    SpritePtr XPGoldBannerSprite;
    // None for a category outside Ones .. TwoPair.
    SpritePtr CategoryCellIconNewVeo(RollCategory category) const;
    // None for a category outside Ones .. Chance.
    SpritePtr CategoryCellIcon(RollCategory category) const;
};

} // namespace ruvo::ui
