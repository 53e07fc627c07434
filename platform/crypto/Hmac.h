#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ruvo::crypto {

using HmacSha256Digest = std::array<std::uint8_t, 32>;

// HMAC-SHA256 of `data` under `key` (OpenSSL). Safe from any thread: each thread has a context of its
// own, which keeps the last key (and its pads) until a call with another key or the thread's end, so
// that a run of calls under one key is keyed once. Any key length is
// valid (an empty key included), so the only failure is OpenSSL itself failing, which no caller can
// recover from: it throws std::runtime_error.
HmacSha256Digest HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);

// The same over the bytes of two texts (UTF-8 is the caller's concern).
HmacSha256Digest HmacSha256(std::string_view key, std::string_view data);

} // namespace ruvo::crypto
