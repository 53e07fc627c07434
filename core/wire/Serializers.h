#pragma once

#include "core/wire/Record.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ruvo {

// The wire type model: the fixed list of the 1347 message types, each type's key, and the writing
// and reading of a value by key.
//
// Holds no state of its own: the type table is constant data and the dispatch entries are
// installed during static initialisation by the records' RUVO_WIRE_DEFINE lines, then only read, so
// one instance serves every thread. A position whose record is not part of the program is "not
// built": writing or reading it fails with WireErrorKind::NotBuilt. Failures are recorded in the
// writer or reader given, never thrown.
class Serializers final {
public:
    static constexpr std::int32_t TypeCount = wire::TypeCount;

    Serializers() = default;

    // Date-times are written without their kind.
    bool SerializeDateTimeKind() const { return false; }

    // The key of exactly this type (a subtype's is its root's), or -1 when the type has none.
    std::int32_t GetKeyImpl(const std::type_info& type) const { return wire::KeyOfType(type); }
    template<class T> static constexpr std::int32_t GetKey() { return wire::KeyOf<T>; }

    // Writes `value` as the message of the type at position `key` into the writer's current
    // message. A key outside 0..1346 writes nothing and reports nothing. Message-like values are
    // passed as std::shared_ptr<T> (or T), enumerations as the value, dictionary entries as
    // KeyValuePair<K, V>; a value of another type fails with InvalidCast.
    void Serialize(std::int32_t key, const std::any& value, wire::ProtoWriter& writer) const;

    // Reads the message of the type at position `key` into `value` (the object to fill, or none)
    // and returns the object read, in the same shapes as Serialize takes. A key outside 0..1346
    // returns none and reads nothing.
    std::any Deserialize(std::int32_t key, std::any value, wire::ProtoReader& reader) const;

    // The type table's name of a position ("" outside the table), and whether its record is built.
    static std::string_view TypeName(std::int32_t position);
    static bool IsBuilt(std::int32_t position) { return wire::DispatchAt(position) != nullptr; }
};

// The one dictionary entry that belongs to the model itself: a text key and a list of 32-bit
// integers (the entry of a map from text to such lists). Both parts can be absent.
using StringInt32ListPair = KeyValuePair<std::optional<std::string>, std::optional<std::vector<std::int32_t>>>;
RUVO_WIRE_DECLARE(1286, StringInt32ListPair);

} // namespace ruvo
