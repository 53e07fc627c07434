#pragma once

// The game's ad placements: every request, opportunity report and skip report to the ads SDK carries one,
// made here. AdPlacementScreens holds the fixed screen names, AdPlacementSkipReasons the texts sent when an
// opportunity is skipped, and PlacementExtensions the log text and the in-order comparison of two placements.

#include "platform/sdk/Ads.h"
#include "services/ads/AdContexts.h"

#include <optional>
#include <string>

namespace ruvo::ads {

struct AdPlacementScreens {
    static constexpr const char* Gameboard = "gameboard";
    static constexpr const char* Store = "store";
    static constexpr const char* TestHarness = "ads_test_harness";
    static constexpr const char* RewardPopup = "reward_popup";
    static constexpr const char* DailyTeamGoal = "home.dailyteamgoal";
    static constexpr const char* CollectionFrames = "home.collectionsFrame";
    static constexpr const char* CollectionDazu = "home.collectionsDazu";
    static constexpr const char* MazeEarnTab = "game.mazeEarn";
    static constexpr const char* MazePopUpStore = "game.mazePopup";
    static constexpr const char* MainLobby = "home.mainlobby";
    static constexpr const char* EventsLobby = "home.eventslobby";
    static constexpr const char* SocialLobby = "home.sociallobby";
    static constexpr const char* RewardsLobby = "home.rewardslobby";
    static constexpr const char* MainStore = "store.mainstore";

    // The end-of-game cards.
    struct EndGame {
        static constexpr const char* PvP = "game.endCard.PVP";
        static constexpr const char* ZaveVirer = "game.endCard.DW";
        static constexpr const char* TournamentX = "game.endCard.TX";
        static constexpr const char* Feast = "game.endCard.Feast";
        static constexpr const char* VictoryRush = "game.endCard.VR";
        static constexpr const char* TreeClimb = "game.endCard.PC";
    };
};

struct AdPlacementSkipReasons {
    static constexpr const char* EndGameMoment = "End game moment was shown";
    static constexpr const char* HasRemoveAds = "User has 'NoAds' commodity";
    static constexpr const char* CoreLoopOnboarding = "User has not completed core loop onboarding";
    static constexpr const char* MutePeriod = "User is in an ad interstitial mute period";
    static constexpr const char* PvpTurnsDisabled = "PvPTurnsForInterstitial config is set to 0";
    static constexpr const char* PvpTurnCountNotReached
        = "PvP played turn count is less than configured PvPTurnsForInterstitial value";
    static constexpr const char* LockedDms = "User has not unlocked DMS";
    static constexpr const char* LockedTournaments = "User has not unlocked Tournaments";
    static constexpr const char* TurnNotConfigured = "Turn is not configured to show ad interstitial";
    static constexpr const char* LevelUp = "Level up moment was shown";
    static constexpr const char* BingoAchieved = "Bingo moment was shown";
    static constexpr const char* SolitaireAchieved = "Solitaire moment was shown";
    static constexpr const char* GameModeLastTurn = "This is the last turn in a game mode";
    static constexpr const char* GameModeAnimationInProgress = "Game mode animation is in progress";
    static constexpr const char* CantAffordTripleReplayAfterWatchingAd
        = "Can't afford Triple Replay after watching rewarded video";
    static constexpr const char* HasFreeBonusRoll = "User has free Bonus Roll";
    static constexpr const char* HasBonusRolls = "User has Bonus Rolls";
    static constexpr const char* HasFreeTripleReplay = "User has free Triple Replay";
    static constexpr const char* CanAffordTripleReplay = "User can afford Triple Replay";
    static constexpr const char* ReachedIncentivizedVideoCap = "Reached rewarded video cap";
    static constexpr const char* InIncentivizedVideoMutePeriod = "User is in a rewarded video mute period";
    static constexpr const char* NoInterstitialLoaded = "no_ad_loaded";
    static constexpr const char* NoIncentivizedVideoLoaded = "no_ad_loaded";
    static constexpr const char* OfferwallNotLoaded = "no_ad_loaded";
    static constexpr const char* AdsSDKInitializationIncomplete = "Ads SDK has not been initialized yet";
};

// Every operation makes a new placement; numbers become decimal text, contexts their member's name, and
// extras are added in the order listed.
class AdPlacement {
public:
    using Placement = sdk::Placement;

    // "gameboard.played_turn" with game_mode and turn.
    static Placement PlayedTurnPlacement(InterstitialAdContext context, int turnCount);
    static Placement PlayedTurnPlacement(const std::string& gameType, int turnCount);
    // "gameboard.roll" with game_mode, turn and roll.
    static Placement RolledDazuPlacement(const std::string& gameType, int turnCount, int rollCount);
    static Placement TestHarnessPlacement() { return Placement("ads_test_harness"); }
    static Placement IntegrationTestPlacement() { return Placement("integration_test"); }
    // screen + "." + action + ".alternate_payment" with screen and action.
    static Placement IncentivizedVideoActionPlacement(IncentivizedVideoContext context, const std::string& screen);
    static Placement IncentivizedVideoActionPlacement(const std::string& action, const std::string& screen);
    // The store reward placement of the context's name.
    static Placement IncentivizedVideoRewardPlacement(IncentivizedVideoContext context, const std::string& screen);
    static Placement IncentivizedVideoRewardPlacement(IncentivizedVideoContext context, const std::string& screen,
        const std::string& gameType, int turnCount, int rollCount);
    // screen + "." + reward with commodity and screen; then game_mode, turn and roll only when the game type
    // and both numbers are given.
    static Placement IncentivizedVideoStoreRewardPlacement(const std::string& reward, const std::string& screen,
        const std::optional<std::string>& gameType = std::nullopt, std::optional<int> turnCount = std::nullopt,
        std::optional<int> rollCount = std::nullopt);
    // "store_" + the storefront.
    static Placement OfferwallPlacement(const std::string& storefrontContext);
    static Placement AdsInitPlacement() { return Placement("ads_init"); }
    static Placement AdShownPlacement() { return Placement("ads_show_finished"); }
    static Placement AdShowFailedPlacement() { return Placement("ads_show_failed"); }
    static Placement AdLoadFailedPlacement() { return Placement("ads_load_failed"); }
    static Placement ScreenEntryPlacement(const std::string& screen) { return Placement(screen + ".entry"); }
    // No name gives "none".
    static Placement BannerAdsPlacement(const std::optional<std::string>& placement);
};

class PlacementExtensions {
public:
    // "Key = k, Value = v\n" per extra, in order; empty without extras.
    static std::string ExtrasString(const sdk::Placement& placement);
    // "Key: " + the primary name; with extras followed by "\nExtras:\n" and ExtrasString.
    static std::string ToFormattedString(const sdk::Placement& placement);
    // Same primary name and same extras in the same order; false when either is absent.
    static bool IsEqual(const sdk::Placement* placement, const sdk::Placement* otherPlacement);
};

} // namespace ruvo::ads
