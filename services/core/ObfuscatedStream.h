#pragma once

// ObfuscatedStream: an in-memory stream that scrambles exactly as ObfuscatedFileStream does. It holds the
// raw (scrambled) bytes: what is written is stored scrambled and what is read comes out unscrambled. Used
// for request and reply bodies that travel scrambled. One thread at a time.

#include <cstdint>
#include <span>
#include <vector>

namespace ruvo {

class ObfuscatedStream {
public:
    // An empty stream that grows as it is written.
    ObfuscatedStream() = default;
    // A stream over a copy of count bytes of bytes from index; its length is fixed, so writing past its
    // end is std::length_error. A slice outside the array is std::out_of_range.
    ObfuscatedStream(std::span<const std::uint8_t> bytes, std::int32_t index, std::int32_t count);

    // As ObfuscatedFileStream: reads unscramble into the caller's buffer; Write scrambles the caller's
    // buffer in place before storing it.
    std::int32_t Read(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count);
    int ReadByte();
    void Write(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count);
    void WriteByte(std::uint8_t value);

    std::int64_t Length() const { return static_cast<std::int64_t>(_bytes.size()); }
    std::int64_t Position() const { return static_cast<std::int64_t>(_position); }
    // Clamped to 0..Length.
    void SetPosition(std::int64_t position);

    // The stored (scrambled) bytes.
    const std::vector<std::uint8_t>& ToArray() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
    std::size_t _position = 0;
    bool _expandable = true;
};

} // namespace ruvo
