#pragma once

// The held account as other features read it: its id (0 when nobody is logged in) and whether the
// account is at least some whole days old by the server clock (an account without a first-login date
// counts as old enough). Main thread.

#include "core/common/messages/users/DeviceUserDto.h"
#include "core/wire/DateTime.h"

#include <cstdint>

namespace ruvo {

namespace CurrentUserUtils {
std::int32_t CurrentUserId();
} // namespace CurrentUserUtils

namespace DeviceUserExtensions {
bool IsAccountDaysOld(const DeviceUserDto& user, int days, DateTime serverUtcNow);
bool IsAccountDaysOld(const DeviceUserDto& user, int days);
} // namespace DeviceUserExtensions

} // namespace ruvo
