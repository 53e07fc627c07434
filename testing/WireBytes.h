#pragma once

// Test support for wire records: writing a value to bytes and reading it back, with the wire error
// kept for checks of refused values, and small builders for expected bytes. Header-only, because
// ruvo_testing links only the platform layer; include it from test binaries of core and above.
//
//   EXPECT_EQ(BytesOf(record), Hex("08 05 18 78"));                     // must write cleanly
//   EXPECT_EQ(ValueOf<Record>(bytes).Name, "a");                         // must read cleanly
//   EXPECT_EQ(WriteWire(bad).Error.Kind, wire::WireErrorKind::Recursion); // expected to fail
//   EXPECT_EQ(ReadWire<Record>(Hex("18 04")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
//
// Values go through the top-level writer and reader: a record is the message itself, a shared
// pointer is followed (a null one refused), anything else is field 1.

#include "core/wire/Record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::testing {

struct Written {
    Bytes Data;
    wire::WireError Error;
    bool Ok() const { return !Error; }
};

template<class T> Written WriteWire(const T& value)
{
    Written result;
    wire::ProtoWriter writer(result.Data);
    wire::WriteTopLevel(writer, value);
    writer.Finish();
    result.Error = writer.Error();
    return result;
}

// The bytes of a value that must write without error.
template<class T> Bytes BytesOf(const T& value)
{
    Written written = WriteWire(value);
    if (!written.Ok())
        ADD_FAILURE() << "write failed: " << written.Error.Message;
    return written.Data;
}

template<class T> struct ReadResult {
    T Value {};
    wire::WireError Error;
    bool Ok() const { return !Error; }
};

// Reads into `value` (a record, or a shared pointer that may be null); what was read before an
// error stays in the result.
template<class T> ReadResult<T> ReadWire(const Bytes& bytes, T value = {})
{
    ReadResult<T> result {std::move(value), {}};
    wire::ProtoReader reader(bytes);
    wire::ReadTopLevel(reader, result.Value);
    result.Error = reader.Error();
    return result;
}

// The value read from bytes that must read without error.
template<class T> T ValueOf(const Bytes& bytes, T value = {})
{
    auto read = ReadWire<T>(bytes, std::move(value));
    if (!read.Ok())
        ADD_FAILURE() << "read failed: " << read.Error.Message;
    return std::move(read.Value);
}

// The numbers of the top-level fields, in the order written.
inline std::vector<std::uint32_t> FieldNumbers(const Bytes& bytes)
{
    std::vector<std::uint32_t> numbers;
    wire::ProtoReader reader(bytes);
    while (std::uint32_t number = reader.ReadTag()) {
        numbers.push_back(number);
        reader.SkipField();
    }
    EXPECT_TRUE(reader.Ok());
    return numbers;
}

// "08 05 18 78" -> {0x08, 0x05, 0x18, 0x78}
inline Bytes Hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream in(text);
    std::string part;
    while (in >> part) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(part, nullptr, 16)));
    }
    return bytes;
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A length-delimited field with a short payload (under 128 bytes): tag bytes, length, payload.
inline Bytes Delimited(Bytes tag, const Bytes& payload)
{
    tag.push_back(static_cast<std::uint8_t>(payload.size()));
    tag.insert(tag.end(), payload.begin(), payload.end());
    return tag;
}

// A successful reply envelope (Response<T>) around a short data message: field 2 true, then the
// data in field 101.
inline Bytes EnvelopeBytes(const Bytes& data)
{
    return Concat({{0x10, 0x01}, Delimited({0xAA, 0x06}, data)});
}

// The characters of a text as bytes, and back (for a reference library that speaks strings).
inline Bytes Text(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

inline std::string TextOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace ruvo::testing
