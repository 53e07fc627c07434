// Local notifications on the fake clock: scheduling, replacing and cancelling, the foreground and
// background-only kinds across a pause, expiry on the server clock, the pre-pause subscribers, the
// cache file and its bytes, and a tapped notification's link.

#include "services/notifications/LocalNotificationManager.h"
#include "services/core/StorageTestFixture.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/NotificationsTestSupport.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace notificationstest;
using ruvo::testing::BytesOf;
using ruvo::testing::Concat;
using ruvo::testing::Delimited;
using ruvo::testing::Hex;
using ruvo::testing::Text;

// Pins the stored bytes by building them by hand, then reads them back, so a change in the format
// that would make existing files unreadable shows up here.
TEST(LocalNotificationCache, WritesEachEntryAsIdAndNotification)
{
    LocalNotificationDto entry;
    entry.Message = "m";
    entry.ExpirationDate = DateTime(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc);
    entry.ShowWhenAppOnForeground = true;
    entry.DeeplinkUrl = "veo://g";
    LocalNotificationCache cache;
    cache.LocalNotifications["a"] = entry;

    auto date = BytesOf(entry.ExpirationDate); // field 1 holding the nested date-time
    // Skips the tag and a one-byte length, which holds only while the nested date-time is shorter
    // than 128 bytes.
    const Bytes nestedDate(date.begin() + 2, date.end());
    const auto dto
        = Concat({Hex("0a 01"), Text("m"), Delimited(Hex("12"), nestedDate), Hex("18 01 22 07"), Text("veo://g")});
    // A map entry is a nested message with the key in field 1 and the value in field 2.
    EXPECT_EQ(BytesOf(cache), Delimited(Hex("0a"), Concat({Hex("0a 01"), Text("a"), Delimited(Hex("12"), dto)})));

    const auto back = ruvo::testing::ValueOf<LocalNotificationCache>(BytesOf(cache));
    ASSERT_EQ(back.LocalNotifications.size(), 1U);
    EXPECT_EQ(back.LocalNotifications.at("a").ExpirationDate, entry.ExpirationDate);
    EXPECT_EQ(back.LocalNotifications.at("a").DeeplinkUrl, "veo://g");
    EXPECT_TRUE(BytesOf(LocalNotificationCache {}).empty());
}

// Runs the manager against a recorded native bridge. Tests start it with StartManager and then
// compare AtTheSystem, which replays the recorded calls, with what the device should be holding.
class LocalNotifications : public NotificationsFixtureOn<ruvo::testing::StorageFixture> {
protected:
    void SetUp() override
    {
        NotificationsFixtureOn::SetUp();
        // Gives each test the same starting time on the server clock, after the base fixture is
        // set up.
        ServerClock::Reset(DateTime(2026, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    }

    LocalNotificationManager& StartManager()
    {
        auto& manager = StartSingleton<LocalNotificationManager>();
        // Gives the file read time to answer; until then the manager refuses requests.
        StepFrames(2);
        EXPECT_TRUE(manager.Initialized());
        // The read's answer has already cleared the system's schedule once, so that call is
        // removed and the tests see only their own.
        Native->Calls.clear();
        return manager;
    }

    // What the system holds: the notifications scheduled since the last cancel-all.
    std::vector<std::string> AtTheSystem() const
    {
        std::vector<std::string> held;
        // Replays the calls in order, so a notification handed over twice without a clear between
        // shows up twice and fails the comparison.
        for (const auto& call : Native->Calls) {
            if (call.Name == "ClearLocalPushNotifications")
                held.clear();
            else if (call.Name == "ScheduleLocalPushNotification")
                held.push_back(call.Arguments[0] + " in " + call.Arguments[1] + " " + call.Arguments[2]);
        }
        return held;
    }

    void Pause(bool paused)
    {
        World().GetApplication().NotifyPause(paused);
        StepFrames(1);
    }
};

// Follows entries through replacement, removal and expiry, showing which calls hand the list over
// again and which leave expired entries in place.
TEST_F(LocalNotifications, ScheduledReplacedAndCancelledOnTheServerClock)
{
    auto& manager = StartManager();
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    int saved = 0;
    manager.ScheduleLocalNotification(
        "gift", "Your gift is ready", 600, true, "veo://game/dailygifting/open", [&saved] { ++saved; });
    manager.ScheduleLocalNotification("gift", "Your gift is waiting", 900, true, "", [&saved] { ++saved; });
    StepFrames(2);
    // Two, although replacing also saves the list once in between: that inner save is made without
    // a callback.
    EXPECT_EQ(saved, 2);
    EXPECT_TRUE(manager.IsLocalNotificationScheduled("gift"));
    EXPECT_EQ(AtTheSystem(), std::vector<std::string> {"Your gift is waiting in 900 deeplink="});
    ASSERT_TRUE(manager.GetLocalNotificationData("gift"));
    EXPECT_EQ(manager.GetLocalNotificationData("gift")->ExpirationDate, now.AddSeconds(900));

    AdvanceTime(300);
    // 900 minus 300 leaves 600 at most; the clock may have moved slightly further and the fraction
    // is dropped, so 599 is accepted too.
    EXPECT_LE(manager.GetLocalNotificationData("gift")->SecondsUntilShown(), 600);
    EXPECT_GE(manager.GetLocalNotificationData("gift")->SecondsUntilShown(), 599);
    manager.ScheduleLocalNotification("event", "The event ends soon", 60, true, "veo://game/x");
    // Removing the gift clears the system and hands the event over again, still with 60 seconds
    // because no time has passed since it was scheduled.
    manager.UnscheduleLocalNotification("gift", [&saved] { ++saved; });
    StepFrames(2);
    EXPECT_EQ(saved, 3);
    EXPECT_FALSE(manager.IsLocalNotificationScheduled("gift"));
    EXPECT_EQ(AtTheSystem(), std::vector<std::string> {"The event ends soon in 60 deeplink=veo://game/x"});

    // Once the server clock has passed its time, the next rescheduling drops it.
    AdvanceTime(61);
    // A new id is simply added, without a rescheduling, so the event is still listed although its
    // 60 seconds ended during the 61 just passed.
    manager.ScheduleLocalNotification("now", "Due at once", 0, true, "");
    EXPECT_TRUE(manager.IsLocalNotificationScheduled("event"));
    // An unknown id returns before the rescheduling, so this does not drop the expired event
    // either.
    manager.UnscheduleLocalNotification("nothing-here");
    EXPECT_EQ(Warnings("it was not found"), 1U);
    AdvanceTime(1);
    manager.ScheduleLocalNotification("later", "Later", 3600, true, "");
    // Removing an entry that exists does reschedule, and that drops both expired entries along
    // with this one, leaving nothing at the system.
    manager.UnscheduleLocalNotification("later");
    EXPECT_FALSE(manager.IsLocalNotificationScheduled("event"));
    EXPECT_FALSE(manager.IsLocalNotificationScheduled("now"));
    EXPECT_TRUE(AtTheSystem().empty());
}

// Checks that a background-only entry is stored at once, handed over on the pause and withdrawn on
// the return.
TEST_F(LocalNotifications, BackgroundOnlyNotificationsReachTheSystemOnlyWhilePaused)
{
    auto& manager = StartManager();
    manager.ScheduleLocalNotification("night", "Game night starts", 7200, false, "");
    manager.ScheduleLocalNotification("gift", "Gift ready", 600, true, "");
    EXPECT_EQ(AtTheSystem(), std::vector<std::string> {"Gift ready in 600 deeplink="});

    AdvanceTime(100);
    Pause(true);
    // Just under 500 and 7100 seconds remain, and dropping the fraction gives 499 and 7099. The
    // order comes from walking the cache, not from the order of scheduling.
    EXPECT_EQ(AtTheSystem(),
        (std::vector<std::string> {"Gift ready in 499 deeplink=", "Game night starts in 7099 deeplink="}));
    Pause(false);
    EXPECT_EQ(AtTheSystem(), std::vector<std::string> {"Gift ready in 499 deeplink="});
}

// Checks that a request made inside the pre-pause callback only changes the list, and that the
// pause step then hands it over.
TEST_F(LocalNotifications, PrePauseSubscribersScheduleWithoutCallsOrWritesOfTheirOwn)
{
    auto& manager = StartManager();
    int saved = 0;
    std::size_t callsDuringSubscriber = 0;
    manager.ApplicationPrePauseCallback.Subscribe([&] {
        manager.ScheduleLocalNotification(
            "comeback", "Come back!", 86400, false, "veo://game/newGame/open", [&saved] { ++saved; });
        // Counted inside the subscriber, because by the time Pause returns the pause step has
        // added its own calls.
        callsDuringSubscriber = Native->Calls.size();
    });
    Pause(true);
    EXPECT_EQ(callsDuringSubscriber, 0U);
    EXPECT_EQ(saved, 0); // its own callback never runs: the pause step writes the file
    // The full 86400 seconds remain because the handover follows the subscriber within the same
    // pause notification, with no frame between.
    EXPECT_EQ(AtTheSystem(), std::vector<std::string> {"Come back! in 86400 deeplink=veo://game/newGame/open"});
    StepFrames(2);

    // The file holds it: a fresh read finds it again.
    manager.Reinitialize();
    StepFrames(2);
    EXPECT_TRUE(manager.Initialized());
    EXPECT_TRUE(manager.IsLocalNotificationScheduled("comeback"));
}

// Checks the two limits of the remaining time: 90.9 seconds reads as 90, and a time one second
// past reads as 0 and not -1.
TEST(LocalNotificationDto, SecondsUntilShownDropsTheFraction)
{
    LocalNotificationDto entry;
    // The 0.9 gives the clock room to move between this line and the check without the result
    // falling to 89.
    entry.ExpirationDate = ServerClock::ApproximateServerTime().UtcNow().AddSeconds(90.9);
    EXPECT_EQ(entry.SecondsUntilShown(), 90);
    EXPECT_FALSE(entry.IsExpired());
    entry.ExpirationDate = ServerClock::ApproximateServerTime().UtcNow().AddSeconds(-1);
    EXPECT_EQ(entry.SecondsUntilShown(), 0);
    EXPECT_TRUE(entry.IsExpired());
}

// The flag is set in the constructor because GoogleTest runs SetUp after it, so the fixture is set
// up with the flag already in place.
class LocalNotificationsOnTheWorker : public LocalNotifications {
protected:
    LocalNotificationsOnTheWorker() { WorkerThread = true; }
};

TEST_F(LocalNotificationsOnTheWorker, RequestsTooEarlyOrMalformedChangeNothing)
{
    // Keeps the worker busy so that the file read cannot answer, which holds the manager in its
    // state before initialization until release is set.
    auto release = HoldWorker();
    auto& manager = StartSingleton<LocalNotificationManager>();
    EXPECT_FALSE(manager.Initialized());
    manager.ScheduleLocalNotification("early", "Too early", 10, true, "");
    EXPECT_FALSE(manager.IsLocalNotificationScheduled("early"));
    manager.UnscheduleLocalNotification("early");
    // One error each from the schedule, the query and the unschedule; the searched text is the
    // ending their messages share.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "too early. ID: early"), 3U);
    release.set_value();
    // The read has to finish on the worker first; the frame after it lets the answer arrive on the
    // main thread.
    FinishWork();
    StepFrames(1);
    ASSERT_TRUE(manager.Initialized());
    EXPECT_FALSE(manager.IsLocalNotificationScheduled("early"));
    Native->Calls.clear();
    // Each of the three requests breaks one condition: an empty id, an empty message, a negative
    // delay. None may reach the system.
    manager.ScheduleLocalNotification("", "No id", 10, true, "");
    manager.ScheduleLocalNotification("x", "", 10, true, "");
    manager.ScheduleLocalNotification("x", "Negative", -1, true, "");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "badly formatted"), 3U);
    EXPECT_TRUE(Native->Calls.empty());
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(LocalNotificationManager::GenerateNotificationLog("x", {}).rfind("Local Notification: ", 0), 0U);
}

// Feeds three tap payloads through the platform bridge to a running DeepLinkManager and checks
// which links reach it and what they open.
TEST_F(LocalNotifications, ATappedNotificationOpensItsLink)
{
    StartManager();
    StartSingleton<DeepLinkManager>();
    auto& platform = PellidorPlatform::Instance();
    // The empty first key makes the manager fall back to the second one.
    platform.HandleNativeLocalNotificationData(R"({"deeplink": "", "APP_EXTRA:deeplink": "veo://game/newGame/open"})");
    // The link is passed on as it came; it shows among the requested addresses, yet no browser
    // page is opened for it.
    platform.HandleNativeLocalNotificationData(R"({"deeplink": "https://evil.example/"})");
    // With neither key present nothing is passed on, which is why only two addresses are expected
    // below.
    platform.HandleNativeLocalNotificationData(R"({"other": 1})");
    EXPECT_EQ(Screens->NewGameOverlaysShown, 1);
    EXPECT_EQ(RequestedUris(), (std::vector<std::string> {"veo://game/newGame/open", "https://evil.example/"}));
    EXPECT_TRUE(Browser->Opened.empty());
}

} // namespace
} // namespace ruvo
