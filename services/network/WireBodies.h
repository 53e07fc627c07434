#pragma once

// Typed writing and reading of bodies through whichever ISerializer is registered. The client's
// Protocol Buffers serializer is used through its typed path (any record type, no key needed);
// another serializer goes through the type-erased contract, which knows the model's registered types.
// Nothing here throws for bad data: failures come back as WireErrors. Any thread.

#include "core/wire/ISerializer.h"
#include "core/wire/ProtobufSerializer.h"

#include <any>
#include <memory>
#include <span>

namespace ruvo::NetworkWire {

template<class T> wire::WireResult<Bytes> Serialize(const ISerializer& serializer, const T& value)
{
    if (const auto* protobuf = dynamic_cast<const ProtobufSerializer*>(&serializer))
        return protobuf->Serialize(value);
    return serializer.SerializeObject(std::any(std::make_shared<T>(value)));
}

template<class T>
wire::WireResult<T> Deserialize(const ISerializer& serializer, std::span<const std::uint8_t> data, std::int32_t length)
{
    if (const auto* protobuf = dynamic_cast<const ProtobufSerializer*>(&serializer))
        return protobuf->template Deserialize<T>(data, length);
    auto result = serializer.Deserialize(data, length, typeid(T));
    if (!result)
        return result.Error();
    if (auto* shared = std::any_cast<std::shared_ptr<T>>(&result.Value()); shared && *shared)
        return T(**shared);
    if (auto* value = std::any_cast<T>(&result.Value()))
        return std::move(*value);
    return wire::WireError {wire::WireErrorKind::InvalidCast, "The serializer returned another type"};
}

} // namespace ruvo::NetworkWire
