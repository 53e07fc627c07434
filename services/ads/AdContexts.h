#pragma once

// What a rewarded video is for, and the kind of game after whose turn an interstitial may follow.

namespace ruvo::ads {

// Global is not a reason to show a video: it names the cap of all videos together.
enum class IncentivizedVideoContext {
    None = 0,
    BonusRoll = 1,
    TournamentEntry = 2,
    DmsResurrection = 3,
    Scratcher = 4,
    DailyTeamGoal = 5,
    MazeCoin = 6,
    VanityDazu = 7,
    VanityFrame = 8,
    Global = 9,
    EndOfGameBonusRewardPvP = 10,
    EndOfGameBonusRewardZaveVirer = 11,
    EndOfGameBonusRewardTournamentX = 12,
    EndOfGameBonusRewardTreeClimb = 13,
    EndOfGameBonusRewardFeast = 14,
    EndOfGameBonusRewardVictoryRush = 15,
};

enum class InterstitialAdContext {
    Pvp = 0,
    Tournament = 1,
    FastPlay = 2,
    Dms = 3,
    RankedPlay = 4,
    Wagering = 5,
    TreeClimb = 6,
    TournamentX = 7,
    Feast = 8,
    VictoryRush = 9,
    ZaveVirer = 10,
    GameNight = 11,
};

// The member's name ("BonusRoll"); an undeclared value gives "Undefined".
const char* ToString(IncentivizedVideoContext context);
const char* ToString(InterstitialAdContext context);

} // namespace ruvo::ads
