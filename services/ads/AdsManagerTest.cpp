/*
 * Tests the interstitial side of AdsManager: the mapping from game to context, and the path from
 * availability through showing to completion. The second test drives the manager with a headless
 * mediation, filling its Loaded set and raising its events by hand.
 */
#include "services/ads/AdsManager.h"

#include "services/ads/AdPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ads {
namespace {

TEST(AdsManagerInterstitials, TheContextComesFromTheEventTypeFirstThenTheGameType)
{
    struct Case {
        GameType game;
        GameEventType event;
        InterstitialAdContext expected;
    };
    // The first five rows have no event, so the game type decides. The wagering row with
    // VictoryRush shows that the event wins when both have a case. Survivor has a case in neither
    // switch and ends at Pvp.
    for (const auto& c : std::vector<Case> {
             {GameType::PvP, GameEventType::None, InterstitialAdContext::Pvp},
             {GameType::PvPWagering, GameEventType::None, InterstitialAdContext::Wagering},
             {GameType::PvPRanked, GameEventType::None, InterstitialAdContext::RankedPlay},
             {GameType::DMS, GameEventType::None, InterstitialAdContext::Dms},
             {GameType::TreeClimb, GameEventType::None, InterstitialAdContext::TreeClimb},
             {GameType::Bingo, GameEventType::TournamentsX, InterstitialAdContext::TournamentX},
             {GameType::PvPWagering, GameEventType::VictoryRush, InterstitialAdContext::VictoryRush},
             {GameType::Puzzles, GameEventType::ZaveVirerPtr, InterstitialAdContext::ZaveVirer},
             {GameType::Stars, GameEventType::FamilyGames, InterstitialAdContext::GameNight},
             {GameType::Survivor, GameEventType::Survivor, InterstitialAdContext::Pvp},
         })
        EXPECT_EQ(AdsManager::GetInterstitialAdContextFromGameType(c.game, c.event), c.expected)
            << static_cast<int>(c.game) << " / " << static_cast<int>(c.event);
}

TEST(AdsManagerInterstitials, OneIsDueWhenLoadedAndItsDismissalCompletesTheShowOnce)
{
    auto mediation = std::make_shared<sdk::HeadlessAdsManager>();
    AdsManager ads(mediation);
    std::string reason;
    EXPECT_FALSE(ads.ShouldShowInterstitialAd(InterstitialAdContext::Pvp, 3, reason));
    EXPECT_EQ(reason, AdPlacementSkipReasons::NoInterstitialLoaded);

    // The manager keeps no copy of the loaded state, so the next query sees this at once.
    mediation->Loaded.insert(sdk::AdType::INTERSTITIAL);
    EXPECT_TRUE(ads.ShouldShowInterstitialAd(InterstitialAdContext::Pvp, 3, reason));
    EXPECT_TRUE(reason.empty());

    int completed = 0;
    const auto placement = AdPlacement::PlayedTurnPlacement(InterstitialAdContext::Pvp, 4);
    ads.ShowInterstitial(placement, [&completed] { ++completed; });
    // ASSERT stops the test here, since back() on an empty list would be undefined.
    ASSERT_FALSE(mediation->Calls.empty());
    EXPECT_EQ(mediation->Calls.back().Name, "ShowAd");
    mediation->Raise(sdk::AdEvent::Dismissed, sdk::AdType::REWARDED);
    EXPECT_EQ(completed, 0) << "a rewarded video's dismissal is not the interstitial's";
    mediation->Raise(sdk::AdEvent::Dismissed, sdk::AdType::INTERSTITIAL);
    // The dismissal has already cleared the stored callback, so this second closing event leaves
    // the count at 1.
    mediation->Raise(sdk::AdEvent::ShowFailed, sdk::AdType::INTERSTITIAL);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace ruvo::ads
