#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ruvo::media {

// An image of 8-bit RGBA pixels, row by row from the top, four bytes a pixel, no padding.
struct RgbaImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

// The quality an encoder uses when the caller names none (libjpeg's own default).
inline constexpr int kDefaultJpegQuality = 75;
// Larger images are refused before anything is allocated for them.
inline constexpr std::int32_t kMaxJpegSide = 8192;
inline constexpr std::int64_t kMaxJpegPixels = 16 * 1024 * 1024;

// A value or the reason there is none.
template<class T> struct JpegResult {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

// Encodes as baseline JPEG (alpha is dropped). Fails on an empty or oversized image, pixels that
// do not match the size, or a quality outside 1..100.
JpegResult<std::vector<std::uint8_t>> EncodeJpeg(const RgbaImage& image, int quality = kDefaultJpegQuality);

// Decodes to RGBA (opaque). Bytes from outside are checked: anything that is not a whole, valid
// JPEG of bounded size (corrupt data the decoder would only warn about included) is an error.
JpegResult<RgbaImage> DecodeJpeg(std::span<const std::uint8_t> bytes);

} // namespace ruvo::media
