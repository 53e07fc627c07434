#pragma once

#include "core/wire/WireError.h"
#include "core/wire/WireType.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace ruvo::wire {

// Appends the standard Protocol Buffers encoding to a caller's byte vector.
//
// Owns nothing but a reference to the output; one writer serves one write on one thread. A
// length-delimited field is written by reserving one byte for its length and moving the contents
// when the length needs more, so the only allocation is the growth of the output vector (reuse one
// vector and a write allocates nothing). The first failure (a value the model refuses, nesting too
// deep) is kept; later writes still run but the bytes are unusable and the caller gets the error.
// Call Finish() (or destroy the writer) to trim the vector to the bytes written.
class ProtoWriter {
public:
    explicit ProtoWriter(std::vector<std::uint8_t>& output)
        : _output(output)
        , _start(output.size())
        , _pos(output.size())
    {
        _data = _output.data();
        _capacity = _output.size();
    }
    ProtoWriter(const ProtoWriter&) = delete;
    ProtoWriter& operator=(const ProtoWriter&) = delete;
    ~ProtoWriter() { Finish(); }

    // Trims the output to what was written. Safe to call more than once.
    void Finish()
    {
        if (_output.size() != _pos) {
            _output.resize(_pos);
            _data = _output.data();
            _capacity = _pos;
        }
    }

    std::size_t BytesWritten() const { return _pos - _start; }

    void WriteTag(std::uint32_t field, WireType type)
    {
        WriteVarint((static_cast<std::uint64_t>(field) << 3) | static_cast<std::uint64_t>(type));
    }

    void WriteVarint(std::uint64_t value)
    {
        Reserve(10);
        _pos = static_cast<std::size_t>(EncodeVarint(_data + _pos, value) - _data);
    }

    // A varint field, header and value, with one bounds check (the common case of every scalar).
    void WriteVarintField(std::uint32_t field, std::uint64_t value)
    {
        Reserve(15);
        std::uint8_t* p = EncodeVarint(_data + _pos, static_cast<std::uint64_t>(field) << 3);
        _pos = static_cast<std::size_t>(EncodeVarint(p, value) - _data);
    }

    // A negative int32 is sign-extended to 64 bits: ten bytes on the wire.
    void WriteInt32(std::int32_t value) { WriteVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    void WriteInt64(std::int64_t value) { WriteVarint(static_cast<std::uint64_t>(value)); }
    void WriteUInt32(std::uint32_t value) { WriteVarint(value); }
    void WriteUInt64(std::uint64_t value) { WriteVarint(value); }
    void WriteBool(bool value) { WriteVarint(value ? 1 : 0); }
    void WriteSInt32(std::int32_t value) { WriteVarint(ZigZagEncode32(value)); }
    void WriteSInt64(std::int64_t value) { WriteVarint(ZigZagEncode64(value)); }

    void WriteFixed32(std::uint32_t value)
    {
        Reserve(4);
        StoreLittleEndian(_data + _pos, value);
        _pos += 4;
    }
    void WriteFixed64(std::uint64_t value)
    {
        Reserve(8);
        StoreLittleEndian(_data + _pos, value);
        _pos += 8;
    }
    void WriteFloat(float value) { WriteFixed32(std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { WriteFixed64(std::bit_cast<std::uint64_t>(value)); }

    // Length prefix and bytes (the contents of a length-delimited field, after its header).
    void WriteLengthDelimited(const void* bytes, std::size_t size)
    {
        WriteVarint(size);
        Reserve(size);
        if (size != 0) {
            std::memcpy(_data + _pos, bytes, size);
        }
        _pos += size;
    }
    void WriteString(std::string_view text) { WriteLengthDelimited(text.data(), text.size()); }
    void WriteBytes(std::span<const std::uint8_t> bytes) { WriteLengthDelimited(bytes.data(), bytes.size()); }

    // A nested message: BeginMessage writes the header and reserves the length; EndMessage fills
    // it in. Nesting deeper than MaxNestingDepth fails the write with a recursion error; callers
    // skip writing the contents once Ok() is false, so a cycle of shared objects terminates.
    struct MessageMark {
        std::size_t LengthAt;
    };
    MessageMark BeginMessage(std::uint32_t field)
    {
        Reserve(6);
        _pos = static_cast<std::size_t>(
            EncodeVarint(_data + _pos, (static_cast<std::uint64_t>(field) << 3) | 2) - _data);
        MessageMark mark {_pos};
        _pos += 1;
        if (++_depth > MaxNestingDepth) {
            FailRecursion();
        }
        return mark;
    }
    void EndMessage(MessageMark mark)
    {
        --_depth;
        std::size_t length = _pos - mark.LengthAt - 1;
        if (length < 0x80) {
            _data[mark.LengthAt] = static_cast<std::uint8_t>(length);
            return;
        }
        MoveForLongLength(mark, length);
    }

    bool Ok() const { return !_error; }
    const WireError& Error() const { return _error; }
    // Keeps the first failure only: it is the cause, later ones are consequences.
    void Fail(WireErrorKind kind, std::string message)
    {
        if (!_error) {
            _error = WireError {kind, std::move(message)};
        }
    }

private:
    void Reserve(std::size_t bytes)
    {
        if (_capacity - _pos < bytes) [[unlikely]] {
            Grow(bytes);
        }
    }
    static std::uint8_t* EncodeVarint(std::uint8_t* p, std::uint64_t value)
    {
        while (value >= 0x80) {
            *p++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(value);
        return p;
    }
    void Grow(std::size_t bytes);
    void MoveForLongLength(MessageMark mark, std::size_t length);
    void FailRecursion();

    template<class U> static void StoreLittleEndian(std::uint8_t* p, U value)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, &value, sizeof(U));
        } else {
            for (std::size_t i = 0; i < sizeof(U); ++i) {
                p[i] = static_cast<std::uint8_t>(value >> (8 * i));
            }
        }
    }

    std::vector<std::uint8_t>& _output;
    std::uint8_t* _data = nullptr;
    std::size_t _capacity = 0;
    std::size_t _start = 0;
    std::size_t _pos = 0;
    int _depth = 0;
    WireError _error;
};

} // namespace ruvo::wire
