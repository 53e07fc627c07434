/*
 * Converts pixels between engine textures, colour lists and a tagged little-endian byte form. The
 * float array is the common middle: the constructors and Create fill it, while Colors, ToTexture
 * and ToBytes read it. Its rows run from the bottom and the texture's from the top, so both
 * texture conversions flip the row. Create walks the bytes through a bounds-checked reader in the
 * order ToBytes writes them, so the two must change together.
 */
#include "ui/widgets/RawTexture.h"

#include "platform/engine/Console.h"
#include "platform/ui/Texture.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace ruvo::ui {

namespace {

// Shifting makes the byte order independent of the machine: 258 is written as 2, 1, 0, 0.
void PutInt(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A reader over the bytes that reports running past their end instead of reading it.
class Reader {
public:
    Reader(const std::uint8_t* bytes, std::size_t size)
        : _bytes(bytes)
        , _size(size)
    { }
    // The position never passes the size, because each read checks this first; the unsigned
    // subtraction therefore cannot wrap.
    std::size_t Left() const { return _size - _at; }
    bool Byte(std::uint8_t& value)
    {
        if (Left() < 1)
            return false;
        value = _bytes[_at++];
        return true;
    }
    bool Int(std::int32_t& value)
    {
        // The check covers all four bytes at once, so a failed read leaves both the position and
        // the value untouched.
        if (Left() < 4)
            return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(_bytes[_at + i]) << (8 * i);
        _at += 4;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    // A length in the 7-bit form: seven bits per byte, low first, the high bit marking that more follow.
    bool Length(std::int32_t& value)
    {
        std::uint32_t result = 0;
        // At most five bytes are read. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300, and the tag's
        // length 10 needs a single byte.
        for (int shift = 0; shift < 35; shift += 7) {
            std::uint8_t byte = 0;
            if (!Byte(byte))
                return false;
            result |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                value = static_cast<std::int32_t>(result);
                // A fifth byte can set the top bit and turn the result negative. Refusing that
                // here lets the caller convert the length to an unsigned size.
                return value >= 0;
            }
        }
        return false;
    }
    // Hands out a pointer into the caller's bytes, not a copy, so it is valid only as long as they
    // are. Null means too few bytes were left, and the position stays put.
    const std::uint8_t* Take(std::size_t count)
    {
        if (Left() < count)
            return nullptr;
        const std::uint8_t* at = _bytes + _at;
        _at += count;
        return at;
    }

private:
    const std::uint8_t* _bytes;
    std::size_t _size;
    std::size_t _at = 0;
};

// Logs and answers none in one expression, so that each failed check in Create is a single return.
std::optional<RawTexture> Fail(std::size_t size, const std::string& message)
{
    engine::Console::LogError(
        "Failed to read raw texture from array of " + std::to_string(size) + " bytes: " + message);
    return std::nullopt;
}

} // namespace

RawTexture::RawTexture(const uikit::Texture2D& texture)
{
    Width = texture.Width();
    Height = texture.Height();
    Pixels.reserve(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 4);
    for (int row = 0; row < Height; ++row)
        for (int x = 0; x < Width; ++x) {
            // In a texture two pixels high, row 0 of Pixels reads the texture's row 1, its bottom
            // one.
            const uikit::Color c = uikit::ToColor(texture.GetPixel(x, Height - 1 - row));
            Pixels.insert(Pixels.end(), {c.R, c.G, c.B, c.A});
        }
}

RawTexture::RawTexture(std::int32_t width, std::int32_t height, std::span<const uikit::Color> colors)
{
    Init(width, height, colors);
}

void RawTexture::Init(std::int32_t width, std::int32_t height, std::span<const uikit::Color> colors)
{
    // Negative sizes become 0 before the multiplication, which would otherwise turn them into huge
    // unsigned counts.
    Width = std::max(width, 0);
    Height = std::max(height, 0);
    Pixels.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 4, 0.0F);
    // Surplus colours are ignored; with too few, the remaining pixels keep the zeros assigned
    // above.
    const std::size_t count = std::min(colors.size(), Pixels.size() / 4);
    for (std::size_t i = 0; i < count; ++i) {
        Pixels[4 * i] = colors[i].R;
        Pixels[4 * i + 1] = colors[i].G;
        Pixels[4 * i + 2] = colors[i].B;
        Pixels[4 * i + 3] = colors[i].A;
    }
}

std::vector<uikit::Color> RawTexture::Colors() const
{
    const std::size_t count
        = static_cast<std::size_t>(std::max(Width, 0)) * static_cast<std::size_t>(std::max(Height, 0));
    std::vector<uikit::Color> colors(count, uikit::Color {0, 0, 0, 0});
    // Width, Height and Pixels are public and can disagree, so the loop also stops at the last
    // pixel with all four floats present.
    for (std::size_t i = 0; i < count && 4 * i + 3 < Pixels.size(); ++i)
        colors[i] = {Pixels[4 * i], Pixels[4 * i + 1], Pixels[4 * i + 2], Pixels[4 * i + 3]};
    return colors;
}

std::shared_ptr<uikit::Texture2D> RawTexture::ToTexture() const
{
    auto texture = std::make_shared<uikit::Texture2D>(std::max(Width, 0), std::max(Height, 0));
    const std::vector<uikit::Color> colors = Colors();
    for (int row = 0; row < texture->Height(); ++row)
        for (int x = 0; x < texture->Width(); ++x)
            texture->SetPixel(x, texture->Height() - 1 - row,
                uikit::ToColor32(colors[static_cast<std::size_t>(row) * static_cast<std::size_t>(Width) + x]));
    texture->Apply();
    return texture;
}

std::vector<std::uint8_t> RawTexture::ToBytes() const
{
    std::vector<std::uint8_t> out;
    out.reserve(HeaderSize + Pixels.size() * 4);
    const std::string_view tag = Tag;
    // One byte is a complete 7-bit length only below 128; a longer tag would need several, and
    // HeaderSize would change with it.
    out.push_back(static_cast<std::uint8_t>(tag.size()));
    out.insert(out.end(), tag.begin(), tag.end());
    PutInt(out, static_cast<std::uint32_t>(Width));
    PutInt(out, static_cast<std::uint32_t>(Height));
    PutInt(out, static_cast<std::uint32_t>(Pixels.size() * 4));
    // The float's bits are written as they are, so reading them back restores the identical value
    // without rounding.
    for (float value : Pixels)
        PutInt(out, std::bit_cast<std::uint32_t>(value));
    return out;
}

std::optional<RawTexture> RawTexture::Create(const std::uint8_t* bytes, std::size_t size)
{
    if (!bytes) {
        engine::Console::LogWarning("Attempt to create raw texture from null bytes");
        return std::nullopt;
    }
    if (size == 0) {
        engine::Console::LogWarning("Attempt to create raw texture from 0 length byte array");
        return std::nullopt;
    }
    Reader reader(bytes, size);
    std::int32_t tagLength = 0;
    if (!reader.Length(tagLength))
        return Fail(size, "the tag's length is cut short");
    const std::uint8_t* tag = reader.Take(static_cast<std::size_t>(tagLength));
    if (!tag)
        return Fail(size, "the tag is cut short");
    // Bytes with a different tag give none without a log entry, unlike the failures reported
    // through Fail.
    if (std::string_view(reinterpret_cast<const char*>(tag), static_cast<std::size_t>(tagLength)) != Tag)
        return std::nullopt;
    RawTexture texture;
    std::int32_t length = 0;
    if (!reader.Int(texture.Width) || !reader.Int(texture.Height) || !reader.Int(length))
        return Fail(size, "the header is cut short");
    if (texture.Width < 0 || texture.Height < 0 || length < 0)
        return Fail(size, "a negative size");
    // Four floats of four bytes per pixel; the product is checked before anything is allocated for it.
    const auto wanted = static_cast<std::uint64_t>(texture.Width) * static_cast<std::uint64_t>(texture.Height) * 16;
    if (wanted != static_cast<std::uint64_t>(length))
        return Fail(size,
            "the pixel data's length " + std::to_string(length) + " does not match " + std::to_string(texture.Width)
                + " x " + std::to_string(texture.Height) + " pixels");
    // The bytes must be present before Pixels is resized, so a large length in a short input
    // allocates no pixel storage.
    const std::uint8_t* data = reader.Take(static_cast<std::size_t>(length));
    if (!data)
        return Fail(size, "the pixel data is cut short");
    texture.Pixels.resize(static_cast<std::size_t>(length) / 4);
    for (std::size_t i = 0; i < texture.Pixels.size(); ++i) {
        std::uint32_t bits = 0;
        for (int k = 0; k < 4; ++k)
            bits |= static_cast<std::uint32_t>(data[4 * i + k]) << (8 * k);
        texture.Pixels[i] = std::bit_cast<float>(bits);
    }
    return texture;
}

} // namespace ruvo::ui
