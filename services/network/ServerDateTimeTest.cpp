#include "services/network/ServerDateTime.h"

#include "services/core/BackgroundWork.h"

#include <gtest/gtest.h>

namespace ruvo {

namespace {

class ServerClockTest : public ::testing::Test {
protected:
    void SetUp() override { BackgroundWork::SetRealtimeSinceStartup(0); }
    void TearDown() override { BackgroundWork::SetRealtimeSinceStartup(0); }
};

} // namespace

TEST_F(ServerClockTest, RunsFromTheDeviceTimeUntilTheFirstDateHeader)
{
    BackgroundWork::SetRealtimeSinceStartup(3.0);
    ServerClock::Reset(DateTime(2026, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc));
    BackgroundWork::SetRealtimeSinceStartup(5.5);
    EXPECT_EQ(ServerClock::ApproximateServerTime().UtcNow(), DateTime(2026, 5, 1, 8, 0, 2, 500, DateTimeKind::Utc));
}

TEST_F(ServerClockTest, AdvancesFromTheReplyDateByRealTimeSinceTheReply)
{
    ServerClock::Reset(DateTime(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)); // a device clock far off
    BackgroundWork::SetRealtimeSinceStartup(100.0);
    ASSERT_TRUE(ServerClock::UpdateFromDateHeader("Sun, 06 Nov 1994 12:00:00 GMT"));
    auto kept = ServerClock::ApproximateServerTime();

    BackgroundWork::SetRealtimeSinceStartup(160.0);
    const DateTime expected(1994, 11, 6, 12, 1, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(ServerClock::ApproximateServerTime().UtcNow(), expected);
    EXPECT_EQ(static_cast<DateTime>(ServerClock::ApproximateServerTime()), expected);

    // A later reply replaces the estimate, even with an earlier date; a kept copy counts on from its instant.
    ASSERT_TRUE(ServerClock::UpdateFromDateHeader("Sat, 05 Nov 1994 12:00:00 GMT"));
    EXPECT_EQ(ServerClock::ApproximateServerTime().UtcNow(), DateTime(1994, 11, 5, 12, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(kept.UtcNow(), expected);
}

TEST_F(ServerClockTest, MissingOrMalformedDateLeavesTheEstimate)
{
    BackgroundWork::SetRealtimeSinceStartup(1.0);
    ASSERT_TRUE(ServerClock::UpdateFromDateHeader("Sun, 06 Nov 1994 08:49:37 GMT"));
    const auto before = ServerClock::ApproximateServerTime().UtcNow();
    const char* bad[] = {
        "",
        "yesterday",
        "Mon, 06 Nov 1994 08:49:37 GMT", // wrong weekday
        "Sun, 31 Nov 1994 08:49:37 GMT", // no such day
        "Sun, 06 Nov 1994 25:49:37 GMT",
        "Sun, 06 Nov 1994 08:49:37",
        "Sun, 06 Nov 1994 08:49:37 CEST",
        "Sun, 6 Nov 1994 08:49:37 GMT",
    };
    for (const char* header : bad) {
        EXPECT_FALSE(ServerClock::UpdateFromDateHeader(header)) << header;
    }
    EXPECT_FALSE(ServerClock::UpdateFromDateHeader(std::nullopt));
    EXPECT_EQ(ServerClock::ApproximateServerTime().UtcNow(), before);
}

TEST(HttpDate, ParsesRfc1123IntoUtc)
{
    EXPECT_EQ(
        TryParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37, 0, DateTimeKind::Utc));
    EXPECT_EQ(
        TryParseHttpDate("Tue, 29 Feb 2028 23:30:00 +0100"), DateTime(2028, 2, 29, 22, 30, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(TryParseHttpDate("thu, 01 jan 1970 00:00:00 UTC"), DateTime::UnixEpoch());
}

} // namespace ruvo
