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
//
// Besides the checked writes (each makes sure of its own room), a run of fields whose size has a
// known bound can be written straight through a pointer with the Encode functions: Claim(bound)
// makes room for at least `bound` bytes and returns where to write, Commit(end) takes what was
// written. The record writer does this for its runs of scalars, strings and nested values (one
// check of room per run instead of one per write, and the position kept in a register).
class ProtoWriter {
public:
    explicit ProtoWriter(std::vector<std::uint8_t>& output)
        : _output(output)
        , _start(output.size())
    {
        _base = _inline;
        _cursor = _inline;
        _limit = _inline + sizeof(_inline);
    }
    ProtoWriter(const ProtoWriter&) = delete;
    ProtoWriter& operator=(const ProtoWriter&) = delete;
    ~ProtoWriter()
    {
        if (!Finished()) {
            Finish();
        }
    }

    // Puts what was written into the output, trimmed to it. Safe to call more than once.
    void Finish()
    {
        const std::size_t size = BytesWritten();
        if (_base == _inline) {
            _output.insert(_output.end(), _inline, _cursor);
        } else if (_output.size() != _start + size) {
            _output.resize(_start + size);
        } else {
            return;
        }
        _base = _output.data() + _start;
        _cursor = _base + size;
        _limit = _cursor;
    }

    std::size_t BytesWritten() const { return static_cast<std::size_t>(_cursor - _base); }
    // Whether the output holds exactly what was written.
    bool Finished() const { return _base != _inline && _output.size() == _start + BytesWritten(); }

    [[gnu::always_inline]] void WriteTag(std::uint32_t field, WireType type) { WriteVarint(TagOf(field, type)); }

    [[gnu::always_inline]] void WriteVarint(std::uint64_t value)
    {
        Reserve(MaxVarintSize, [&] { return SizeOfVarint(value); });
        _cursor = EncodeVarint(_cursor, value);
    }

    // A varint field, header and value, with one bounds check (the common case of every scalar).
    [[gnu::always_inline]] void WriteVarintField(std::uint32_t field, std::uint64_t value)
    {
        const std::uint64_t tag = TagOf(field, WireType::Varint);
        Reserve(MaxTagSize + MaxVarintSize, [&] { return SizeOfVarint(tag) + SizeOfVarint(value); });
        _cursor = EncodeVarint(EncodeVarint(_cursor, tag), value);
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
        _cursor = EncodeFixed32(_cursor, value);
    }
    void WriteFixed64(std::uint64_t value)
    {
        Reserve(8);
        _cursor = EncodeFixed64(_cursor, value);
    }
    void WriteFloat(float value) { WriteFixed32(std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { WriteFixed64(std::bit_cast<std::uint64_t>(value)); }

    // Length prefix and bytes (the contents of a length-delimited field, after its header).
    [[gnu::always_inline]] void WriteLengthDelimited(const void* bytes, std::size_t size)
    {
        Reserve(MaxVarintSize + size, [&] { return SizeOfVarint(size) + size; });
        _cursor = EncodeLengthDelimited(_cursor, bytes, size);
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
        const std::uint64_t tag = TagOf(field, WireType::LengthDelimited);
        Reserve(MaxTagSize + 1, [&] { return SizeOfVarint(tag) + 1; });
        _cursor = EncodeVarint(_cursor, tag);
        MessageMark mark {BytesWritten()};
        ++_cursor;
        if (++_depth > MaxNestingDepth) {
            FailRecursion();
        }
        return mark;
    }
    [[gnu::always_inline]] void EndMessage(MessageMark mark)
    {
        --_depth;
        std::size_t length = BytesWritten() - mark.LengthAt - 1;
        if (length < 0x80) {
            _base[mark.LengthAt] = static_cast<std::uint8_t>(length);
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

    // ---- Writing straight through a pointer ----

    static constexpr std::size_t MaxVarintSize = 10;
    static constexpr std::size_t MaxTagSize = 5;

    // At least `bound` bytes of room from the returned position on, for the Encode functions;
    // then Commit with the end of what they wrote, which must be at most `bound` bytes further.
    [[gnu::always_inline]] std::uint8_t* Claim(std::size_t bound)
    {
        Reserve(bound);
        return _cursor;
    }
    [[gnu::always_inline]] void Commit(std::uint8_t* end)
    {
        if (end > _limit) [[unlikely]] {
            OverranClaim();
        }
        _cursor = end;
    }

    // A nested message written through the pointer fails here, as BeginMessage does, when it
    // would nest deeper than MaxNestingDepth.
    [[gnu::always_inline]] void CheckNesting()
    {
        if (_depth >= MaxNestingDepth) [[unlikely]] {
            FailRecursion();
        }
    }

    static constexpr std::uint64_t TagOf(std::uint32_t field, WireType type)
    {
        return (static_cast<std::uint64_t>(field) << 3) | static_cast<std::uint64_t>(type);
    }
    // The exact size of a field's header (a constant for a constant field number).
    static constexpr std::size_t TagSize(std::uint32_t field) { return SizeOfVarint(TagOf(field, WireType::Varint)); }
    // The exact size of a varint.
    static constexpr std::size_t SizeOfVarint(std::uint64_t value)
    {
        return static_cast<std::size_t>((std::bit_width(value | 1) * 9 + 64) >> 6);
    }

    [[gnu::always_inline]] static std::uint8_t* EncodeVarint(std::uint8_t* p, std::uint64_t value)
    {
        while (value >= 0x80) {
            *p++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(value);
        return p;
    }
    [[gnu::always_inline]] static std::uint8_t* EncodeTag(std::uint8_t* p, std::uint32_t field, WireType type)
    {
        return EncodeVarint(p, TagOf(field, type));
    }
    [[gnu::always_inline]] static std::uint8_t* EncodeVarintField(
        std::uint8_t* p, std::uint32_t field, std::uint64_t value)
    {
        return EncodeVarint(EncodeTag(p, field, WireType::Varint), value);
    }
    [[gnu::always_inline]] static std::uint8_t* EncodeFixed32(std::uint8_t* p, std::uint32_t value)
    {
        StoreLittleEndian(p, value);
        return p + 4;
    }
    [[gnu::always_inline]] static std::uint8_t* EncodeFixed64(std::uint8_t* p, std::uint64_t value)
    {
        StoreLittleEndian(p, value);
        return p + 8;
    }
    // Length prefix and bytes: at most MaxVarintSize + size.
    [[gnu::always_inline]] static std::uint8_t* EncodeLengthDelimited(
        std::uint8_t* p, const void* bytes, std::size_t size)
    {
        p = EncodeVarint(p, size);
        CopyBytes(p, static_cast<const std::uint8_t*>(bytes), size);
        return p + size;
    }

private:
    // Room for the longest form of what comes next without working out its size; near the end of
    // the room, its exact size, so that a vector sized to the message is never grown.
    template<class ExactSize> [[gnu::always_inline]] void Reserve(std::size_t most, ExactSize exact)
    {
        if (Room() < most) [[unlikely]] {
            Reserve(exact());
        }
    }
    [[gnu::always_inline]] void Reserve(std::size_t bytes)
    {
        if (Room() < bytes) [[unlikely]] {
            Grow(bytes);
        }
    }
    std::size_t Room() const { return static_cast<std::size_t>(_limit - _cursor); }
    void Grow(std::size_t bytes);
    void MoveForLongLength(MessageMark mark, std::size_t length);
    void FailRecursion();
    [[noreturn]] static void OverranClaim();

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
    // The message: where it starts (the inline buffer, or the output after its old end), the end
    // of what is written, and the end of the room.
    std::uint8_t* _base = nullptr;
    std::uint8_t* _cursor = nullptr;
    std::uint8_t* _limit = nullptr;
    std::size_t _start = 0;
    int _depth = 0;
    WireError _error;
    std::uint8_t _inline[1024];
};

} // namespace ruvo::wire
