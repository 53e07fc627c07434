#pragma once

#include "core/wire/KeyValuePair.h"
#include "core/wire/WireError.h"

#include <any>
#include <cstdint>
#include <span>
#include <string_view>
#include <typeinfo>

namespace ruvo {

// The serializer contract through which requests, replies, local files, the client-action log and
// realtime payloads are turned into bytes and back. This is the type-erased core that every
// serializer implements; ProtobufSerializer adds typed templates over its own fast path.
// Implementations hold no mutable state: one instance serves every thread.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    // Reads the first `length` bytes of `data` as one message of `type`.
    virtual wire::WireResult<std::any> Deserialize(
        std::span<const std::uint8_t> data, std::int32_t length, const std::type_info& type) const = 0;
    // Writes an object (std::shared_ptr<T>, or a T by value) as one message of its own type.
    virtual wire::WireResult<Bytes> SerializeObject(const std::any& obj) const = 0;
    // The content type of what this serializer writes.
    virtual std::string_view MimeType() const = 0;
};

// Marks the serializer that reads realtime event payloads.
class IServerEventsSerializer : public virtual ISerializer { };

} // namespace ruvo
