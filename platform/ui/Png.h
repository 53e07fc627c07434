#pragma once

#include "platform/media/JpegCodec.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace ruvo::uikit::Png {

// Larger images are refused before anything is allocated for them.
inline constexpr std::int32_t MaxSide = 8192;
inline constexpr std::int64_t MaxPixels = 16 * 1024 * 1024;
inline constexpr std::uint64_t MaxFileBytes = 256ull * 1024 * 1024;

template<class T> using Result = media::JpegResult<T>;

// 8-bit RGBA PNG. Fails on an empty or oversized image or pixels that do not match the size.
Result<std::vector<std::uint8_t>> Encode(const media::RgbaImage& image);
// Any PNG libpng reads, converted to 8-bit RGBA; bytes from outside are checked (bounded size, libpng errors as
// error values).
Result<media::RgbaImage> Decode(std::span<const std::uint8_t> bytes);

// Writes through a temporary file renamed over the target, so a reader never sees half an image.
Result<bool> WriteFile(const std::filesystem::path& path, const media::RgbaImage& image);
Result<media::RgbaImage> ReadFile(const std::filesystem::path& path);

} // namespace ruvo::uikit::Png
