/*
 * Checks how ServiceUtility hands registered services to waiting handlers, and how it announces
 * open waits through ServiceWaitEvent. Each test opens waits, registers services in
 * CommonServiceFactory and steps the engine by frames or time. The fixture records every
 * announcement in Waiting, so a test can compare the whole sequence of true and false values.
 * Waits and registrations outlive a single test, which is why the fixture clears them.
 */
#include "ui/framework/startup/ServiceUtility.h"

#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ruvo::shell {
namespace {

struct ServiceA {
    int Id = 1;
};
struct ServiceB {
    int Id = 2;
};
struct NeverRegistered { };

class ServiceUtilityTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Waits are held statically, so one left open elsewhere would distort NumWaitingFor and
        // the announcements recorded here.
        ServiceUtility::Reset();
        _handler = DomainEvents::RegisterDomainEventHandler<ServiceWaitEvent>(
            [this](const ServiceWaitEvent& e) { Waiting.push_back(e.IsWaiting); });
    }
    void TearDown() override
    {
        // The handler captures this, so it has to leave the event bus before the fixture is
        // destroyed.
        DomainEvents::UnregisterDomainEventHandler<ServiceWaitEvent>(*_handler);
        CommonServiceFactory::Unregister<ServiceA>();
        CommonServiceFactory::Unregister<ServiceB>();
        ServiceUtility::Reset();
        EngineFixture::TearDown();
    }
    std::vector<bool> Waiting;

private:
    std::shared_ptr<GenericHandler<ServiceWaitEvent>> _handler;
};

TEST_F(ServiceUtilityTest, AServiceThatExistsIsHandedOverInsideTheCall)
{
    CommonServiceFactory::Register<ServiceA>(std::make_shared<ServiceA>());
    int got = 0;
    ServiceUtility::WaitForService<ServiceA>([&](ServiceA& a) { got = a.Id; });
    EXPECT_EQ(got, 1);
    EXPECT_TRUE(Waiting.empty());
}

TEST_F(ServiceUtilityTest, TwoOpenWaitsAnnounceOneWaitUntilTheSecondIsServed)
{
    int a = 0, b = 0;
    ServiceUtility::WaitForService<ServiceA>([&](ServiceA&) { ++a; });
    ServiceUtility::WaitForService<ServiceB>([&](ServiceB&) { ++b; });
    // The second wait finds one already open and raises nothing, so two waits give a single true.
    EXPECT_EQ(Waiting, std::vector<bool> {true});
    EXPECT_EQ(ServiceUtility::NumWaitingFor(), 2);
    StepFrames(3);

    // Registered during frame n: served in the routines phase of the same frame or the next one.
    CommonServiceFactory::Register<ServiceA>(std::make_shared<ServiceA>());
    StepFrames(1);
    EXPECT_EQ(a, 1);
    // B is still awaited, so serving A must not announce false yet.
    EXPECT_EQ(Waiting, std::vector<bool> {true});
    CommonServiceFactory::Register<ServiceB>(std::make_shared<ServiceB>());
    StepFrames(1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(Waiting, (std::vector<bool> {true, false}));
    StepFrames(3);
    EXPECT_EQ(a + b, 2); // each handler once
}

TEST_F(ServiceUtilityTest, AWaitGivesUpAfterItsTimeOutAndStopsAnnouncing)
{
    int served = 0, timedOut = 0;
    ServiceUtility::WaitForService<NeverRegistered>([&](NeverRegistered&) { ++served; }, 2.0, [&] { ++timedOut; });
    AdvanceTime(1.5);
    EXPECT_EQ(timedOut, 0);
    EXPECT_EQ(ServiceUtility::NumWaitingFor(), 1);
    // 1.5 + 1.0 = 2.5 seconds have now passed, beyond the limit of 2.0; the first check at 1.5 was
    // still within it.
    AdvanceTime(1.0);
    EXPECT_EQ(timedOut, 1);
    EXPECT_EQ(served, 0);
    EXPECT_EQ(ServiceUtility::NumWaitingFor(), 0);
    EXPECT_EQ(Waiting, (std::vector<bool> {true, false}));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "Gave up waiting for NeverRegistered"), 1U);
}

TEST_F(ServiceUtilityTest, SeveralServicesAreHandedOverInOrderOnlyWhenAllExistAndAreNotCounted)
{
    std::vector<int> got;
    // The handler's arguments follow the template list, not the order of registration: B comes
    // first although A is registered first.
    ServiceUtility::WaitForServices<ServiceB, ServiceA>([&](ServiceB& b, ServiceA& a) { got = {b.Id, a.Id}; });
    int timedOut = 0;
    ServiceUtility::WaitForServices<ServiceA, NeverRegistered>(
        [&](ServiceA&, NeverRegistered&) { got.push_back(99); }, 1.0, [&] { ++timedOut; });
    CommonServiceFactory::Register<ServiceA>(std::make_shared<ServiceA>());
    StepFrames(2);
    EXPECT_TRUE(got.empty());
    CommonServiceFactory::Register<ServiceB>(std::make_shared<ServiceB>());
    StepFrames(1);
    EXPECT_EQ(got, (std::vector<int> {2, 1}));
    // Passes the 1.0 second limit of the second wait, whose NeverRegistered is still absent. The
    // size of 2 below shows that its handler never added 99.
    AdvanceTime(1.5);
    EXPECT_EQ(timedOut, 1);
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(Waiting.empty());
}

} // namespace
} // namespace ruvo::shell
