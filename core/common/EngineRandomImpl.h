#pragma once

#include "core/common/IRandom.h"

#include <memory>
#include <mutex>

namespace ruvo {

// The random source start-up registers: one generator made at the first read, seeded with the low
// 32 bits of the current UTC time in epoch milliseconds. Safe from any thread.
class EngineRandomImpl final : public IRandom {
public:
    RandomGenerator& Random() override;

private:
    std::once_flag _made;
    std::unique_ptr<RandomGenerator> _random;
};

} // namespace ruvo
