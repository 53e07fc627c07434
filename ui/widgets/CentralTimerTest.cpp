/*
 * Steps a CentralTimer through simulated quarter-second frames and checks which handlers ran, how
 * often and in what order. The fixture creates the timer and spends one frame on starting it; each
 * test then subscribes handlers that count or write to a journal, and advances the time. The cases
 * cover the three rhythms, the subscription key, throwing handlers and changes made to the list
 * during a tick.
 */
#include "ui/widgets/CentralTimer.h"

#include "core/common/CommonServiceFactory.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class CentralTimerTest : public testing::EngineFixture {
protected:
    CentralTimerTest()
    {
        // Four frames make a second, and 0.25 is exact in binary, so the frame times add up to
        // whole seconds without rounding.
        FrameInterval = std::chrono::milliseconds(250);
        Timer = &World().CreateGameObject("Singletons").AddComponent<CentralTimer>();
        StepFrames(1); // the timer starts counting in its first frame
    }
    // Runs before the base fixture is torn down, so the locator, which does not own the timer, has
    // let go of it by then.
    ~CentralTimerTest() override { CommonServiceFactory::Unregister<CentralTimer>(); }

    // Records "<event>@<tick>" for each handler call.
    void Listen(TimerTick& tick, const std::string& name)
    {
        // The fixture is the owner and the token is the default, so a second Listen on the same
        // event would be refused.
        tick.Subscribe(this, [this, name] { Journal.push_back(name + "@" + std::to_string(Timer->TickCount())); });
    }
    std::size_t Calls(const std::string& name) const
    {
        std::size_t count = 0;
        // Searching back from position 0 makes this a prefix test, and the "@" keeps one name from
        // matching a longer one.
        for (const auto& entry : Journal)
            count += entry.rfind(name + "@", 0) == 0 ? 1 : 0;
        return count;
    }

    CentralTimer* Timer = nullptr;
    std::vector<std::string> Journal;
};

TEST_F(CentralTimerTest, TicksEverySecondOfGameTimeInOneTwoFiveOrder)
{
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<CentralTimer>(), Timer);
    Listen(Timer->OnOneSecondTick, "one");
    Listen(Timer->OnTwoSecondTick, "two");
    Listen(Timer->OnFiveSecondTick, "five");

    AdvanceTime(0.75);
    EXPECT_TRUE(Journal.empty()); // nothing before the first whole second

    // With the 0.75 s above this makes 10.75 s, so ten counts: twos at 2, 4, 6, 8 and 10, fives at
    // 5 and 10.
    AdvanceTime(10);
    EXPECT_EQ(Timer->TickCount(), 10);
    EXPECT_EQ(Calls("one"), 10u);
    EXPECT_EQ(Calls("two"), 5u);
    EXPECT_EQ(Calls("five"), 2u);
    // Seven entries stop just before "five@5", which is the eighth.
    const std::vector<std::string> firsts(Journal.begin(), Journal.begin() + 7);
    EXPECT_EQ(firsts, (std::vector<std::string> {"one@1", "one@2", "two@2", "one@3", "one@4", "two@4", "one@5"}));
    const std::vector<std::string> last(Journal.end() - 3, Journal.end());
    EXPECT_EQ(last, (std::vector<std::string> {"one@10", "two@10", "five@10"}));

    // A stopped game clock stops the ticks; they go on from the same count afterwards.
    World().GetTime().SetTimeScale(0);
    AdvanceTime(3);
    EXPECT_EQ(Timer->TickCount(), 10);
    World().GetTime().SetTimeScale(1);
    AdvanceTime(1);
    EXPECT_EQ(Timer->TickCount(), 11);
}

TEST_F(CentralTimerTest, OneSubscriptionPerOwnerAndHandlerToken)
{
    int first = 0;
    int second = 0;
    int stranger = 0;
    TimerTick& tick = Timer->OnOneSecondTick;
    EXPECT_TRUE(tick.Subscribe(&first, [&first] { ++first; }));
    EXPECT_FALSE(tick.Subscribe(&first, [&first] { first += 100; })); // the same owner and token: ignored
    EXPECT_TRUE(tick.Subscribe(
        &first, [&second] { ++second; }, 1)); // the same owner's other handler
    tick.Unsubscribe(&stranger); // never subscribed: nothing changes
    EXPECT_EQ(tick.Count(), 2u);

    AdvanceTime(2);
    // Had the refused handler replaced the first, this would be 200; had both run, 202.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);

    // Removes token 0 only, so the handler under token 1 goes on counting.
    tick.Unsubscribe(&first);
    AdvanceTime(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
}

TEST_F(CentralTimerTest, AThrowingHandlerIsLoggedAndTheOthersAndLaterTicksStillRun)
{
    testing::CapturedLog log;
    int before = 0;
    int after = 0;
    int twoSeconds = 0;
    Timer->OnOneSecondTick.Subscribe(&before, [&before] { ++before; });
    // Sits between the two counters, so if the throw ended the round, "after" would stay at 0.
    Timer->OnOneSecondTick.Subscribe(&log, [] { throw std::runtime_error("broken countdown"); });
    Timer->OnOneSecondTick.Subscribe(&after, [&after] { ++after; });
    // Raised later in the same Tick, so it also shows that the exception does not leave the
    // one-second Raise.
    Timer->OnTwoSecondTick.Subscribe(&twoSeconds, [&twoSeconds] { ++twoSeconds; });

    AdvanceTime(4);
    EXPECT_EQ(before, 4);
    EXPECT_EQ(after, 4);
    EXPECT_EQ(twoSeconds, 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "OnOneSecondTick handler threw: broken countdown"), 4u);
}

TEST_F(CentralTimerTest, AHandlerUnsubscribedDuringATickDoesNotRunOnIt)
{
    int removed = 0;
    int added = 0;
    TimerTick& tick = Timer->OnOneSecondTick;
    // Subscribed first, so it removes the other entry before its turn. On the second tick its
    // Unsubscribe finds nothing and its Subscribe is refused, so "added" runs once.
    tick.Subscribe(this, [&] {
        tick.Unsubscribe(&removed);
        tick.Subscribe(&added, [&added] { ++added; });
    });
    tick.Subscribe(&removed, [&removed] { ++removed; });

    AdvanceTime(1);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(added, 0); // subscribed during the tick: from the next one
    AdvanceTime(1);
    EXPECT_EQ(added, 1);
}

} // namespace
} // namespace ruvo::ui
