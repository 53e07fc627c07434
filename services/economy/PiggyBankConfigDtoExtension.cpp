/*
 * Takes one reading of the approximate server clock and compares it with both bounds, so they
 * judge the same instant.
 */
#include "services/economy/PiggyBankConfigDtoExtension.h"

#include "services/network/ServerDateTime.h"

namespace ruvo::PiggyBankConfigDtoExtension {

bool IsValidTime(const PiggyBankConfigDto& config)
{
    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    return now >= config.StartDate && now < config.EndDate;
}

} // namespace ruvo::PiggyBankConfigDtoExtension
