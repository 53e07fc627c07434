/*
 * Drives a progress slider through simulated frames and checks its text, its running state and the
 * order of its two notifications. The fixture builds one slider in a fresh world and records each
 * notification in a shared journal, together with the text shown at that moment. Tests hand data
 * to the slider, step frames and compare the journal with what they expect. A frame lasts a
 * quarter of a second, so the expected values follow from exact fractions of the fill time.
 */
#include "ui/widgets/ProgressSliderViewModel.h"

#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class ProgressSliderViewModelTest : public testing::EngineFixture {
protected:
    ProgressSliderViewModelTest()
    {
        FrameInterval = std::chrono::milliseconds(250);
        // Called for its effect alone, before the slider exists; the destructor's reset is its
        // counterpart.
        TandriApplication::Instance();
        Slider = &World().CreateGameObject("Slider").AddComponent<ProgressSliderViewModel>();
        // The text is read inside the callback, so an entry such as "filled@10/10" proves the
        // slider already showed its final value when it notified.
        Slider->OnProgressFilled.Subscribe([this] { Journal.push_back("filled@" + Shown()); });
        Slider->OnLerpCompleted.Subscribe([this] { Journal.push_back("completed@" + Shown()); });
    }
    // This body runs before the base fixture's destructor, so the application is reset while the
    // fixture's own members still exist.
    ~ProgressSliderViewModelTest() override { TandriApplication::ResetAfterShutdown(); }

    std::string Shown() const { return Slider->ProgressText(); }

    // The current value comes before the previous one: Data(10, 10, 2) is a fill from 2 up to 10.
    // Without a previous value there is nothing to animate from.
    static engine::Value Data(float max, float current, std::optional<float> previous, float min = 0)
    {
        return engine::Value::Boxed(std::make_shared<ProgressSliderData>(
            max, current, previous, min, "BonusRoll", 3, FgMilestoneRewardType::Commodity, std::nullopt));
    }

    ProgressSliderViewModel* Slider = nullptr;
    std::vector<std::string> Journal;
};

TEST_F(ProgressSliderViewModelTest, AFillToTheTopNotifiesFullOnceInTheStepThatReachesItAndEndsInTheNext)
{
    Slider->_fillTimer = 1; // four steps of 0.25 s
    Slider->SetData(Data(10, 10, 2));
    EXPECT_EQ(Shown(), "2/10");
    EXPECT_TRUE(Slider->IsFillRunning());
    std::vector<std::string> steps;
    // Each frame adds 0.25 of the distance from 2 to 10, which is 2. The fourth reaches 10 while
    // still animating, the fifth ends the fill, and the sixth shows that nothing more happens.
    for (int frame = 0; frame < 6; ++frame) {
        StepFrames(1);
        steps.push_back(Shown() + (Slider->IsAnimating ? " animating" : ""));
    }
    EXPECT_EQ(steps,
        (std::vector<std::string> {
            "4/10 animating", "6/10 animating", "8/10 animating", "10/10 animating", "10/10", "10/10"}));
    EXPECT_EQ(Journal, (std::vector<std::string> {"filled@10/10", "completed@10/10"}));
    EXPECT_TRUE(Slider->IsFilled());
    EXPECT_FALSE(Slider->IsFillRunning());
}

TEST_F(ProgressSliderViewModelTest, APreviousValueAtOrAboveTheCurrentEndsTheFillAtOnce)
{
    Slider->SetData(Data(10, 4, 6));
    StepFrames(1);
    EXPECT_EQ(Shown(), "4/10");
    // The slider ends at 4 of 10, so completion is reported without the full notification.
    EXPECT_EQ(Journal, (std::vector<std::string> {"completed@4/10"}));
    EXPECT_FALSE(Slider->IsAnimating);
}

TEST_F(ProgressSliderViewModelTest, AFillTimeOfZeroJumpsToTheTarget)
{
    Slider->_fillTimer = 0;
    Slider->SetData(Data(10, 10, 0));
    StepFrames(1);
    EXPECT_EQ(Shown(), "10/10");
    // Even without a fill time the two notifications stay one step apart: full in the first,
    // completed in the second.
    EXPECT_EQ(Journal, (std::vector<std::string> {"filled@10/10"}));
    StepFrames(1);
    EXPECT_EQ(Journal.back(), "completed@10/10");
}

TEST_F(ProgressSliderViewModelTest, ReadsWholeNumbersAndStaysEmptyWhenMinimumEqualsMaximum)
{
    Slider->SetData(Data(10, 7.9f, std::nullopt));
    // The text drops the fraction while the slider amount keeps it: 7.9 of 10 shows as 7 but fills
    // 0.79.
    EXPECT_EQ(Shown(), "7/10");
    EXPECT_NEAR(Slider->SliderAmount(), 0.79f, 1e-6);
    EXPECT_FALSE(Slider->IsFilled());

    Slider->SetData(Data(5, 5, std::nullopt, 5));
    EXPECT_EQ(Slider->SliderAmount(), 0);
    EXPECT_FALSE(Slider->IsFilled());
    // With a previous value a fill does run and complete, yet an empty range from 5 to 5 keeps the
    // amount at 0.
    Slider->SetData(Data(5, 5, 1, 5));
    StepFrames(20);
    EXPECT_EQ(Slider->SliderAmount(), 0);
    EXPECT_EQ(Journal, (std::vector<std::string> {"completed@5/5"})) << "never reports full";
}

TEST_F(ProgressSliderViewModelTest, TheRewardAndColourComeFromTheData)
{
    EXPECT_EQ(Slider->RewardCount(), 0);
    EXPECT_EQ(Slider->BarColor(), ProgressSliderViewModel::DefaultBarColor);
    auto data = std::make_shared<ProgressSliderData>(
        10, 1, std::nullopt, 0, "Gacha.Token", 2, FgMilestoneRewardType::PrizeClawUnlock, engine::Color {1, 0, 0, 1});
    Slider->SetData(engine::Value::Boxed(data));
    EXPECT_EQ(Slider->RewardCountText(), "2");
    EXPECT_EQ(Slider->RewardCommodity(), "Gacha.Token");
    EXPECT_TRUE(Slider->IsPrizeClawReward());
    EXPECT_FALSE(Slider->IsCommodityReward());
    EXPECT_EQ(Slider->BarColor(), (engine::Color {1, 0, 0, 1}));
    // An empty value replaces the earlier data, so the reward name falls back to an empty string.
    Slider->SetData(engine::Value());
    EXPECT_EQ(Slider->RewardCommodity(), "");
}

TEST_F(ProgressSliderViewModelTest, TheFillEndsWithTheSlider)
{
    Slider->SetData(Data(10, 10, 2));
    // One step puts the fill under way; the 20 steps after the destruction would expose a callback
    // that outlived the slider.
    StepFrames(1);
    World().Destroy(&Slider->GetGameObject());
    StepFrames(20);
    EXPECT_TRUE(Journal.empty());
}

} // namespace
} // namespace ruvo::ui
