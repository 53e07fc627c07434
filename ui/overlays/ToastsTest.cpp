/*
 * Puts a navigation stack, a main menu and the notification panel into a small test world, then
 * drives them with simulated time and domain events. Most tests raise a notification through
 * DomainEvents, advance the clock and read the result from the panel's groups, its queue and the
 * stack's view count. The item tests skip the panel and hand data straight to group and
 * notification items. Time adds up across the steps of a test, so an expectation holds only at its
 * own point in the sequence.
 */
#include "ui/overlays/Toasts.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "services/core/DomainEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/IGoalsScreen.h"
#include "ui/overlays/OverlaysTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class RootMenu final : public ViewModel, public IMainMenuViewModel { };

// A navigation stack over the main menu, and the notification panel (inactive from its start).
class ToastsTest : public testing::OverlayFixture {
protected:
    // The stack, the main menu and the panel all exist before the first frame runs. The two frames
    // at the end let the components start, which leaves the panel inactive before a test raises
    // anything.
    ToastsTest()
    {
        Stack = &World().CreateGameObject("Singletons").AddComponent<RootViewStack>();
        auto& views = World().CreateGameObject("Views").AddComponent<TestViews>();
        auto& root = World().CreateGameObject("Root");
        root.AddComponent<uikit::RectTransform>();
        views.TestMainMenu = &root.AddComponent<RootMenu>();
        auto& panel = World().CreateGameObject("Toaster");
        PanelRect = &panel.AddComponent<uikit::RectTransform>();
        Panel = &panel.AddComponent<ToasterViewModel>();
        StepFrames(2);
    }

    // A call without a title gives the notification "t", for tests where only the kind and the
    // identity of the object matter.
    static std::shared_ptr<Notification> Made(NotificationType type, std::string title = "t")
    {
        auto notification = std::make_shared<Notification>();
        notification->NotificationType = type;
        notification->Title = std::move(title);
        return notification;
    }
    // Goes through the domain event and not through HandleNotification, so the panel's own
    // subscription is tested too. The event's kind is copied from the notification, so the two
    // can't disagree.
    static void Raise(const std::shared_ptr<Notification>& notification)
    {
        DomainEvents::Raise(NotificationReceivedEvent {notification->NotificationType, notification});
    }
    // Counts what the groups hold, not the queue. The panel keeps both, and QueuedNotifications
    // has to be checked separately where they must agree.
    std::size_t Shown() const
    {
        std::size_t shown = 0;
        for (const auto& group : Panel->ToastGroups())
            shown += group->Count();
        return shown;
    }
    // The main menu alone makes a count of 1, so 2 means exactly one view lies over it.
    bool PanelOnTop() const { return Stack->Count() == 2 && Panel->GetGameObject().ActiveInHierarchy(); }

    RootViewStack* Stack = nullptr;
    uikit::RectTransform* PanelRect = nullptr;
    ToasterViewModel* Panel = nullptr;
};

TEST_F(ToastsTest, NotificationsAreGroupedByKindAndLeaveInOrderThreeSecondsAfterArriving)
{
    EXPECT_FALSE(Panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ToasterViewModel>(), Panel);
    // The clock starts with this goal at 0 s; the inbox notice and the second goal follow at 1 s.
    // They are due to leave at 3 s and 4 s.
    const auto goal = Made(NotificationType::Goals);
    const auto inbox = Made(NotificationType::Inbox);
    const auto secondGoal = Made(NotificationType::Goals);
    Raise(goal);
    EXPECT_TRUE(PanelOnTop());
    AdvanceTime(1);
    Raise(inbox);
    Raise(secondGoal);
    // Three notifications make two groups because the second goal joins the first. Goals comes at
    // index 0 by the order of kinds.
    ASSERT_EQ(Panel->ToastGroups().size(), 2U);
    EXPECT_EQ(Panel->ToastGroups()[0]->NotificationType, NotificationType::Goals);
    EXPECT_EQ(Panel->ToastGroups()[0]->Count(), 2U);

    // The clock now reads 2.9 s, just short of the first deadline. The next step takes it to 3.1
    // s, the last one to 4.1 s.
    AdvanceTime(1.9);
    EXPECT_EQ(Shown(), 3U);
    AdvanceTime(0.2); // the first leaves three seconds after it came
    EXPECT_EQ(Shown(), 2U);
    EXPECT_FALSE(Panel->ToastGroups()[0]->Contains(goal));
    AdvanceTime(1.0); // the other two, which came together
    EXPECT_EQ(Shown(), 0U);
    StepFrames(2);
    EXPECT_EQ(Stack->Count(), 1); // the last one leaving closed the panel
}

TEST_F(ToastsTest, ASixthNotificationPushesOutTheOldestAndARepeatIsShownOnce)
{
    std::vector<std::shared_ptr<Notification>> sent;
    // The five arrive at 0, 0.2, 0.4, 0.6 and 0.8 s, and the loop ends at 1.0 s. Only the first is
    // a tournament notice, so the vanishing of its group shows which one was pushed out.
    for (int i = 0; i < 5; ++i) {
        sent.push_back(Made(i == 0 ? NotificationType::Tournament : NotificationType::Game));
        Raise(sent.back());
        if (i == 1)
            Raise(sent[1]); // the same object again: shown once
        AdvanceTime(0.2);
    }
    EXPECT_EQ(Shown(), 5U);
    Raise(Made(NotificationType::Inbox));
    EXPECT_EQ(Shown(), 5U);
    EXPECT_EQ(Panel->ToastGroups().size(), 2U); // the tournament group went with its only notification
    // The queue must drop the oldest together with its group, or the later countdowns would find
    // the wrong notification at the head.
    EXPECT_EQ(Panel->QueuedNotifications(), 5U);

    // The pushed-out one's countdown later finds another at the head and does nothing; the rest leave in order.
    AdvanceTime(2.1);
    // At 3.1 s the countdown of the pushed-out notice has run out, but the head is the one from
    // 0.2 s, due at 3.2 s. The next step reaches 3.25 s and only that one leaves.
    EXPECT_EQ(Shown(), 5U);
    AdvanceTime(0.15);
    EXPECT_EQ(Shown(), 4U);
}

TEST_F(ToastsTest, DraggingPausesEveryCountdownAndTheDropEitherSnapsBackOrCollapses)
{
    Raise(Made(NotificationType::Goals));
    AdvanceTime(1);
    // The sideways 5 is dropped: the panel follows the vertical part of the drag alone.
    Panel->OnToasterDrag({5, 40});
    EXPECT_EQ(PanelRect->AnchoredPosition(), (engine::Vector2 {0, 40}));
    Panel->OnToasterDrag({0, -30}); // downwards: the panel stays
    EXPECT_EQ(PanelRect->AnchoredPosition(), (engine::Vector2 {0, 40}));
    // These two seconds don't count. The countdown stands at 1 s here, reaches 1.2 s and 2.9 s
    // after the drop, and passes 3 s with the last step of 0.2.
    AdvanceTime(2);
    Panel->OnToasterDrop();
    EXPECT_EQ(Shown(), 1U);
    AdvanceTime(0.2);
    EXPECT_EQ(PanelRect->AnchoredPosition(), (engine::Vector2 {0, 0})); // snapped back within 0.1 s
    AdvanceTime(1.7);
    EXPECT_EQ(Shown(), 1U); // paused for the two seconds of the drag
    AdvanceTime(0.2);
    EXPECT_EQ(Shown(), 0U);

    // Dropped at exactly a tenth of the screen: it snaps back; above that it collapses.
    StepFrames(2);
    Raise(Made(NotificationType::Goals));
    // The cast comes before the division, so a height that isn't a multiple of ten keeps its
    // fraction and the drag lands on the limit itself.
    const float tenth = static_cast<float>(uikit::Screen::Height()) / 10.0f;
    Panel->OnToasterDrag({0, tenth});
    Panel->OnToasterDrop();
    // Ten frames give a collapse time to show in the stack, so finding the panel still on top
    // proves that the drop snapped back.
    StepFrames(10);
    EXPECT_TRUE(PanelOnTop());
    Panel->OnToasterDrag({0, tenth + 1});
    Panel->OnToasterDrop();
    StepFrames(2);
    EXPECT_EQ(Stack->Count(), 1);
}

TEST_F(ToastsTest, GroupAndNotificationItemsShowKindsBadgesAndFormattedText)
{
    auto group = std::make_shared<NotificationGroup>(NotificationType::Inbox);
    const auto message = Made(NotificationType::Inbox, "Gift");
    message->Name = "Ana";
    message->Description = "sent you a gift";
    group->Push(message);
    group->Push(Made(NotificationType::Inbox));

    auto& item = World().CreateGameObject("Group").AddComponent<ToastGroupViewModel>();
    item.SetData(engine::Value::Boxed(group));
    EXPECT_TRUE(item.IsInbox());
    EXPECT_FALSE(item.IsGoal());
    EXPECT_EQ(item.InboxBadge(), "2");
    EXPECT_EQ(item.GoalBadge(), "");
    EXPECT_EQ(item.ToastMessages().AsSequence()->size(), 2U);
    // A value that holds no group clears the earlier one: the item turns empty and belongs to no
    // kind, where keeping the old model would show stale messages.
    item.SetData(engine::Value(1));
    EXPECT_EQ(item.ToastMessages().AsSequence()->size(), 0U);
    EXPECT_FALSE(item.IsInbox());

    auto& toast = World().CreateGameObject("Toast").AddComponent<ToastViewModelVeo>();
    toast.SetData(engine::Value::Boxed(message));
    EXPECT_EQ(
        toast.Text(), "<size=110%><b>Gift</b></size>\n<b>Ana</b>\n<size=80%><color=#5b0906>sent you a gift</color>");

    // The server's texts show as written: their markup never reaches the text element as markup.
    const auto crafted = Made(NotificationType::Inbox, "<b>Win</b>");
    crafted->Name = "</b><color=red>Ana";
    crafted->Description = "</color></size><size=500>big";
    toast.SetData(engine::Value::Boxed(crafted));
    using uikit::RichText::Escape;
    EXPECT_EQ(toast.Text(),
        "<size=110%><b>" + Escape(crafted->Title) + "</b></size>\n<b>" + Escape(crafted->Name)
            + "</b>\n<size=80%><color=#5b0906>" + Escape(crafted->Description) + "</color>");
    // The parsed runs are joined before the search, since the typed text may be spread over
    // several of them. Finding the tags in the joined text proves they are shown as characters.
    std::u32string shown;
    for (const auto& run : uikit::RichText::Parse(toast.Text()))
        shown += run.Text;
    for (const char* typed : {"<b>Win</b>", "</b><color=red>Ana", "</color></size><size=500>big"})
        EXPECT_NE(uikit::RichText::EncodeUtf8(shown).find(typed), std::string::npos) << typed;
    toast.SetData(engine::Value::Boxed(message));

    Record(toast);
    // The text of this item comes from its notification, so the stored string isn't what it shows,
    // yet "Text" is still announced exactly once.
    toast.SetText("ignored");
    ASSERT_EQ(Recorder.Properties, (std::vector<std::string> {"Text"}));

    auto& plain = World().CreateGameObject("Plain").AddComponent<ToastViewModel>();
    plain.SetText("Saved");
    // Reads through the type registry by name instead of calling the getter, so the registration
    // of the property is covered as well.
    EXPECT_EQ(engine::TypeRegistry::Shared().GetProperty(plain, "Text").Get<std::string>(), "Saved");
}

// The goals area's screen, as the toasts find it in the locator.
class GoalsScreen : public ViewModel, public IGoalsScreen {
public:
    ViewModel& GoalsView() override { return *this; }
};

TEST_F(ToastsTest, ClickingANotificationOpensTheGoalsScreenForGoalsOnly)
{
    auto& toast = World().CreateGameObject("Toast").AddComponent<ToastViewModelVeo>();
    toast.SetData(engine::Value::Boxed(Made(NotificationType::Goals)));
    // No goals screen is registered at this point: the click must leave a warning and the stack as
    // it was.
    toast.OnMessageClick();
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "no goals screen is registered"), 1U);
    EXPECT_EQ(Stack->Count(), 1);

    auto& goalsObject = World().CreateGameObject("Goals");
    goalsObject.AddComponent<uikit::RectTransform>();
    // Starts inactive, so that finding it active after the click shows that opening the screen
    // switched it on.
    goalsObject.SetActive(false);
    auto& goals = goalsObject.AddComponent<GoalsScreen>();
    // The empty owner makes this a pointer that deletes nothing, because the component belongs to
    // its game object. The registration must be taken back at the end of the test, or the locator
    // would keep a dangling pointer.
    CommonServiceFactory::Register<IGoalsScreen>(std::shared_ptr<IGoalsScreen>(std::shared_ptr<void>(), &goals));

    for (const auto kind : {NotificationType::Inbox, NotificationType::Game, NotificationType::Tournament}) {
        toast.SetData(engine::Value::Boxed(Made(kind)));
        toast.OnMessageClick();
    }
    EXPECT_EQ(Stack->Count(), 1);
    toast.SetData(engine::Value::Boxed(Made(NotificationType::Goals)));
    toast.OnMessageClick();
    EXPECT_EQ(Stack->Count(), 2);
    EXPECT_TRUE(goals.GetGameObject().ActiveSelf());
    StepFrames(2);

    // With the goals screen open the stack holds 2 views, so the fall to 1 shows that the unknown
    // kind closed the top one.
    toast.SetData(engine::Value::Boxed(Made(NotificationType::None)));
    toast.OnMessageClick();
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Unrecognized NotificationType: None"), 1U);
    EXPECT_EQ(Stack->Count(), 1);
    CommonServiceFactory::Unregister<IGoalsScreen>();
}

TEST_F(ToastsTest, TheToasterManagerAcceptsToastsAndShowsNone)
{
    auto& manager = World().CreateGameObject("ToasterManager").AddComponent<ToasterManager>();
    StepFrames(1);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ToasterManager>(), &manager);
    // Nothing is kept from this call, so there is still no current toast after it.
    manager.Enqueue({std::make_shared<SafeToast>()});
    manager.DismissToast();
    EXPECT_EQ(manager.CurrentToast(), nullptr);
    EXPECT_EQ(SafeToast().ToastType(), ToastType::Safe);
}

} // namespace
} // namespace ruvo::ui
