#include "ui/widgets/IntLerpAnimation.h"

#include "platform/ui/Text.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class CountingTextTest : public testing::EngineFixture {
protected:
    CountingTextTest() { FrameInterval = std::chrono::milliseconds(250); }

    template<class T> T& Make()
    {
        engine::GameObject& object = World().CreateGameObject("Score");
        Text = &object.AddComponent<uikit::Text>();
        return object.AddComponent<T>();
    }
    // The text after each of count frames.
    std::vector<std::string> Frames(int count)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            StepFrames(1);
            shown.push_back(Text->GetText());
        }
        return shown;
    }

    uikit::Text* Text = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(CountingTextTest, CountsThroughItsDelayToTheTargetAndFiresTheMilestoneOnce)
{
    auto& counter = Make<IntLerpAnimationRichText>();
    int milestones = 0;
    int completions = 0;
    std::string shownAtMilestone;
    counter.onCompleteCallback = [&] { ++completions; };
    counter.ReceiveValue(engine::Value::Boxed(IntLerpDataWithMilestone {100, 60, [&] {
                                                                            ++milestones;
                                                                            shownAtMilestone = Text->GetText();
                                                                        }}));
    EXPECT_EQ(Text->GetText(), "???");

    // 1.5 s of "???", then a quarter of the way per frame, and the target.
    EXPECT_EQ(Frames(11), (Texts {"???", "???", "???", "???", "???", "0", "25", "50", "75", "100", "100"}));
    EXPECT_FALSE(counter.IsCounting());
    EXPECT_EQ(milestones, 1);
    EXPECT_EQ(shownAtMilestone, "75"); // the first frame at or past 60
    EXPECT_EQ(completions, 1);

    // The same target again changes nothing when only changes count.
    counter.onlyAnimateWhenTargetChanged = true;
    counter.ReceiveValue(100);
    EXPECT_EQ(Text->GetText(), "100");
    EXPECT_FALSE(counter.IsCounting());

    // A new target counts from where the last count ended when not always starting from the starting number.
    counter.alwaysStartFromStartingNumber = false;
    counter.ReceiveValue(200);
    EXPECT_EQ(Frames(11), (Texts {"???", "???", "???", "???", "???", "100", "125", "150", "175", "200", "200"}));
    EXPECT_EQ(milestones, 1); // a plain number has no milestone
    EXPECT_EQ(completions, 2);
}

TEST_F(CountingTextTest, NoTargetStaysInactiveAndDisablingStopsTheCount)
{
    auto& counter = Make<IntLerpAnimation>();
    counter.ReceiveValue(engine::Value(std::string("12")));
    EXPECT_EQ(Frames(10), Texts(10, "???"));

    counter.ReceiveValue(40);
    Frames(7); // "0", then "10"
    EXPECT_EQ(Text->GetText(), "10");
    counter.SetEnabled(false);
    EXPECT_EQ(Frames(6), Texts(6, "10"));
    counter.SetEnabled(true); // a fresh count from the starting number
    EXPECT_EQ(Text->GetText(), "???");
    EXPECT_EQ(Frames(11).back(), "40");
}

TEST_F(CountingTextTest, AFloatCountShowsWholeNumbersAndEndsOnTheExactValue)
{
    auto& counter = Make<FloatLerpAnimationRichText>();
    counter.initialTransitionDelay = 0;
    counter.transitionTime = 0.5f;
    counter.ReceiveValue(12.5f);
    EXPECT_EQ(Frames(4), (Texts {"0", "6", "12", "12.5"})); // 6.25 and 12.5 shown whole (12: halves to even)
    counter.onlyAnimateWhenTargetChanged = true;
    counter.ReceiveValue(12.5f);
    EXPECT_EQ(Text->GetText(), "12.5");
}

} // namespace
} // namespace ruvo::ui
