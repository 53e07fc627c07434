#pragma once

// Test support for values the model finds by type key rather than by their C++ type: bare
// enumerations, map entries and list messages, written and read through the model's dispatch by
// position, as replies and stored files are. Header-only, like WireBytes.h.
//
//   EXPECT_EQ(WriteByKey(wire::KeyOf<Status>, Status::Done).Data, Hex("08 02"));
//   EXPECT_EQ(ReadByKey<Status>(wire::KeyOf<Status>, Hex("08 04")).Error.Kind, Kind::UnknownEnumValue);

#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <any>
#include <cstdint>

namespace ruvo::testing {

inline Written WriteByKey(std::int32_t key, const std::any& value)
{
    Written written;
    wire::ProtoWriter writer(written.Data);
    Serializers().Serialize(key, value, writer);
    writer.Finish();
    written.Error = writer.Error();
    return written;
}

// The value read is kept only when the read succeeds.
template<class T> ReadResult<T> ReadByKey(std::int32_t key, const Bytes& bytes)
{
    ReadResult<T> result;
    wire::ProtoReader reader(bytes);
    std::any read = Serializers().Deserialize(key, {}, reader);
    result.Error = reader.Error();
    if (reader.Ok())
        result.Value = std::any_cast<T>(read);
    return result;
}

} // namespace ruvo::testing
