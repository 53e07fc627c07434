#pragma once

// The validity window of a piggy bank configuration, judged on the approximate server clock (the
// device's own clock may be set to anything). Any thread (the clock is).

#include "core/economy/PiggyBankConfigDto.h"

namespace ruvo::PiggyBankConfigDtoExtension {

// True when the server clock's current UTC time is at or after StartDate and before EndDate. A
// configuration without dates (both the minimum date) is never valid.
bool IsValidTime(const PiggyBankConfigDto& config);

} // namespace ruvo::PiggyBankConfigDtoExtension
