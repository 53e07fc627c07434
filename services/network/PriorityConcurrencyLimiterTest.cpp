#include "services/network/PriorityConcurrencyLimiter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo {
namespace {

struct Caller {
    std::string Name;
    PriorityConcurrencyLimiter<int>::Waiter Waiter;
    bool Admitted = false;
};

// Enters every caller in order; the ones refused keep their waiters.
std::vector<Caller> EnterAll(PriorityConcurrencyLimiter<int>& limiter, std::vector<std::pair<std::string, int>> callers)
{
    std::vector<Caller> result;
    for (auto& [name, key] : callers) {
        Caller caller;
        caller.Name = name;
        caller.Admitted = limiter.Enter(key, caller.Waiter);
        result.push_back(std::move(caller));
    }
    return result;
}

std::vector<std::string> LetGo(std::vector<Caller>& callers)
{
    std::vector<std::string> names;
    for (auto& caller : callers) {
        if (!caller.Admitted && caller.Waiter && !caller.Waiter->KeepWaiting()) {
            caller.Admitted = true;
            names.push_back(caller.Name);
        }
    }
    return names;
}

TEST(PriorityConcurrencyLimiter, LetsTheSmallestKeyGoFirstThenFirstComeFirstServed)
{
    PriorityConcurrencyLimiter<int> limiter(3);
    auto callers = EnterAll(limiter, {{"A", 1}, {"B", 1}, {"C", 0}, {"D", 2}, {"E", 0}});
    EXPECT_TRUE(callers[0].Admitted && callers[1].Admitted && callers[2].Admitted);
    EXPECT_FALSE(callers[3].Admitted || callers[4].Admitted);

    limiter.Release();
    EXPECT_EQ(LetGo(callers), std::vector<std::string> {"E"});
    limiter.Release();
    EXPECT_EQ(LetGo(callers), std::vector<std::string> {"D"});
    EXPECT_EQ(limiter.CurrentCount(), 3);
}

TEST(PriorityConcurrencyLimiter, EqualKeysGoInTheOrderTheyAsked)
{
    PriorityConcurrencyLimiter<int> limiter(1);
    auto callers = EnterAll(limiter, {{"holder", 0}, {"first", 1}, {"late", 2}, {"second", 1}});
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        limiter.Release();
        for (auto& name : LetGo(callers))
            order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string> {"first", "second", "late"}));
}

TEST(PriorityConcurrencyLimiter, ChangingTheMaximumLetsWaitersGoOrHoldsThemBack)
{
    PriorityConcurrencyLimiter<int> raised(3);
    auto callers = EnterAll(raised, {{"a", 0}, {"b", 0}, {"c", 0}, {"w2", 2}, {"w1", 1}, {"w0", 0}, {"w3", 3}});
    raised.SetMaxConcurrency(5);
    EXPECT_EQ(LetGo(callers), (std::vector<std::string> {"w1", "w0"}));
    EXPECT_EQ(raised.CurrentCount(), 5);

    PriorityConcurrencyLimiter<int> lowered(3);
    auto more = EnterAll(lowered, {{"a", 0}, {"b", 0}, {"c", 0}, {"waiter", 1}});
    lowered.SetMaxConcurrency(1);
    lowered.Release();
    lowered.Release();
    EXPECT_TRUE(LetGo(more).empty());
    lowered.Release();
    EXPECT_EQ(LetGo(more), std::vector<std::string> {"waiter"});
}

TEST(PriorityConcurrencyLimiter, ResetForgetsHoldersAndReleaseNeverGoesBelowZero)
{
    PriorityConcurrencyLimiter<int> limiter(3);
    auto callers = EnterAll(limiter, {{"a", 0}, {"b", 0}, {"c", 0}, {"x", 1}, {"y", 1}});
    limiter.Reset();
    EXPECT_EQ(LetGo(callers), (std::vector<std::string> {"x", "y"}));
    EXPECT_EQ(limiter.CurrentCount(), 2);

    PriorityConcurrencyLimiter<int> empty(3);
    empty.Release();
    EXPECT_EQ(empty.CurrentCount(), 0);
}

TEST(PriorityConcurrencyLimiter, AWithdrawnWaiterIsNeverHandedASlot)
{
    PriorityConcurrencyLimiter<int> limiter(1);
    auto callers = EnterAll(limiter, {{"holder", 0}, {"gone", 0}, {"next", 1}});
    EXPECT_TRUE(limiter.Withdraw(callers[1].Waiter));
    EXPECT_FALSE(limiter.Withdraw(callers[1].Waiter));
    limiter.Release();
    EXPECT_EQ(LetGo(callers), std::vector<std::string> {"next"});
    EXPECT_EQ(limiter.CurrentCount(), 1);
}

} // namespace
} // namespace ruvo
