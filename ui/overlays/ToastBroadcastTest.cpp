/*
 * Drives the banner through its sequence by raising the animation-end events itself, so no clips
 * are played. The recorder keeps the triggers that the banner raises, and the tests compare them
 * in order.
 */
#include "ui/overlays/ToastBroadcast.h"

#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/Bindings.h"
#include "ui/overlays/OverlaysTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class ToastBroadcastTest : public testing::OverlayFixture {
protected:
    ToastBroadcastTest()
    {
        auto& banner = World().CreateGameObject("Broadcast");
        Doober = &banner.AddComponent<SimpleDoober>();
        Banner = &banner.AddComponent<ToastBroadcastViewModel>();
        Banner->_doober = Doober;
        Record(*Banner);
        StepFrames(1);
    }
    // Stands in for the animation-event relay. The banner reads just the name, so the other two
    // fields can stay empty.
    static void Ended(const std::string& animation)
    {
        DomainEvents::Raise(AnimationEndedEvent {nullptr, animation, ""});
    }

    SimpleDoober* Doober = nullptr;
    ToastBroadcastViewModel* Banner = nullptr;
};

TEST_F(ToastBroadcastTest, TheBannerPlaysInOptionallyTheRewardFlightThenOutAndCallsBack)
{
    // Both rounds use the same banner, which shows that it can be started again after a finished
    // run; the recorded triggers are cleared in between.
    for (const bool doober : {false, true}) {
        SCOPED_TRACE(doober);
        Recorder.Triggers.clear();
        int completed = 0;
        auto data = std::make_shared<ToastBroadcastData>();
        data->MainText = "Rank 3!";
        data->AnimateDoober = doober;
        data->DooberTarget = "GameNightTickets";
        data->OnAnimCompleted = [&completed] { ++completed; };
        Banner->SetData(engine::Value::Boxed(data));
        EXPECT_EQ(Banner->MainText(), "Rank 3!");
        EXPECT_EQ(Doober->DooberTargetId(), "GameNightTickets");
        // An unknown name must add no trigger to the list compared below.
        Ended("SomethingElse");
        Ended("ToastBroadcastIn");
        if (doober)
            Ended("ToastBroadcastDoober");
        Ended("ToastBroadcastOut");
        // Five triggers are expected without the reward flight and six with it.
        std::vector<std::string> expected {"ToastBroadcastInTrigger"};
        if (doober)
            expected.push_back("ToastBroadcastDooberTrigger");
        for (const char* tag : {"ToastBroadcastOutTrigger", "ResetToastBroadcastInTrigger",
                 "ResetToastBroadcastOutTrigger", "ResetToastBroadcastDooberTrigger"})
            expected.push_back(tag);
        EXPECT_EQ(Recorder.TriggerTags(), expected);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(ToastBroadcastTest, OtherDataHoldsNothingAndStartsNoAnimation)
{
    Banner->SetData(engine::Value(std::string("not a broadcast")));
    EXPECT_EQ(Banner->MainText(), "");
    EXPECT_FALSE(Banner->ShouldShowEmblem());
    EXPECT_TRUE(Banner->EmblemVMData().IsNone());
    // Without data, even the end of a known animation raises nothing.
    Ended("ToastBroadcastIn");
    EXPECT_TRUE(Recorder.Triggers.empty());
    // The accepted type comes from the mark that Register puts on SetData.
    const auto* accepted = SupportedDataTypesOf(engine::TypeRegistry::Shared().TypeOf(*Banner));
    ASSERT_NE(accepted, nullptr);
    EXPECT_TRUE(accepted->Accepts(typeid(std::shared_ptr<ToastBroadcastData>)));
}

} // namespace
} // namespace ruvo::ui
