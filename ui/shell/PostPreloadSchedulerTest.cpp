/*
 * Drives the scheduler from outside, by raising the preloader and action events and stepping
 * frames, and reads the outcome from the recorded ids, the public state and the console. The
 * Action helper builds actions that append their id to Ran, so that vector is the order of
 * execution. Conditions outside the scheduler are steered through the static hooks of
 * StartupSeams, which TearDown resets.
 */
#include "ui/shell/PostPreloadScheduler.h"

#include "core/common/CommonServiceFactory.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/StartupSeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::shell {
namespace {

// Creates one scheduler per test in a fresh object and gives the tests a way to build actions and
// end their flows.
class PostPreloadSchedulerTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        Scheduler = &World().CreateGameObject("Singletons").AddComponent<PostPreloadScheduler>();
        // One frame lets the component's Start subscribe to the events; a test that raised them
        // earlier would not be heard.
        StepFrames(1);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // The hooks are static and one of them refers to a local variable of its test, so none may
        // survive into the next test.
        StartupSeams::Reset();
    }

    // An action that records its start; with finishAtOnce its flow ends inside the call.
    SchedulerAction Action(
        std::string id, int priority, ExecuteMode mode, bool condition = true, bool finishAtOnce = false)
    {
        SchedulerAction action;
        action.ActionId = id;
        action.QueuePriority = priority;
        action.ExecuteMode = mode;
        // The answer is fixed when the action is built; a test that needs a changing one sets
        // PreCondition itself.
        action.Condition = [condition] { return condition; };
        action.Action = [this, id, finishAtOnce] {
            // Recorded before the finish is raised, so the start shows in Ran even when the flow
            // ends inside the call.
            Ran.push_back(id);
            if (finishAtOnce)
                DomainEvents::Raise(PreloadSchedulerActionFinishedEvent(id));
        };
        return action;
    }

    void Finish(const std::string& id) { DomainEvents::Raise(PreloadSchedulerActionFinishedEvent(id)); }

    PostPreloadScheduler* Scheduler = nullptr;
    std::vector<std::string> Ran;
};

TEST_F(PostPreloadSchedulerTest, RunsOneFlowAtATimeInPriorityOrderAfterThePreloaderAndOnboarding)
{
    bool onboarding = true;
    // Captured by reference, so the test opens the gate later by changing its local variable.
    StartupSeams::IsOnboardingHoldingScreen = [&] { return onboarding; };
    bool calendarReady = false;
    // Added in the order 50, 1, 2, 50, 3, so the expected run order can only come from the
    // sorting.
    Scheduler->AddActionToQueue(Action("TournamentsXQualifiedForPromotion", 50, ExecuteMode::Sequenced));
    auto calendar = Action("RewardCalendarPopup", 1, ExecuteMode::FirstOnly);
    calendar.PreCondition = [&] { return calendarReady; };
    Scheduler->AddActionToQueue(calendar);
    Scheduler->AddActionToQueue(Action("WeeklyGoalsPopup", 2, ExecuteMode::FirstOnly));
    Scheduler->AddActionToQueue(Action("ChampionshipTournamentOverlayPopup", 50, ExecuteMode::Sequenced));
    // Priority 3 puts this Interrupt ahead of both actions of priority 50; if a skipped Interrupt
    // ended the queue, neither of them would run.
    Scheduler->AddActionToQueue(Action("Skipped", 3, ExecuteMode::Interrupt, false));

    StepFrames(5);
    EXPECT_TRUE(Ran.empty()); // nothing before the preloader finishes
    DomainEvents::Raise(PreloaderFinishedEvent {});
    StepFrames(5);
    EXPECT_TRUE(Ran.empty()); // nor while onboarding holds the screen
    onboarding = false;
    StepFrames(5);
    EXPECT_TRUE(Ran.empty()); // the calendar's precondition holds the queue
    calendarReady = true;
    // One frame is enough: Process polls the precondition each frame and starts the action in the
    // same resumption in which it turns true.
    StepFrames(1);
    EXPECT_EQ(Ran, std::vector<std::string> {"RewardCalendarPopup"});
    EXPECT_EQ(Scheduler->CurrentActionId(), "RewardCalendarPopup");

    // A foreign id changes nothing; registrations are refused now.
    Finish("WeeklyGoalsPopup");
    Scheduler->AddActionToQueue(Action("Late", 0, ExecuteMode::Sequenced));
    StepFrames(5);
    EXPECT_EQ(Ran.size(), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "triggered with ID [WeeklyGoalsPopup] but the current ID is [RewardCalendarPopup]"),
        1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "already started processing. Action: Late"), 1U);

    // After the calendar ran, the weekly goals (FirstOnly) are dropped; the false Interrupt does not end the queue;
    // the two of priority 50 run in the order they were added.
    Finish("RewardCalendarPopup");
    // The finish is noticed on the next frame, and that same resumption passes over the weekly
    // goals and the skipped action and starts the first action of priority 50.
    StepFrames(2);
    EXPECT_EQ(Ran, (std::vector<std::string> {"RewardCalendarPopup", "TournamentsXQualifiedForPromotion"}));
    Finish("TournamentsXQualifiedForPromotion");
    StepFrames(2);
    EXPECT_EQ(Ran.back(), "ChampionshipTournamentOverlayPopup");
    // The last action has started but its flow is still open, so processing is not over.
    EXPECT_FALSE(Scheduler->HasFinishedProcessing());
    Finish("ChampionshipTournamentOverlayPopup");
    StepFrames(2);
    EXPECT_TRUE(Scheduler->HasFinishedProcessing());
    EXPECT_FALSE(Scheduler->CurrentActionId());
    EXPECT_EQ(Ran.size(), 3U);
}

TEST_F(PostPreloadSchedulerTest, AnInterruptThatRunsEndsProcessingOnceItsFlowFinishes)
{
    // Sorted, the news message (0) comes before the weekly goals (2) and the tournament (50), so
    // its Interrupt cuts off both.
    Scheduler->AddActionToQueue(Action("WeeklyGoalsPopup", 2, ExecuteMode::FirstOnly));
    Scheduler->AddActionToQueue(Action("NewsFeedOpenMessageNthLogin", 0, ExecuteMode::Interrupt, true, true));
    Scheduler->AddActionToQueue(Action("TournamentsXQualifiedForPromotion", 50, ExecuteMode::Sequenced));
    DomainEvents::Raise(PreloaderFinishedEvent {});
    // The finish raised inside the callback releases the queue on the next frame.
    EXPECT_EQ(Ran, std::vector<std::string> {"NewsFeedOpenMessageNthLogin"});
    EXPECT_FALSE(Scheduler->HasFinishedProcessing());
    StepFrames(1);
    EXPECT_TRUE(Scheduler->HasFinishedProcessing());
    StepFrames(5);
    EXPECT_EQ(Ran.size(), 1U);
}

TEST_F(PostPreloadSchedulerTest, NothingRunsWhenOpenedFromARemoteNotificationOrWithoutActions)
{
    StartupSeams::LaunchedAppFromRemoteNotification = [] { return true; };
    Scheduler->AddActionToQueue(Action("WeeklyGoalsPopup", 2, ExecuteMode::FirstOnly));
    DomainEvents::Raise(PreloaderFinishedEvent {});
    // No frame is stepped first: the flag is set inside the event handler.
    EXPECT_TRUE(Scheduler->HasFinishedProcessing());
    StepFrames(5);
    EXPECT_TRUE(Ran.empty());

    // A second scheduler with no actions. The first one still listens and holds its action, so the
    // next event starts that action as well; Ran is therefore not checked after this point.
    auto& empty = World().CreateGameObject("Other").AddComponent<PostPreloadScheduler>();
    StartupSeams::LaunchedAppFromRemoteNotification = nullptr;
    StepFrames(1);
    DomainEvents::Raise(PreloaderFinishedEvent {});
    // With an empty queue Process reaches its end without waiting for a frame, so the scheduler
    // has finished by the time Raise returns.
    EXPECT_TRUE(empty.HasFinishedProcessing());
}

} // namespace
} // namespace ruvo::shell
