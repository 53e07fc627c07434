#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <limits>
#include <stdexcept>

namespace ruvo::crypto {

std::string Base64Encode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return {};
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 4 * 3))
        throw std::length_error("Base64Encode: input too large");
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    // EVP_EncodeBlock writes a terminating NUL after the text, so give it room for one more byte.
    text.resize(text.size() + 1);
    const int written
        = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

namespace {

bool IsAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text)
{
    if (text.empty())
        return std::vector<std::uint8_t> {};
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    std::size_t padding = 0;
    if (text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    // OpenSSL's block decoder skips white space and treats padding loosely, so the shape is checked here.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i]))
            return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int written = EVP_DecodeBlock(
        bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0 || static_cast<std::size_t>(written) != bytes.size())
        return std::nullopt;
    // The block decoder counts padding as zero bytes.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace ruvo::crypto
