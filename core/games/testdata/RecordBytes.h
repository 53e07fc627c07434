#pragma once

// Test support for the game records: write a record to bytes, read it back, and see which error a
// write or read met. Header-only, used by the tests of this folder.

#include "core/wire/Record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace ruvo::games_test {

using Bytes = std::vector<std::uint8_t>;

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

template<class R> Bytes Write(const R& record)
{
    Bytes bytes;
    wire::ProtoWriter writer(bytes);
    wire::WriteRecord(writer, record);
    writer.Finish();
    EXPECT_TRUE(writer.Ok()) << writer.Error().Message;
    return bytes;
}

template<class R> wire::WireErrorKind WriteError(const R& record)
{
    Bytes bytes;
    wire::ProtoWriter writer(bytes);
    wire::WriteRecord(writer, record);
    writer.Finish();
    return writer.Error().Kind;
}

template<class R> R Read(const Bytes& bytes, R record = {})
{
    wire::ProtoReader reader(bytes);
    wire::ReadRecord(reader, record);
    EXPECT_TRUE(reader.Ok()) << reader.Error().Message;
    return record;
}

template<class R> wire::WireErrorKind ReadError(const Bytes& bytes)
{
    R record {};
    wire::ProtoReader reader(bytes);
    wire::ReadRecord(reader, record);
    return reader.Error().Kind;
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

} // namespace ruvo::games_test
