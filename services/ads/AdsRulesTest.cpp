/*
 * Checks the advertising rules against literal inputs and expected answers, so that a moved
 * threshold or a changed order of refusal reasons fails a named case. The cap tests feed
 * IncentivizedVideoCounts from TableConfigurator, which answers in place of the game settings,
 * then count started videos and ask what is still allowed. The availability, interstitial and
 * banner tests call pure functions, largely over tables of cases. Table rows get their own state
 * inside the loop, while the server-count test is one sequence in which each step builds on the
 * one before.
 */
#include "services/ads/AdsRules.h"

#include "services/ads/AdPlacement.h"
#include "services/ads/IncentivizedAdsConfigurator.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ruvo::ads {
namespace {

using C = IncentivizedVideoContext;
using R = AdPlacementSkipReasons;

// Counts and caps as a test sets them; the caps are the configurator's defaults unless changed.
class TableConfigurator final : public IIncentivizedAdsConfigurator {
public:
    // Read with operator[], so a context that a test never sets answers 0 and the overrides need
    // no lookup check.
    std::map<C, int> Used;
    // High enough that own caps of 1 and 3 are reached first; the cases with 19 and 20 counted
    // videos depend on this value.
    int Global = 20;
    int BonusRollCap = 3;

    int NumBonusRollVideosUsed() override { return Used[C::BonusRoll]; }
    int NumDmsResurrectionVideosUsed() override { return Used[C::DmsResurrection]; }
    int NumTournamentEntryVideosUsed() override { return Used[C::TournamentEntry]; }
    int NumScratcherVideosUsed() override { return Used[C::Scratcher]; }
    int NumDailyTeamGoalVideosUsed() override { return Used[C::DailyTeamGoal]; }
    int NumMazeCoinVideosUsed() override { return Used[C::MazeCoin]; }
    int NumVanityDazuVideosUsed() override { return Used[C::VanityDazu]; }
    int NumVanityFrameVideosUsed() override { return Used[C::VanityFrame]; }
    int MaxBonusRollVideosUse() override { return BonusRollCap; }
    // 0 stands for no cap of its own, so the cases can use tournament entries to fill the global
    // count without an own cap refusing first.
    int MaxTournamentEntryVideosUse() override { return 0; }
    int MaxDmsResurrectionVideosUse() override { return 0; }
    int MaxScratcherVideosUse() override { return 1; }
    int MaxDailyTeamGoalVideosUse() override { return 3; }
    float MaxDailyTeamGoalsVideoContributionProportion() override { return 0.5f; }
    int MaxMazeCoinVideosUse() override { return 3; }
    int MaxVanityDazuVideosUse() override { return 3; }
    int MaxVanityFrameVideosUse() override { return 3; }
    int MaxGlobalVideosUse() override { return Global; }
    int MinDaysShowIncentivizedAds() override { return 7; }
};

// Moves only the local counts, one start at a time; the server's counts stay as they were.
void Start(IncentivizedVideoCounts& counts, C context, int times)
{
    for (int i = 0; i < times; ++i)
        counts.CountStarted(context);
}

TEST(AdsRulesCaps, CapsBeforeAndAfterParsingWithTheGlobalCap)
{
    struct Case {
        const char* Name;
        // False keeps the constructed state with every cap at 3, so three videos of one kind
        // already block another kind.
        bool Parse;
        std::vector<std::pair<C, int>> Started;
        C Asked;
        bool Allowed;
    };
    // Both limits are strict. With 17 + 2 = 19 videos a bonus roll passes, since 2 is below 3 and
    // 19 below 20; with 18 + 2 = 20 it is refused although its own count is still 2. The 30
    // started under Global would exceed the cap if they entered the sum.
    const Case cases[] = {
        // Before the first parse every cap is 3, the global one too.
        {"before parsing, three videos of any kind reach the global cap", false, {{C::MazeCoin, 3}}, C::BonusRoll,
            false},
        {"before parsing, two videos leave room", false, {{C::MazeCoin, 2}}, C::BonusRoll, true},
        {"own cap reached", true, {{C::Scratcher, 1}}, C::Scratcher, false},
        {"own cap not reached", true, {{C::BonusRoll, 2}}, C::BonusRoll, true},
        {"a cap-0 context is limited by the global cap only", true, {{C::TournamentEntry, 19}}, C::TournamentEntry,
            true},
        {"nineteen videos counted: one more under its own cap", true, {{C::TournamentEntry, 17}, {C::BonusRoll, 2}},
            C::BonusRoll, true},
        {"twenty videos counted: refused", true, {{C::TournamentEntry, 18}, {C::BonusRoll, 2}}, C::BonusRoll, false},
        {"the end-of-game contexts have cap 0", true, {{C::EndOfGameBonusRewardFeast, 5}}, C::EndOfGameBonusRewardFeast,
            true},
        {"Global's own count is not part of the global count", true, {{C::Global, 30}}, C::MazeCoin, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        IncentivizedVideoCounts counts;
        TableConfigurator configurator;
        if (c.Parse)
            counts.ParseCaps(configurator);
        for (const auto& [context, times] : c.Started)
            Start(counts, context, times);
        EXPECT_EQ(counts.CapsAllow(c.Asked, false), c.Allowed);
        // Asked again on the same counts, so ignoreCaps has to override the own cap and the global
        // one in the refused rows too.
        EXPECT_TRUE(counts.CapsAllow(c.Asked, true)) << "ignoring caps";
    }
}

// Runs as one story: the expected numbers of later steps include the starts and server counts of
// earlier ones.
TEST(AdsRulesCaps, ServerCountsAreTakenPerContextThatChanged)
{
    IncentivizedVideoCounts counts;
    TableConfigurator configurator;
    counts.ParseCaps(configurator);
    // The comparison is with the server counts held since construction, all 0, and the
    // configurator answers 0 for each, so there is no change to report.
    EXPECT_FALSE(counts.TakeServerCounts(configurator)) << "all zero, as held";

    Start(counts, C::BonusRoll, 2);
    Start(counts, C::MazeCoin, 1);
    // The server moves maze coins from 0 to 2 while the local count is 1, and says nothing new
    // about bonus rolls, whose local 2 must survive.
    configurator.Used[C::MazeCoin] = 2;
    EXPECT_TRUE(counts.TakeServerCounts(configurator));
    EXPECT_EQ(counts.ServerUsed(C::MazeCoin), 2);
    EXPECT_EQ(counts.LocalUsed(C::MazeCoin), 2) << "the changed context takes the server's count";
    EXPECT_EQ(counts.LocalUsed(C::BonusRoll), 2) << "a count grown locally is kept while its server count stands";

    // The server's 1 is below the local 2, yet it replaces it: a changed server count is taken as
    // it is, not as the larger of the two.
    configurator.Used[C::BonusRoll] = 1;
    EXPECT_TRUE(counts.TakeServerCounts(configurator));
    EXPECT_EQ(counts.LocalUsed(C::BonusRoll), 1) << "the server is the authority once it reports";
    EXPECT_FALSE(counts.TakeServerCounts(configurator)) << "nothing changed since";

    // None is not among the server-counted contexts, so taking the counts must leave its 4
    // untouched.
    Start(counts, C::None, 4);
    configurator.Used[C::Scratcher] = 1;
    counts.TakeServerCounts(configurator);
    EXPECT_EQ(counts.LocalUsed(C::None), 4) << "contexts the server does not count only grow";
    // Maze coins 2, bonus rolls 1, scratcher 1 and None 4 make 8; None counts towards the global
    // sum, unlike Global.
    EXPECT_EQ(counts.LocalGlobalUsed(), 2 + 1 + 1 + 4);
}

TEST(AdsRulesAvailability, TheWaitingPeriodComesFirstThenTheCapThenALoadedVideo)
{
    struct Case {
        bool Waiting;
        bool Caps;
        bool Loaded;
        bool Available;
        const char* Reason;
    };
    // Rows with several failing facts fix the precedence: with all three false the waiting period
    // is named, and with the cap reached and nothing loaded the cap is.
    const Case cases[] = {
        {true, true, true, true, ""},
        {false, true, true, false, R::InIncentivizedVideoMutePeriod},
        {false, false, false, false, R::InIncentivizedVideoMutePeriod},
        {true, false, true, false, R::ReachedIncentivizedVideoCap},
        {true, false, false, false, R::ReachedIncentivizedVideoCap},
        {true, true, false, false, R::NoIncentivizedVideoLoaded},
    };
    for (const auto& c : cases) {
        // Starts with old text to show that the reason is overwritten in every outcome, and
        // emptied when the video is available.
        std::string reason = "stale";
        EXPECT_EQ(DecideIncentivizedAvailability(c.Waiting, c.Caps, c.Loaded, reason), c.Available);
        EXPECT_EQ(reason, c.Reason);
    }
    // This variant takes no cap fact, so only two refusals exist. The string is reused between
    // calls, which makes the last check prove that an earlier reason is cleared.
    std::string reason;
    EXPECT_FALSE(DecideGameBonusAvailability(false, true, reason));
    EXPECT_EQ(reason, R::InIncentivizedVideoMutePeriod);
    EXPECT_FALSE(DecideGameBonusAvailability(true, false, reason));
    EXPECT_EQ(reason, R::NoIncentivizedVideoLoaded);
    EXPECT_TRUE(DecideGameBonusAvailability(true, true, reason));
    EXPECT_EQ(reason, "");
}

TEST(AdsRulesAvailability, WaitingAndMutePeriodsCountFromTheFirstLogin)
{
    // A fixed moment keeps the test independent of the clock, and 400 days leave room to go back
    // 5000 hours, about 208 days, without passing the epoch.
    const DateTime now = DateTime::UnixEpoch() + TimeSpan::FromDays(400);
    const auto daysAgo = [&](double days) { return std::optional<DateTime>(now - TimeSpan::FromDays(days)); };
    const std::optional<DateTime> none;

    // Whole days count, so 6.9 days give 6, below the required 7, while exactly 7 days are enough.
    EXPECT_FALSE(IsIncentivizedWaitingPeriodOver(true, true, daysAgo(6.9), now, 7, false)) << "six whole days";
    EXPECT_TRUE(IsIncentivizedWaitingPeriodOver(true, true, daysAgo(7), now, 7, false));
    EXPECT_TRUE(IsIncentivizedWaitingPeriodOver(true, true, daysAgo(1), now, 7, true)) << "switched off";
    // The period is switched off here and in the check without a first-login date, yet the answer
    // stays false: the switch lifts the day count, not the need for settings and a date.
    EXPECT_FALSE(IsIncentivizedWaitingPeriodOver(false, true, daysAgo(30), now, 7, true)) << "no settings service";
    EXPECT_FALSE(IsIncentivizedWaitingPeriodOver(true, false, daysAgo(30), now, 7, false)) << "not ready to play";
    EXPECT_FALSE(IsIncentivizedWaitingPeriodOver(true, true, none, now, 7, true)) << "no first-login date";

    const auto hoursAgo = [&](double hours) { return std::optional<DateTime>(now - TimeSpan::FromHours(hours)); };
    struct Case {
        int MuteHours;
        double HoursAgo;
        bool Muted;
    };
    // Hours keep their fraction: 47.5 is below 48 and mutes, 48 is not and ends the mute. With 0
    // hours even a login at this very moment is not muted.
    for (const auto& c : std::vector<Case> {
             {-1, 5000, true}, {0, 0, false}, {0, 1, false}, {48, 47.5, true}, {48, 48, false}, {48, 100, false}}) {
        EXPECT_EQ(IsInterstitialMuted(true, hoursAgo(c.HoursAgo), now, c.MuteHours, false), c.Muted)
            << c.MuteHours << " h, " << c.HoursAgo << " h ago";
    }
    // Missing facts lead to the opposite answer here: without a user service or date the player is
    // not muted, whereas the waiting period above then counts as not over.
    EXPECT_FALSE(IsInterstitialMuted(true, hoursAgo(1), now, -1, true)) << "switched off";
    EXPECT_FALSE(IsInterstitialMuted(false, hoursAgo(1), now, -1, false)) << "no user service";
    EXPECT_FALSE(IsInterstitialMuted(true, none, now, -1, false)) << "no first-login date";
}

TEST(AdsRulesInterstitials, TheDecisionTable)
{
    using I = InterstitialAdContext;
    // Without settings only Pvp has turns, 1 to 13; the other lists are empty, which the Feast and
    // RankedPlay rows rely on.
    auto lists = InterstitialTurnLists::Parse(nullptr);
    lists[I::VictoryRush] = {2, 4};
    InterstitialFacts ready;
    ready.SdkReady = true;
    ready.SwitchOn = true;
    ready.InterstitialAvailable = true;
    // The facts hold only a pointer, so the map must outlive them, and the per-row copies all read
    // the same lists.
    ready.TurnLists = &lists;

    struct Case {
        const char* Name;
        std::function<void(InterstitialFacts&)> Set;
        I Context;
        // Zero-indexed, while the lists are one-based: 3 means turn 4, which is in {2, 4}, and 2
        // means turn 3, which is not.
        int Turn;
        bool Show;
        const char* Reason;
    };
    // The switched-off row expects a refusal with an empty reason, so an empty reason alone does
    // not mean that an ad shows. With P at 1, Wagering passes at turn 40 despite its empty list,
    // since the head-to-head setting replaces the list unless it is -1.
    const Case cases[] = {
        {"SDK not ready", [](auto& f) { f.SdkReady = false; }, I::Pvp, 0, false, R::AdsSDKInitializationIncomplete},
        {"switch off", [](auto& f) { f.SwitchOn = false; }, I::Pvp, 0, false, ""},
        {"NoAds comes first", [](auto& f) { f.HasRemoveAds = f.Muted = true; }, I::Pvp, 0, false, R::HasRemoveAds},
        {"core loop not done", [](auto& f) { f.OnboardingPresent = true; }, I::Pvp, 0, false, R::CoreLoopOnboarding},
        {"mute hours", [](auto& f) { f.Muted = true; }, I::Pvp, 0, false, R::MutePeriod},
        {"P -1: every default turn", [](auto&) {}, I::Pvp, 12, true, ""},
        {"P -1: turn 14 not listed", [](auto&) {}, I::Pvp, 13, false, R::TurnNotConfigured},
        {"P -1, nothing loaded", [](auto& f) { f.InterstitialAvailable = false; }, I::Pvp, 0, false,
            R::NoInterstitialLoaded},
        {"P 1 always", [](auto& f) { f.PvpTurnsForInterstitial = 1; }, I::Wagering, 40, true, ""},
        {"P 0 never", [](auto& f) { f.PvpTurnsForInterstitial = 0; }, I::Pvp, 0, false, R::PvpTurnsDisabled},
        {"P 3, two counted", [](auto& f) { f.PvpTurnsForInterstitial = 3, f.PvpAdsGlobalCount = 2; }, I::Pvp, 0, false,
            R::PvpTurnCountNotReached},
        {"P 3, three counted", [](auto& f) { f.PvpTurnsForInterstitial = 3, f.PvpAdsGlobalCount = 3; }, I::Wagering, 0,
            true, ""},
        {"P applies to head-to-head only", [](auto& f) { f.PvpTurnsForInterstitial = 1; }, I::TreeClimb, 0, false,
            R::TurnNotConfigured},
        {"locked tournaments", [](auto& f) { f.OnboardingPresent = f.CoreLoopCompleted = true; }, I::FastPlay, 0, false,
            R::LockedTournaments},
        {"unlocked tournaments never have turns",
            [](auto& f) { f.OnboardingPresent = f.CoreLoopCompleted = f.TournamentsUnlocked = true; }, I::Tournament, 0,
            false, R::TurnNotConfigured},
        {"locked towers", [](auto& f) { f.OnboardingPresent = f.CoreLoopCompleted = f.TournamentsUnlocked = true; },
            I::Dms, 0, false, R::LockedDms},
        {"no onboarding manager: no lock", [](auto&) {}, I::Dms, 0, false, R::TurnNotConfigured},
        {"ranked play has no turns", [](auto&) {}, I::RankedPlay, 0, false, R::TurnNotConfigured},
        {"an event's own list", [](auto&) {}, I::VictoryRush, 3, true, ""},
        {"an event's own list, turn not listed", [](auto&) {}, I::VictoryRush, 2, false, R::TurnNotConfigured},
        {"a missing list refuses", [](auto&) {}, I::Feast, 0, false, R::TurnNotConfigured},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each row changes its own copy, so no fact leaks into the next case.
        auto facts = ready;
        c.Set(facts);
        std::string reason = "stale";
        EXPECT_EQ(DecideInterstitial(facts, c.Context, c.Turn, reason), c.Show);
        EXPECT_EQ(reason, c.Reason);
    }
}

TEST(AdsRulesBanner, LayoutArithmetic)
{
    // (1080 - 728) / 2 = 176; a screen one pixel wider gives 353 / 2, which truncates to 176
    // again.
    EXPECT_EQ(BannerLayout::LeftMargin(0, 1080, 728), 176);
    EXPECT_EQ(BannerLayout::LeftMargin(-40, 1080, 728), 136);
    EXPECT_EQ(BannerLayout::LeftMargin(0, 1081, 728), 176) << "the half truncates";
    // 90 + 2 * 12 = 114 pixels; on a screen of half the reference height the same pixels take
    // twice the canvas units, 228.
    EXPECT_FLOAT_EQ(BannerLayout::ContainerHeight(90, 12, 1920, 1920), 114);
    EXPECT_FLOAT_EQ(BannerLayout::ContainerHeight(90, 12, 960, 1920), 228);
    EXPECT_FLOAT_EQ(BannerLayout::ContainerHeight(90, 12, 0, 1920), 0) << "no screen yet";
    EXPECT_EQ(BannerLayout::TopMargin(12, 0.05f, 1920), 12 + 96);
    // 0.0501 * 1920 is about 96.19, and the fraction is dropped.
    EXPECT_EQ(BannerLayout::TopMargin(12, 0.0501f, 1920), 12 + 96) << "truncated";
    EXPECT_FLOAT_EQ(BannerLayout::WidthWorld(720, 1080, 9), 6);
    // The left margin of 180 plus 720 puts the edge at pixel 900, and 900 / 1080 * 9 = 7.5; a
    // shift of -60 makes it 840, hence 7.
    EXPECT_FLOAT_EQ(BannerLayout::RightEdgeWorld(0, 1080, 720, 9), 7.5f);
    EXPECT_FLOAT_EQ(BannerLayout::RightEdgeWorld(-60, 1080, 720, 9), 7);
    EXPECT_EQ(BannerLayout::ShiftFromWorld(-0.5f, 9, 1080), -60);
    // A world width of 0 must answer 0 instead of dividing by it.
    EXPECT_EQ(BannerLayout::ShiftFromWorld(-0.5f, 0, 1080), 0);

    struct Case {
        float Button;
        float Banner;
        float Screen;
        bool Fits;
        // Empty both when the button does not fit and when it fits without a move, so Fits has to
        // be checked as well.
        std::optional<float> Offset;
    };
    for (const auto& c : std::vector<Case> {
             {1, 6, 7, true, -0.5f}, // fits exactly; 3.5 < 4 moves the banner left by half the button
             {1, 6.5f, 7, false, std::nullopt}, {1, 4, 7, true, std::nullopt}, // 3.5 is not below 3
             {2, 3, 7, true, std::nullopt}, // 3.5 is not below 2 + 1.5
         }) {
        const auto fit = BannerLayout::FitButton(c.Button, c.Banner, c.Screen);
        EXPECT_EQ(fit.Fits, c.Fits) << c.Button << "/" << c.Banner << "/" << c.Screen;
        EXPECT_EQ(fit.BannerOffset, c.Offset) << c.Button << "/" << c.Banner << "/" << c.Screen;
    }
}

} // namespace
} // namespace ruvo::ads
