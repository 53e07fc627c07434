/*
 * Converts between dotted text and three int32 parts, and orders and hashes versions by those
 * parts. SetVersionString hands each piece to ParsePart and stores the result before reading the
 * next, which is why earlier parts survive a failure. Comparison and hash use the same three
 * numbers, so equal versions hash alike.
 */
#include "core/common/ClientVersion.h"

#include "core/common/StringFormat.h"

#include <limits>
#include <stdexcept>

namespace ruvo {

namespace {

// The range from \t to \r is codes 9 to 13; the test does not depend on the locale.
bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A decimal int32 as the platform's integer parser reads it by default.
std::int32_t ParsePart(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Also reached by a lone sign or by white space only.
    if (text.empty())
        throw FormatError("Input string was not in a correct format.");
    std::int64_t value = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9')
            throw FormatError("Input string was not in a correct format.");
        // After an overflow the value stops growing, so the int64 cannot wrap, but the remaining
        // characters are still checked: a long number ending in a letter is a format error, not an
        // overflow.
        if (!overflow) {
            value = value * 10 + (c - '0');
            // The limit is 2147483648, one above the int32 maximum, so that -2147483648 can pass;
            // the positive form is refused after the sign is applied.
            overflow = value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
        }
    }
    if (negative)
        value = -value;
    if (overflow || value > std::numeric_limits<std::int32_t>::max()
        || value < std::numeric_limits<std::int32_t>::min())
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(value);
}

} // namespace

ClientVersion::ClientVersion(std::optional<std::string_view> versionString)
{
    SetVersionString(versionString);
}

const ClientVersion& ClientVersion::MinValue()
{
    // Built once, on first use; callers share the reference.
    static const ClientVersion minValue;
    return minValue;
}

void ClientVersion::SetVersionString(std::optional<std::string_view> versionString)
{
    if (!versionString || versionString->empty())
        return;
    std::string_view rest = *versionString;
    std::int32_t* const parts[] = {&MajorVersion, &MinorVersion, &Revision};
    for (std::int32_t* part : parts) {
        // Without a dot, the npos length makes substr take all that is left.
        const std::size_t dot = rest.find('.');
        *part = ParsePart(rest.substr(0, dot));
        if (dot == std::string_view::npos)
            return;
        // For "1." this leaves an empty rest, and the next ParsePart throws.
        rest.remove_prefix(dot + 1);
    }
}

std::string ClientVersion::VersionString() const
{
    return std::to_string(MajorVersion) + "." + std::to_string(MinorVersion) + "." + std::to_string(Revision);
}

std::int32_t ClientVersion::CompareTo(const ClientVersion& other) const
{
    // Compared rather than subtracted, since a difference of two int32 values can overflow.
    if (MajorVersion != other.MajorVersion)
        return MajorVersion < other.MajorVersion ? -1 : 1;
    if (MinorVersion != other.MinorVersion)
        return MinorVersion < other.MinorVersion ? -1 : 1;
    if (Revision != other.Revision)
        return Revision < other.Revision ? -1 : 1;
    return 0;
}

std::int32_t ClientVersion::GetHashCode() const
{
    // Unsigned arithmetic makes the wrap well defined. For 1.2.3: 397, then (397 ^ 2) * 397 =
    // 158403, then ^ 3 = 158400.
    std::uint32_t hash = static_cast<std::uint32_t>(MajorVersion) * 397u;
    hash = (hash ^ static_cast<std::uint32_t>(MinorVersion)) * 397u;
    hash ^= static_cast<std::uint32_t>(Revision);
    return static_cast<std::int32_t>(hash);
}

RUVO_WIRE_DEFINE(22, ClientVersion);

} // namespace ruvo
