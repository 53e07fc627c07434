#pragma once

// ZipArchive: a zip archive read from memory, checked whole before any entry is read.
//
// Opening refuses the whole archive when any entry could leave the folder it is unpacked into or cannot be read
// safely: an entry name that is not relative and "/"-separated, or has an empty, "." or ".." part, a backslash or a
// control character; a symbolic link; an encrypted entry; two entries of one name; an entry, or all entries
// together, bigger than the limits; more entries than the limit. Reads verify each entry's checksum.
//
// Any thread (one thread per archive at a time).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::engine {

struct ZipLimits {
    std::uint64_t MaxEntryBytes = 64ull << 20;
    std::uint64_t MaxTotalBytes = 256ull << 20;
    std::uint64_t MaxEntries = 100000;
};

bool HasControlCharacter(std::string_view text);
// Whether an archive entry name stays inside the folder of its archive (the rules above).
bool IsConfinedEntryName(std::string_view name);

class ZipArchive {
public:
    // None, with the reason in error, for bytes that are no zip archive or an archive that fails the checks above.
    static std::unique_ptr<ZipArchive> Open(
        std::vector<std::uint8_t> bytes, const ZipLimits& limits, std::string& error);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    std::uint64_t EntryCount() const;
    // The entry's name as stored ("/"-separated; a folder entry ends in "/").
    std::string EntryName(std::uint64_t index) const;
    std::optional<std::uint64_t> Locate(const std::string& name) const;
    // The entry's bytes, its checksum verified; none (error set) when damaged or bigger than maxBytes.
    std::optional<std::vector<std::uint8_t>> Read(
        std::uint64_t index, std::uint64_t maxBytes, std::string& error) const;

    // Writes every entry below folder, keeping the entries' relative paths. The entries are written into a new
    // temporary folder beside it (files 0600, folders 0700) that is renamed to folder once all are written, so
    // folder appears whole or not at all; false (error set, nothing left behind) when folder already exists or
    // anything fails.
    bool ExtractTo(const std::filesystem::path& folder, std::string& error) const;

private:
    struct State;
    explicit ZipArchive(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

} // namespace ruvo::engine
