#pragma once

#include "core/wire/ISerializer.h"
#include "core/wire/Serializers.h"

#include <memory>
#include <span>
#include <string>

namespace ruvo {

// The serializer for the Protocol Buffers wire format over the wire type model.
//
// Keeps the model it was given for its lifetime and nothing else; every call uses its own buffer
// and reader or writer, so one instance serves every thread. Nothing throws for bad data or bad
// values: every failure comes back as a WireError. Serialize to bytes allocates only the returned
// vector; Serialize into a caller's vector allocates nothing when that vector has room. Reading
// wraps the caller's bytes without copying them.
//
// Typed use (the fast path, no type erasure):
//   auto bytes = serializer.Serialize(request);                       // WireResult<Bytes>
//   auto reply = serializer.Deserialize<UserLoginResponse>(bytes);    // WireResult<UserLoginResponse>
//   auto action = serializer.Deserialize<std::shared_ptr<ClientAction>>(bytes);  // polymorphic
// A record is its message; a polymorphic family member is written and read through its root; any
// other value (an enumeration, a date-time, a list) is field 1 of the message.
class ProtobufSerializer : public virtual ISerializer {
public:
    // Throws std::invalid_argument for a null model (a programming error).
    explicit ProtobufSerializer(std::shared_ptr<const Serializers> model);

    std::string_view MimeType() const override { return "application/x-protobuf"; }

    template<class T> wire::WireResult<Bytes> Serialize(const T& obj) const
    {
        Bytes bytes;
        wire::WireStatus status = Serialize(bytes, obj);
        if (!status) {
            return status.Error();
        }
        return bytes;
    }

    // Appends the message to `stream`; on failure `stream` holds unusable bytes after its old end.
    template<class T> wire::WireStatus Serialize(Bytes& stream, const T& obj) const
    {
        wire::ProtoWriter writer(stream);
        wire::WriteTopLevel(writer, obj);
        writer.Finish();
        if (!writer.Ok()) {
            return writer.Error();
        }
        return {};
    }

    template<class T> wire::WireResult<T> Deserialize(std::span<const std::uint8_t> data) const
    {
        return Deserialize<T>(data, static_cast<std::int32_t>(data.size()));
    }

    // Reads the first `length` bytes of `data` as one message of T.
    template<class T> wire::WireResult<T> Deserialize(std::span<const std::uint8_t> data, std::int32_t length) const
    {
        if (length < 0 || static_cast<std::size_t>(length) > data.size()) {
            return wire::WireError {wire::WireErrorKind::OutOfRange, "Length beyond the end of the data"};
        }
        wire::ProtoReader reader(data.first(static_cast<std::size_t>(length)));
        T value {};
        wire::ReadTopLevel(reader, value);
        if (!reader.Ok()) {
            return reader.Error();
        }
        return value;
    }

    // Reads one message of T into `value`, which may hold an earlier one: afterwards `value` is
    // what Deserialize<T> gives, but the strings, lists, list elements, map nodes and nested
    // records it held are reused where the message has the same shape, so that decoding messages
    // of one shape over and over into one value allocates nothing. An object held by a shared
    // pointer is reused only when `value` is its only owner. On failure `value` holds a valid but
    // unspecified part of the message.
    template<class T> wire::WireStatus DeserializeInto(std::span<const std::uint8_t> data, T& value) const
    {
        wire::ProtoReader reader(data);
        wire::ReadTopLevelReusing(reader, value);
        if (!reader.Ok()) {
            return reader.Error();
        }
        return {};
    }

    wire::WireResult<std::any> Deserialize(
        std::span<const std::uint8_t> data, std::int32_t length, const std::type_info& type) const override;
    wire::WireResult<Bytes> SerializeObject(const std::any& obj) const override;

    const Serializers& Model() const { return *_protoBufSerializer; }
    // The serializer's class name with the model's.
    std::string ToString() const;

private:
    std::shared_ptr<const Serializers> _protoBufSerializer;
};

} // namespace ruvo
