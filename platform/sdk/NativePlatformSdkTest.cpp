/*
 * Fills each headless recorder well past its cap and then compares what is left by content as well
 * as by size, so that dropping the newest record or changing the order fails the tests just as
 * unbounded growth does.
 */
#include "platform/sdk/NativePlatformSdk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ruvo::sdk {
namespace {

// The host runs on these for as long as it is up: they keep the latest records, in order, and no more.
TEST(HeadlessNativePlatformSdkTest, KeepsOnlyTheLatestCallsInOrder)
{
    HeadlessNativePlatformSdk native;
    // 256 * 3 + 7 gives 775 turns and 1550 calls, since each turn records a clear and then a
    // schedule.
    const std::size_t made = HeadlessNativePlatformSdk::KeptCalls * 3 + 7;
    for (std::size_t i = 0; i < made; ++i) {
        native.ClearLocalPushNotifications();
        native.ScheduleLocalPushNotification("turn " + std::to_string(i), 60, {"gameId"}, {std::to_string(i)});
    }
    ASSERT_EQ(native.Calls.size(), HeadlessNativePlatformSdk::KeptCalls);
    EXPECT_EQ(native.Calls.back(),
        (RecordedCall {"ScheduleLocalPushNotification",
            {"turn " + std::to_string(made - 1), "60", "gameId=" + std::to_string(made - 1)}}));
    const auto scheduled = native.CallsNamed("ScheduleLocalPushNotification");
    ASSERT_EQ(scheduled.size(), HeadlessNativePlatformSdk::KeptCalls / 2);
    // The 256 calls kept are 128 whole turns, so the first one here is turn 775 - 128 = 647 and
    // the last is 774.
    for (std::size_t i = 0; i < scheduled.size(); ++i)
        EXPECT_EQ(scheduled[i].Arguments[0], "turn " + std::to_string(made - scheduled.size() + i));
    EXPECT_EQ(native.CallsNamed("ClearLocalPushNotifications").size(), HeadlessNativePlatformSdk::KeptCalls / 2);
}

TEST(HeadlessAnalyticsCollectorTest, KeepsOnlyTheLatestBatchesAndNoneItRefused)
{
    HeadlessAnalyticsCollector collector;
    const std::size_t made = HeadlessAnalyticsCollector::KeptBatches * 4 + 3;
    for (std::size_t i = 0; i < made; ++i) {
        const std::vector<std::uint8_t> batch(100, static_cast<std::uint8_t>(i));
        EXPECT_TRUE(collector.PostBatch(batch));
    }
    collector.Refuse = true;
    // The accepted batches are filled with 0 to 66, so a stored 0xFF batch would show up below.
    EXPECT_FALSE(collector.PostBatch(std::vector<std::uint8_t>(100, 0xFF)));

    const auto posted = collector.Posted();
    ASSERT_EQ(posted.size(), HeadlessAnalyticsCollector::KeptBatches);
    // Of 67 batches the last 16 remain, filled with 51 to 66.
    for (std::size_t i = 0; i < posted.size(); ++i)
        EXPECT_EQ(posted[i], std::vector<std::uint8_t>(100, static_cast<std::uint8_t>(made - posted.size() + i)));
}

} // namespace
} // namespace ruvo::sdk
