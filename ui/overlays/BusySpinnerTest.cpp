/*
 * Drives the busy spinner's view model through whole operations and checks the triggers it raises,
 * the input block and text it exposes, and the status changes announced as domain events. The
 * fixture closes the loop by turning each trigger into an animator state, so a later trigger meets
 * the state an earlier one left. Operations come from Start and End, from events raised by hand,
 * from a reservation holder and from the IBusySpinner service. Input blocking follows a call at
 * once, while triggers need frames or time to pass.
 */
#include "ui/overlays/BusySpinner.h"

#include "core/common/CommonServiceFactory.h"
#include "services/core/DomainEvents.h"
#include "ui/overlays/OverlaysTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using Status = IndeterminateOperation::Status;

class BusySpinnerTest : public testing::OverlayFixture {
protected:
    BusySpinnerTest()
    {
        auto& object = World().CreateGameObject("Spinner");
        SpinnerAnimator = &object.AddComponent<engine::Animator>();
        engine::AnimatorControllerParameter in;
        in.Name = "In";
        in.Type = engine::AnimatorControllerParameterType::Bool;
        // These state names have to match the ones OnTrigger plays below, because an "Out" that
        // finds the spinner idle is dropped.
        SpinnerAnimator->SetRuntimeAnimatorController(Controller({"IndeterminateIdle", "Shown"}, {in}));
        Spinner = &object.AddComponent<IndeterminateOperationsViewModel>();
        Record(*Spinner);
        // The scene's trigger bindings: "In" brings the spinner in, "Out" takes it back to idle.
        Recorder.OnTrigger
            = [this](const std::string& tag) { SpinnerAnimator->Play(tag == "In" ? "Shown" : "IndeterminateIdle", 0); };
        // The status is copied as the event arrives: the same operation object is announced again
        // at its end, so a kept pointer would show the final status twice.
        _announcements = DomainEvents::RegisterDomainEventHandler<IndeterminateOperationChangedEvent>(
            [this](const IndeterminateOperationChangedEvent& e) { Announced.push_back(e.Operation->CurrentStatus); });
        StepFrames(1);
    }
    ~BusySpinnerTest() override
    {
        // The handler captures this fixture and writes to Announced, so it must not stay
        // registered after the fixture is gone.
        DomainEvents::UnregisterDomainEventHandler<IndeterminateOperationChangedEvent>(*_announcements);
    }

    // Builds an operation without announcing it; the test raises the event itself when it wants
    // the delay to begin.
    static std::shared_ptr<IndeterminateOperation> Delayed(float delay)
    {
        auto operation = std::make_shared<IndeterminateOperation>();
        operation->WaitIndicatorDelay = delay;
        return operation;
    }

    engine::Animator* SpinnerAnimator = nullptr;
    IndeterminateOperationsViewModel* Spinner = nullptr;
    std::vector<Status> Announced;

private:
    std::shared_ptr<GenericHandler<IndeterminateOperationChangedEvent>> _announcements;
};

TEST_F(BusySpinnerTest, OverlappingOperationsBringTheSpinnerInOnceAndOutAfterTheLastEnds)
{
    // Both end orders run, since the spinner must stay until the last operation ends, whichever
    // that is.
    for (const bool endFirstFirst : {true, false}) {
        SCOPED_TRACE(endFirstFirst ? "first ended first" : "second ended first");
        // The recorder keeps its triggers between passes, and the comparisons below expect the
        // whole list.
        Recorder.Triggers.clear();
        std::shared_ptr<IndeterminateOperation> first, second;
        IndeterminateOperation::Start(first, "Please Wait...", false);
        StepFrames(2);
        // The second operation brings no text of its own, so the first one's text is expected to
        // stay.
        IndeterminateOperation::Start(second);
        EXPECT_TRUE(Spinner->ShouldBlockInput());
        EXPECT_EQ(Spinner->OperationText().Get<std::string>(), "Please Wait...");
        StepFrames(2);
        IndeterminateOperation::End(endFirstFirst ? first : second);
        StepFrames(2);
        // One operation is still open here: no second "In" for the overlap and no "Out" yet.
        EXPECT_EQ(Recorder.TriggerTags(), (std::vector<std::string> {"In"}));
        EXPECT_TRUE(Spinner->ShouldBlockInput());
        IndeterminateOperation::End(endFirstFirst ? second : first);
        // Blocking and text go within the End call itself; only the "Out" trigger needs the frames
        // that follow.
        EXPECT_FALSE(Spinner->ShouldBlockInput());
        EXPECT_TRUE(Spinner->OperationText().IsNone());
        StepFrames(3);
        EXPECT_EQ(Recorder.TriggerTags(), (std::vector<std::string> {"In", "Out"}));
    }
}

TEST_F(BusySpinnerTest, StartOnAHeldReferenceAndRepeatedEndsAnnounceNothingMore)
{
    std::shared_ptr<IndeterminateOperation> operation;
    IndeterminateOperation::Start(operation, "first", false);
    // End clears the caller's reference, so this copy keeps the operation alive for the check of
    // its text afterwards.
    const auto held = operation;
    // The reference already holds an operation, so this Start changes neither the object nor its
    // text and announces nothing.
    IndeterminateOperation::Start(operation, "second", true);
    EXPECT_EQ(operation, held);
    EXPECT_EQ(operation->Text, "first");
    IndeterminateOperation::End(operation);
    EXPECT_EQ(operation, nullptr);
    EXPECT_EQ(held->Text, "");
    // The reference is null by now, and ending it again must not add a second Complete.
    IndeterminateOperation::End(operation);
    EXPECT_EQ(Announced, (std::vector<Status> {Status::Underway, Status::Complete}));
}

TEST_F(BusySpinnerTest, HiddenVisualsBlockInputWithoutTheSpinnerAndTheOutFindingItIdleIsDropped)
{
    std::shared_ptr<IndeterminateOperation> operation;
    // The last argument hides the visuals: input is blocked, but the animator stays in
    // IndeterminateIdle, which is why the later "Out" has nothing to undo.
    IndeterminateOperation::Start(operation, "", true);
    EXPECT_TRUE(Spinner->ShouldBlockInput());
    StepFrames(3);
    IndeterminateOperation::End(operation);
    StepFrames(3);
    EXPECT_FALSE(Spinner->ShouldBlockInput());
    EXPECT_TRUE(Recorder.Triggers.empty());
    // At least one change for blocking and one for unblocking; extra notifications are allowed.
    EXPECT_GE(Recorder.PropertyCount("ShouldBlockInput"), 2U);
}

TEST_F(BusySpinnerTest, ADelayedOperationShowsTheSpinnerOnlyWhenItOutlastsItsDelay)
{
    // Done within its delay: the pending wait is stopped and the spinner never shows.
    auto quick = Delayed(0.1f);
    // Start leaves a reference that already holds an operation alone, so the event is raised
    // directly to announce one with a delay.
    DomainEvents::Raise(IndeterminateOperationChangedEvent {quick});
    EXPECT_TRUE(Spinner->ShouldBlockInput());
    AdvanceTime(0.05);
    IndeterminateOperation::End(quick);
    // Ended at 0.05 of a 0.1 delay; the further 0.5 would expose a wait that had survived the end.
    AdvanceTime(0.5);
    EXPECT_TRUE(Recorder.Triggers.empty());

    // Outlasting it: "In" after the delay, "Out" at completion.
    auto slow = Delayed(0.1f);
    const double started = World().GetTime().ScaledTime();
    DomainEvents::Raise(IndeterminateOperationChangedEvent {slow});
    AdvanceTime(0.08);
    EXPECT_TRUE(Recorder.Triggers.empty());
    // 0.08 is still short of the 0.1 delay, and 0.08 + 0.05 = 0.13 is past it, so "In" must fall
    // within this step.
    AdvanceTime(0.05);
    ASSERT_EQ(Recorder.TriggerTags(), (std::vector<std::string> {"In"}));
    // Only a lower bound is checked, because the trigger can come no earlier than the delay but
    // may wait for the next frame.
    EXPECT_GE(World().GetTime().ScaledTime() - started, 0.1);
    AdvanceTime(0.17);
    IndeterminateOperation::End(slow);
    StepFrames(2);
    EXPECT_EQ(Recorder.TriggerTags(), (std::vector<std::string> {"In", "Out"}));
}

TEST_F(BusySpinnerTest, InAndOutQueuedInOneFrameAreRaisedOneFrameApart)
{
    std::shared_ptr<IndeterminateOperation> operation;
    IndeterminateOperation::Start(operation);
    IndeterminateOperation::End(operation);
    StepFrames(3);
    // An assertion that stops the test, since the next line indexes both triggers.
    ASSERT_EQ(Recorder.TriggerTags(), (std::vector<std::string> {"In", "Out"}));
    EXPECT_EQ(Recorder.Triggers[1].Frame, Recorder.Triggers[0].Frame + 1);
}

TEST_F(BusySpinnerTest, AReservationHolderAnnouncesOncePerOpenPeriodAndClosesWhenDestroyedOpen)
{
    {
        IndeterminateOperationPopup holder("Loading", false);
        for (int i = 0; i < 3; ++i)
            holder.AddReservation();
        // One release more than the three reservations: the third closes the holder and announces
        // Complete, the fourth leaves the count at 0 and announces nothing.
        for (int i = 0; i < 4; ++i)
            holder.ReleaseReservation();
        EXPECT_FALSE(holder.IsOpen());
        EXPECT_EQ(holder.Reservations(), 0);
        EXPECT_EQ(Announced, (std::vector<Status> {Status::Underway, Status::Complete}));
        holder.AddReservation();
        EXPECT_EQ(Announced.size(), 3U);
        EXPECT_TRUE(Spinner->ShouldBlockInput());
        // A second reservation on an open holder adds no announcement, so the holder leaves the
        // scope with two open and its destruction accounts for the fourth announcement alone.
        holder.AddReservation();
    }
    // A holder dropped on an error path does not leave input blocked.
    EXPECT_EQ(Announced.size(), 4U);
    EXPECT_FALSE(Spinner->ShouldBlockInput());
}

TEST_F(BusySpinnerTest, TheDeepLinksSpinnerServiceNestsAndIsReleasedWithTheView)
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IBusySpinner>();
    ASSERT_NE(service, nullptr);
    service->HideBusy(); // never shown: nothing
    EXPECT_TRUE(Announced.empty());
    service->ShowBusy({"PleaseWait", "Please Wait..."});
    // Two shows need two hides: the first HideBusy below must leave input blocked, and the pair
    // announces a single Underway and Complete.
    service->ShowBusy({"PleaseWait", "Please Wait..."});
    EXPECT_EQ(Spinner->OperationText().Get<std::string>(), "Please Wait...");
    service->HideBusy();
    EXPECT_TRUE(Spinner->ShouldBlockInput());
    service->HideBusy();
    EXPECT_FALSE(Spinner->ShouldBlockInput());
    EXPECT_EQ(Announced, (std::vector<Status> {Status::Underway, Status::Complete}));

    service->ShowBusy({"", "Buying"});
    // Destroyed with a show still open: the view has to end that operation and withdraw the
    // service. Spinner must not be used after this.
    World().Destroy(&Spinner->GetGameObject());
    StepFrames(1);
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<IBusySpinner>());
    EXPECT_EQ(Announced.back(), Status::Complete);
}

} // namespace
} // namespace ruvo::ui
