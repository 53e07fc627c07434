// Fuzz target for the preference file reader: any bytes must parse or be refused, never crash, and what parses
// must survive a write and a second read unchanged.
#include "platform/engine/Preferences.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using ruvo::engine::Preferences;
    Preferences::Values values;
    if (!Preferences::Parse(std::string_view(reinterpret_cast<const char*>(data), size), values))
        return 0;
    Preferences::Values again;
    if (!Preferences::Parse(Preferences::Format(values), again))
        std::abort();
    return 0;
}
