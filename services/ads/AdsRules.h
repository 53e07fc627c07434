#pragma once

// The rules by which the game's ads manager decides on advertising, free of the services they read: the caps and
// counts of rewarded videos per context, the waiting period before a new player sees rewarded videos, the
// interstitial mute period, the interstitial decision after a turn, the turn lists of the settings, and the banner's
// layout arithmetic. The manager gathers the facts and calls these. Main thread (pure functions and plain state).

#include "core/wire/DateTime.h"
#include "services/ads/AdContexts.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class ConfigManagerV2;
}

namespace ruvo::ads {

class IIncentivizedAdsConfigurator;

// Caps of rewarded videos per context (the entry of Global is the cap of all videos together; 0 means the context
// has no cap of its own) with the server's and the local counts of videos used.
class IncentivizedVideoCounts {
public:
    static constexpr int ContextCount = 16;
    static constexpr int InitialCap = 3;
    // The contexts whose counts the server keeps, in the order they are read.
    static constexpr std::array<IncentivizedVideoContext, 8> ServerCounted {IncentivizedVideoContext::BonusRoll,
        IncentivizedVideoContext::DmsResurrection, IncentivizedVideoContext::TournamentEntry,
        IncentivizedVideoContext::Scratcher, IncentivizedVideoContext::DailyTeamGoal,
        IncentivizedVideoContext::MazeCoin, IncentivizedVideoContext::VanityDazu,
        IncentivizedVideoContext::VanityFrame};

    IncentivizedVideoCounts() { Reset(); }

    // Every cap 3, every count 0.
    void Reset();

    int Cap(IncentivizedVideoContext context) const { return _caps[Index(context)]; }
    int ServerUsed(IncentivizedVideoContext context) const { return _server[Index(context)]; }
    int LocalUsed(IncentivizedVideoContext context) const { return _local[Index(context)]; }
    // The sum of the local counts of every context but Global.
    int LocalGlobalUsed() const;

    // A video of the context started.
    void CountStarted(IncentivizedVideoContext context) { ++_local[Index(context)]; }

    // The caps of the configurator: each counted context its own, Global the global cap; None and the end-of-game
    // contexts 0.
    void ParseCaps(IIncentivizedAdsConfigurator& configurator);
    // Takes over the server's counts of the eight counted contexts. Only a context whose server count changed takes
    // it as its local count too: a count that grew locally meanwhile is kept for the others, so a cap cannot be passed
    // by another context's server change. True when any count changed.
    bool TakeServerCounts(IIncentivizedAdsConfigurator& configurator);

    // Whether the caps allow one more video of the context: with a cap of its own, below it and below the global cap;
    // without one (0), below the global cap.
    bool CapsAllow(IncentivizedVideoContext context, bool ignoreCaps) const;

private:
    static std::size_t Index(IncentivizedVideoContext context);

    std::array<int, ContextCount> _caps {};
    std::array<int, ContextCount> _server {};
    std::array<int, ContextCount> _local {};
};

// A rewarded video may show for a context: the waiting period is over, the caps allow it and one is loaded; otherwise
// false with the reason (the waiting period first, then the cap, then nothing loaded).
bool DecideIncentivizedAvailability(bool waitingPeriodOver, bool capsAllow, bool videoLoaded, std::string& skipReason);
// The same for the head-to-head end-of-game bonus, whose caps the bonus service keeps.
bool DecideGameBonusAvailability(bool waitingPeriodOver, bool videoLoaded, std::string& skipReason);

// The rewarded-video waiting period is over: the settings service exists, the player is ready to play and has a
// first-login date at least minDays whole days before now (or the period is switched off).
bool IsIncentivizedWaitingPeriodOver(bool settingsExist, bool readyToPlay, const std::optional<DateTime>& firstLogin,
    DateTime now, int minDays, bool periodDisabled);
// The player is in the interstitial mute period: muteHours is -1 (for ever) or fewer hours (fractional) have passed
// since the first login. Never without a user service or a first-login date, or when the period is switched off.
bool IsInterstitialMuted(bool userServiceExists, const std::optional<DateTime>& firstLogin, DateTime now, int muteHours,
    bool periodDisabled);

inline constexpr int AdMuteForever = -1;

// The interstitial turn lists of the settings (one-based turns after which one may follow), one per context; a list
// the settings lack is empty. Tournament, FastPlay, Dms and RankedPlay never have turns.
struct InterstitialTurnLists {
    static constexpr const char* PvpKey = "pvp_turns_to_show_ads";
    static constexpr const char* WageringKey = "wagering_turns_to_show_ads";
    static constexpr const char* TreeClimbKey = "tree_climb_turns_to_show_ads";
    static constexpr const char* TournamentXKey = "tournament_x_turns_to_show_ads";
    static constexpr const char* FeastKey = "feast_turns_to_show_ads";
    static constexpr const char* VictoryRushKey = "victory_rush_turns_to_show_ads";
    static constexpr const char* ZaveVirerKey = "dazu_world_turns_to_show_ads";
    static constexpr const char* GameNightKey = "family_games_turns_to_show_ads";

    // Pvp's default when its key is missing: turns 1 to 13.
    static std::vector<int> PvpDefault();
    // Every context's list from the settings (none: every default).
    static std::map<InterstitialAdContext, std::vector<int>> Parse(ConfigManagerV2* settings);
};

// What the interstitial decision reads.
struct InterstitialFacts {
    bool SdkReady = false;
    // The master switch, the remove-ads commodity, the onboarding manager's answers (absent: no lock) and the mute.
    bool SwitchOn = false;
    bool HasRemoveAds = false;
    bool OnboardingPresent = false;
    bool CoreLoopCompleted = false;
    bool TournamentsUnlocked = false;
    bool DmsUnlocked = false;
    bool Muted = false;
    // "pvp_turns_for_interstitial" (-1: the turn list decides) and the head-to-head turns counted since the last one.
    int PvpTurnsForInterstitial = -1;
    int PvpAdsGlobalCount = 0;
    const std::map<InterstitialAdContext, std::vector<int>>* TurnLists = nullptr;
    bool InterstitialAvailable = false;
};

// Interstitials are permitted: the switch is on, no remove-ads commodity, the core loop done (or no onboarding
// manager) and no mute period.
bool InterstitialsPermitted(const InterstitialFacts& facts);
// Whether an interstitial follows the turn (zero-indexed) of that kind of game; otherwise false with the reason.
bool DecideInterstitial(
    const InterstitialFacts& facts, InterstitialAdContext context, int zeroIndexedTurnNumber, std::string& skipReason);

// The banner's layout arithmetic, in screen pixels unless said; integer divisions truncate toward zero.
struct BannerLayout {
    static constexpr int VerticalPaddingDp = 4;

    // Padding plus the top notch's share of the screen height, truncated.
    static int TopMargin(int padding, float topNotchProportion, int screenHeight);
    // shift + (screen width - banner width) / 2.
    static int LeftMargin(int shift, int screenWidth, int bannerWidth);
    // (banner height + 2 padding) / screen height * the root canvas's reference height; 0 without a screen height.
    static float ContainerHeight(int bannerHeight, int padding, int screenHeight, float referenceHeight);
    // The banner's width and its right edge in world units.
    static float WidthWorld(int bannerWidth, int screenWidth, float screenWorldWidth);
    static float RightEdgeWorld(int shift, int screenWidth, int bannerWidth, float screenWorldWidth);
    // A shift in world units as screen pixels, truncated.
    static int ShiftFromWorld(float offsetWorld, float screenWorldWidth, int screenWidth);

    // The close button beside the banner (world units): it fits unless button + banner is wider than the screen;
    // when it fits but would cross the screen's middle, the banner moves left by half the button first.
    struct ButtonFit {
        bool Fits = false;
        std::optional<float> BannerOffset;
    };
    static ButtonFit FitButton(float buttonWidth, float bannerWidthWorld, float screenWorldWidth);
};

} // namespace ruvo::ads
