#pragma once

#include "core/wire/ProtoReader.h"
#include "core/wire/ProtoWriter.h"
#include "core/wire/WireEnum.h"

#include <any>
#include <cstdint>
#include <string_view>
#include <typeinfo>

namespace ruvo::wire {

// The model's type list: 1347 positions, each one type. A type's key is its position, except the
// 16 subtypes of the polymorphic roots (positions 0 to 15), which are looked up under their
// root's key.
inline constexpr std::int32_t TypeCount = 1347;

enum class TypeKind : std::uint8_t {
    Message, // an ordinary record
    Subtype, // a subtype of a polymorphic root (positions 0 to 15)
    Generic, // an instance of a generic message class (Response<T> ...)
    Collection, // a plain list or map registered as a type of its own
    StrictEnum,
    PassThroughEnum,
    KeyValuePair, // one dictionary entry
};

struct TypeRow {
    std::string_view Name;
    TypeKind Kind;
    std::int32_t LookupKey; // the key the type is looked up as (its root's for a subtype)
};

// The row at a position 0..TypeCount-1 (the fixed table of the model).
const TypeRow& TypeRowAt(std::int32_t position);

// The type-erased writer and reader of one position, installed when the type's record is built
// and part of the program (RUVO_WIRE_DEFINE and friends in core/wire/Record.h).
// Message-like values travel in std::any as std::shared_ptr<T> (a T by value is accepted on
// writing), enumerations as the enumeration value, dictionary entries as KeyValuePair<K, V>.
using WriteThunk = void (*)(const std::any& value, ProtoWriter& writer);
using ReadThunk = std::any (*)(std::any&& existing, ProtoReader& reader);

struct DispatchEntry {
    const std::type_info* Type = nullptr;
    const std::type_info* SharedType = nullptr; // std::shared_ptr<T>, for message-like types
    WriteThunk Write = nullptr;
    ReadThunk Read = nullptr;
};

enum class TypeShape : std::uint8_t { Message, Subtype, Collection, Enum, KeyValuePair };

// Installs the writer and reader of a position. A position outside the table, one registered
// twice, or a type whose shape (or enumeration mode) disagrees with the table's row is a
// programming error: it throws std::logic_error, which stops the program at start-up.
bool RegisterDispatch(std::int32_t position, TypeShape shape, EnumMode mode, const DispatchEntry& entry);

// The installed entry, or null when the position is outside the table or its record is not built.
const DispatchEntry* DispatchAt(std::int32_t position);

// The key of exactly this type (or of std::shared_ptr of it), or -1.
std::int32_t KeyOfType(const std::type_info& type);

// The demangled name of a C++ type, for error messages.
std::string TypeDisplayName(const std::type_info& type);

} // namespace ruvo::wire
