/*
 * Checks the configurator's answers without a settings service, with settings that lack its keys,
 * and with settings that carry them. A table pairs each question of the interface with its coded
 * default, so the first test can ask them all in one loop and compare the number of logged errors.
 * The second test loads chosen values and checks the answers one by one.
 */
#include "services/ads/IncentivizedAdsConfigurator.h"

#include "services/settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ads {
namespace {

using nettest::GameSettingsFixture;

// One question with its expected default; float holds the whole-number answers here exactly, so
// they can share a table with the proportion.
struct Answer {
    const char* Name;
    float (*Read)(IIncentivizedAdsConfigurator&);
    float Default;
};

// Turns a member function, int or float, into a plain function of one signature, which is what
// lets a table hold them side by side. The call goes through the interface, so the override of the
// passed object answers.
template<auto Member> float Read(IIncentivizedAdsConfigurator& configurator)
{
    return static_cast<float>((configurator.*Member)());
}

using I = IIncentivizedAdsConfigurator;

// Every answer in declaration order, with its coded default.
const Answer Answers[] = {
    {"NumBonusRollVideosUsed", &Read<&I::NumBonusRollVideosUsed>, 0},
    {"NumDmsResurrectionVideosUsed", &Read<&I::NumDmsResurrectionVideosUsed>, 0},
    {"NumTournamentEntryVideosUsed", &Read<&I::NumTournamentEntryVideosUsed>, 0},
    {"NumScratcherVideosUsed", &Read<&I::NumScratcherVideosUsed>, 0},
    {"NumDailyTeamGoalVideosUsed", &Read<&I::NumDailyTeamGoalVideosUsed>, 0},
    {"NumMazeCoinVideosUsed", &Read<&I::NumMazeCoinVideosUsed>, 0},
    {"NumVanityDazuVideosUsed", &Read<&I::NumVanityDazuVideosUsed>, 0},
    {"NumVanityFrameVideosUsed", &Read<&I::NumVanityFrameVideosUsed>, 0},
    {"MaxBonusRollVideosUse", &Read<&I::MaxBonusRollVideosUse>, 3},
    {"MaxTournamentEntryVideosUse", &Read<&I::MaxTournamentEntryVideosUse>, 0},
    {"MaxDmsResurrectionVideosUse", &Read<&I::MaxDmsResurrectionVideosUse>, 0},
    {"MaxScratcherVideosUse", &Read<&I::MaxScratcherVideosUse>, 1},
    {"MaxDailyTeamGoalVideosUse", &Read<&I::MaxDailyTeamGoalVideosUse>, 3},
    {"MaxDailyTeamGoalsVideoContributionProportion", &Read<&I::MaxDailyTeamGoalsVideoContributionProportion>, 0.5f},
    {"MaxMazeCoinVideosUse", &Read<&I::MaxMazeCoinVideosUse>, 3},
    {"MaxVanityDazuVideosUse", &Read<&I::MaxVanityDazuVideosUse>, 3},
    {"MaxVanityFrameVideosUse", &Read<&I::MaxVanityFrameVideosUse>, 3},
    {"MaxGlobalVideosUse", &Read<&I::MaxGlobalVideosUse>, 20},
    {"MinDaysShowIncentivizedAds", &Read<&I::MinDaysShowIncentivizedAds>, 7},
};

using IncentivizedAdsConfiguratorTest = GameSettingsFixture;

TEST_F(IncentivizedAdsConfiguratorTest, WithoutTheConfigManagerEveryReadAnswersItsDefaultAndLogsAnError)
{
    IncentivizedAdsConfigurator configurator;
    // Each row that reads a setting logs once: 19 rows less the three constants make 16 errors. A
    // further constant answer would need a larger number subtracted.
    for (const auto& answer : Answers)
        EXPECT_EQ(answer.Read(configurator), answer.Default) << answer.Name;
    // The three constants read no settings and so log nothing.
    EXPECT_EQ(Logs->Count(LogLevel::Error, IncentivizedAdsConfigurator::ConfigManagerMissing), std::size(Answers) - 3);

    // Settings loaded but silent on these keys: still the defaults, now without the error.
    LoadSettings({{"unrelated", "1"}});
    const auto errors = Logs->Count(LogLevel::Error, IncentivizedAdsConfigurator::ConfigManagerMissing);
    // The same configurator is asked again, so its failed lookups must not have been remembered.
    for (const auto& answer : Answers)
        EXPECT_EQ(answer.Read(configurator), answer.Default) << answer.Name;
    EXPECT_EQ(Logs->Count(LogLevel::Error, IncentivizedAdsConfigurator::ConfigManagerMissing), errors);
}

TEST_F(IncentivizedAdsConfiguratorTest, AnswersFollowTheirSettingsExceptTheConstantOnes)
{
    using K = IncentivizedAdsConfigurator::Keys;
    // The last two keys are ones the configurator does not read; their 9 must not show up in the
    // caps that are always 0.
    LoadSettings({{K::NumScratcherVideosUsed, "2"}, {K::NumTournamentEntryVideosUsed, "4"},
        {K::MaxGlobalVideosUse, "12"}, {K::MaxDailyTeamGoalsVideoContributionProportion, "0.25"},
        {K::MinDaysShowIncentivizedAds, "0"}, {"incentivized_video_tournament_entry_max_cap", "9"},
        {"incentivized_video_dms_resurrection_max_cap", "9"}});
    IncentivizedAdsConfigurator configurator;
    EXPECT_EQ(configurator.NumScratcherVideosUsed(), 2);
    EXPECT_EQ(configurator.NumTournamentEntryVideosUsed(), 4);
    EXPECT_EQ(configurator.MaxGlobalVideosUse(), 12);
    EXPECT_FLOAT_EQ(configurator.MaxDailyTeamGoalsVideoContributionProportion(), 0.25f);
    // A configured 0 is an answer of its own and must not fall back to the default of 7.
    EXPECT_EQ(configurator.MinDaysShowIncentivizedAds(), 0);
    EXPECT_EQ(configurator.NumDmsResurrectionVideosUsed(), 0);
    EXPECT_EQ(configurator.MaxDmsResurrectionVideosUse(), 0);
    EXPECT_EQ(configurator.MaxTournamentEntryVideosUse(), 0);
    // This key is absent from the loaded settings, so its default applies even while other keys
    // are answered.
    EXPECT_EQ(configurator.MaxBonusRollVideosUse(), 3);
}

} // namespace
} // namespace ruvo::ads
