/*
 * Holds the parts of the dynamic value that need no template: looking up enumeration members,
 * naming types for messages, and equality. Names and comparison both start from the variant's
 * active alternative, which is also the value's kind. Values of different kinds are therefore
 * unequal, even when their numbers match.
 */
#include "platform/engine/Value.h"

namespace ruvo::engine {

// Linear search; when two members share a number, the first one listed wins. The pointer leads
// into Members and lasts as long as that entry.
const std::string* EnumInfo::NameOf(std::int64_t value) const
{
    for (const auto& [name, number] : Members)
        if (number == value)
            return &name;
    return nullptr;
}

// The match is exact, case included. A pointer is returned so that an unknown name (nullptr)
// differs from a member whose number is 0.
const std::int64_t* EnumInfo::ValueOf(std::string_view name) const
{
    for (const auto& [member, number] : Members)
        if (member == name)
            return &number;
    return nullptr;
}

const char* Value::KindName(Kind kind)
{
    switch (kind) {
    case Kind::None:
        return "None";
    case Kind::Bool:
        return "Bool";
    case Kind::Int8:
        return "Int8";
    case Kind::UInt8:
        return "UInt8";
    case Kind::Int16:
        return "Int16";
    case Kind::UInt16:
        return "UInt16";
    case Kind::Int32:
        return "Int32";
    case Kind::UInt32:
        return "UInt32";
    case Kind::Int64:
        return "Int64";
    case Kind::UInt64:
        return "UInt64";
    case Kind::Float:
        return "Float";
    case Kind::Double:
        return "Double";
    case Kind::Text:
        return "Text";
    case Kind::Vector2:
        return "Vector2";
    case Kind::Vector3:
        return "Vector3";
    case Kind::Color:
        return "Color";
    case Kind::Color32:
        return "Color32";
    case Kind::Enum:
        return "Enum";
    case Kind::Object:
        return "Object";
    case Kind::Sequence:
        return "Sequence";
    case Kind::Boxed:
        return "Boxed";
    }
    // Reached only for a number outside the enumeration, as each kind returns above.
    return "?";
}

// An object reports the class recorded when the reference was made, so this works even after the
// object is destroyed.
std::string Value::TypeName() const
{
    switch (GetKind()) {
    case Kind::Enum: {
        const auto& value = std::get<EnumValue>(_storage);
        return value.Type ? value.Type->Name : "Enum";
    }
    case Kind::Object:
        return std::get<ObjectRef>(_storage).Type.name();
    case Kind::Boxed:
        return std::get<Box>(_storage).Type.name();
    default:
        return KindName(GetKind());
    }
}

// Int32 1 and Int64 1 differ here by index. Sequences sit behind a shared pointer, whose own
// comparison would ask for the same storage, so their elements are compared instead, recursively
// through this operator.
bool operator==(const Value& a, const Value& b)
{
    if (a._storage.index() != b._storage.index())
        return false;
    if (auto* elements = a.AsSequence()) {
        const Sequence& other = *b.AsSequence();
        return *elements == other;
    }
    return a._storage == b._storage;
}

} // namespace ruvo::engine
