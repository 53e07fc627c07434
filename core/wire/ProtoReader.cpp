#include "core/wire/ProtoReader.h"

namespace ruvo::wire {

std::uint64_t ProtoReader::ReadVarintSlow()
{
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
    while (Ok() && _depth > startDepth) {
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
    _depth = startDepth;
}

void ProtoReader::Fail(WireErrorKind kind, std::string message)
{
    if (!_error) {
        _error = WireError {kind, std::move(message)};
    }
    _pos = _end;
    _limit = _end;
}

void ProtoReader::FailMalformed(const char* what)
{
    Fail(WireErrorKind::Malformed, std::string("Malformed message: ") + what);
}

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
