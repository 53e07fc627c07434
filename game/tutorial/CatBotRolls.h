#pragma once

// The fixed data of the first game against the bot and the bot's roll search: the three pools of rolls the bot
// draws from (strong while it trails or is level, weak while it leads by up to 24 points, near zero while it leads
// by more, and always on the last turn), the device player's dice queues of the nine free turns with the dice the
// first three suggest holding, and the dice queues of the first tutorial's six lesson turns. Pure data and logic;
// the shuffles draw from the random source they are given. Main thread.

#include "core/games/RollCategory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace ruvo {

class RandomGenerator;

// One roll the bot may play: its category, five dice and the points those dice make in it.
struct BotRoll {
    RollCategory Category = RollCategory::Ones;
    std::array<std::int32_t, 5> Roll {};
    std::int32_t Score = 0;

    friend bool operator==(const BotRoll&, const BotRoll&) = default;
};

class CatBotRolls {
public:
    // A pool: groups in priority order; the order inside a group is drawn anew at each search.
    using Pool = std::vector<std::vector<BotRoll>>;
    enum class PoolKind { PlayerLeading = 0, BotLeadingRange1 = 1, BotLeadingRange2 = 2 };

    // The bot's lead at and above which it draws from the near-zero pool.
    static constexpr std::int32_t BotLeadRangeCutOffPoints = 25;
    static constexpr int FreePlayTurnCount = 9;

    CatBotRolls() = delete;

    static const Pool& PlayerLeadingBotRolls();
    static const Pool& CatbotLeadingRange1Rolls();
    static const Pool& CatbotLeadingRange2Rolls();
    static const Pool& PoolOf(PoolKind kind);

    // The device player's fifteen dice of each free turn, and the dice (1 to 5) its first roll suggests holding.
    static const std::array<std::vector<std::int32_t>, FreePlayTurnCount>& FreePlayTurnsRolls();
    static const std::array<std::vector<int>, FreePlayTurnCount>& FreePlayDazuToHold();

    // The pool for these totals: the near-zero one when the bot must lose.
    static PoolKind ChoosePool(std::int32_t playerTotal, std::int32_t botTotal, bool forceBotLose);

    // The bot's next roll from the chosen pool: the first group, in order, with an entry whose category the bot has
    // not scored yet gives one of those entries at random, its dice in a fresh random order. A pool with no open
    // category passes to the next pool (strong, weak, near zero, round again); with none open anywhere, the first
    // category the bot has left open is played for 0 points with the dice of the chosen pool's first entry, so
    // that the bot's turn always ends.
    static BotRoll FindSuitableBotRoll(std::int32_t playerTotal, std::int32_t botTotal, bool forceBotLose,
        const std::function<bool(RollCategory)>& hasBotScored, RandomGenerator& random);
};

// The first tutorial's six lesson turns: the dice queue (eleven values) each draws from.
class FirstTutorialRolls {
public:
    static constexpr int LessonTurnCount = 6;
    FirstTutorialRolls() = delete;
    static const std::array<std::vector<std::int32_t>, LessonTurnCount>& LessonDazuQueues();
};

} // namespace ruvo
