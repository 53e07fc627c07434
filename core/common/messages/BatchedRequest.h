#pragma once

// One call inside a batch. It has no identity of its own: a call is known in the batch only by its
// position, and entry i of the BatchedResponse is its reply. The body of a batch request is the list
// of entries in batch order as a top-level list: field 1 repeated, one BatchedRequest per entry.

#include "core/common/InsertionOrderedMap.h"
#include "core/common/messages/HttpMethod.h"
#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A body carried byte by byte: on the wire a repeated uint32 with one element per byte, written
// unpacked (a field header before every byte) and read packed or unpacked. A distinct type so that
// it is not taken for a bytes field.
struct ByteList : std::vector<std::uint8_t> {
    using std::vector<std::uint8_t>::vector;
    ByteList() = default;
    explicit ByteList(std::vector<std::uint8_t> bytes)
        : std::vector<std::uint8_t>(std::move(bytes))
    { }
};

struct BatchedRequest : Request {
    // The call's route relative to the server's base address, as it would be used alone.
    std::optional<std::string> MethodName;
    HttpMethod Method = HttpMethod::Get;
    // The call's encoded (and, when marked, scrambled) body; none when the call has no request
    // record. An empty body and an absent one are the same on the wire: both read back as none.
    std::optional<ByteList> Content;
    // The call's own extra headers and query parameters, in the order the call added them; the common
    // ones travel once, on the batch.
    std::optional<InsertionOrderedMap<std::string, std::string>> Headers;
    std::optional<InsertionOrderedMap<std::string, std::string>> QueryParams;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &BatchedRequest::MethodName), Field(2, &BatchedRequest::Method),
            Field(3, &BatchedRequest::Content), Field(4, &BatchedRequest::Headers),
            Field(5, &BatchedRequest::QueryParams));
    }
};

} // namespace ruvo

namespace ruvo::wire {

template<> struct Codec<ByteList> {
    static constexpr bool Packable = false;
    static bool ShouldWrite(const ByteList& value) { return !value.empty(); }
    static void Write(ProtoWriter& writer, std::uint32_t field, const ByteList& value, FieldOptions)
    {
        for (const std::uint8_t byte : value) {
            writer.WriteTag(field, WireType::Varint);
            writer.WriteUInt32(byte);
        }
    }
    static void Read(ProtoReader& reader, ByteList& value, std::uint32_t field, FieldOptions)
    {
        if (reader.LastWireType() == WireType::LengthDelimited) {
            ProtoReader::Scope scope;
            if (reader.EnterMessage(scope)) {
                while (!AtEndOrFailed(reader)) {
                    ReadElement(reader, value);
                }
            }
            reader.ExitMessage(scope);
            return;
        }
        if (reader.LastWireType() != WireType::Varint) {
            reader.FailWireType(field);
            return;
        }
        ReadElement(reader, value);
    }

private:
    static bool AtEndOrFailed(const ProtoReader& reader) { return reader.AtEnd() || !reader.Ok(); }
    static void ReadElement(ProtoReader& reader, ByteList& value)
    {
        const std::uint64_t element = reader.ReadVarint();
        if (!reader.Ok()) {
            return;
        }
        // Each element stands for one byte of the body; anything larger cannot be one.
        if (element > 0xFF) {
            FailOverflow(reader, static_cast<std::int64_t>(element));
            return;
        }
        value.push_back(static_cast<std::uint8_t>(element));
    }
};

} // namespace ruvo::wire

namespace ruvo {

RUVO_WIRE_DECLARE(85, BatchedRequest);
// The map entry from text to text (Headers, QueryParams and every other such map of the system).
RUVO_WIRE_DECLARE(1274, KeyValuePair<std::string, std::string>);

} // namespace ruvo
