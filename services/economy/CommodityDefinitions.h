#pragma once

// CommodityDefinitions: the client's fixed vocabulary of commodity keys and category keys, and the
// predicates that classify a commodity key by its exact value, by a fragment of it, or by its
// category in the commodity manifest. Stateless; main thread (the manifest belongs to the game's
// commodity service). A null key is false for every predicate, silently; before the manifest is
// loaded every category predicate is false and each look-up logs a warning.

#include "core/economy/VanityItems.h"

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

class CommodityDefinitions {
public:
    using Key = std::optional<std::string_view>;

    // Commodity keys and key fragments.
    static constexpr std::string_view CommodityKeyBonusRolls = "BonusRoll";
    static constexpr std::string_view CommodityKeyMazeCurrency = "Maze.Currency";
    static constexpr std::string_view CommodityKeyTreeClimbCurrency = "TreeClimbCurrency";
    static constexpr std::string_view CommodityKeyDiamonds = "DiamondDazu";
    static constexpr std::string_view CommodityKeyStars = "Stars";
    static constexpr std::string_view CommodityKeySnowflakes = "Snowflake";
    static constexpr std::string_view CommodityTimeClock = "TimeClock";
    static constexpr std::string_view Advertisements = "Advertisements";
    static constexpr std::string_view UnknownScratcher = "UnknownScratcher";
    static constexpr std::string_view CommodityKeyNoAds = "NoAds";
    static constexpr std::string_view BronzeVF1 = "Bronze.VF.1";
    static constexpr std::string_view Redeemables = "Redeemables";
    static constexpr std::string_view CommodityDieFace = "DieFace";
    static constexpr std::string_view PrizeBoxPrefix = "PrizeBox.";
    static constexpr std::string_view MazePrefix = "Maze.";
    static constexpr std::string_view ShardSuffix = ".Shard";
    static constexpr std::string_view ScratcherV2 = "ScratcherV2";
    static constexpr std::string_view EventCurrencyCrown = "EventCurrencyCrown";
    static constexpr std::string_view EventCurrencyTrophy = "EventCurrencyTrophy";
    static constexpr std::string_view USPenny = "USP";
    static constexpr std::string_view CommonScratcher = "Scratcher.CommonScratcher";
    static constexpr std::string_view SuperScratcher = "Scratcher.SuperScratcher";
    static constexpr std::string_view MegaScratcher = "Scratcher.MegaScratcher";
    static constexpr std::string_view EndGameScratcherNux = "EndGameScratcherNux";
    static constexpr std::string_view REZScratcher = "Scratcher.REZ-Scratcher";
    static constexpr std::string_view GachaToken = "VanityDazu.GachaTokn";
    static constexpr std::string_view EventGachaToken = "EventGachaToken";
    static constexpr std::string_view TreeClimbScore = "TreeClimbScore";
    static constexpr std::string_view TournmantXTrophy = "TournamentXTrophy";
    static constexpr std::string_view DMSFreePass = "DMSFreePass";
    static constexpr std::string_view FamilyFeastTicket = "FamilyFeastTicket";
    static constexpr std::string_view SurvivorTicket = "SurvivorTicket";
    static constexpr std::string_view FamilyGamesTicket = "FamilyGamesTicket";
    static constexpr std::string_view VictoryRushTicket = "VictoryRushTicket";
    static constexpr std::string_view GameNightMedals = "GameNightMedals";

    // Category keys.
    static constexpr std::string_view EquippedVanityFrames = "VanityFrames";
    static constexpr std::string_view EquippedVanityDazu = "VanityDazu";
    static constexpr std::string_view EquippedVanityGameboards = "VanityGameboards";
    static constexpr std::string_view Scratchers = "Scratchers";
    static constexpr std::string_view BonusRolls = "BonusRolls";
    static constexpr std::string_view EventCurrency = "EventCurrency";
    static constexpr std::string_view XP = "Achievements";
    static constexpr std::string_view ScratchersV2CategoryKey = "ScratchersV2";
    static constexpr std::string_view DazuMasterCards = "DazuMasterCards";
    static constexpr std::string_view GachaTokenCategoryKey = "GachaTokens";
    static constexpr std::string_view MazeCurrencyCategoryKey = "MazeCurrency";
    static constexpr std::string_view TournamentsXTrophyCategoryKey = "TournamentsXTrophies";
    static constexpr std::string_view TournamentsXTicketsCategoryKey = "TournamentXTickets";
    static constexpr std::string_view TreeClimbCategoryKey = "TreeClimb";
    static constexpr std::string_view CoreEmblemCategoryKey = "ClubEmblemCores";
    static constexpr std::string_view ClubEmblemCoreCategoryKey = "ClubEmblemCores";
    static constexpr std::string_view DMSTicketsCategoryKey = "DMSTickets";
    static constexpr std::string_view FamilyFeastTicketsCategoryKey = "FamilyFeastTickets";
    static constexpr std::string_view SurvivorTicketsCategoryKey = "SurvivorTickets";
    static constexpr std::string_view FamilyGamesTicketsCategoryKey = "FamilyGamesTickets";
    static constexpr std::string_view VictoryRushTicketsCategoryKey = "VictoryRushTickets";
    static constexpr std::string_view ConsumablesCategoryKey = "Buffs";
    static constexpr std::string_view FamilyGiftPoolCategoryKey = "ClubGiftPool";

    // The category of a commodity in the game's manifest: empty for a null key, and empty with a
    // warning while no commodity service or manifest is there; none when the manifest does not list
    // the key. The one look-up every category predicate makes.
    static std::optional<std::string> GetCategoryKey(Key key);

    // By exact key or fragment.
    static bool IsScratcher(Key key);
    static bool IsEmblemCore(Key key);
    static bool IsMazeCommodity(Key key);
    static bool IsGameConsumable(Key) { return false; }

    // By category, one look-up each.
    static bool IsVanityDie(Key key);
    static bool IsVanityFrame(Key key);
    static bool IsVanityGameboard(Key key);
    static bool IsTournamentTicket(Key key);
    static bool IsDMSTicket(Key key);
    static bool IsFeastTicket(Key key);
    static bool IsSurvivorTicket(Key key);
    static bool IsFamilyGameNightTicket(Key key);
    static bool IsVictoryRushTicket(Key key);
    static bool IsDazuMaster(Key key);
    static bool IsGachaToken(Key key);
    static bool IsTimedConsumable(Key key);
    static bool IsFamilyGiftPool(Key key);

    // Several look-ups, stopping at the first that matches.
    static bool IsVanityItem(Key key);
    static bool IsFreePass(Key key);
    static VanityItemType GetVanityTypeFromCommodityKey(Key key);
};

} // namespace ruvo
