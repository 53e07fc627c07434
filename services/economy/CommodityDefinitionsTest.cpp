/*
 * Checks the commodity predicates without a manifest and with one, and uses the number of logged
 * warnings to count the failed look-ups. Each test starts with no commodity service registered, so
 * category look-ups warn and fail until Load registers a service that holds a small manifest.
 * Warnings add up over a test, so the assertions compare with an earlier count or a running total.
 * TearDown removes the service and clears the shared state, which lets the next test start without
 * a manifest again.
 */
#include "services/economy/CommodityDefinitions.h"

#include "core/economy/VuroDurirozazOzo.h"
#include "services/core/DiskBasedCache.h"
#include "services/economy/CommodityService.h"
#include "services/network/NetworkTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using Definitions = CommodityDefinitions;
using Predicate = bool (*)(CommodityDefinitions::Key);
using GameCommodityService = CommodityService<VuroDurirozazOzo>;
// Repeats the text that GetCategoryKey logs; if the two drift apart, Warnings finds nothing and
// the tests that expect warnings fail.
constexpr const char* NotReady = "The category can't be determined before the Commodity Manifest is ready.";

class CommodityDefinitionsTest : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        // A static switch that outlives the test, which is why TearDown sets it back to true.
        OrvantaServices::IsFilePersistenceEnabled = false;
    }
    void TearDown() override
    {
        // Unregistered before the shut-downs below, so that no look-up can reach the service while
        // its state is being cleared.
        CommonServiceFactory::Unregister<GameCommodityService>();
        CommodityServiceRegistry::ShutDownAll();
        BaseCommodityManifest::Clear();
        DiskBasedCache::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
        NetworkServiceFixture::TearDown();
    }

    // The game's commodity service, registered, with a manifest of these keys and categories.
    static void Load(std::initializer_list<std::pair<const char*, const char*>> commodities)
    {
        // The table is filled and handed over before the service is registered, so a predicate
        // sees either no manifest or the whole of it.
        auto service = std::make_shared<GameCommodityService>();
        auto table = std::make_shared<GameCommodityService::Manifest::Dictionary>();
        for (const auto& [key, category] : commodities) {
            auto commodity = std::make_shared<VuroDurirozazOzo>();
            commodity->Key = key;
            commodity->CategoryKey = category;
            (*table)[key] = commodity;
        }
        service->SetCommodityManifest(std::make_shared<GameCommodityService::Manifest>(table));
        CommonServiceFactory::Register<GameCommodityService>(service);
    }
    // Counts this one message only, so other warnings don't disturb the totals.
    std::size_t Warnings() const { return Logs->Count(LogLevel::Warn, NotReady); }
};

TEST_F(CommodityDefinitionsTest, KeyPredicatesTestTheExactKeyOrItsFragmentsWithoutTheManifest)
{
    // The key is optional because a null key and an empty one are different inputs, and the table
    // holds both.
    struct Case {
        Predicate predicate;
        std::optional<std::string_view> key;
        bool expected;
    };
    // Near misses stand beside the matches: "Maze.Gold" has the maze prefix without the shard
    // suffix, "Gold.Shard" the suffix without the prefix, and the lower-case keys show that case
    // counts.
    const Case cases[] = {
        {Definitions::IsScratcher, "Scratchers", true},
        {Definitions::IsScratcher, "Scratcher.REZ-Scratcher", true},
        {Definitions::IsScratcher, "UnknownScratcher", true},
        {Definitions::IsScratcher, "scratchers", false},
        {Definitions::IsScratcher, "Scratcher.Common", false},
        {Definitions::IsScratcher, std::nullopt, false},
        {Definitions::IsEmblemCore, "", false},
        {Definitions::IsEmblemCore, "ClubEmblemCore_Star", true},
        {Definitions::IsEmblemCore, "emblemcore_star", false},
        {Definitions::IsEmblemCore, std::nullopt, false},
        {Definitions::IsMazeCommodity, "Maze.Currency", true},
        {Definitions::IsMazeCommodity, "Maze.Gold.Shard", true},
        {Definitions::IsMazeCommodity, "Maze.Gold", false},
        {Definitions::IsMazeCommodity, "Gold.Shard", false},
        {Definitions::IsMazeCommodity, "Event.PrizeBox.Gold", true},
        {Definitions::IsMazeCommodity, "maze.currency", false},
        {Definitions::IsMazeCommodity, std::nullopt, false},
        {Definitions::IsGameConsumable, "GameConsumables", false},
        {Definitions::IsGameConsumable, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key.value_or("(null)")));
        EXPECT_EQ(c.predicate(c.key), c.expected);
    }
    // No service is registered in this test, so a predicate that did look up a category would have
    // left a warning here.
    EXPECT_EQ(Warnings(), 0U) << "no manifest is consulted";
}

TEST_F(CommodityDefinitionsTest, CategoryPredicatesLookTheKeyUpInTheManifestOnce)
{
    struct Case {
        Predicate predicate;
        const char* key; // listed in the manifest under the predicate's category
    };
    const Case cases[] = {
        {Definitions::IsVanityDie, "Dice.Gold"},
        {Definitions::IsVanityFrame, "Frame.Gold"},
        {Definitions::IsVanityGameboard, "Board.Gold"},
        {Definitions::IsTournamentTicket, "TX.Ticket"},
        {Definitions::IsDMSTicket, "DMSFreePass"},
        {Definitions::IsFeastTicket, "FamilyFeastTicket"},
        {Definitions::IsSurvivorTicket, "SurvivorTicket"},
        {Definitions::IsFamilyGameNightTicket, "FamilyGamesTicket"},
        {Definitions::IsVictoryRushTicket, "VictoryRushTicket"},
        {Definitions::IsDazuMaster, "Card.1"},
        {Definitions::IsGachaToken, "VanityDazu.GachaTokn"},
        {Definitions::IsTimedConsumable, "BF.TimedConsumables.XPBoost"},
        {Definitions::IsFamilyGiftPool, "Pool.1"},
    };

    // Before the manifest: false, one warning per look-up; a null key is false and silent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::size_t before = Warnings();
        // The same keys are loaded under the matching categories further down, so the missing
        // manifest is the sole reason for false here.
        EXPECT_FALSE(c.predicate(c.key));
        EXPECT_EQ(Warnings(), before + 1);
        EXPECT_FALSE(c.predicate(std::nullopt));
        EXPECT_EQ(Warnings(), before + 1);
    }

    // "Odd.Case" has a category that differs from "VanityDazu" only in case, and "BonusRoll"
    // belongs to a category that none of the predicates above accepts.
    Load({{"Dice.Gold", "VanityDazu"}, {"Frame.Gold", "VanityFrames"}, {"Board.Gold", "VanityGameboards"},
        {"TX.Ticket", "TournamentXTickets"}, {"DMSFreePass", "DMSTickets"}, {"FamilyFeastTicket", "FamilyFeastTickets"},
        {"SurvivorTicket", "SurvivorTickets"}, {"FamilyGamesTicket", "FamilyGamesTickets"},
        {"VictoryRushTicket", "VictoryRushTickets"}, {"Card.1", "DazuMasterCards"},
        {"VanityDazu.GachaTokn", "GachaTokens"}, {"BF.TimedConsumables.XPBoost", "Buffs"}, {"Pool.1", "ClubGiftPool"},
        {"Odd.Case", "vanitydazu"}, {"BonusRoll", "BonusRolls"}});
    // The loop above has already logged 13 warnings, one for each case, so the check at the end
    // compares with this count and not with zero.
    const std::size_t loaded = Warnings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(c.predicate(c.key));
        EXPECT_FALSE(c.predicate("BonusRoll")) << "another category";
        EXPECT_FALSE(c.predicate("Not.Listed")) << "a key the manifest lacks";
        // The key passed here is only a view of a temporary string, which lives until the call's
        // full expression ends; a view kept for later would dangle.
        EXPECT_FALSE(c.predicate(std::string(c.key) + "x")) << "a fragment of a listed key is not that key";
    }
    EXPECT_FALSE(Definitions::IsVanityDie("Odd.Case")) << "categories compare exactly";
    EXPECT_FALSE(Definitions::IsVanityDie("dice.gold")) << "keys compare exactly";
    EXPECT_EQ(Warnings(), loaded) << "with the manifest there, nothing is logged";
}

TEST_F(CommodityDefinitionsTest, CombinedPredicatesStopAtTheFirstMatch)
{
    EXPECT_FALSE(Definitions::IsFreePass("VictoryRushTicket"));
    // None of the six look-ups can match without a manifest, so the chain runs to its end and each
    // one warns.
    EXPECT_EQ(Warnings(), 6U) << "all six ticket look-ups, before the manifest";
    EXPECT_FALSE(Definitions::IsVanityItem("Frame.Gold"));
    EXPECT_EQ(Definitions::GetVanityTypeFromCommodityKey("Frame.Gold"), VanityItemType::None);
    // The two calls above try three vanity categories each: 6 + 3 + 3 = 12.
    EXPECT_EQ(Warnings(), 12U);
    EXPECT_EQ(Definitions::GetCategoryKey("Frame.Gold"), "");
    EXPECT_EQ(Warnings(), 13U) << "the look-up itself warns";

    Load({{"Frame.Gold", "VanityFrames"}, {"Dice.Gold", "VanityDazu"}, {"Board.Gold", "VanityGameboards"},
        {"VictoryRushTicket", "VictoryRushTickets"}, {"DMSFreePass", "DMSTickets"}, {"BonusRoll", "BonusRolls"}});
    // This category is the last of the six that IsFreePass tries, so the whole chain is walked;
    // the next key already matches at the second.
    EXPECT_TRUE(Definitions::IsFreePass("VictoryRushTicket"));
    EXPECT_TRUE(Definitions::IsFreePass("DMSFreePass"));
    EXPECT_FALSE(Definitions::IsFreePass("BonusRoll"));
    EXPECT_TRUE(Definitions::IsVanityItem("Board.Gold"));
    EXPECT_FALSE(Definitions::IsVanityItem("BonusRoll"));
    EXPECT_EQ(Definitions::GetVanityTypeFromCommodityKey("Dice.Gold"), VanityItemType::VanityDazu);
    EXPECT_EQ(Definitions::GetVanityTypeFromCommodityKey("Frame.Gold"), VanityItemType::VanityFrames);
    EXPECT_EQ(Definitions::GetVanityTypeFromCommodityKey("Board.Gold"), VanityItemType::VanityGameboards);
    EXPECT_EQ(Definitions::GetVanityTypeFromCommodityKey("BonusRoll"), VanityItemType::None);
    EXPECT_EQ(Definitions::GetVanityTypeFromCommodityKey(std::nullopt), VanityItemType::None);
    EXPECT_EQ(Definitions::GetCategoryKey("BonusRoll"), "BonusRolls");
    // A key the loaded manifest doesn't list gives none, whereas the null key below gives an empty
    // string.
    EXPECT_EQ(Definitions::GetCategoryKey("Not.Listed"), std::nullopt);
    EXPECT_EQ(Definitions::GetCategoryKey(std::nullopt), "");
    // Unchanged since before Load: with the manifest there, neither the unlisted key nor the null
    // keys log anything.
    EXPECT_EQ(Warnings(), 13U);
}

} // namespace
} // namespace ruvo
