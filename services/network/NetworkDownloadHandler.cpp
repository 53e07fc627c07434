/*
 * Fills pooled arrays with reply bytes as they arrive. A checkout pops a buffer or makes one, an
 * announced length may enlarge its array ahead of the data, and each accepted chunk is copied
 * behind the earlier ones and advances ReceivedLength. Dispose then pushes the buffer back onto
 * the shared list.
 */
#include "services/network/NetworkDownloadHandler.h"

#include "core/common/LogManager.h"

#include <algorithm>
#include <cstring>

namespace ruvo {

namespace {

// 1.5 times the length, rounded up, but never past the bound.
std::size_t GrownLength(std::size_t length)
{
    // A length of 5 becomes 5 + 3 = 8; with a bound of 1000, 900 would become 1350 and is cut to
    // 1000.
    const std::size_t grown = length + (length + 1) / 2;
    return std::min(grown, NetworkDownloadHandler::MaxContentLength);
}

} // namespace

std::vector<NetworkDownloadHandler::Buffer>& NetworkDownloadHandler::AvailableBuffers()
{
    static std::vector<Buffer> buffers;
    return buffers;
}

NetworkDownloadHandler::Buffer NetworkDownloadHandler::NewBuffer()
{
    return Buffer {std::make_shared<Bytes>(std::min(DefaultContentLength, MaxContentLength))};
}

void NetworkDownloadHandler::Init(int count)
{
    for (int i = 0; i < count; ++i)
        AvailableBuffers().push_back(NewBuffer());
}

std::shared_ptr<NetworkDownloadHandler> NetworkDownloadHandler::CheckoutHandler()
{
    auto& pool = AvailableBuffers();
    Buffer buffer;
    if (pool.empty()) {
        buffer = NewBuffer();
    } else {
        buffer = std::move(pool.back());
        pool.pop_back();
    }
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<NetworkDownloadHandler>(new NetworkDownloadHandler(std::move(buffer)));
}

// Replaces the array instead of resizing it, so a reader sharing the old one keeps its bytes. Only
// the first `keep` bytes are copied, and they must fit both arrays.
void NetworkDownloadHandler::Grow(std::size_t length, std::size_t keep)
{
    auto grown = std::make_shared<Bytes>(length);
    std::memcpy(grown->data(), _buffer.ReceivedContent->data(), keep);
    _buffer.ReceivedContent = std::move(grown);
}

bool NetworkDownloadHandler::ReceiveContentLength(std::uint64_t length)
{
    // Compared at 64 bits, before the cast to size_t could shorten the value.
    if (length > MaxContentLength)
        return false;
    if (_buffer.ReceivedContent->size() < length)
        Grow(GrownLength(static_cast<std::size_t>(length)), static_cast<std::size_t>(ReceivedLength));
    return true;
}

bool NetworkDownloadHandler::ReceiveData(std::span<const std::uint8_t> chunk)
{
    if (chunk.empty())
        return false;
    const auto received = static_cast<std::size_t>(ReceivedLength);
    // Subtracting from the bound avoids the overflow that adding the two lengths could cause.
    if (chunk.size() > MaxContentLength - received)
        return false;
    const std::size_t total = received + chunk.size();
    if (total >= _buffer.ReceivedContent->size()) {
        LogManager::Instance()
            .GetLogger("NetworkDownloadHandler")
            ->Warn("Expanding network receive buffer due to large message; consider larger default");
        const std::size_t grown = GrownLength(total);
        // At the bound GrownLength may return the present size; the chunk then still fits and no
        // copy is made.
        if (grown > _buffer.ReceivedContent->size())
            Grow(grown, received);
    }
    std::memcpy(_buffer.ReceivedContent->data() + received, chunk.data(), chunk.size());
    ReceivedLength = static_cast<int>(total);
    return true;
}

void NetworkDownloadHandler::Dispose()
{
    if (_isDisposed)
        return;
    _isDisposed = true;
    // A reader still holds the array: keep its bytes intact and pool a fresh one instead.
    if (_buffer.ReceivedContent.use_count() > 1)
        _buffer = NewBuffer();
    AvailableBuffers().push_back(std::move(_buffer));
}

} // namespace ruvo
