/*
 * Checks the half-open validity window by pinning the server clock to chosen instants. A test sets
 * the clock with ServerTimeIs and can then advance it by raising the real-time counter. That
 * counter and the clock are process-wide state, so the fixture puts both back after each test.
 */
#include "services/economy/PiggyBankConfigDtoExtension.h"

#include "services/core/BackgroundWork.h"
#include "services/network/ServerDateTime.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

class PiggyBankValidity : public ::testing::Test {
protected:
    void SetUp() override { BackgroundWork::SetRealtimeSinceStartup(0); }
    void TearDown() override
    {
        // The counter goes back first, so that the clock is reset against zero and not against a
        // value such as the 5.0 a test left.
        BackgroundWork::SetRealtimeSinceStartup(0);
        ServerClock::Reset(ServerClock::DeviceUtcNow());
    }
    // The server clock at `now`, whatever the device's own clock says.
    static void ServerTimeIs(DateTime now) { ServerClock::Reset(DateTime::SpecifyKind(now, DateTimeKind::Utc)); }
};

TEST_F(PiggyBankValidity, WindowIncludesItsStartAndExcludesItsEnd)
{
    PiggyBankConfigDto config;
    config.StartDate = DateTime(2025, 3, 1, 12, 0, 0);
    config.EndDate = DateTime(2025, 3, 8, 12, 0, 0);
    // One tick on either side of each bound tells an inclusive comparison from an exclusive one.
    const struct {
        const char* Case;
        DateTime Now;
        bool Valid;
    } rows[] = {
        {"before the start", config.StartDate.AddTicks(-1), false},
        {"at the start", config.StartDate, true},
        {"inside", DateTime(2025, 3, 5), true},
        {"just before the end", config.EndDate.AddTicks(-1), true},
        {"at the end", config.EndDate, false},
        {"after the end", DateTime(2026, 1, 1), false},
    };
    for (const auto& row : rows) {
        ServerTimeIs(row.Now);
        EXPECT_EQ(PiggyBankConfigDtoExtension::IsValidTime(config), row.Valid) << row.Case;
    }
}

TEST_F(PiggyBankValidity, FollowsTheServerClockAsRealTimePasses)
{
    PiggyBankConfigDto config;
    config.StartDate = DateTime(2025, 3, 1, 12, 0, 0);
    config.EndDate = DateTime(2025, 3, 1, 12, 0, 10);
    ServerTimeIs(DateTime(2025, 3, 1, 12, 0, 5));
    EXPECT_TRUE(PiggyBankConfigDtoExtension::IsValidTime(config));
    BackgroundWork::SetRealtimeSinceStartup(5.0);
    // 12:00:05 plus five seconds is 12:00:10, exactly EndDate, which is already outside.
    EXPECT_FALSE(PiggyBankConfigDtoExtension::IsValidTime(config)) << "five seconds later the window has closed";
}

TEST_F(PiggyBankValidity, ConfigWithoutDatesIsNeverValid)
{
    ServerTimeIs(DateTime(2025, 3, 1));
    EXPECT_FALSE(PiggyBankConfigDtoExtension::IsValidTime(PiggyBankConfigDto {}));
}

} // namespace
} // namespace ruvo
