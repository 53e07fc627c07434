#include "core/wire/Serializers.h"

namespace ruvo {

void Serializers::Serialize(std::int32_t key, const std::any& value, wire::ProtoWriter& writer) const
{
    if (key < 0 || key >= TypeCount) {
        return;
    }
    const wire::DispatchEntry* entry = wire::DispatchAt(key);
    if (entry == nullptr) {
        writer.Fail(wire::WireErrorKind::NotBuilt,
            "The wire type " + std::string(TypeName(key)) + " (" + std::to_string(key) + ") is not built");
        return;
    }
    entry->Write(value, writer);
}

std::any Serializers::Deserialize(std::int32_t key, std::any value, wire::ProtoReader& reader) const
{
    if (key < 0 || key >= TypeCount) {
        return {};
    }
    const wire::DispatchEntry* entry = wire::DispatchAt(key);
    if (entry == nullptr) {
        reader.Fail(wire::WireErrorKind::NotBuilt,
            "The wire type " + std::string(TypeName(key)) + " (" + std::to_string(key) + ") is not built");
        return {};
    }
    return entry->Read(std::move(value), reader);
}

std::string_view Serializers::TypeName(std::int32_t position)
{
    if (position < 0 || position >= TypeCount) {
        return {};
    }
    return wire::TypeRowAt(position).Name;
}

RUVO_WIRE_DEFINE(1286, StringInt32ListPair);

} // namespace ruvo
