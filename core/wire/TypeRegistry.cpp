#include "core/wire/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace ruvo::wire {
namespace {

// Filled during static initialisation (registrations run from the records' .cpp files and from
// the inline variables of the headers that include them) and only read afterwards, so no lock is
// needed. Constant-initialised, so it exists before the first registration whatever the order of
// initialisation.
constinit DispatchEntry gEntries[TypeCount] = {};

std::unordered_map<std::type_index, std::int32_t>& KnownTypes()
{
    static std::unordered_map<std::type_index, std::int32_t> types = [] {
        std::unordered_map<std::type_index, std::int32_t> map;
        map.reserve(2 * TypeCount);
        return map;
    }();
    return types;
}

bool ShapeMatches(TypeKind kind, TypeShape shape, EnumMode mode)
{
    switch (shape) {
    case TypeShape::Message:
        return kind == TypeKind::Message || kind == TypeKind::Generic;
    case TypeShape::Subtype:
        return kind == TypeKind::Subtype;
    case TypeShape::Collection:
        return kind == TypeKind::Collection;
    case TypeShape::Enum:
        return (kind == TypeKind::StrictEnum && mode == EnumMode::Strict)
            || (kind == TypeKind::PassThroughEnum && mode == EnumMode::PassThrough);
    case TypeShape::KeyValuePair:
        return kind == TypeKind::KeyValuePair;
    }
    return false;
}

} // namespace

bool RegisterDispatch(std::int32_t position, TypeShape shape, EnumMode mode, const DispatchEntry& entry)
{
    if (position < 0 || position >= TypeCount) {
        throw std::logic_error("Wire type position " + std::to_string(position) + " is outside the model");
    }
    const TypeRow& row = TypeRowAt(position);
    DispatchEntry& slot = gEntries[position];
    if (slot.Type != nullptr) {
        if (*slot.Type == *entry.Type) {
            return true;
        }
        throw std::logic_error("Wire type position " + std::to_string(position) + " (" + std::string(row.Name)
            + ") registered twice: " + TypeDisplayName(*slot.Type) + " and " + TypeDisplayName(*entry.Type));
    }
    if (!ShapeMatches(row.Kind, shape, mode)) {
        throw std::logic_error("Wire type " + TypeDisplayName(*entry.Type) + " does not match position "
            + std::to_string(position) + " (" + std::string(row.Name) + "): wrong kind of type or enumeration mode");
    }
    slot = entry;
    KnownTypes().emplace(std::type_index(*entry.Type), row.LookupKey);
    if (entry.SharedType != nullptr) {
        KnownTypes().emplace(std::type_index(*entry.SharedType), row.LookupKey);
    }
    return true;
}

const DispatchEntry* DispatchAt(std::int32_t position)
{
    if (position < 0 || position >= TypeCount || gEntries[position].Type == nullptr) {
        return nullptr;
    }
    return &gEntries[position];
}

std::int32_t KeyOfType(const std::type_info& type)
{
    const auto& types = KnownTypes();
    auto it = types.find(std::type_index(type));
    return it == types.end() ? -1 : it->second;
}

std::string TypeDisplayName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace ruvo::wire
