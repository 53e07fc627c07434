/*
 * Answers from the user service and the server clock, keeping no state of its own.
 */
#include "services/account/CurrentUserUtils.h"

#include "core/common/CommonServiceFactory.h"
#include "services/account/UserService.h"
#include "services/network/ServerDateTime.h"

namespace ruvo {

std::int32_t CurrentUserUtils::CurrentUserId()
{
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    // The service may be absent or hold no account; both give 0.
    return users && users->User() ? users->User()->Id : 0;
}

bool DeviceUserExtensions::IsAccountDaysOld(const DeviceUserDto& user, int days, DateTime serverUtcNow)
{
    if (!user.FirstLoginDate)
        return true;
    // Days() drops the unfinished day: 2 days 23:59:59 counts as 2.
    return (serverUtcNow - *user.FirstLoginDate).Days() >= days;
}

bool DeviceUserExtensions::IsAccountDaysOld(const DeviceUserDto& user, int days)
{
    return IsAccountDaysOld(user, days, ServerClock::ApproximateServerTime().UtcNow());
}

} // namespace ruvo
