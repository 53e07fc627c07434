#include "core/wire/ProtoWriter.h"

#include <algorithm>
#include <cstring>

namespace ruvo::wire {

void ProtoWriter::Grow(std::size_t bytes)
{
    std::size_t needed = _pos + bytes;
    std::size_t next = std::max<std::size_t>({needed, _capacity * 2, 256});
    const bool inInline = _data == _inline;
    _output.resize(_start + next);
    if (inInline) {
        std::memcpy(_output.data() + _start, _inline, _pos);
    }
    _data = _output.data() + _start;
    _capacity = next;
}

void ProtoWriter::MoveForLongLength(MessageMark mark, std::size_t length)
{
    int lengthSize = VarintSize(length);
    Reserve(static_cast<std::size_t>(lengthSize - 1));
    std::uint8_t* contents = _data + mark.LengthAt + 1;
    std::memmove(contents + lengthSize - 1, contents, length);
    _pos += static_cast<std::size_t>(lengthSize - 1);
    std::uint8_t* p = _data + mark.LengthAt;
    std::uint64_t value = length;
    while (value >= 0x80) {
        *p++ = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    *p = static_cast<std::uint8_t>(value);
}

void ProtoWriter::FailRecursion()
{
    Fail(WireErrorKind::Recursion,
        "Possible recursion detected: nesting deeper than " + std::to_string(MaxNestingDepth) + " messages");
}

std::string_view ToString(WireErrorKind kind)
{
    switch (kind) {
    case WireErrorKind::None:
        return "None";
    case WireErrorKind::Malformed:
        return "Malformed";
    case WireErrorKind::DepthExceeded:
        return "DepthExceeded";
    case WireErrorKind::Recursion:
        return "Recursion";
    case WireErrorKind::UnknownEnumValue:
        return "UnknownEnumValue";
    case WireErrorKind::Overflow:
        return "Overflow";
    case WireErrorKind::UnexpectedSubtype:
        return "UnexpectedSubtype";
    case WireErrorKind::CannotCreateInstance:
        return "CannotCreateInstance";
    case WireErrorKind::DuplicateKey:
        return "DuplicateKey";
    case WireErrorKind::NullKey:
        return "NullKey";
    case WireErrorKind::NullElement:
        return "NullElement";
    case WireErrorKind::NullReference:
        return "NullReference";
    case WireErrorKind::ArgumentNull:
        return "ArgumentNull";
    case WireErrorKind::InvalidCast:
        return "InvalidCast";
    case WireErrorKind::UnexpectedType:
        return "UnexpectedType";
    case WireErrorKind::NotBuilt:
        return "NotBuilt";
    case WireErrorKind::OutOfRange:
        return "OutOfRange";
    }
    return "Unknown";
}

} // namespace ruvo::wire
