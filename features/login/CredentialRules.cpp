/*
 * Checks and trims login text by Unicode code points, not bytes, so an accented letter stored in
 * two bytes counts once. All rules share one UTF-8 walk and treat malformed text as a case of its
 * own.
 */
#include "features/login/CredentialRules.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace ruvo::ui::CredentialRules {
namespace {

// Calls visit(code point, start, end) for each code point; false when the text is not UTF-8.
template<class Visit> bool ForEachCodePoint(std::string_view text, Visit&& visit)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        const std::int32_t start = offset;
        UChar32 c = 0;
        // Advances offset past the sequence and gives a negative c for malformed bytes. Earlier
        // code points have been visited by then, so callers must check the result before using
        // what they gathered.
        U8_NEXT(bytes, offset, length, c);
        if (c < 0)
            return false;
        visit(c, static_cast<std::size_t>(start), static_cast<std::size_t>(offset));
    }
    return true;
}

} // namespace

std::optional<std::size_t> CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    if (!ForEachCodePoint(text, [&](UChar32, std::size_t, std::size_t) { ++count; }))
        return std::nullopt;
    return count;
}

bool IsPasswordValid(std::string_view password)
{
    std::size_t count = 0;
    bool hasWhiteSpace = false;
    const bool utf8 = ForEachCodePoint(password, [&](UChar32 c, std::size_t, std::size_t) {
        ++count;
        hasWhiteSpace = hasWhiteSpace || u_isUWhiteSpace(c);
    });
    return utf8 && !hasWhiteSpace && count >= MinPasswordLength && count <= MaxPasswordLength;
}

std::string TrimWhiteSpace(std::string_view text)
{
    std::optional<std::size_t> first;
    std::size_t last = 0;
    const bool utf8 = ForEachCodePoint(text, [&](UChar32 c, std::size_t start, std::size_t end) {
        if (u_isUWhiteSpace(c))
            return;
        if (!first)
            first = start;
        // Moves with each visible character, so inner spaces stay: " a b " gives first 1 and last
        // 4, hence "a b".
        last = end;
    });
    // Malformed text comes back unchanged, and IsUsernameLengthValid then rejects it.
    if (!utf8)
        return std::string(text);
    return first ? std::string(text.substr(*first, last - *first)) : std::string();
}

bool IsUsernameLengthValid(std::string_view trimmedUsername)
{
    const auto count = CharacterCount(trimmedUsername);
    return count && *count >= MinUsernameLength && *count <= MaxUsernameLength;
}

} // namespace ruvo::ui::CredentialRules
