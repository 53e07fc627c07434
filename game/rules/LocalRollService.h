#pragma once

#include "game/rules/AbstractRollService.h"

#include <cstdint>
#include <vector>

namespace ruvo {

class RandomGenerator;

// The dice source of games played on the device. One instance serves every local game in turn; the
// turn submitters draw each next turn's queue with GenerateNewRolledDazu.
class LocalRollService final : public AbstractRollService {
public:
    static constexpr int InclusiveMinRollValue = 1;
    static constexpr int ExclusiveMaxRollValue = 7;
    static constexpr int AmountOfRolls = 15;

    LocalRollService() = default;

    // Fifteen values, each independent and uniform over 1..6, from the shared random source (which
    // start-up registers; std::logic_error when it is missing).
    static std::vector<std::int32_t> GenerateNewRolledDazu();
    static std::vector<std::int32_t> GenerateNewRolledDazu(RandomGenerator& random);
};

} // namespace ruvo
