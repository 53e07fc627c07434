/*
 * Drives the ads harness view model in a stepped engine world against a headless ads SDK that
 * records its calls. The fixture registers that SDK as the service the screen looks up, then the
 * tests press commands or step frames and compare the recorded calls, console lines and property
 * announcements. Time moves only through StepFrames, so the timed routine can be checked by
 * counting frames.
 */
#include "features/ads/AdsTestHarnessViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <chrono>

namespace ruvo::ui {
namespace {

using sdk::AdType;
using sdk::RecordedCall;

// Holds the recording SDK by shared pointer, so a test can still read its calls after taking it
// out of the service locator.
class AdsTestHarnessViewModelTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Four frames make one second, which the frame counts in the endless-routine test rely on.
        FrameInterval = std::chrono::milliseconds(250);
        CommonServiceFactory::Register<sdk::IAdsManager>(Ads);
        Screen = &World().CreateGameObject("Ads Test Harness").AddComponent<AdsTestHarnessViewModel>();
        // One frame gets the new component running; clearing the record afterwards leaves each
        // test with only the calls it causes itself.
        StepFrames(1);
        Ads->Calls.clear();
    }
    void TearDown() override
    {
        // Shutting down comes first, so the SDK is still registered while the fixture closes its
        // world. The test without a manager has already unregistered it, so the call below must
        // cope with a missing entry.
        ShutDown();
        CommonServiceFactory::Unregister<sdk::IAdsManager>();
    }

    std::size_t Interstitials() const
    {
        std::size_t count = 0;
        // Name and arguments are compared together, so an interstitial asked for with another
        // placement would not count.
        for (const auto& call : Ads->Calls)
            count += call == RecordedCall {"ShowInterstitial", {"ads_test_harness"}} ? 1 : 0;
        return count;
    }

    std::shared_ptr<sdk::HeadlessAdsManager> Ads = std::make_shared<sdk::HeadlessAdsManager>();
    AdsTestHarnessViewModel* Screen = nullptr;
};

TEST_F(AdsTestHarnessViewModelTest, EachButtonAsksTheAdsWithTheTestPlacementAndSaysSo)
{
    struct Case {
        std::function<void(AdsTestHarnessViewModel&)> Command;
        RecordedCall Expected;
        std::string Logged;
    };
    // The rewarded case expects an empty second argument because the fixture adds no AdsManager
    // that could name an ad unit.
    const std::vector<Case> cases {
        {[](AdsTestHarnessViewModel& s) { s.ShowIncentivizedAd(); }, {"ShowRewarded", {"ads_test_harness", ""}},
            "Harness showing incentivized ad..."},
        {[](AdsTestHarnessViewModel& s) { s.ShowInterstitialAd(); }, {"ShowInterstitial", {"ads_test_harness"}},
            "Harness showing interstitial ad..."},
        {[](AdsTestHarnessViewModel& s) { s.LoadOfferwall(); }, {"LoadOfferWall", {"ads_test_harness"}},
            "Harness Loading offerwall..."},
        {[](AdsTestHarnessViewModel& s) { s.ShowOfferwall(); }, {"ShowOfferWall", {"ads_test_harness"}},
            "Harness Showing offerwall..."},
    };
    for (const auto& c : cases) {
        // Clearing before each command lets the comparison below prove that it made exactly one
        // SDK call.
        Ads->Calls.clear();
        c.Command(*Screen);
        EXPECT_EQ(Ads->Calls, std::vector<RecordedCall> {c.Expected}) << c.Logged;
        EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, c.Logged), 1u);
    }
    EXPECT_TRUE(Screen->IsInterstitialLoaded()) << "even with no interstitial loaded";
}

TEST_F(AdsTestHarnessViewModelTest, TheFlagsFollowTheLoadedAdsEveryFrame)
{
    int rewardedAnnounced = 0;
    int offerwallAnnounced = 0;
    const auto rewarded = MakePropertyChangedListener([&](bool, const engine::Value&) { ++rewardedAnnounced; });
    const auto offerwall = MakePropertyChangedListener([&](bool, const engine::Value&) { ++offerwallAnnounced; });
    Screen->AddOnPropertyChangedListener(rewarded, AdsTestHarnessViewModel::IsIncentivizedAvailableProperty);
    Screen->AddOnPropertyChangedListener(offerwall, AdsTestHarnessViewModel::IsOfferwallAvailableProperty);

    // Nothing is loaded, so three frames give three rewarded announcements, while the offer wall
    // flag stays false and gives none.
    StepFrames(3);
    EXPECT_FALSE(Screen->IsIncentivizedAvailable());
    EXPECT_EQ(rewardedAnnounced, 3) << "announced every frame, changed or not";
    EXPECT_EQ(offerwallAnnounced, 0);

    Ads->Loaded = {AdType::REWARDED, AdType::OFFERWALL};
    // The first of these frames turns the offer wall flag true and announces it; the second finds
    // it unchanged, so the count stops at 1.
    StepFrames(2);
    EXPECT_TRUE(Screen->IsIncentivizedAvailable());
    EXPECT_TRUE(Screen->IsOfferwallAvailable());
    EXPECT_EQ(offerwallAnnounced, 1) << "announced when it changes";
    Ads->Loaded.clear();
    StepFrames(1);
    EXPECT_FALSE(Screen->IsIncentivizedAvailable());
    EXPECT_FALSE(Screen->IsOfferwallAvailable());
}

TEST_F(AdsTestHarnessViewModelTest, EveryEndlessRoutineShowsAnInterstitialEachSecondUntilTheScreenGoes)
{
    Screen->ShowInterstitialAdsForever();
    StepFrames(4); // one second
    EXPECT_EQ(Interstitials(), 1u);
    Screen->ShowInterstitialAdsForever();
    StepFrames(8); // two more seconds: the first routine twice, the second twice
    // One interstitial from the first second, plus two from each of the two routines, makes 1 + 2
    // + 2 = 5.
    EXPECT_EQ(Interstitials(), 5u);

    World().Destroy(&Screen->GetGameObject());
    // This frame lets the destruction take effect before the baseline count is taken. The 12
    // frames after it last three seconds, in which two surviving routines would add six
    // interstitials.
    StepFrames(1);
    const auto shown = Interstitials();
    StepFrames(12);
    EXPECT_EQ(Interstitials(), shown) << "the routines end with the screen";
}

TEST_F(AdsTestHarnessViewModelTest, WithoutAnAdsManagerTheButtonsOnlyLog)
{
    CommonServiceFactory::Unregister<sdk::IAdsManager>();
    Screen->ShowIncentivizedAd();
    Screen->LoadOfferwall();
    // Runs Update without an SDK as well, so the polling path is covered along with the commands.
    StepFrames(1);
    EXPECT_TRUE(Ads->Calls.empty());
    EXPECT_FALSE(Screen->IsIncentivizedAvailable());
}

} // namespace
} // namespace ruvo::ui
