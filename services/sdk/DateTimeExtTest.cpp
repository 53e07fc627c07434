#include "services/sdk/DateTimeExt.h"

#include <gtest/gtest.h>

namespace ruvo::sdk {
namespace {

TEST(DateTimeExt, UnixTimesBeyondATimePointsRangeSaturate)
{
    using Clock = std::chrono::system_clock;
    EXPECT_EQ(Clock::to_time_t(DateTimeExt::FromUnixTime(1'798'416'000)), 1'798'416'000);
    // The year 2470, and the year 9999: past the latest nanosecond time point.
    EXPECT_EQ(DateTimeExt::FromUnixTime(15'778'360'800), Clock::time_point::max());
    EXPECT_EQ(DateTimeExt::FromUnixTime(253'402'300'799), Clock::time_point::max());
    EXPECT_EQ(DateTimeExt::FromUnixTime(-62'135'596'800), Clock::time_point::min());
}

} // namespace
} // namespace ruvo::sdk
