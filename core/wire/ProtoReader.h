#pragma once

#include "core/wire/WireError.h"
#include "core/wire/WireType.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::wire {

// Reads the standard Protocol Buffers encoding from bytes that it does not own (the caller keeps
// them alive for the reader's lifetime and for every string_view it hands out).
//
// Every read is checked against the end of the current message: a length beyond what remains, a
// varint longer than ten bytes, a bad tag or wire type, or nesting deeper than the limit records
// an error and moves the reader to the end, so that every loop over ReadTag() ends. Nothing is
// allocated from a length before that length has been checked against the remaining bytes.
// One reader serves one read on one thread.
class ProtoReader {
public:
    explicit ProtoReader(std::span<const std::uint8_t> data, int maxDepth = MaxNestingDepth)
        : _pos(data.data())
        , _limit(data.data() + data.size())
        , _end(data.data() + data.size())
        , _maxDepth(maxDepth)
    { }
    ProtoReader(const ProtoReader&) = delete;
    ProtoReader& operator=(const ProtoReader&) = delete;

    // The next field's number, or 0 at the end of the current message, at a field number of 0
    // (which ends it) or after an error. The field's wire type is then LastWireType().
    [[gnu::always_inline]] std::uint32_t ReadTag()
    {
        if (_pos >= _limit) {
            return 0;
        }
        std::uint64_t tag = *_pos;
        if (tag < 0x80) {
            ++_pos;
        } else {
            tag = ReadVarintSlow();
        }
        std::uint32_t field = static_cast<std::uint32_t>(tag >> 3);
        _wireType = static_cast<WireType>(tag & 7);
        if (field == 0 || tag > 0xFFFFFFFFu || (tag & 7) > 5) {
            if (tag <= 7) {
                // A field number of 0 ends the current message, as the platform's reader ends its
                // loop there; what follows in that message is not read.
                _pos = _limit;
                return 0;
            }
            FailMalformed("invalid field header");
            return 0;
        }
        return field;
    }
    WireType LastWireType() const { return _wireType; }

    // When the next field header is `field` with wire type `type` (in its usual one- or two-byte
    // form), steps over it as ReadTag would and returns true: the next element of a repeated
    // field, whose first header gave `type` (a nested message read since has left the wire type
    // of its own last field in LastWireType()). Otherwise reads nothing.
    [[gnu::always_inline]] bool NextTagIs(std::uint32_t field, WireType type)
    {
        const std::uint32_t tag = (field << 3) | static_cast<std::uint32_t>(type);
        if (tag < 0x80) {
            if (_pos < _limit && *_pos == tag) {
                ++_pos;
                _wireType = type;
                return true;
            }
            return false;
        }
        if (tag < 0x4000 && _limit - _pos >= 2 && _pos[0] == ((tag & 0x7F) | 0x80) && _pos[1] == (tag >> 7)) {
            _pos += 2;
            _wireType = type;
            return true;
        }
        return false;
    }

    [[gnu::always_inline]] std::uint64_t ReadVarint()
    {
        const std::uint8_t* p = _pos;
        if (p < _limit && *p < 0x80) {
            _pos = p + 1;
            return *p;
        }
        if (_limit - p >= 5) [[likely]] {
            // Up to five bytes (every 32-bit value) without a bounds check per byte.
            std::uint64_t result = p[0] & 0x7Fu;
            for (int i = 1; i < 5; ++i) {
                std::uint64_t byte = p[i];
                result |= (byte & 0x7Fu) << (7 * i);
                if (byte < 0x80) {
                    _pos = p + i + 1;
                    return result;
                }
            }
        }
        return ReadVarintSlow();
    }
    // An int32 is the low 32 bits of its varint, so both the ten-byte form of a negative value and
    // a shorter one read alike.
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadVarint()); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadVarint()); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadVarint()); }
    std::uint64_t ReadUInt64() { return ReadVarint(); }
    bool ReadBool() { return ReadVarint() != 0; }
    std::int32_t ReadSInt32() { return ZigZagDecode32(static_cast<std::uint32_t>(ReadVarint())); }
    std::int64_t ReadSInt64() { return ZigZagDecode64(ReadVarint()); }

    std::uint32_t ReadFixed32()
    {
        if (_limit - _pos < 4) {
            FailMalformed("truncated fixed32");
            return 0;
        }
        std::uint32_t value = LoadLittleEndian<std::uint32_t>(_pos);
        _pos += 4;
        return value;
    }
    std::uint64_t ReadFixed64()
    {
        if (_limit - _pos < 8) {
            FailMalformed("truncated fixed64");
            return 0;
        }
        std::uint64_t value = LoadLittleEndian<std::uint64_t>(_pos);
        _pos += 8;
        return value;
    }
    float ReadFloat() { return std::bit_cast<float>(ReadFixed32()); }
    double ReadDouble() { return std::bit_cast<double>(ReadFixed64()); }

    // The contents of a length-delimited field, checked against the current message's end.
    std::string_view ReadBytesView()
    {
        std::uint64_t length = ReadVarint();
        if (length > static_cast<std::uint64_t>(_limit - _pos)) {
            FailMalformed("length beyond the end of the data");
            return {};
        }
        std::string_view view(reinterpret_cast<const char*>(_pos), static_cast<std::size_t>(length));
        _pos += length;
        return view;
    }
    void ReadString(std::string& out)
    {
        std::string_view view = ReadBytesView();
        out.assign(view.data(), view.size());
    }
    void ReadBytes(std::vector<std::uint8_t>& out)
    {
        std::string_view view = ReadBytesView();
        out.assign(reinterpret_cast<const std::uint8_t*>(view.data()),
            reinterpret_cast<const std::uint8_t*>(view.data()) + view.size());
    }

    // A nested message (or a packed run): EnterMessage reads the length and narrows the reader to
    // it; ExitMessage moves past whatever of it was not read and restores the outer end. Returns
    // false (with the error recorded) when the length is bad or the nesting too deep; ExitMessage
    // must still be called.
    struct Scope {
        const std::uint8_t* OuterLimit;
    };
    [[gnu::always_inline]] bool EnterMessage(Scope& scope)
    {
        scope.OuterLimit = _limit;
        std::uint64_t length = ReadVarint();
        if (length > static_cast<std::uint64_t>(_limit - _pos)) {
            FailMalformed("length beyond the end of the data");
            return false;
        }
        if (++_depth > _maxDepth) {
            FailDepth();
            return false;
        }
        _limit = _pos + length;
        return true;
    }
    [[gnu::always_inline]] void ExitMessage(const Scope& scope)
    {
        if (Ok()) {
            _pos = _limit;
        }
        _limit = scope.OuterLimit;
        --_depth;
    }
    bool AtEnd() const { return _pos >= _limit; }

    // The usual form of a small nested message of varint fields 1 and 2, each absent or once and
    // in that order (a date-time's count and scale): when the next bytes are a one-byte length
    // and a message of exactly that form within it, reads them, and returns true with the values
    // (0 for an absent field), just as EnterMessage, the field loop and ExitMessage would. Else
    // reads nothing and returns false, and the caller reads the message the general way.
    [[gnu::always_inline]] bool TryReadTwoVarintMessage(std::uint64_t& first, std::uint64_t& second)
    {
        const std::uint8_t* p = _pos;
        if (p >= _limit || *p >= 0x80 || _depth >= _maxDepth || *p >= _limit - p) {
            return false;
        }
        const std::uint8_t* end = p + 1 + *p;
        ++p;
        first = 0;
        second = 0;
        if (p < end && *p == 0x08) {
            p = ReadVarintWithin(p + 1, end, first);
        }
        if (p != nullptr && p < end && *p == 0x10) {
            p = ReadVarintWithin(p + 1, end, second);
        }
        if (p != end) {
            return false;
        }
        _pos = end;
        return true;
    }

    // Skips the field whose header was just read (groups included, within the depth limit).
    void SkipField();

    // Reads the value of the varint field whose header was just read and of the occurrences that
    // follow it in a row, handing each to `sink` (the run of an unpacked repeated field); stops at
    // the first other field or error.
    template<class Sink> [[gnu::always_inline]] void ReadVarintRun(std::uint32_t field, Sink&& sink)
    {
        const std::uint32_t tag = field << 3;
        if (tag >= 0x80) {
            do {
                sink(ReadVarint());
            } while (Ok() && NextTagIs(field, WireType::Varint));
            return;
        }
        // One-byte headers: the position stays in a register between the elements.
        const std::uint8_t* p = _pos;
        for (;;) {
            // One call of the sink, so that it is inlined once.
            std::uint64_t value;
            if (p < _limit && *p < 0x80) {
                value = *p++;
            } else {
                _pos = p;
                value = ReadVarint();
                if (!Ok()) {
                    return;
                }
                p = _pos;
            }
            sink(value);
            if (p < _limit && *p == tag) {
                ++p;
                continue;
            }
            _pos = p;
            return;
        }
    }

    // How often the field whose header was just read occurs in a row from here (this occurrence
    // included, up to the next other field or the end of the current message): a hint for
    // reserving room before reading a repeated field. Reads nothing and records nothing; it stops
    // counting at the first byte it cannot step over (the read itself reports that).
    std::size_t CountOccurrences(std::uint32_t field) const;
    // How many varints a packed run of the current scope holds (its bytes below 0x80).
    std::size_t CountPackedVarints() const
    {
        std::size_t count = 0;
        for (const std::uint8_t* p = _pos; p < _limit; ++p) {
            count += *p < 0x80 ? 1 : 0;
        }
        return count;
    }

    bool Ok() const { return !_error; }
    const WireError& Error() const { return _error; }
    // Records the first error and moves to the end, so that every enclosing loop stops.
    void Fail(WireErrorKind kind, std::string message);
    void FailMalformed(const char* what);
    void FailWireType(std::uint32_t field);

private:
    std::uint64_t ReadVarintSlow();
    // A varint that ends before `end` (at most ten bytes, read as ReadVarint reads it): the byte
    // after it, or null.
    [[gnu::always_inline]] static const std::uint8_t* ReadVarintWithin(
        const std::uint8_t* p, const std::uint8_t* end, std::uint64_t& value)
    {
        std::uint64_t result = 0;
        for (int i = 0; i < 10 && p < end; ++i) {
            const std::uint64_t byte = *p++;
            result |= (byte & 0x7Fu) << (7 * i);
            if (byte < 0x80) {
                value = result;
                return p;
            }
        }
        return nullptr;
    }
    void FailDepth();
    void SkipGroup(std::uint32_t field);

    template<class U> static U LoadLittleEndian(const std::uint8_t* p)
    {
        U value;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, p, sizeof(U));
        } else {
            value = 0;
            for (std::size_t i = 0; i < sizeof(U); ++i) {
                value |= static_cast<U>(p[i]) << (8 * i);
            }
        }
        return value;
    }

    const std::uint8_t* _pos;
    const std::uint8_t* _limit;
    const std::uint8_t* _end;
    int _depth = 0;
    int _maxDepth;
    WireType _wireType = WireType::Varint;
    WireError _error;
};

} // namespace ruvo::wire
