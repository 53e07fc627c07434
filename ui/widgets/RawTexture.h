#pragma once

// A plain pixel container that lives without the engine's textures: Width x Height pixels of four floats (red,
// green, blue, alpha), rows from the bottom, each left to right. Its binary form (little-endian):
//   the tag "RawTexture" with its 7-bit-encoded length (one byte, 10), Width and Height (32-bit signed), N (the
//   byte length of the pixel data, 32-bit signed), then N bytes: the floats, 32-bit IEEE-754 each.
// A 2 x 1 texture writes 23 + 32 bytes. Reading never trusts N: it must fit the bytes present and equal the size
// that Width and Height call for; anything else is logged and gives none. Main thread for ToTexture; otherwise any.

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ruvo::uikit {
class Texture2D;
}

namespace ruvo::ui {

class RawTexture {
public:
    static constexpr const char* Tag = "RawTexture";
    static constexpr std::size_t HeaderSize = 23;

    RawTexture() = default;
    // Reads the texture's size and pixels.
    explicit RawTexture(const uikit::Texture2D& texture);
    RawTexture(std::int32_t width, std::int32_t height, std::span<const uikit::Color> colors);

    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<float> Pixels;

    // Fills Pixels from the colours (rows from the bottom); missing colours leave zeros.
    void Init(std::int32_t width, std::int32_t height, std::span<const uikit::Color> colors);
    // Width x Height colours rebuilt from Pixels (zeros where Pixels falls short).
    std::vector<uikit::Color> Colors() const;
    std::shared_ptr<uikit::Texture2D> ToTexture() const;

    std::vector<std::uint8_t> ToBytes() const;
    // nullptr: the warning "Attempt to create raw texture from null bytes"; no bytes: "... from 0 length byte array".
    static std::optional<RawTexture> Create(const std::uint8_t* bytes, std::size_t size);
    static std::optional<RawTexture> Create(const std::vector<std::uint8_t>& bytes)
    {
        return Create(bytes.data() ? bytes.data() : reinterpret_cast<const std::uint8_t*>(""), bytes.size());
    }
};

} // namespace ruvo::ui
