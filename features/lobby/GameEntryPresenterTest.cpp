/*
 * Checks the presenter by the domain events it raises. Each test creates its recorders before
 * calling the presenter, because they collect events as they are raised, and then reads the
 * recorded events. One test follows alerts from entry to event, the other counts the busy
 * operation's events through nested waits and looks at the root input block.
 */
#include "features/lobby/GameEntryPresenter.h"

#include "services/core/DomainEvents.h"
#include "services/core/DomainEventsTestSupport.h"
#include "testing/EngineFixture.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/popups/IndeterminateOperation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {
namespace {

template<class T> using Recorder = testsupport::DomainEventRecorder<T>;

// The framework builds a new fixture for each test, so the presenter's count of waits starts
// afresh.
class GameEntryPresenterTest : public testing::EngineFixture {
protected:
    GameEntryPresenter Presenter;
};

// A game entry's confirmation reaches the popup manager with its texts, buttons and answers; an alert that names no
// button label gets the alert buttons' default.
TEST_F(GameEntryPresenterTest, AlertsReachThePopupManagerWithTheirTextsButtonsAndAnswers)
{
    Recorder<AlertEvent> alerts;
    std::vector<const char*> answers;
    GameEntryAlert confirm;
    confirm.Title = "Challenge!";
    confirm.Message = "robin has challenged you to a game of Ruvo! Do you accept?";
    confirm.ActionLabel = "Yes";
    confirm.DeclineLabel = "No";
    confirm.IsConfirm = true;
    confirm.DisableBackButtonDismiss = true;
    confirm.DontUseDismissOnClose = true;
    confirm.OnAccept = [&] { answers.push_back("accept"); };
    confirm.OnDismiss = [&] { answers.push_back("dismiss"); };
    confirm.OnClose = [&] { answers.push_back("close"); };
    // Passing confirm by name copies it and the presenter moves from that copy, so confirm.Message
    // is still intact for the comparison below.
    Presenter.ShowAlert(confirm);
    GameEntryAlert sorry;
    sorry.Title = "Sorry!";
    sorry.Message = "The opponent you requested does not exist";
    // An empty label is what makes the presenter leave the event's own default in place.
    sorry.ActionLabel.clear();
    sorry.IsError = true;
    Presenter.ShowAlert(sorry);

    ASSERT_EQ(alerts.Events.size(), 2U);
    const auto& first = alerts.Events[0];
    EXPECT_EQ(first.Title, "Challenge!");
    EXPECT_EQ(first.Message, confirm.Message);
    EXPECT_EQ(first.ActionLabel, "Yes");
    EXPECT_EQ(first.DeclineLabel, "No");
    EXPECT_TRUE(first.IsConfirm);
    EXPECT_FALSE(first.IsError);
    EXPECT_TRUE(first.DisableBackButtonDismiss);
    EXPECT_TRUE(first.DontUseDismissOnClose);
    // Calling an empty std::function throws, so the test stops here if a callback was lost on the
    // way.
    ASSERT_TRUE(first.OnAccept && first.OnDismiss && first.OnClose);
    first.OnAccept();
    first.OnDismiss();
    first.OnClose();
    EXPECT_EQ(answers, (std::vector<const char*> {"accept", "dismiss", "close"}));

    const auto& second = alerts.Events[1];
    EXPECT_EQ(second.Title, "Sorry!");
    EXPECT_TRUE(second.IsError);
    EXPECT_FALSE(second.IsConfirm);
    // The expected label is read from a newly built event, so a change of the default text does
    // not break the test.
    EXPECT_EQ(second.ActionLabel, AlertEvent().ActionLabel) << "the alert buttons' default label";
    EXPECT_FALSE(second.ActionLabel.empty());
}

// Nested waits share one busy operation, which ends with the last of them; the root screen's input is blocked and
// released through the navigation's request.
TEST_F(GameEntryPresenterTest, NestedWaitsShareOneBusyOperationAndTheRootInputBlockIsRequested)
{
    Recorder<IndeterminateOperationChangedEvent> operations;
    Recorder<RootViewBlockInputEvent> blocks;
    Presenter.BeginBusy();
    Presenter.BeginBusy();
    Presenter.EndBusy();
    // The reservations went 1, 2, 1, and just the first step raised an event.
    ASSERT_EQ(operations.Events.size(), 1U);
    // The status is read before the last EndBusy, because both events refer to the same operation
    // and its status changes to Complete.
    EXPECT_EQ(operations.Events[0].Operation->CurrentStatus, IndeterminateOperation::Status::Underway);
    Presenter.EndBusy();
    ASSERT_EQ(operations.Events.size(), 2U);
    EXPECT_EQ(operations.Events[1].Operation, operations.Events[0].Operation);
    EXPECT_EQ(operations.Events[1].Operation->CurrentStatus, IndeterminateOperation::Status::Complete);
    // Two begins and two ends are already balanced, so this third end finds no reservation.
    Presenter.EndBusy();
    EXPECT_EQ(operations.Events.size(), 2U) << "an end without a wait ends nothing";

    Presenter.BlockRootInput(true);
    Presenter.BlockRootInput(false);
    ASSERT_EQ(blocks.Events.size(), 2U);
    EXPECT_TRUE(blocks.Events[0].BlockInput);
    EXPECT_FALSE(blocks.Events[1].BlockInput);
}

} // namespace
} // namespace ruvo::ui
