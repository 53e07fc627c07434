#pragma once

// What the gameboard's header reads of a survivor game: the round's target score and whether it is the jackpot
// round (game data), and the round's times and number (event data). The survivor mode completes them when it lands.

#include "core/wire/DateTime.h"
#include "game/gameboard/GameEventData.h"
#include "game/model/ReusableGameModesGameData.h"

#include <cstdint>

namespace ruvo::ui {

class TimedJackpotGameData : public DefaultReusableGameModesGameData {
public:
    using DefaultReusableGameModesGameData::DefaultReusableGameModesGameData;
    ruvo::GameType GameType() const override { return GameType::Survivor; }
    std::int32_t TargetScore = 0;
    bool IsJackpotRound = false;
};

class SurvivorGameEventData : public GameEventData {
public:
    DateTime RoundStartDate;
    DateTime RoundEndDate;
    std::int32_t RoundNumber = 0;
};

} // namespace ruvo::ui
