#pragma once

// PrivateFile: small files private to the user (mode 0600, in a folder of mode 0700) that are read and
// written whole on the calling thread: keys and sealed secrets of this installation. A write goes to a
// temporary file that is synced and renamed over the old one, so a failure leaves the old file whole.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace ruvo {

class ILogger;

namespace PrivateFile {

using InstallKey = std::array<std::uint8_t, 32>;

// Writes the file (creating its folder); false, with a warning on the logger, when it cannot be written.
bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, ILogger& log);

// The whole file; none for a missing file, one that is not a regular file (links are not followed), or
// one larger than maxSize.
std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t maxSize = 64 * 1024);

// The installation's 32-byte key kept in that file. When the file is missing or damaged and
// createWhenMissing is set, a new key from the secure random source replaces it; otherwise none.
std::optional<InstallKey> LoadKey(const std::filesystem::path& path, bool createWhenMissing, ILogger& log);

} // namespace PrivateFile
} // namespace ruvo
