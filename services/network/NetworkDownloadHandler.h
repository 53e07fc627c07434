#pragma once

// NetworkDownloadHandler: the receive side of an HTTP exchange, writing the reply into a pooled,
// pre-allocated content array, so that replies of ordinary size (up to 2 MiB) cause no allocation.
//
// Pool: last in, first out, filled by Init with one buffer per request that may be in flight; a
// checkout from an empty pool makes a new buffer, and every buffer joins the pool when its handler is
// disposed, so the pool grows to the largest number of handlers in use at once. A content array grown
// for a large reply stays in its buffer.
//
// Bounded: the content array never grows beyond MaxContentLength. An announced length or a body that
// would pass it refuses the reply (the HTTP client then ends the exchange with a failure) instead of
// allocating what the peer asks for.
//
// The content array is shared with readers (the request's finishing); a buffer whose array is still
// held by someone when it is disposed goes back to the pool with a fresh array, so a reader never sees
// its bytes overwritten by a later exchange.
//
// Main thread; the pool is not locked. The HTTP client calls one handler's receive side at a time.

#include "platform/net/ReceiveBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ruvo {

class NetworkDownloadHandler final : public net::IReceiveBuffer {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::size_t DefaultContentLength = 2U * 1024U * 1024U;
    // The largest reply a handler collects.
    static inline std::size_t MaxContentLength = 64U * 1024U * 1024U;

    struct Buffer {
        std::shared_ptr<Bytes> ReceivedContent;
    };

    ~NetworkDownloadHandler() override { Dispose(); }
    NetworkDownloadHandler(const NetworkDownloadHandler&) = delete;
    NetworkDownloadHandler& operator=(const NetworkDownloadHandler&) = delete;

    // Puts `count` new buffers into the pool.
    static void Init(int count);
    // A handler on a buffer from the pool, or on a new one when the pool is empty.
    static std::shared_ptr<NetworkDownloadHandler> CheckoutHandler();
    static std::size_t AvailableBufferCount() { return AvailableBuffers().size(); }
    // Empties the pool (tests; a second start-up).
    static void RestoreInitialState() { AvailableBuffers().clear(); }

    // The announced length: grows the array to 1.5 times it when it is shorter. False (refused) when it
    // is above MaxContentLength.
    bool ReceiveContentLength(std::uint64_t length);
    // One chunk: false for an empty chunk (nothing stored) or one that would pass MaxContentLength.
    bool ReceiveData(std::span<const std::uint8_t> chunk);

    bool ExpectLength(std::uint64_t announcedLength) override { return ReceiveContentLength(announcedLength); }
    bool Append(std::span<const std::uint8_t> chunk) override { return ReceiveData(chunk); }

    // Valid bytes at the start of ReceivedContent (which is longer in general).
    int ReceivedLength = 0;
    const Bytes& ReceivedContent() const { return *_buffer.ReceivedContent; }
    // The content array, shared, for a reader that outlives this call (the request's finishing).
    std::shared_ptr<const Bytes> SharedContent() const { return _buffer.ReceivedContent; }
    std::span<const std::uint8_t> ReceivedBytes() const
    {
        return {_buffer.ReceivedContent->data(), static_cast<std::size_t>(ReceivedLength)};
    }

    // Returns the buffer to the pool, once.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

private:
    explicit NetworkDownloadHandler(Buffer buffer)
        : _buffer(std::move(buffer))
    { }
    static std::vector<Buffer>& AvailableBuffers();
    static Buffer NewBuffer();
    void Grow(std::size_t length, std::size_t keep);

    Buffer _buffer;
    bool _isDisposed = false;
};

} // namespace ruvo
