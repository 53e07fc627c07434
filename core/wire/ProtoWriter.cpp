/*
 * Holds the writer's rarer steps: making room, widening a message's length, and stopping on
 * errors; it also names the error kinds. Output goes through raw pointers into either the inline
 * buffer or the vector, and growing replaces all of them. Positions that must outlive a write are
 * therefore kept as offsets from the base.
 */
#include "core/wire/ProtoWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ruvo::wire {

void ProtoWriter::Grow(std::size_t bytes)
{
    // Sizes are taken first, because the resize may move the storage that the old pointers refer
    // to.
    const std::size_t written = BytesWritten();
    const std::size_t capacity = static_cast<std::size_t>(_limit - _base);
    // With 250 of 256 bytes used, asking for 10 gives 512, and asking for 1000 gives 1250.
    const std::size_t next = std::max<std::size_t>({written + bytes, capacity * 2, 256});
    const bool inInline = _base == _inline;
    _output.resize(_start + next);
    // Only inline bytes need copying; resize keeps what is already in the vector, including
    // anything before _start.
    if (inInline) {
        std::memcpy(_output.data() + _start, _inline, written);
    }
    _base = _output.data() + _start;
    _cursor = _base + written;
    _limit = _base + next;
}

// One byte was left for the length, which is enough up to 127. For 300 the varint takes two bytes,
// so the contents move up by one and 0xAC 0x02 goes in front. They must be the last bytes written.
void ProtoWriter::MoveForLongLength(MessageMark mark, std::size_t length)
{
    const std::size_t lengthSize = SizeOfVarint(length);
    Reserve(lengthSize - 1);
    // Taken after Reserve, which may have moved the buffer.
    std::uint8_t* contents = _base + mark.LengthAt + 1;
    std::memmove(contents + lengthSize - 1, contents, length);
    _cursor += lengthSize - 1;
    // Must follow the move, as the longer varint overwrites the first bytes of the old contents.
    EncodeVarint(_base + mark.LengthAt, length);
}

void ProtoWriter::OverranClaim()
{
    // A bound too small for what was written is a defect of a codec, never of the data: stop
    // rather than carry on after writing past the room.
    std::fputs("ProtoWriter: a direct write went past the room it claimed\n", stderr);
    std::abort();
}

// An object that contains itself would nest forever, and depth is the sign of it. A graph that is
// merely very deep is refused too, hence "possible".
void ProtoWriter::FailRecursion()
{
    Fail(WireErrorKind::Recursion,
        "Possible recursion detected: nesting deeper than " + std::to_string(MaxNestingDepth) + " messages");
}

std::string_view ToString(WireErrorKind kind)
{
    // There is no default case, so compilers can warn when a new kind lacks a name; a value
    // outside the enum falls through to "Unknown".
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
    case WireErrorKind::ScramblingUnavailable:
        return "ScramblingUnavailable";
    }
    return "Unknown";
}

} // namespace ruvo::wire
