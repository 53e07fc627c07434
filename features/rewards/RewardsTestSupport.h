#pragma once

// Shared support of the reward tests (included by *Test.cpp only): the economy fixture with a manifest of the
// commodities the reward screens rank and name, a recorder of one event type that leaves the bus with it, a card
// collection that knows a set of card ids, and builders of rewards.

#include "core/progression/RewardModel.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/economy/EconomyTestSupport.h"
#include "services/core/DomainEvents.h"
#include "services/core/DomainEventsTestSupport.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo::ui::rewardstest {

using economytest::Definition;

class RewardsFixture : public economytest::EconomyFixture {
protected:
    // Every commodity the reward tests use, with its category and names.
    static void LoadRewardManifest()
    {
        Load({
            {"BonusRoll", "BonusRolls", "Bonus Roll", "Bonus Rolls"},
            {"DiamondDazu", "Diamonds", "Diamond", "Diamonds"},
            {"Stars", "Achievements", "Star", "Stars"},
            {"VanityDazu.Ruby", "VanityDazu", "Ruby Dice", "Ruby Dice"},
            {"VanityFrames.Gold", "VanityFrames", "Gold Frame", "Gold Frames"},
            {"VanityGameboards.Beach", "VanityGameboards", "Beach Board", "Beach Boards"},
            {"VanityDazu.GachaTokn", "VanityDazu", "Gacha Dice", "Gacha Dice"},
            {"DM.REZ.Card.Ace", "DazuMasterCards", "Ace", "Aces"},
            {"GachaTokens.Spring", "GachaTokens", "Spring Token", "Spring Tokens"},
            {"EventCurrency", "EventCurrency", "Event Coin", "Event Coins"},
            {"Maze.Currency", "MazeCurrency", "Maze Key", "Maze Keys"},
            {"TreeClimbScore", "TreeClimb", "Point", "Points"},
            {"TimedConsumables.XPBoost.1", "Buffs", "XP Boost", "XP Boosts"},
            {"ClubGiftPool.Winter", "ClubGiftPool", "Winter Bundle", "Winter Bundles"},
            {"NoAds", "Ads", "No Ads", "No Ads"},
            {"Mystery", std::nullopt, "Mystery", "Mysteries"},
            {"TournamentTicket.Gold", "TournamentXTickets", "Gold Ticket", "Gold Tickets"},
            {"EmblemCore_Star", "ClubEmblemCores", "Star Core", "Star Cores"},
            {"Scratcher.MegaScratcher", "ScratchersV2", "Mega Scratcher", "Mega Scratchers"},
        });
    }
};

inline std::shared_ptr<RewardModel> Reward(std::optional<std::string> key, std::int32_t quantity,
    std::optional<std::map<std::string, std::string>> metadata = std::nullopt)
{
    auto reward = std::make_shared<RewardModel>();
    reward->CommodityKey = std::move(key);
    reward->Quantity = quantity;
    reward->Metadata = std::move(metadata);
    return reward;
}

// Records the events of one type while it lives.
template<class Event> using Recorded = testsupport::DomainEventRecorder<Event>;

class FakeCardCollection final : public IREZCollectionManager {
public:
    explicit FakeCardCollection(std::set<std::string> cardIds)
        : CardIds(std::move(cardIds))
    { }
    bool CollectionCardDtoDictHolds(const std::string& cardId) const override { return CardIds.contains(cardId); }
    bool IsRewardFlowActive() const override { return RewardFlowActive; }
    void LoadREZIconFromCommodityKeyWithScale(const std::string& key, IconHandler handler) override
    {
        IconRequests.push_back(key);
        PendingIcons.push_back(std::move(handler));
    }
    std::optional<std::string> GetCardIdFromREZName(const std::string&, const std::string&) const override
    {
        return std::nullopt;
    }

    std::set<std::string> CardIds;
    bool RewardFlowActive = false;
    std::vector<std::string> IconRequests;
    std::vector<IconHandler> PendingIcons;
};

} // namespace ruvo::ui::rewardstest

namespace ruvo::ui::rewardstest {

// The card-and-cosmetic flow as the reveal hands it its part: records each run and completes when the test says.
class FakeRezAndVanityFlow final : public IRezAndVanityRewardFlow {
public:
    struct Run {
        std::vector<std::string> Keys;
        std::size_t Replacements = 0;
        ItemRewardedTheme Theme = ItemRewardedTheme::Default;
        std::function<void()> OnComplete;
    };
    void InitFlow(std::vector<std::string> commodityKeys, std::vector<RezReplacementReward> replacements,
        std::function<void()> onComplete, float, const DWStageCompletedData*, ItemRewardedTheme theme) override
    {
        Runs.push_back({std::move(commodityKeys), replacements.size(), theme, std::move(onComplete)});
    }
    void CompleteLast()
    {
        auto complete = std::move(Runs.back().OnComplete);
        if (complete)
            complete();
    }
    std::vector<Run> Runs;
};

} // namespace ruvo::ui::rewardstest
