/*
 * Draws a turn's queue of die values; the overload without parameters passes the shared random
 * source to the one that does the drawing.
 */
#include "game/rules/LocalRollService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/RandomGenerator.h"

namespace ruvo {

std::vector<std::int32_t> LocalRollService::GenerateNewRolledDazu()
{
    return GenerateNewRolledDazu(CommonServiceFactory::GetService<IRandom>().Random());
}

std::vector<std::int32_t> LocalRollService::GenerateNewRolledDazu(RandomGenerator& random)
{
    std::vector<std::int32_t> values(AmountOfRolls);
    for (auto& value : values) {
        // The upper bound 7 is exclusive, so 6 is the highest value drawn.
        value = random.Next(InclusiveMinRollValue, ExclusiveMaxRollValue);
    }
    return values;
}

} // namespace ruvo
