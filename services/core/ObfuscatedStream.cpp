#include "services/core/ObfuscatedStream.h"

#include "core/common/ObfuscatorUtility.h"

#include <algorithm>
#include <stdexcept>

namespace ruvo {

namespace {

void CheckRange(std::size_t size, std::int32_t offset, std::int32_t count)
{
    if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) > size
        || static_cast<std::size_t>(count) > size - static_cast<std::size_t>(offset)) {
        throw std::out_of_range("Offset and count were out of bounds for the array");
    }
}

} // namespace

ObfuscatedStream::ObfuscatedStream(std::span<const std::uint8_t> bytes, std::int32_t index, std::int32_t count)
    : _expandable(false)
{
    CheckRange(bytes.size(), index, count);
    auto first = bytes.subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    _bytes.assign(first.begin(), first.end());
}

std::int32_t ObfuscatedStream::Read(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count)
{
    CheckRange(buffer.size(), offset, count);
    const std::size_t n = std::min(static_cast<std::size_t>(count), _bytes.size() - _position);
    std::copy_n(_bytes.begin() + static_cast<std::ptrdiff_t>(_position), n, buffer.begin() + offset);
    _position += n;
    ObfuscatorUtility::Obfuscate(buffer, offset, static_cast<std::int32_t>(n));
    return static_cast<std::int32_t>(n);
}

int ObfuscatedStream::ReadByte()
{
    if (_position >= _bytes.size()) {
        return -1;
    }
    return ObfuscatorUtility::Obfuscate(_bytes[_position++]);
}

void ObfuscatedStream::Write(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count)
{
    CheckRange(buffer.size(), offset, count);
    const std::size_t n = static_cast<std::size_t>(count);
    if (_position + n > _bytes.size()) {
        if (!_expandable) {
            throw std::length_error("Memory stream is not expandable.");
        }
        _bytes.resize(_position + n);
    }
    ObfuscatorUtility::Obfuscate(buffer, offset, count);
    std::copy_n(buffer.begin() + offset, n, _bytes.begin() + static_cast<std::ptrdiff_t>(_position));
    _position += n;
}

void ObfuscatedStream::WriteByte(std::uint8_t value)
{
    std::uint8_t one[1] = {value};
    Write(one, 0, 1);
}

void ObfuscatedStream::SetPosition(std::int64_t position)
{
    _position = static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, Length()));
}

} // namespace ruvo
