/*
 * Checks the age test against a fixed time, so the results don't depend on the day of the run.
 */
#include "services/account/CurrentUserUtils.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

TEST(DeviceUserExtensions, AnAccountIsOldAfterWholeDaysOrWithoutAFirstLogin)
{
    DeviceUserDto user;
    const DateTime now(2026, 5, 10, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_TRUE(DeviceUserExtensions::IsAccountDaysOld(user, 30, now));
    user.FirstLoginDate = DateTime(2026, 5, 7, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_TRUE(DeviceUserExtensions::IsAccountDaysOld(user, 3, now));
    // The age is now 2 days 23:59:59, which counts as 2: too young for 3, old enough for 2.
    user.FirstLoginDate = DateTime(2026, 5, 7, 12, 0, 1, 0, DateTimeKind::Utc);
    EXPECT_FALSE(DeviceUserExtensions::IsAccountDaysOld(user, 3, now)) << "a second short of three whole days";
    EXPECT_TRUE(DeviceUserExtensions::IsAccountDaysOld(user, 2, now));
}

} // namespace
} // namespace ruvo
