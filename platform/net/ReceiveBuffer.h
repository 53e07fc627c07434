#pragma once

// Where an HTTP exchange puts the reply body as it arrives. The caller owns the buffer (a pool may
// hand the same one to many exchanges in turn); the HTTP client only appends to it.
//
// Main thread (the client appends from its Poll).

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace ruvo::net {

class IReceiveBuffer {
public:
    virtual ~IReceiveBuffer() = default;
    // Told the length the server announced, before the first chunk; false refuses the reply. A buffer
    // may reserve room from it, but only up to its own bound: the announcement is outside input.
    virtual bool ExpectLength(std::uint64_t announcedLength) = 0;
    // One chunk; false refuses the reply (the exchange ends with a failure).
    virtual bool Append(std::span<const std::uint8_t> chunk) = 0;
};

// A growable buffer with an upper bound; what it received stays readable until Clear.
class BoundedReceiveBuffer final : public IReceiveBuffer {
public:
    explicit BoundedReceiveBuffer(std::size_t maxBytes)
        : _maxBytes(maxBytes)
    { }

    bool ExpectLength(std::uint64_t announcedLength) override
    {
        if (announcedLength > _maxBytes)
            return false;
        _bytes.reserve(static_cast<std::size_t>(announcedLength));
        return true;
    }

    bool Append(std::span<const std::uint8_t> chunk) override
    {
        if (chunk.size() > _maxBytes - _bytes.size())
            return false;
        _bytes.insert(_bytes.end(), chunk.begin(), chunk.end());
        return true;
    }

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::vector<std::uint8_t> Take() { return std::exchange(_bytes, {}); }
    void Clear() { _bytes.clear(); }
    std::size_t MaxBytes() const { return _maxBytes; }

private:
    std::size_t _maxBytes;
    std::vector<std::uint8_t> _bytes;
};

} // namespace ruvo::net
