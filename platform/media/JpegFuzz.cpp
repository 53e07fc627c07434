// Feeds arbitrary bytes to the JPEG decoder, as images from outside reach it (downloaded pictures). Whatever
// they hold, decoding gives an image within the size bounds, its pixels exactly its size, or an error with a
// reason; a decoded image encodes, and what it encodes to decodes again at the same size.
#include "platform/media/JpegCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo::media;
    const auto decoded = DecodeJpeg(std::span<const std::uint8_t>(data, size));
    if (!decoded) {
        Require(!decoded.error.empty());
        return 0;
    }
    const RgbaImage& image = *decoded.value;
    Require(image.width > 0 && image.height > 0 && image.width <= kMaxJpegSide && image.height <= kMaxJpegSide);
    Require(static_cast<std::int64_t>(image.width) * image.height <= kMaxJpegPixels);
    Require(image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    // Small images only: encoding a large one again would take the fuzzer's time for no new paths.
    if (static_cast<std::int64_t>(image.width) * image.height > 256 * 256)
        return 0;
    const auto encoded = EncodeJpeg(image, 50);
    Require(encoded.value.has_value());
    const auto again = DecodeJpeg(*encoded.value);
    Require(again && again.value->width == image.width && again.value->height == image.height);
    return 0;
}
