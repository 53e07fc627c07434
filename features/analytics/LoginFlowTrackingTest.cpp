/*
 * Raises login events on the real bus and reads the result from the analytics service's pending
 * events, once with the tracking alive and once after it is gone.
 */
#include "features/analytics/LoginFlowTracking.h"

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/LoginFlowEvent.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class LoginFlowTrackingTest : public testing::EngineFixture {
protected:
    // Starts from a fresh service, so the count of one below includes no event from an earlier
    // test.
    void SetUp() override { analytics::AnalyticsService::ResetInstance(); }
    void TearDown() override
    {
        analytics::AnalyticsService::ResetInstance();
        DomainEvents::ShutDown();
        EngineFixture::TearDown();
    }
};

TEST_F(LoginFlowTrackingTest, EachStepBecomesOneLoginFlowEventWithItsFourParameters)
{
    {
        // The inner scope ends the tracking, whose destructor unregisters the handler; the guest
        // event raised afterwards must therefore add nothing.
        LoginFlowTracking tracking;
        DomainEvents::Raise(analytics::LoginFlowEvent {"email", "logged_in", 4001, false});
    }
    DomainEvents::Raise(analytics::LoginFlowEvent {"guest", "pressed_button", 0, true});

    const auto events = analytics::AnalyticsService::Instance().PendingEvents();
    ASSERT_EQ(events.size(), 1U) << "nothing is tracked once the tracking has gone";
    EXPECT_EQ(events[0].Name, "login_flow");
    const auto& parameters = *events[0].Parameters;
    // The error code comes before the initial-login flag in the event but after it in the
    // parameters, so each is checked by key.
    EXPECT_EQ(parameters.at("login_type").Get<std::string>(), "email");
    EXPECT_EQ(parameters.at("action").Get<std::string>(), "logged_in");
    EXPECT_EQ(parameters.at("initial_login").Get<bool>(), false);
    EXPECT_EQ(parameters.at("error_code").Get<std::int32_t>(), 4001);
}

} // namespace
} // namespace ruvo::ui
