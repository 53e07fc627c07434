#include "core/common/EngineRandomImpl.h"

#include "core/common/DateTimeExtensions.h"

namespace ruvo {

RandomGenerator& EngineRandomImpl::Random()
{
    std::call_once(_made, [this] {
        const auto lowBits = static_cast<std::uint32_t>(DateTimeExtensions::EpochMs(DateTimeExtensions::UtcNow()));
        _random = std::make_unique<RandomGenerator>(static_cast<std::int32_t>(lowBits));
    });
    return *_random;
}

} // namespace ruvo
