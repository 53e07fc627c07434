#pragma once

// The outside sign-on services, and the wire form of the two sign-on maps keyed by them.

#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ruvo {

// No value 0. Strict: the wire refuses any number outside 1 to 7.
enum class SsoType : std::int32_t {
    Facebook = 1,
    Google = 2,
    Amazon = 3,
    GoogleNew = 4,
    GooglePlayGame = 5,
    GameCenter = 6,
    SignInWithApple = 7,
};

constexpr auto RuvoWireEnum(SsoType)
{
    using enum SsoType;
    return wire::MakeEnumTable<SsoType>(wire::EnumMode::Strict,
        {{Facebook, "Facebook"}, {Google, "Google"}, {Amazon, "Amazon"}, {GoogleNew, "GoogleNew"},
            {GooglePlayGame, "GooglePlayGame"}, {GameCenter, "GameCenter"}, {SignInWithApple, "SignInWithApple"}});
}
RUVO_WIRE_DECLARE(67, SsoType);

// The entries of the device user's sign-on maps as messages of their own.
RUVO_WIRE_DECLARE(1272, KeyValuePair<SsoType, DateTime>);
RUVO_WIRE_DECLARE(1273, KeyValuePair<SsoType, std::optional<std::string>>);

} // namespace ruvo

namespace ruvo::wire {

// A sign-on map. Reading is the ordinary map reading: an entry without a key is kept under the
// number 0, a key outside 1 to 7 or a key met twice fails the read. Writing leaves out the entries
// whose key names no service instead of failing: such an entry can only come from a stored or
// received record, and the user record that holds it must still be storable.
template<class V> struct Codec<std::optional<std::map<SsoType, V>>> {
    using Map = std::map<SsoType, V>;
    static constexpr bool Packable = false;
    static bool ShouldWrite(const std::optional<Map>& value)
    {
        if (!value)
            return false;
        for (const auto& entry : *value) {
            if (EnumIsDefined(entry.first))
                return true;
        }
        return false;
    }
    static void Write(ProtoWriter& writer, std::uint32_t field, const std::optional<Map>& value, FieldOptions)
    {
        for (const auto& [key, element] : *value) {
            if (!EnumIsDefined(key))
                continue;
            auto mark = writer.BeginMessage(field);
            WriteEntryFields(writer, key, element);
            writer.EndMessage(mark);
            if (!writer.Ok())
                return;
        }
    }
    static void Read(ProtoReader& reader, std::optional<Map>& value, std::uint32_t field, FieldOptions options)
    {
        if (!value)
            value.emplace();
        Codec<Map>::Read(reader, *value, field, options);
    }
};

} // namespace ruvo::wire
