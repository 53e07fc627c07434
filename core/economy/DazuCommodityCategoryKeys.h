#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

// The game's commodity category keys, each equal to its own name. The tournament ticket category is
// "TournamentXTickets" while the trophy category is "TournamentsXTrophies".
struct DazuCommodityCategoryKeys {
    static constexpr std::string_view TournamentXTickets = "TournamentXTickets";
    static constexpr std::string_view VanityGameboards = "VanityGameboards";
    static constexpr std::string_view VanityBanners = "VanityBanners";
    static constexpr std::string_view VanityCelebrations = "VanityCelebrations";
    static constexpr std::string_view VanityScoreEffects = "VanityScoreEffects";
    static constexpr std::string_view ChatStickers = "ChatStickers";
    static constexpr std::string_view ClubEmblemCores = "ClubEmblemCores";
    static constexpr std::string_view ClubEmblemDecorations = "ClubEmblemDecorations";
    static constexpr std::string_view ClubEmblemBorders = "ClubEmblemBorders";
    static constexpr std::string_view DMSTickets = "DMSTickets";
    static constexpr std::string_view GameConsumables = "GameConsumables";
    static constexpr std::string_view BonusRolls = "BonusRolls";
    static constexpr std::string_view SurvivorTickets = "SurvivorTickets";
    static constexpr std::string_view GameEmotes = "GameEmotes";
    static constexpr std::string_view ScratchersV2 = "ScratchersV2";
    static constexpr std::string_view MazeCurrency = "MazeCurrency";
    static constexpr std::string_view MazeShards = "MazeShards";
    static constexpr std::string_view DazuMasterCards = "DazuMasterCards";
    static constexpr std::string_view RandomVanityDazu = "RandomVanityDazu";
    static constexpr std::string_view TournamentsXTrophies = "TournamentsXTrophies";
    static constexpr std::string_view GiftGrabTierEntryTokens = "GiftGrabTierEntryTokens";
    static constexpr std::string_view PiggyBankCashOutTokens = "PiggyBankCashOutTokens";

    // The categories of cosmetic items, in this order; a new list on every call, so a caller may
    // change its copy.
    static std::vector<std::string> VanityCategories()
    {
        return {"VanityDazu", "VanityFrames", std::string(VanityGameboards), std::string(VanityBanners),
            std::string(VanityCelebrations), std::string(VanityScoreEffects), std::string(GameEmotes)};
    }
};

} // namespace ruvo
