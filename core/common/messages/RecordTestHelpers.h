#pragma once

// Test support for the record tests of this folder: writing a value to bytes and reading it back,
// with the wire error kept for checks of refused values. Used only by *Test.cpp files.

#include "core/wire/Record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace ruvo::test {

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

// Reads into `value` (a record, or a shared pointer that may be null).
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

inline Bytes Text(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

} // namespace ruvo::test
