#pragma once

#include "core/common/RandomGenerator.h"

namespace ruvo {

// The shared random source: one process-wide generator, registered in the service locator at
// start-up and drawn from on the main thread and on the worker. Every draw of the common helpers
// and of the scrambler goes through CommonServiceFactory::GetService<IRandom>().
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual RandomGenerator& Random() = 0;
};

} // namespace ruvo
