/*
 * Creates GUIDs, converts them to and from text, and hashes them. Parse and ToString walk the 16
 * bytes in text order and share one table that maps each text position to its place in the stored
 * form, so the text of either format parses back to the same bytes.
 */
#include "core/wire/Guid.h"

#include "platform/crypto/HexDigit.h"
#include "platform/crypto/SecureRandom.h"

#include <cstring>
#include <stdexcept>

namespace ruvo {
namespace {

// Position in the 16-byte form of each byte in text order.
constexpr int kTextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

} // namespace

Guid Guid::NewGuid()
{
    std::array<std::uint8_t, 16> bytes {};
    // Must come before the two masks below, which overwrite 6 of the 128 random bits.
    crypto::FillSecureRandom(bytes);
    // Version 4 in the high half of the third group's high byte, variant 10 in byte 8.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, text.size() - 2);
    }
    // The length, taken after the braces are gone, settles the form. It also keeps every index
    // below in range: 32 digits, plus 4 hyphens when there are 36 characters.
    bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> bytes {};
    std::size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos++] != '-') {
                return std::nullopt;
            }
        }
        // Two statements, because the order of two pos++ within one expression would not be fixed.
        int high = crypto::HexValue(text[pos++]);
        int low = crypto::HexValue(text[pos++]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The first pair of digits goes to byte 3, the fifth to byte 5 and the ninth to byte 8.
        bytes[kTextOrder[i]] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return Guid(bytes);
}

std::string Guid::ToString() const
{
    return ToString("D");
}

std::string Guid::ToString(std::string_view format) const
{
    bool hyphens = format.empty() || format == "D" || format == "d";
    if (!hyphens && format != "N" && format != "n") {
        throw std::invalid_argument("Format string can be only \"D\", \"d\", \"N\" or \"n\".");
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            text.push_back('-');
        }
        std::uint8_t byte = _bytes[kTextOrder[i]];
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

} // namespace ruvo

std::size_t std::hash<ruvo::Guid>::operator()(const ruvo::Guid& guid) const noexcept
{
    // Equal GUIDs have equal bytes and so equal hashes. Multiplying one half first keeps two
    // identical halves from cancelling to 0 in the exclusive or.
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, guid.ToByteArray().data(), 8);
    std::memcpy(&b, guid.ToByteArray().data() + 8, 8);
    return std::hash<std::uint64_t> {}(a ^ (b * 0x9E3779B97F4A7C15ull));
}
