/*
 * Builds one MessagePack byte stream by appending to a single buffer. The typed methods put down a
 * marker byte, into which small values and counts are folded, and Big then adds the number or
 * length behind it, most significant byte first. Write picks the method by the value's kind and
 * calls itself for the elements of a sequence. A header only announces a count, so whoever writes
 * one must follow it with exactly that many elements, or key and value pairs for a map.
 */
#include "services/sdk/MsgPack.h"

#include <bit>
#include <limits>

namespace ruvo::sdk {

// Big(0x1234, 2) shifts by 8 and then by 0, appending 0x12 and 0x34. Higher bits are cut off, so
// the caller must pick a width that holds the value.
void MsgPackWriter::Big(std::uint64_t value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        _bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void MsgPackWriter::UInt(std::uint64_t value)
{
    if (value <= 0x7f) {
        _bytes.push_back(static_cast<std::uint8_t>(value));
    } else if (value <= 0xff) {
        _bytes.push_back(0xcc);
        Big(value, 1);
    } else if (value <= 0xffff) {
        _bytes.push_back(0xcd);
        Big(value, 2);
    } else if (value <= 0xffffffffULL) {
        _bytes.push_back(0xce);
        Big(value, 4);
    } else {
        _bytes.push_back(0xcf);
        Big(value, 8);
    }
}

void MsgPackWriter::Int(std::int64_t value)
{
    // Non-negative numbers share UInt's forms, so 200 becomes 0xcc 0xc8.
    if (value >= 0) {
        UInt(static_cast<std::uint64_t>(value));
        return;
    }
    // In two's complement the low bytes of a negative number are its narrower form, so Big can cut
    // it: -100 goes out as 0xd0 0x9c.
    const auto bits = static_cast<std::uint64_t>(value);
    if (value >= -32) {
        // The low byte is the whole encoding here: -1 gives 0xff and -32 gives 0xe0.
        _bytes.push_back(static_cast<std::uint8_t>(bits));
    } else if (value >= std::numeric_limits<std::int8_t>::min()) {
        _bytes.push_back(0xd0);
        Big(bits, 1);
    } else if (value >= std::numeric_limits<std::int16_t>::min()) {
        _bytes.push_back(0xd1);
        Big(bits, 2);
    } else if (value >= std::numeric_limits<std::int32_t>::min()) {
        _bytes.push_back(0xd2);
        Big(bits, 4);
    } else {
        _bytes.push_back(0xd3);
        Big(bits, 8);
    }
}

void MsgPackWriter::Float(float value)
{
    _bytes.push_back(0xca);
    // bit_cast keeps the exact bit pattern, where a numeric conversion would drop the fraction.
    Big(std::bit_cast<std::uint32_t>(value), 4);
}

void MsgPackWriter::Double(double value)
{
    _bytes.push_back(0xcb);
    Big(std::bit_cast<std::uint64_t>(value), 8);
}

void MsgPackWriter::Text(std::string_view value)
{
    // The length counts bytes, not characters. 31 bytes give the marker 0xbf, 32 bytes give 0xd9
    // 0x20.
    const auto size = value.size();
    if (size <= 31) {
        _bytes.push_back(static_cast<std::uint8_t>(0xa0 | size));
    } else if (size <= 0xff) {
        _bytes.push_back(0xd9);
        Big(size, 1);
    } else if (size <= 0xffff) {
        _bytes.push_back(0xda);
        Big(size, 2);
    } else {
        _bytes.push_back(0xdb);
        Big(size, 4);
    }
    _bytes.insert(_bytes.end(), value.begin(), value.end());
}

void MsgPackWriter::ArrayHeader(std::size_t count)
{
    // Arrays have no form with a one-byte count, so 16 elements go straight to 0xdc 0x00 0x10.
    if (count <= 15) {
        _bytes.push_back(static_cast<std::uint8_t>(0x90 | count));
    } else if (count <= 0xffff) {
        _bytes.push_back(0xdc);
        Big(count, 2);
    } else {
        _bytes.push_back(0xdd);
        Big(count, 4);
    }
}

void MsgPackWriter::MapHeader(std::size_t count)
{
    // The count is of pairs: 2 gives 0x82, and four values must follow.
    if (count <= 15) {
        _bytes.push_back(static_cast<std::uint8_t>(0x80 | count));
    } else if (count <= 0xffff) {
        _bytes.push_back(0xde);
        Big(count, 2);
    } else {
        _bytes.push_back(0xdf);
        Big(count, 4);
    }
}

// Keep the kinds in step with the cases of Write. None belongs here although Write leaves it to
// its default, as nil is its proper form. An empty sequence passes.
bool HasMsgPackForm(const engine::Value& value)
{
    using Kind = engine::Value::Kind;
    switch (value.GetKind()) {
    case Kind::None:
    case Kind::Bool:
    case Kind::Int8:
    case Kind::UInt8:
    case Kind::Int16:
    case Kind::UInt16:
    case Kind::Int32:
    case Kind::UInt32:
    case Kind::Int64:
    case Kind::UInt64:
    case Kind::Float:
    case Kind::Double:
    case Kind::Text:
    case Kind::Enum:
        return true;
    case Kind::Sequence:
        for (const auto& element : *value.AsSequence())
            if (!HasMsgPackForm(element))
                return false;
        return true;
    default:
        return false;
    }
}

void MsgPackWriter::Write(const engine::Value& value)
{
    using Kind = engine::Value::Kind;
    switch (value.GetKind()) {
    case Kind::Bool:
        Bool(value.Get<bool>());
        return;
    case Kind::Int8:
        Int(value.Get<std::int8_t>());
        return;
    case Kind::UInt8:
        UInt(value.Get<std::uint8_t>());
        return;
    case Kind::Int16:
        Int(value.Get<std::int16_t>());
        return;
    case Kind::UInt16:
        UInt(value.Get<std::uint16_t>());
        return;
    case Kind::Int32:
        Int(value.Get<std::int32_t>());
        return;
    case Kind::UInt32:
        UInt(value.Get<std::uint32_t>());
        return;
    case Kind::Int64:
        Int(value.Get<std::int64_t>());
        return;
    case Kind::UInt64:
        UInt(value.Get<std::uint64_t>());
        return;
    case Kind::Float:
        Float(value.Get<float>());
        return;
    case Kind::Double:
        Double(value.Get<double>());
        return;
    case Kind::Text:
        Text(value.Get<std::string>());
        return;
    case Kind::Enum:
        Int(value.Get<engine::EnumValue>().Number);
        return;
    case Kind::Sequence: {
        const auto& elements = *value.AsSequence();
        ArrayHeader(elements.size());
        for (const auto& element : elements)
            Write(element);
        return;
    }
    default:
        // Even a kind without a form writes one byte, so the count in an enclosing array header
        // stays right.
        Nil();
        return;
    }
}

} // namespace ruvo::sdk
