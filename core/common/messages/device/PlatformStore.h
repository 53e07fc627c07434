#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The store the application was installed from; the device facts send its number.
enum class PlatformStore : std::int32_t {
    Unknown = 0,
    AppleAppStore = 1,
    GoogleCheckout = 2,
    AmazonMarketplace = 3,
    Facebook = 4,
    Flexion = 5,
};

constexpr auto RuvoWireEnum(PlatformStore)
{
    using enum PlatformStore;
    return wire::MakeEnumTable<PlatformStore>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {AppleAppStore, "AppleAppStore"}, {GoogleCheckout, "GoogleCheckout"},
            {AmazonMarketplace, "AmazonMarketplace"}, {Facebook, "Facebook"}, {Flexion, "Flexion"}});
}
RUVO_WIRE_DECLARE(106, PlatformStore);

} // namespace ruvo
