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
// Owns nothing but a reference to the output; one writer serves one write on one thread. The
// bytes are written into a small buffer inside the writer first and appended to the vector by
// Finish() (so a short message costs one copy and no zero-filling of the vector's room); a message
// that outgrows it continues in the vector itself. A length-delimited field is written by
// reserving one byte for its length and moving the contents when the length needs more, so the
// only allocation is the growth of the output vector (reuse one vector and a write allocates
// nothing). The first failure (a value the model refuses, nesting too deep) is kept; later writes
// still run but the bytes are unusable and the caller gets the error. Call Finish() (or destroy
// the writer) to put the bytes written into the vector; until then it holds none or not all.
class ProtoWriter {
public:
    explicit ProtoWriter(std::vector<std::uint8_t>& output)
        : _output(output)
        , _start(output.size())
    {
        _data = _inline;
        _capacity = sizeof(_inline);
    }
    ProtoWriter(const ProtoWriter&) = delete;
    ProtoWriter& operator=(const ProtoWriter&) = delete;
    ~ProtoWriter() { Finish(); }

    // Puts what was written into the output, trimmed to it. Safe to call more than once.
    void Finish()
    {
        if (_data == _inline) {
            _output.insert(_output.end(), _inline, _inline + _pos);
            _data = _output.data() + _start;
            _capacity = _pos;
        } else if (_output.size() != _start + _pos) {
            _output.resize(_start + _pos);
            _data = _output.data() + _start;
            _capacity = _pos;
        }
    }

    std::size_t BytesWritten() const { return _pos; }

    [[gnu::always_inline]] void WriteTag(std::uint32_t field, WireType type)
    {
        WriteVarint((static_cast<std::uint64_t>(field) << 3) | static_cast<std::uint64_t>(type));
    }

    [[gnu::always_inline]] void WriteVarint(std::uint64_t value)
    {
        Reserve(10, [&] { return SizeOfVarint(value); });
        _pos = static_cast<std::size_t>(EncodeVarint(_data + _pos, value) - _data);
    }

    // A varint field, header and value, with one bounds check (the common case of every scalar).
    [[gnu::always_inline]] void WriteVarintField(std::uint32_t field, std::uint64_t value)
    {
        const std::uint64_t tag = static_cast<std::uint64_t>(field) << 3;
        Reserve(15, [&] { return SizeOfVarint(tag) + SizeOfVarint(value); });
        std::uint8_t* p = EncodeVarint(_data + _pos, tag);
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
    [[gnu::always_inline]] void WriteLengthDelimited(const void* bytes, std::size_t size)
    {
        Reserve(10 + size, [&] { return SizeOfVarint(size) + size; });
        _pos = static_cast<std::size_t>(EncodeVarint(_data + _pos, size) - _data);
        CopyBytes(_data + _pos, static_cast<const std::uint8_t*>(bytes), size);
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
    [[gnu::always_inline]] MessageMark BeginMessage(std::uint32_t field)
    {
        const std::uint64_t tag = (static_cast<std::uint64_t>(field) << 3) | 2;
        Reserve(6, [&] { return SizeOfVarint(tag) + 1; });
        _pos = static_cast<std::size_t>(EncodeVarint(_data + _pos, tag) - _data);
        MessageMark mark {_pos};
        _pos += 1;
        if (++_depth > MaxNestingDepth) {
            FailRecursion();
        }
        return mark;
    }
    [[gnu::always_inline]] void EndMessage(MessageMark mark)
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
    // The exact size of a varint.
    static std::size_t SizeOfVarint(std::uint64_t value)
    {
        return static_cast<std::size_t>((std::bit_width(value | 1) * 9 + 64) >> 6);
    }
    // Room for the longest form of what comes next without working out its size; near the end of
    // the room, its exact size, so that a vector sized to the message is never grown.
    template<class ExactSize> [[gnu::always_inline]] void Reserve(std::size_t most, ExactSize exact)
    {
        if (_capacity - _pos < most) [[unlikely]] {
            Reserve(exact());
        }
    }
    [[gnu::always_inline]] void Reserve(std::size_t bytes)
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

    // A copy that stays inline for the short strings of most messages (fixed-size, overlapping
    // moves instead of a call); longer ones go to memcpy.
    [[gnu::always_inline]] static void CopyBytes(std::uint8_t* to, const std::uint8_t* from, std::size_t size)
    {
        if (size <= 16) {
            if (size >= 8) {
                CopyHeadAndTail<std::uint64_t>(to, from, size);
            } else if (size >= 4) {
                CopyHeadAndTail<std::uint32_t>(to, from, size);
            } else {
                for (std::size_t i = 0; i < size; ++i) {
                    to[i] = from[i];
                }
            }
            return;
        }
        if (size <= 64) {
            // 16-byte blocks from the front and one that ends at the end (it may overlap).
            struct Block {
                std::uint8_t Bytes[16];
            };
            Block last;
            std::memcpy(&last, from + size - 16, 16);
            for (std::size_t at = 0; at + 16 < size; at += 16) {
                Block block;
                std::memcpy(&block, from + at, 16);
                std::memcpy(to + at, &block, 16);
            }
            std::memcpy(to + size - 16, &last, 16);
            return;
        }
        std::memcpy(to, from, size);
    }

    // sizeof(U) <= size <= 2 * sizeof(U): the first and the last sizeof(U) bytes (they may overlap).
    template<class U>
    [[gnu::always_inline]] static void CopyHeadAndTail(std::uint8_t* to, const std::uint8_t* from, std::size_t size)
    {
        U head;
        U tail;
        std::memcpy(&head, from, sizeof(U));
        std::memcpy(&tail, from + size - sizeof(U), sizeof(U));
        std::memcpy(to, &head, sizeof(U));
        std::memcpy(to + size - sizeof(U), &tail, sizeof(U));
    }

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
    // Where the message starts (the inline buffer, or the output after its old end); positions
    // and the capacity count from there.
    std::uint8_t* _data = nullptr;
    std::size_t _capacity = 0;
    std::size_t _start = 0;
    std::size_t _pos = 0;
    int _depth = 0;
    WireError _error;
    std::uint8_t _inline[1024];
};

} // namespace ruvo::wire
