// Fuzz target for the PNG reader: any bytes decode or are refused, never crash; what decodes is within the size
// bounds and encodes again.
#include "platform/ui/Png.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo::uikit;
    auto decoded = Png::Decode({data, size});
    if (!decoded)
        return 0;
    const auto& image = *decoded.value;
    if (image.width <= 0 || image.height <= 0 || image.width > Png::MaxSide || image.height > Png::MaxSide
        || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        std::abort();
    if (!Png::Encode(image))
        std::abort();
    return 0;
}
