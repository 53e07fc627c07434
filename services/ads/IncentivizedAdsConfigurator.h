#pragma once

// The server's answers about rewarded videos, read from the game settings by fixed keys with coded defaults:
// how many videos of each kind the player used today (the server writes these into the player's settings),
// the daily caps per kind and overall, the largest share of the daily team goal that videos may contribute,
// and the whole days after the first login before rewarded videos are offered at all. The ads manager asks
// through IIncentivizedAdsConfigurator, so that another answer source can stand in. Main thread.

#include "platform/engine/Handle.h"
#include "services/settings/ConfigManagerV2.h"

namespace ruvo::ads {

class IIncentivizedAdsConfigurator {
public:
    virtual ~IIncentivizedAdsConfigurator() = default;

    virtual int NumBonusRollVideosUsed() = 0;
    virtual int NumDmsResurrectionVideosUsed() = 0;
    virtual int NumTournamentEntryVideosUsed() = 0;
    virtual int NumScratcherVideosUsed() = 0;
    virtual int NumDailyTeamGoalVideosUsed() = 0;
    virtual int NumMazeCoinVideosUsed() = 0;
    virtual int NumVanityDazuVideosUsed() = 0;
    virtual int NumVanityFrameVideosUsed() = 0;
    virtual int MaxBonusRollVideosUse() = 0;
    virtual int MaxTournamentEntryVideosUse() = 0;
    virtual int MaxDmsResurrectionVideosUse() = 0;
    virtual int MaxScratcherVideosUse() = 0;
    virtual int MaxDailyTeamGoalVideosUse() = 0;
    virtual float MaxDailyTeamGoalsVideoContributionProportion() = 0;
    virtual int MaxMazeCoinVideosUse() = 0;
    virtual int MaxVanityDazuVideosUse() = 0;
    virtual int MaxVanityFrameVideosUse() = 0;
    virtual int MaxGlobalVideosUse() = 0;
    virtual int MinDaysShowIncentivizedAds() = 0;

protected:
    IIncentivizedAdsConfigurator() = default;
    IIncentivizedAdsConfigurator(const IIncentivizedAdsConfigurator&) = default;
    IIncentivizedAdsConfigurator& operator=(const IIncentivizedAdsConfigurator&) = default;
};

// Every answer is the setting of its key, or its default while the configuration manager is not in the
// service locator (each such read logs an error) or the key is missing. Resurrection videos and the cap of
// tournament-entry videos have no setting and are always 0.
class IncentivizedAdsConfigurator final : public IIncentivizedAdsConfigurator {
public:
    struct Keys {
        static constexpr const char* NumBonusRollVideosUsed = "incentivized_video_daily_free_bonus_roll";
        static constexpr const char* NumTournamentEntryVideosUsed = "incentivized_video_daily_tournament_free_entry";
        static constexpr const char* NumScratcherVideosUsed = "incentivized_video_daily_scratcher";
        static constexpr const char* NumDailyTeamGoalVideosUsed = "incentivized_video_daily_daily_team_goal";
        static constexpr const char* NumMazeCoinVideosUsed = "incentivized_video_daily_maze_currency";
        static constexpr const char* NumVanityDazuVideosUsed = "incentivized_video_daily_vanity_dazu";
        static constexpr const char* NumVanityFrameVideosUsed = "incentivized_video_daily_vanity_frame";
        static constexpr const char* MaxBonusRollVideosUse = "incentivized_video_free_bonus_roll_max_cap";
        static constexpr const char* MaxScratcherVideosUse = "incentivized_video_scratcher_max_cap";
        static constexpr const char* MaxDailyTeamGoalVideosUse = "incentivized_video_daily_team_goal_max_cap";
        static constexpr const char* MaxDailyTeamGoalsVideoContributionProportion
            = "incentivized_video_daily_team_goal_maximum_contribution_proportion";
        static constexpr const char* MaxMazeCoinVideosUse = "incentivized_video_maze_currency_max_cap";
        static constexpr const char* MaxVanityDazuVideosUse = "incentivized_video_vanity_dazu_max_cap";
        static constexpr const char* MaxVanityFrameVideosUse = "incentivized_video_vanity_frame_max_cap";
        static constexpr const char* MaxGlobalVideosUse = "incentivized_video_global_max_cap";
        static constexpr const char* MinDaysShowIncentivizedAds = "incentivized_video_min_days_required";
    };
    static constexpr const char* ConfigManagerMissing
        = "Trying to access Config Manager in Incentivized Ads Configurator, but Config Manager isn't ready";

    int NumBonusRollVideosUsed() override { return Int(Keys::NumBonusRollVideosUsed, 0); }
    int NumDmsResurrectionVideosUsed() override { return 0; }
    int NumTournamentEntryVideosUsed() override { return Int(Keys::NumTournamentEntryVideosUsed, 0); }
    int NumScratcherVideosUsed() override { return Int(Keys::NumScratcherVideosUsed, 0); }
    int NumDailyTeamGoalVideosUsed() override { return Int(Keys::NumDailyTeamGoalVideosUsed, 0); }
    int NumMazeCoinVideosUsed() override { return Int(Keys::NumMazeCoinVideosUsed, 0); }
    int NumVanityDazuVideosUsed() override { return Int(Keys::NumVanityDazuVideosUsed, 0); }
    int NumVanityFrameVideosUsed() override { return Int(Keys::NumVanityFrameVideosUsed, 0); }
    int MaxBonusRollVideosUse() override { return Int(Keys::MaxBonusRollVideosUse, 3); }
    int MaxTournamentEntryVideosUse() override { return 0; }
    int MaxDmsResurrectionVideosUse() override { return 0; }
    int MaxScratcherVideosUse() override { return Int(Keys::MaxScratcherVideosUse, 1); }
    int MaxDailyTeamGoalVideosUse() override { return Int(Keys::MaxDailyTeamGoalVideosUse, 3); }
    float MaxDailyTeamGoalsVideoContributionProportion() override;
    int MaxMazeCoinVideosUse() override { return Int(Keys::MaxMazeCoinVideosUse, 3); }
    int MaxVanityDazuVideosUse() override { return Int(Keys::MaxVanityDazuVideosUse, 3); }
    int MaxVanityFrameVideosUse() override { return Int(Keys::MaxVanityFrameVideosUse, 3); }
    int MaxGlobalVideosUse() override { return Int(Keys::MaxGlobalVideosUse, 20); }
    int MinDaysShowIncentivizedAds() override { return Int(Keys::MinDaysShowIncentivizedAds, 7); }

private:
    int Int(const char* key, int defaultValue);
    // The kept manager while it lives, else the one in the service locator (kept from then on).
    ConfigManagerV2* Settings();

    engine::Handle<ConfigManagerV2> _configManagerV2;
};

} // namespace ruvo::ads
