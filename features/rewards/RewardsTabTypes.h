#pragma once

// The records the rewards tab builds and its cells show: a today's-reward card (`RewardCardModel`), an inventory
// entry (`RewardItem`) with its comparer, a duplicate gameboard offered for trade-in (`DuplicatedVGCardItem`), and
// the small domain events of the tab. Plain values, main thread.

#include "core/economy/VanityItems.h"
#include "core/progression/AchievementWithProgress.h"
#include "core/wire/DateTime.h"
#include "features/rewards/RewardFlowEvents.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::uikit {
class Sprite;
}

namespace ruvo::ui {

struct RewardCardModel {
    enum class GameModeType : std::int32_t { DMS = 0, FastPlay = 1, Tournament = 2, Event = 3, TournamentX = 4 };

    GameModeType GameMode = GameModeType::DMS;
    std::string CommodityKey;
    std::string Title;
    std::string Description;
    // Carried, not shown: the card's button always reads "Go".
    std::string ButtonText;
    std::shared_ptr<uikit::Sprite> Image;
    std::string DeepLink;
    std::optional<DateTime> EndTime;
    // Below 1: no player limit.
    std::int32_t MaxPlayers = 0;
};

enum class RewardTypes : std::int32_t {
    DazuPrizeClaw = 0,
    REZScratcher = 1,
    MegaScratcher = 2,
    SuperScratcher = 3,
    CommonScratcher = 4,
    MazeCurrency = 5,
    Trophy = 6,
};

// The scratcher kinds the scratchers manager counts.
enum class ScratcherV2Type : std::int32_t {
    Common = 0,
    Super = 1,
    Mega = 2,
    Event = 3,
    Unknown = 4,
    REZ = 5,
    COUNT = 6
};

struct RewardItem {
    RewardTypes RewardType = RewardTypes::DazuPrizeClaw;
    // A prize claw's display name, the maze currency's name, or for scratchers a text key.
    std::string RewardName;
    std::shared_ptr<uikit::Sprite> RewardSprite;
    std::int32_t RewardQuantity = 0;
    // The prize claw's gacha id, focused when the gacha screen opens.
    std::string RewardDeeplinkId;
    std::optional<DateTime> EndTime;
    // Below 1: the item view's default warning time.
    std::int32_t CountdownWarningSeconds = 0;
    std::string DLCKey;
    std::string CommodityKey;
};

// Inventory entries are the same cell when their names are equal; two absent entries are equal.
struct RewardItemComparer {
    bool operator()(const RewardItem* a, const RewardItem* b) const
    {
        if (!a || !b)
            return a == b;
        return a->RewardName == b->RewardName;
    }
};

// One duplicate gameboard offered for trade-in: the gameboard itself when a replacement can be chosen, otherwise the
// fallback commodity of the game setting.
struct DuplicatedVGCardItem {
    explicit DuplicatedVGCardItem(VanityItem gameboard, std::string commodityName = {})
        : DuplicatedVG(gameboard)
        , CommodityKey(gameboard.CommodityKey)
        , CommodityName(std::move(commodityName))
    { }
    DuplicatedVGCardItem(VanityItem gameboard, std::string commodityKey, std::string commodityName, bool isGameboard)
        : DuplicatedVG(std::move(gameboard))
        , CommodityKey(std::move(commodityKey))
        , CommodityName(std::move(commodityName))
        , IsVanityGameboard(isGameboard)
    { }

    VanityItem DuplicatedVG;
    std::string CommodityKey;
    std::string CommodityName;
    bool IsVanityGameboard = true;
};

// The vanity items traded a duplicate gameboard in: the rewards tab rebuilds its claimable lists.
struct RefreshClaimableRewardsEvent {
    static const RefreshClaimableRewardsEvent Instance;
};
inline const RefreshClaimableRewardsEvent RefreshClaimableRewardsEvent::Instance {};

// A claimed reward's flying icon reached its target on the rewards tab: the inventory cells animate their icon.
struct RewardsPageAnimatingEvent { };

// The maze reward dialog showed a completion reward: the maze screen refreshes its reward list.
struct UpdateRewardsEvent { };

// A screen that an inventory item can open finishing its incoming transition is RewardItemTransitionCompleteEvent
// (RewardFlowEvents.h): the item releases its input block.

// One achievement card of the rewards tab was claimed by its cell.
struct RewardAchievementClaimedEvent {
    AchievementWithProgress Achievement;
};

} // namespace ruvo::ui
