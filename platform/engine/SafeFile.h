#pragma once

// SafeFile: the file steps that every store of the client shares (preferences, local storage), so that
// each of them reads and replaces its files the same careful way:
// - a read opens only a regular file, and never blocks on the open (a FIFO or device at the path is
//   refused, not waited on), and learns the size before it allocates, so the caller can bound it;
// - a replacement is written to a temporary file with a unique name beside the target, created
//   exclusively (two writers, even in two processes, never share one), synced, renamed over the target,
//   and then the folder itself is synced so that the rename survives a power cut;
// - the temporary files that a killed process left behind are recognised by their name and removed at
//   start-up, once they are old enough not to belong to a save of another process still under way.
// Errors are std::system_error unless said otherwise. Any thread.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ruvo::engine::SafeFile {

// A temporary file younger than this may belong to a save under way.
inline constexpr std::chrono::seconds StaleTemporaryAge {60};

struct OpenedFile {
    int Fd = -1;
    std::uint64_t Size = 0;
};

// Opens an existing regular file for reading (the descriptor is the caller's to close). A missing file
// fails with std::errc::no_such_file_or_directory; anything but a regular file with
// std::errc::invalid_argument, without waiting for a writer.
OpenedFile OpenRegularForReading(const std::filesystem::path& path);

// The whole content of a regular file; none when the file does not exist. A file larger than maxBytes is
// refused (std::length_error) before anything is allocated for it.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes);

// A fresh name beside target for writing its next content: "." + the target's name + "." + 16 random
// hex digits + ".tmp".
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
// Whether a file name has the form TemporaryPathFor gives.
bool IsTemporaryName(std::string_view fileName);

// Creates the file exclusively (it must not exist, links included), write-only, mode 0600.
int CreateExclusive(const std::filesystem::path& path);
// Writes every byte, going on after interrupted or partial writes.
void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& pathForErrors);
// Flushes a rename or unlink inside the folder to the disk. A file system that cannot sync folders is
// not an error.
void SyncFolder(const std::filesystem::path& folder);
// The number of folders synced by this process so far (tests check that a save syncs its folder).
std::uint64_t FolderSyncCount();

// Removes the temporary files (IsTemporaryName, regular files only, links never followed) directly
// inside folder whose last change is at least minAge old. Gives their number; never throws.
std::size_t RemoveStaleTemporaryFiles(
    const std::filesystem::path& folder, std::chrono::seconds minAge = StaleTemporaryAge);

} // namespace ruvo::engine::SafeFile
