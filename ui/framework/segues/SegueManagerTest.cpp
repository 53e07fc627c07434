/*
 * Drives the segue manager through real view models and a stepped clock, checking order, timeouts,
 * teardown and layout. The fixture makes three views, each with its own TimedSegue, and
 * JournalView writes the begin and complete hooks to a shared journal, so a test can compare the
 * exact sequence. X starts active, Y and Z inactive. The last test needs no world and checks only
 * how an edge is reversed.
 */
#include "ui/framework/segues/SegueManager.h"

#include "platform/ui/RectTransform.h"
#include "testing/EngineFixture.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/segues/SegueTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// Views are created by AddComponent without arguments, so they reach the running fixture's journal
// through this pointer.
std::vector<std::string>* g_journal = nullptr;

using ui::testing::TimedSegue;

// Each hook calls the base first, so the entry is written after the view's own state has changed.
class JournalView final : public ViewModel {
public:
    void HandleSegueBegin() override
    {
        ViewModel::HandleSegueBegin();
        g_journal->push_back(Name() + " begin");
    }
    void HandleSegueComplete() override
    {
        ViewModel::HandleSegueComplete();
        g_journal->push_back(Name() + " complete");
    }
};

class SegueManagerTest : public ruvo::testing::EngineFixture {
protected:
    // The application is reset before its manager is fetched, so no queue or running segue carries
    // over from an earlier test. Manager is a raw pointer and is valid only until the next reset.
    SegueManagerTest()
    {
        g_journal = &Journal;
        TandriApplication::ResetAfterShutdown();
        Manager = std::dynamic_pointer_cast<SegueManager>(TandriApplication::Instance()->GetSegueManager()).get();
        X = &Make("X", true);
        Y = &Make("Y", false);
        Z = &Make("Z", false);
    }
    // The pointer is cleared last, because the hooks write through it without a null check and the
    // reset may still end segues.
    ~SegueManagerTest() override
    {
        TandriApplication::ResetAfterShutdown();
        g_journal = nullptr;
    }

    JournalView& Make(const std::string& name, bool active)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        object.SetActive(active);
        auto& segue = object.AddComponent<TimedSegue>();
        // Half a second per segue is why the tests advance by 0.6 s to get past one.
        segue.segueTime = 0.5f;
        return object.AddComponent<JournalView>();
    }

    std::vector<std::string> Journal;
    SegueManager* Manager = nullptr;
    JournalView* X = nullptr;
    JournalView* Y = nullptr;
    JournalView* Z = nullptr;
};

// Y is shared by both requests: it arrives in the first and leaves in the second, so the second
// has to wait until Y is idle again.
TEST_F(SegueManagerTest, RequestsOnOneViewRunOneAfterTheOtherInArrivalOrder)
{
    ASSERT_NE(Manager, nullptr);
    X->TransitionTo(Y, false); // starts at once
    Y->TransitionTo(Z, false); // waits for Y
    EXPECT_EQ(Journal, (std::vector<std::string> {"X begin", "Y begin"}));
    EXPECT_EQ(Manager->PendingCount(), 1u);
    EXPECT_FALSE(Y->GetGameObject().ActiveSelf()); // activated one frame after the animations began

    StepFrames(1);
    EXPECT_TRUE(Y->GetGameObject().ActiveSelf());
    EXPECT_TRUE(X->IsTransitioning());

    AdvanceTime(0.6);
    EXPECT_FALSE(X->GetGameObject().ActiveSelf());
    EXPECT_FALSE(X->IsTransitioning());
    // The end of the first segue freed Y, and a later pass took the second request off the queue.
    EXPECT_EQ(Manager->PendingCount(), 0u);
    AdvanceTime(0.6);
    // Y begins and completes twice, and its second begin comes only after its first complete.
    EXPECT_EQ(Journal,
        (std::vector<std::string> {
            "X begin", "Y begin", "X complete", "Y complete", "Y begin", "Z begin", "Y complete", "Z complete"}));
    EXPECT_FALSE(Y->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Z->GetGameObject().ActiveSelf());
}

// One request has only a leaving view and the other only an arriving one, so they share nothing
// and neither is queued.
TEST_F(SegueManagerTest, RequestsOnUnrelatedViewsRunSideBySide)
{
    X->TransitionOut(false);
    Z->Transition(nullptr, false);
    EXPECT_TRUE(X->IsTransitioning());
    EXPECT_TRUE(Z->IsTransitioning());
    EXPECT_EQ(Manager->PendingCount(), 0u);
    AdvanceTime(0.6);
    EXPECT_FALSE(X->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Z->GetGameObject().ActiveSelf());
    EXPECT_FALSE(X->IsTransitioning() || Z->IsTransitioning());
}

TEST_F(SegueManagerTest, AViewStuckInASegueTimesOutWithAWarning)
{
    // The waiting request names only Y, but Y is held by X's segue, so ending that segue completes
    // both views.
    X->GetComponent<TimedSegue>()->segueTime = 1000; // an animation that would not end for a long time
    X->TransitionTo(Y, false);
    Y->Transition(nullptr, false);
    EXPECT_EQ(Manager->PendingCount(), 1u);
    // 9 s is below the 10 s limit, so the request still waits and nothing is logged.
    AdvanceTime(9);
    EXPECT_EQ(Manager->PendingCount(), 1u);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "has been in a segue for"), 0u);

    // The total is now 10.5 s, past the limit. Only views of the waiting request are examined,
    // hence a single warning.
    AdvanceTime(1.5);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "has been in a segue for"), 1u);
    EXPECT_EQ(Manager->PendingCount(), 0u);
    EXPECT_EQ(Journal[2], "X complete"); // the stuck segue was ended, then the waiting one began
    EXPECT_EQ(Journal[3], "Y complete");
    EXPECT_EQ(Journal[4], "Y begin");

    // A view left in a segue by nobody's segue is released too.
    Z->HandleSegueBegin();
    // Z was put in a segue by hand, so no entry in _running matches and the manager has to
    // complete the view directly.
    Z->Transition(nullptr, false);
    AdvanceTime(10.5);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "has been in a segue for"), 2u);
    // The earlier 10.5 s went on reaching the timeout; this step lets the segue that then started
    // run out.
    AdvanceTime(0.6);
    EXPECT_FALSE(Z->IsTransitioning());
    EXPECT_TRUE(Z->GetGameObject().ActiveSelf());
}

TEST_F(SegueManagerTest, ASegueDestroyedMidRunReleasesItsViews)
{
    X->TransitionTo(Y, false);
    ASSERT_TRUE(X->IsTransitioning());
    // TransitionTo ran the segue on X's own object, so destroying that component must free Y as
    // well as X, without waiting for a frame.
    World().DestroyImmediate(X->GetComponent<TimedSegue>());
    EXPECT_FALSE(X->IsTransitioning());
    EXPECT_FALSE(Y->IsTransitioning());
    // Further passes meet the emptied handle in _running and must drop it.
    StepFrames(2);
}

TEST_F(SegueManagerTest, BeginFixesTheDurationAndEndRestoresTheLayout)
{
    auto* segue = Y->GetComponent<TimedSegue>();
    // A time of zero is replaced by one second in Begin, which is why the test later advances by
    // 1.1 s.
    segue->segueTime = 0;
    auto* rect = uikit::RectTransform::Of(Y->GetGameObject());
    rect->SetAnchoredPosition({10, 20});
    Y->Transition(nullptr, false);
    EXPECT_EQ(segue->segueTime, 1.0f);
    ASSERT_EQ(segue->ToAnimations().size(), 1u);
    EXPECT_EQ(segue->ToAnimations()[0]->Direction, AnimationDirection::In);
    // The request has no leaving view, so nothing is created for that side although TimedSegue
    // registers a type for it.
    EXPECT_TRUE(segue->FromAnimations().empty());
    rect->SetAnchoredPosition({99, 99}); // as an animation would
    AdvanceTime(1.1);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2 {10, 20}));
    segue->segueTime = 3; // undone by the next Begin
    Y->TransitionOut(false);
    // The 3 set after the first run is ignored: Begin goes back to the duration fixed earlier.
    EXPECT_EQ(segue->segueTime, 1.0f);
}

// Four animations are asked for on the arriving side and one is made: the StepAnimation that
// TimedSegue registers in Begin.
TEST_F(SegueManagerTest, AnimationsThatCannotBeMadeAreLoggedAndSkipped)
{
    class NotAnAnimation final : public engine::Component { };
    // For a type not derived from TandriAnimation, Create returns null, which leads to the logged
    // error.
    auto* segue = Y->GetComponent<TimedSegue>();
    // A registered type that makes no animation component, None (skipped silently) and an unknown value.
    segue->RegisterToAnimationType(AnimationType::Of<NotAnAnimation>("NotAnAnimation"));
    segue->extraInAnimations = {Animations::None, static_cast<Animations>(42)};
    Y->Transition(nullptr, false);
    EXPECT_EQ(segue->ToAnimations().size(), 1u); // only the animation type
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error,
                  "Failed to create animation of type [NotAnAnimation] - this probably isn't a valid Type to use as an "
                  "animation!"),
        1u);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "Unrecognized animation type: 42"), 1u);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error), 2u); // None is skipped silently
}

// Run is implemented only because it is pure virtual; the test never starts it.
TEST(TandriAnimationTest, EdgesFlipWithTheReverseFlag)
{
    class Probe final : public TandriAnimation {
    public:
        engine::Routine Run() override { return RunForDuration(); }
    } probe;
    EXPECT_EQ(probe.GetCurrentEdge(TransitionEdge::Left), TransitionEdge::Left);
    probe.ReverseEdge = true;
    EXPECT_EQ(probe.GetCurrentEdge(TransitionEdge::Left), TransitionEdge::Right);
    EXPECT_EQ(probe.GetCurrentEdge(TransitionEdge::Top), TransitionEdge::Bottom);
}

} // namespace
} // namespace ruvo::ui
