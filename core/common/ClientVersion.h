#pragma once

// The version number of the game client: major, minor and revision, parsed from a dotted text,
// printed back as "major.minor.revision" and compared part by part as signed numbers (5.10.0 is
// greater than 5.9.9). Also a wire message: fields 1, 2 and 3, all three always written.
//
// A plain value. A nullable version (a targeting record's minimum or maximum) is held as
// std::optional<ClientVersion>, whose == gives "both absent: equal; one absent: not equal".

#include "core/wire/Record.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

class ClientVersion {
public:
    // 0.0.0.
    ClientVersion() = default;
    ClientVersion(std::int32_t majorVersion, std::int32_t minorVersion, std::int32_t revision)
        : MajorVersion(majorVersion)
        , MinorVersion(minorVersion)
        , Revision(revision)
    { }
    // Starts at 0.0.0 and parses the text (see SetVersionString); a bad part throws.
    explicit ClientVersion(std::optional<std::string_view> versionString);

    // The shared 0.0.0.
    static const ClientVersion& MinValue();

    std::int32_t MajorVersion = 0;
    std::int32_t MinorVersion = 0;
    std::int32_t Revision = 0;

    // Parses up to three "."-separated parts into major, minor and revision, storing each as soon as
    // it is read. An absent or empty text changes nothing; parts the text does not have keep their
    // numbers; parts after the third are never looked at. A part is a decimal int32 with optional
    // surrounding white space and one leading sign: anything else (an empty part included) throws
    // FormatError, a value beyond int32 throws std::overflow_error, and the parts before the bad
    // one stay stored.
    void SetVersionString(std::optional<std::string_view> versionString);
    std::string VersionString() const;
    std::string ToString() const { return VersionString(); }

    // -1, 0 or 1.
    std::int32_t CompareTo(const ClientVersion& other) const;
    bool Equals(const ClientVersion& other) const { return CompareTo(other) == 0; }
    // ((major * 397) ^ minor) * 397 ^ revision, wrapping in 32 bits.
    std::int32_t GetHashCode() const;

    bool operator==(const ClientVersion& other) const { return Equals(other); }
    std::strong_ordering operator<=>(const ClientVersion& other) const { return CompareTo(other) <=> 0; }

    // VersionString is not on the wire.
    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClientVersion::MajorVersion), Field(2, &ClientVersion::MinorVersion),
            Field(3, &ClientVersion::Revision));
    }
};
RUVO_WIRE_DECLARE(22, ClientVersion);

} // namespace ruvo

template<> struct std::hash<ruvo::ClientVersion> {
    std::size_t operator()(const ruvo::ClientVersion& version) const
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(version.GetHashCode()));
    }
};
