/*
 * Holds the reader's less frequent paths: long varints, stepping over unwanted fields and groups,
 * counting a repeated field's run, and recording errors. SkipField and CountOccurrences act on the
 * wire type left by the last header, so they must be called before the value is read. Failures end
 * in Fail, which moves the position to the end of the data so that the caller's field loop stops
 * at its next ReadTag.
 */
#include "core/wire/ProtoReader.h"

namespace ruvo::wire {

namespace {

// Steps over one varint without reading past `limit`; null when it is cut off or too long.
const std::uint8_t* SkipVarint(const std::uint8_t* p, const std::uint8_t* limit, std::uint64_t* value = nullptr)
{
    std::uint64_t result = 0;
    // Shifts 0 to 63 allow ten bytes. The value is stored only when the varint is complete, so a
    // null result leaves the caller's variable as it was.
    for (int shift = 0; shift < 70 && p < limit; shift += 7) {
        std::uint8_t byte = *p++;
        result |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) {
            if (value != nullptr) {
                *value = result;
            }
            return p;
        }
    }
    return nullptr;
}

} // namespace

std::size_t ProtoReader::CountOccurrences(std::uint32_t field) const
{
    // The wire type is part of the comparison, so the same field number in another form ends the
    // run.
    const std::uint64_t wanted = (static_cast<std::uint64_t>(field) << 3) | static_cast<std::uint64_t>(_wireType);
    const std::uint8_t* p = _pos;
    std::uint64_t tag = wanted;
    std::size_t count = 0;
    // The occurrence is counted before its value is checked, so the result is at least 1. With 05
    // 08 06 10 01 left after a first header 0x08, the count is 2 and the header 0x10 ends it.
    for (;;) {
        // p is at the value of an occurrence.
        ++count;
        std::uint64_t length = 0;
        switch (static_cast<WireType>(tag & 7)) {
        case WireType::Varint:
            p = SkipVarint(p, _limit);
            break;
        case WireType::Fixed64:
            p = _limit - p >= 8 ? p + 8 : nullptr;
            break;
        case WireType::Fixed32:
            p = _limit - p >= 4 ? p + 4 : nullptr;
            break;
        case WireType::LengthDelimited:
            p = SkipVarint(p, _limit, &length);
            // The length is compared with what remains before it is added, because a huge one
            // would take the pointer out of the buffer.
            p = p != nullptr && length <= static_cast<std::uint64_t>(_limit - p) ? p + length : nullptr;
            break;
        default:
            p = nullptr; // groups are not stepped over here
            break;
        }
        if (p == nullptr || p >= _limit) {
            return count;
        }
        if (*p < 0x80) {
            tag = *p++;
        } else if (p = SkipVarint(p, _limit, &tag); p == nullptr) {
            return count;
        }
        if (tag != wanted) {
            return count; // writers put a repeated field's elements together; a later run grows the list
        }
    }
}

std::uint64_t ProtoReader::ReadVarintSlow()
{
    // The position moves only once the last byte is found. The tenth byte is shifted by 63, so
    // only its lowest bit counts.
    if (_limit - _pos >= 10) {
        // Room for the longest varint: no bounds check per byte.
        std::uint64_t result = 0;
        for (int i = 0; i < 10; ++i) {
            std::uint64_t byte = _pos[i];
            result |= (byte & 0x7F) << (7 * i);
            if (byte < 0x80) {
                _pos += i + 1;
                return result;
            }
        }
        FailMalformed("varint longer than ten bytes");
        return 0;
    }
    // Near the end each byte needs its own check, which also tells a varint that is cut off from
    // one that is too long.
    std::uint64_t result = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        if (_pos >= _limit) {
            FailMalformed("truncated varint");
            return 0;
        }
        std::uint8_t byte = *_pos++;
        result |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) {
            return result;
        }
    }
    FailMalformed("varint longer than ten bytes");
    return 0;
}

// Skipping goes through the ordinary reads and drops their results, so a skipped field gets the
// same bounds checks as one that is wanted.
void ProtoReader::SkipField()
{
    switch (_wireType) {
    case WireType::Varint:
        ReadVarint();
        return;
    case WireType::Fixed64:
        ReadFixed64();
        return;
    case WireType::Fixed32:
        ReadFixed32();
        return;
    case WireType::LengthDelimited:
        ReadBytesView();
        return;
    case WireType::StartGroup: {
        // The header's field number is needed to find the matching end.
        return SkipGroup(0);
    }
    case WireType::EndGroup:
        FailMalformed("end of a group that was not started");
        return;
    }
    FailMalformed("invalid wire type");
}

void ProtoReader::SkipGroup(std::uint32_t)
{
    // Groups nest; each level counts against the depth limit like a nested message.
    int startDepth = _depth;
    if (++_depth > _maxDepth) {
        FailDepth();
        return;
    }
    // Nested groups raise _depth instead of calling this method again, so deep input does not use
    // up the stack. The loop is done when the depth is back where it started.
    while (Ok() && _depth > startDepth) {
        // ReadTag gives 0 at the end without an error, so a group that is never closed has to be
        // caught here.
        if (_pos >= _limit) {
            FailMalformed("unterminated group");
            break;
        }
        std::uint32_t field = ReadTag();
        if (field == 0) {
            break;
        }
        switch (_wireType) {
        case WireType::StartGroup:
            if (++_depth > _maxDepth) {
                FailDepth();
            }
            break;
        case WireType::EndGroup:
            --_depth;
            break;
        default:
            SkipField();
            break;
        }
    }
    // The loop can also stop with groups still open, after an error or a field number of 0, so the
    // depth is put back for the enclosing message.
    _depth = startDepth;
}

void ProtoReader::Fail(WireErrorKind kind, std::string message)
{
    // The first error is kept, since later ones may only follow from the position having been
    // moved.
    if (!_error) {
        _error = WireError {kind, std::move(message)};
    }
    // With the position at the very end, it stays at or past any outer limit that ExitMessage
    // restores later, so enclosing loops stop as well.
    _pos = _end;
    _limit = _end;
}

void ProtoReader::FailMalformed(const char* what)
{
    Fail(WireErrorKind::Malformed, std::string("Malformed message: ") + what);
}

// Reports the wire type of the latest header, so call it before another one is read.
void ProtoReader::FailWireType(std::uint32_t field)
{
    Fail(WireErrorKind::Malformed,
        "Malformed message: wrong wire type " + std::to_string(static_cast<int>(_wireType)) + " for field "
            + std::to_string(field));
}

void ProtoReader::FailDepth()
{
    Fail(WireErrorKind::DepthExceeded, "Message nested deeper than " + std::to_string(_maxDepth) + " levels");
}

} // namespace ruvo::wire
