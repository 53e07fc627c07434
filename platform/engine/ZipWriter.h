#pragma once

// Zip archives written exactly as given, entries stored in the order given. The development server packs the
// content it ships with it; tests also write names and links that no well-behaved tool would write, for the code
// that reads archives.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ruvo::engine {

struct ZipEntry {
    std::string Name;
    std::string Content;
    bool Link = false; // stored as a symbolic link to Content
};

// Writes the archive to path; throws std::runtime_error when libzip refuses.
void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);
// The archive's bytes.
std::vector<std::uint8_t> ZipBytes(const std::vector<ZipEntry>& entries);

} // namespace ruvo::engine
