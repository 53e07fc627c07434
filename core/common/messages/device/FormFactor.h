#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The device's form factor; the downloadable-content routes put its name into their path.
enum class FormFactor : std::int32_t {
    Unknown = 0,
    Smartphone = 1,
    FeaturePhone = 2,
    Tablet = 3,
    PortableMediaPlayer = 4,
    Desktop = 5,
    Console = 6,
    Phablet = 7
};

constexpr auto RuvoWireEnum(FormFactor)
{
    using enum FormFactor;
    return wire::MakeEnumTable<FormFactor>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {Smartphone, "Smartphone"}, {FeaturePhone, "FeaturePhone"}, {Tablet, "Tablet"},
            {PortableMediaPlayer, "PortableMediaPlayer"}, {Desktop, "Desktop"}, {Console, "Console"},
            {Phablet, "Phablet"}});
}
RUVO_WIRE_DECLARE(93, FormFactor);

} // namespace ruvo
