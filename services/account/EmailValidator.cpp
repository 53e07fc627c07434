/*
 * Decides whether a text is an e-mail address by cutting it into pieces and testing each piece
 * against a character class. The first "@" separates the local part from the domain, and Split
 * cuts both at their dots, keeping empty pieces so that the later tests can refuse stray dots.
 * EveryCodePoint decodes UTF-8 for the Unicode tests, while the last label and the numeric groups
 * are checked byte by byte as ASCII.
 */
#include "services/account/EmailValidator.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace ruvo::EmailValidator {
namespace {

// A word character in the Unicode sense: a letter, a combining mark, a decimal digit or connector
// punctuation (the underscore among them).
bool IsWord(UChar32 c)
{
    constexpr std::uint32_t WordCategories = U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
    // U_GET_GC_MASK turns the code point's one general category into a single bit, so one AND
    // tests it against the whole set.
    return (U_GET_GC_MASK(c) & WordCategories) != 0;
}

// Whether every code point of the UTF-8 text passes; text that is not UTF-8 never does.
template<class Predicate> bool EveryCodePoint(std::string_view text, Predicate passes)
{
    // The ICU macro walks the text with signed 32-bit offsets, so a longer text is refused before
    // its length is narrowed.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        // U8_NEXT sets c negative for an ill-formed sequence, so that test must come before the
        // predicate sees the value.
        if (c < 0 || !passes(c))
            return false;
    }
    return true;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Empty parts are kept: "a..b" gives "a", "" and "b", and an empty text gives one empty part. The
// parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

bool IsLocalPart(std::string_view local)
{
    static constexpr std::u32string_view specials = U"!#$%&'*+-/=?^_{|}~`";
    for (const auto atom : Split(local, '.')) {
        const bool valid = !atom.empty() && EveryCodePoint(atom, [](UChar32 c) {
            return IsWord(c) || specials.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
        });
        if (!valid)
            return false;
    }
    return true;
}

bool IsNamedDomain(const std::vector<std::string_view>& labels)
{
    if (labels.size() < 2)
        return false;
    const auto last = labels.back();
    if (last.size() < 2 || last.size() > 4)
        return false;
    for (const char c : last)
        if (!IsAsciiLetter(c))
            return false;
    for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
        if (labels[i].empty() || !EveryCodePoint(labels[i], [](UChar32 c) { return IsWord(c) || c == '-'; }))
            return false;
    }
    return true;
}

bool IsNumericDomain(const std::vector<std::string_view>& groups)
{
    if (groups.size() != 4)
        return false;
    for (const auto group : groups) {
        // Only the number of digits is bounded, not the value, so "999" passes.
        if (group.empty() || group.size() > 3)
            return false;
        for (const char c : group)
            if (!IsDigit(c))
                return false;
    }
    return true;
}

} // namespace

bool IsEmailValid(std::string_view email)
{
    const auto at = email.find('@');
    if (at == std::string_view::npos || !IsLocalPart(email.substr(0, at)))
        return false;
    const auto domain = email.substr(at + 1);
    if (domain.find('@') != std::string_view::npos)
        return false;
    const auto labels = Split(domain, '.');
    return IsNamedDomain(labels) || IsNumericDomain(labels);
}

} // namespace ruvo::EmailValidator
