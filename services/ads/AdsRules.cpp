/*
 * Decides whether rewarded videos and interstitials may be shown, and computes where the banner
 * sits. The decisions read facts handed in by the caller and return a yes or no with a skip
 * reason, in which the first failing rule wins. IncentivizedVideoCounts holds the state for
 * rewarded videos: caps, the last server counts and the local counts that are checked against the
 * caps. The banner functions are plain arithmetic between pixels and world units.
 */
#include "services/ads/AdsRules.h"

#include "services/ads/AdPlacement.h"
#include "services/ads/IncentivizedAdsConfigurator.h"
#include "services/settings/ConfigManagerV2.h"

#include <algorithm>
#include <numeric>

namespace ruvo::ads {

// A value outside the range maps to slot 0 instead of reading past the arrays.
std::size_t IncentivizedVideoCounts::Index(IncentivizedVideoContext context)
{
    const auto value = static_cast<int>(context);
    return value >= 0 && value < ContextCount ? static_cast<std::size_t>(value) : 0;
}

void IncentivizedVideoCounts::Reset()
{
    _caps.fill(InitialCap);
    _server.fill(0);
    _local.fill(0);
}

int IncentivizedVideoCounts::LocalGlobalUsed() const
{
    const auto global = Index(IncentivizedVideoContext::Global);
    // The global slot is subtracted so that the total covers just the other contexts: local counts
    // of 2 and 3 give 5, whatever the global slot holds.
    return std::accumulate(_local.begin(), _local.end(), 0) - _local[global];
}

void IncentivizedVideoCounts::ParseCaps(IIncentivizedAdsConfigurator& configurator)
{
    using C = IncentivizedVideoContext;
    // Contexts not set below keep 0, which CapsAllow reads as having no cap of their own.
    _caps.fill(0);
    _caps[Index(C::BonusRoll)] = configurator.MaxBonusRollVideosUse();
    _caps[Index(C::TournamentEntry)] = configurator.MaxTournamentEntryVideosUse();
    _caps[Index(C::DmsResurrection)] = configurator.MaxDmsResurrectionVideosUse();
    _caps[Index(C::Scratcher)] = configurator.MaxScratcherVideosUse();
    _caps[Index(C::DailyTeamGoal)] = configurator.MaxDailyTeamGoalVideosUse();
    _caps[Index(C::MazeCoin)] = configurator.MaxMazeCoinVideosUse();
    _caps[Index(C::VanityDazu)] = configurator.MaxVanityDazuVideosUse();
    _caps[Index(C::VanityFrame)] = configurator.MaxVanityFrameVideosUse();
    _caps[Index(C::Global)] = configurator.MaxGlobalVideosUse();
}

bool IncentivizedVideoCounts::TakeServerCounts(IIncentivizedAdsConfigurator& configurator)
{
    // Values are paired with ServerCounted by position, so both lists must keep the same order.
    const std::array<int, ServerCounted.size()> read {configurator.NumBonusRollVideosUsed(),
        configurator.NumDmsResurrectionVideosUsed(), configurator.NumTournamentEntryVideosUsed(),
        configurator.NumScratcherVideosUsed(), configurator.NumDailyTeamGoalVideosUsed(),
        configurator.NumMazeCoinVideosUsed(), configurator.NumVanityDazuVideosUsed(),
        configurator.NumVanityFrameVideosUsed()};
    bool changed = false;
    for (std::size_t i = 0; i < ServerCounted.size(); ++i) {
        const auto index = Index(ServerCounted[i]);
        // The comparison is with the last server value, not the local one. With server 2 and local
        // 3, reading 2 again keeps the local 3; reading 4 sets both to 4.
        if (_server[index] == read[i])
            continue;
        _server[index] = read[i];
        _local[index] = read[i];
        changed = true;
    }
    return changed;
}

bool IncentivizedVideoCounts::CapsAllow(IncentivizedVideoContext context, bool ignoreCaps) const
{
    if (ignoreCaps)
        return true;
    // The global cap applies to each context, and there 0 is a real limit: 0 < 0 fails, so nothing
    // is allowed unless caps are ignored. A context's own cap of 0 just skips its own check.
    const bool underGlobal = LocalGlobalUsed() < Cap(IncentivizedVideoContext::Global);
    if (Cap(context) != 0)
        return LocalUsed(context) < Cap(context) && underGlobal;
    return underGlobal;
}

bool DecideIncentivizedAvailability(bool waitingPeriodOver, bool capsAllow, bool videoLoaded, std::string& skipReason)
{
    skipReason.clear();
    if (!waitingPeriodOver) {
        skipReason = AdPlacementSkipReasons::InIncentivizedVideoMutePeriod;
        return false;
    }
    if (!capsAllow)
        skipReason = AdPlacementSkipReasons::ReachedIncentivizedVideoCap;
    else if (!videoLoaded)
        skipReason = AdPlacementSkipReasons::NoIncentivizedVideoLoaded;
    return capsAllow && videoLoaded;
}

// Differs from DecideIncentivizedAvailability in that caps play no part.
bool DecideGameBonusAvailability(bool waitingPeriodOver, bool videoLoaded, std::string& skipReason)
{
    skipReason.clear();
    if (!waitingPeriodOver)
        skipReason = AdPlacementSkipReasons::InIncentivizedVideoMutePeriod;
    else if (!videoLoaded)
        skipReason = AdPlacementSkipReasons::NoIncentivizedVideoLoaded;
    return waitingPeriodOver && videoLoaded;
}

bool IsIncentivizedWaitingPeriodOver(bool settingsExist, bool readyToPlay, const std::optional<DateTime>& firstLogin,
    DateTime now, int minDays, bool periodDisabled)
{
    // Missing facts count as still waiting, and periodDisabled cannot override that.
    if (!settingsExist || !readyToPlay || !firstLogin)
        return false;
    return (now - *firstLogin).Days() >= minDays || periodDisabled;
}

bool IsInterstitialMuted(
    bool userServiceExists, const std::optional<DateTime>& firstLogin, DateTime now, int muteHours, bool periodDisabled)
{
    // Here missing facts mean not muted, the opposite of the rewarded waiting period.
    // periodDisabled also beats AdMuteForever.
    if (!userServiceExists || !firstLogin || periodDisabled)
        return false;
    // With muteHours 24, 23.5 hours after the first login is muted and exactly 24 is not.
    return muteHours == AdMuteForever || (now - *firstLogin).TotalHours() < muteHours;
}

// Gives turns 1 to 13, counted from one like the configured lists.
std::vector<int> InterstitialTurnLists::PvpDefault()
{
    std::vector<int> turns(13);
    std::iota(turns.begin(), turns.end(), 1);
    return turns;
}

std::map<InterstitialAdContext, std::vector<int>> InterstitialTurnLists::Parse(ConfigManagerV2* settings)
{
    using C = InterstitialAdContext;
    // Null settings yield the default, and a missing default becomes an empty list, which no turn
    // matches.
    auto read = [settings](const char* key, std::optional<std::vector<int>> defaultValue) {
        auto list = settings ? settings->GetIntArrayGameConfig(key, defaultValue) : defaultValue;
        return list.value_or(std::vector<int> {});
    };
    return {
        {C::Pvp, read(PvpKey, PvpDefault())},
        {C::Tournament, {}},
        {C::FastPlay, {}},
        {C::Dms, {}},
        {C::RankedPlay, {}},
        {C::Wagering, read(WageringKey, std::nullopt)},
        {C::TreeClimb, read(TreeClimbKey, std::nullopt)},
        {C::TournamentX, read(TournamentXKey, std::nullopt)},
        {C::Feast, read(FeastKey, std::nullopt)},
        {C::VictoryRush, read(VictoryRushKey, std::nullopt)},
        {C::ZaveVirer, read(ZaveVirerKey, std::nullopt)},
        {C::GameNight, read(GameNightKey, std::nullopt)},
    };
}

bool InterstitialsPermitted(const InterstitialFacts& facts)
{
    return facts.SwitchOn && !facts.HasRemoveAds && (!facts.OnboardingPresent || facts.CoreLoopCompleted)
        && !facts.Muted;
}

bool DecideInterstitial(
    const InterstitialFacts& facts, InterstitialAdContext context, int zeroIndexedTurnNumber, std::string& skipReason)
{
    using C = InterstitialAdContext;
    // Checked before anything else, so this reason hides all the others.
    if (!facts.SdkReady) {
        skipReason = AdPlacementSkipReasons::AdsSDKInitializationIncomplete;
        return false;
    }
    skipReason.clear();
    // If the switch alone is off, the result is false with an empty reason, so an empty reason
    // does not by itself mean yes.
    if (!InterstitialsPermitted(facts)) {
        if (facts.HasRemoveAds)
            skipReason = AdPlacementSkipReasons::HasRemoveAds;
        else if (facts.OnboardingPresent && !facts.CoreLoopCompleted)
            skipReason = AdPlacementSkipReasons::CoreLoopOnboarding;
        else if (facts.Muted)
            skipReason = AdPlacementSkipReasons::MutePeriod;
        return false;
    }

    auto byTurnList = [&] {
        const auto* lists = facts.TurnLists;
        // The default iterator is only a placeholder for missing lists; the test of lists below
        // keeps it from being compared.
        const auto found = lists ? lists->find(context) : std::map<C, std::vector<int>>::const_iterator {};
        // The turn comes in counted from zero and the lists count from one: index 0 looks for 1,
        // and index 12 for 13, the last default Pvp turn.
        if (lists && found != lists->end()
            && std::find(found->second.begin(), found->second.end(), zeroIndexedTurnNumber + 1) != found->second.end())
            return true;
        skipReason = AdPlacementSkipReasons::TurnNotConfigured;
        return false;
    };

    bool show = false;
    const int p = facts.PvpTurnsForInterstitial;
    // A value of -1 hands Pvp and Wagering over to the turn lists. Otherwise the lists are not
    // consulted: 1 always passes, 0 never does, and 3 needs a global count of at least 3. The 0
    // case must come before the count comparison, which a count of 0 would pass.
    if ((context == C::Pvp || context == C::Wagering) && p != -1) {
        if (p == 1) {
            show = true;
        } else if (p == 0) {
            skipReason = AdPlacementSkipReasons::PvpTurnsDisabled;
        } else if (facts.PvpAdsGlobalCount >= p) {
            show = true;
        } else {
            skipReason = AdPlacementSkipReasons::PvpTurnCountNotReached;
        }
    } else if ((context == C::Tournament || context == C::FastPlay) && facts.OnboardingPresent
        && !facts.TournamentsUnlocked) {
        skipReason = AdPlacementSkipReasons::LockedTournaments;
    } else if (context == C::Dms && facts.OnboardingPresent && !facts.DmsUnlocked) {
        skipReason = AdPlacementSkipReasons::LockedDms;
    } else {
        show = byTurnList();
    }

    // Loading is tested last, so a rule that forbids the ad is reported in preference to a missing
    // ad.
    if (show && !facts.InterstitialAvailable) {
        skipReason = AdPlacementSkipReasons::NoInterstitialLoaded;
        return false;
    }
    return show;
}

// The notch part is cut to whole pixels: padding 10, proportion 0.125 and height 1001 give 10 +
// 125 = 135.
int BannerLayout::TopMargin(int padding, float topNotchProportion, int screenHeight)
{
    return padding + static_cast<int>(topNotchProportion * static_cast<float>(screenHeight));
}

// Centres the banner, then shifts it: width 1080, banner 640 and shift -20 give -20 + 220 = 200.
int BannerLayout::LeftMargin(int shift, int screenWidth, int bannerWidth)
{
    return shift + (screenWidth - bannerWidth) / 2;
}

// Padding counts above and below: banner 100, padding 10, screen 960 and reference 800 give 120 /
// 960 * 800 = 100.
float BannerLayout::ContainerHeight(int bannerHeight, int padding, int screenHeight, float referenceHeight)
{
    if (screenHeight == 0)
        return 0;
    return static_cast<float>(bannerHeight + 2 * padding) / static_cast<float>(screenHeight) * referenceHeight;
}

float BannerLayout::WidthWorld(int bannerWidth, int screenWidth, float screenWorldWidth)
{
    if (screenWidth == 0)
        return 0;
    return static_cast<float>(bannerWidth) / static_cast<float>(screenWidth) * screenWorldWidth;
}

float BannerLayout::RightEdgeWorld(int shift, int screenWidth, int bannerWidth, float screenWorldWidth)
{
    if (screenWidth == 0)
        return 0;
    // With screen 1000, banner 500 and no shift, the edge is at 750 pixels, or 7.5 in a world
    // width of 10.
    const int rightEdge = LeftMargin(shift, screenWidth, bannerWidth) + bannerWidth;
    return static_cast<float>(rightEdge) / static_cast<float>(screenWidth) * screenWorldWidth;
}

int BannerLayout::ShiftFromWorld(float offsetWorld, float screenWorldWidth, int screenWidth)
{
    if (screenWorldWidth == 0)
        return 0;
    // The sign is kept and fractions are cut toward zero: -1 in a world width of 8 on 1000 pixels
    // gives -125.
    return static_cast<int>(offsetWorld / screenWorldWidth * static_cast<float>(screenWidth));
}

BannerLayout::ButtonFit BannerLayout::FitButton(float buttonWidth, float bannerWidthWorld, float screenWorldWidth)
{
    ButtonFit fit;
    fit.Fits = !(buttonWidth + bannerWidthWorld > screenWorldWidth);
    // True when the gap to the right of a centred banner is narrower than the button. With button
    // 3, banner 6 and screen 10, the gap is 2, so the banner moves left by 1.5 and the gap grows
    // to 3.5. With button 2 and banner 5, the gap of 2.5 is enough and the offset keeps its
    // default.
    if (fit.Fits && screenWorldWidth / 2 < buttonWidth + bannerWidthWorld / 2)
        fit.BannerOffset = -buttonWidth / 2;
    return fit;
}

} // namespace ruvo::ads
