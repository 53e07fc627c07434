#include "core/wire/ProtobufSerializer.h"

#include <stdexcept>

namespace ruvo {

ProtobufSerializer::ProtobufSerializer(std::shared_ptr<const Serializers> model)
    : _protoBufSerializer(std::move(model))
{
    if (!_protoBufSerializer) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'protoBufSerializer')");
    }
}

wire::WireResult<std::any> ProtobufSerializer::Deserialize(
    std::span<const std::uint8_t> data, std::int32_t length, const std::type_info& type) const
{
    if (length < 0 || static_cast<std::size_t>(length) > data.size()) {
        return wire::WireError {wire::WireErrorKind::OutOfRange, "Length beyond the end of the data"};
    }
    wire::ProtoReader reader(data.first(static_cast<std::size_t>(length)));
    std::int32_t key = _protoBufSerializer->GetKeyImpl(type);
    std::any result;
    if (key >= 0) {
        result = _protoBufSerializer->Deserialize(key, {}, reader);
    } else if (type == typeid(DateTime)) {
        DateTime value;
        wire::ReadTopLevel(reader, value);
        result = value;
    } else if (type == typeid(std::optional<DateTime>)) {
        std::optional<DateTime> value;
        wire::ReadTopLevel(reader, value);
        result = value;
    } else {
        return wire::WireError {wire::WireErrorKind::UnexpectedType,
            "Type is not expected, and no contract can be inferred: " + wire::TypeDisplayName(type)};
    }
    if (!reader.Ok()) {
        return reader.Error();
    }
    return result;
}

wire::WireResult<Bytes> ProtobufSerializer::SerializeObject(const std::any& obj) const
{
    if (!obj.has_value()) {
        return wire::WireError {wire::WireErrorKind::ArgumentNull, "Value cannot be null. (Parameter 'obj')"};
    }
    Bytes bytes;
    wire::ProtoWriter writer(bytes);
    std::int32_t key = _protoBufSerializer->GetKeyImpl(obj.type());
    if (key >= 0) {
        _protoBufSerializer->Serialize(key, obj, writer);
    } else if (const auto* dateTime = std::any_cast<DateTime>(&obj)) {
        wire::WriteTopLevel(writer, *dateTime);
    } else {
        return wire::WireError {wire::WireErrorKind::UnexpectedType,
            "Type is not expected, and no contract can be inferred: " + wire::TypeDisplayName(obj.type())};
    }
    writer.Finish();
    if (!writer.Ok()) {
        return writer.Error();
    }
    return bytes;
}

std::string ProtobufSerializer::ToString() const
{
    return wire::TypeDisplayName(typeid(*this)) + " (" + wire::TypeDisplayName(typeid(*_protoBufSerializer)) + ")";
}

} // namespace ruvo
