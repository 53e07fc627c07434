/*
 * Wraps POSIX file calls so that stores can read a file whole and replace one without exposing
 * half-written content. Reading goes through OpenRegularForReading, whose size bounds the buffer
 * in ReadRegularFile. For a save, the caller runs TemporaryPathFor, CreateExclusive and WriteAll,
 * then syncs and renames the file itself before calling SyncFolder. RemoveStaleTemporaryFiles
 * relies on IsTemporaryName matching exactly what TemporaryPathFor builds, so the two must change
 * together.
 */
#include "platform/engine/SafeFile.h"

#include "platform/crypto/SecureRandom.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace ruvo::engine::SafeFile {

namespace {

constexpr std::size_t RandomHexDigits = 16;
constexpr std::string_view TemporarySuffix = ".tmp";
// Relaxed ordering is enough because the counter only counts and publishes no other data.
std::atomic<std::uint64_t> g_folderSyncs {0};

[[noreturn]] void ThrowErrno(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

bool IsLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

} // namespace

OpenedFile OpenRegularForReading(const std::filesystem::path& path)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever. It changes nothing
    // for a regular file, which is all this accepts.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        ThrowErrno(errno, "Cannot open " + path.string());
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        // errno is saved first, since close may overwrite it.
        int error = errno;
        ::close(fd);
        ThrowErrno(error, "Cannot open " + path.string());
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        ThrowErrno(EINVAL, "Not a regular file: " + path.string());
    }
    return {fd, static_cast<std::uint64_t>(info.st_size)};
}

std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes)
{
    OpenedFile file;
    try {
        file = OpenRegularForReading(path);
    } catch (const std::system_error& e) {
        // ENOENT also covers a missing parent folder, so that reads as no file too. Other
        // failures, such as denied permission, still reach the caller.
        if (e.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
    // A file of exactly maxBytes passes.
    if (file.Size > maxBytes) {
        ::close(file.Fd);
        throw std::length_error("File too large: " + path.string());
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.Size));
    std::size_t got = 0;
    // Reads at most the size seen at opening, so bytes appended since then are left out.
    while (got < bytes.size()) {
        ssize_t n = ::read(file.Fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            int error = errno;
            ::close(file.Fd);
            ThrowErrno(error, "Cannot read " + path.string());
        }
        if (n == 0) {
            break; // the file shrank meanwhile
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(file.Fd);
    // If a 10-byte file shrank to 6, got is 6 and the zero-filled tail is cut off.
    bytes.resize(got);
    return bytes;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target)
{
    // Each byte becomes two digits, so 8 bytes fill the 16; 0xA7 gives "a7". The digits must stay
    // lower case, or IsTemporaryName would reject the name.
    std::array<std::uint8_t, RandomHexDigits / 2> random {};
    crypto::FillSecureRandom(random);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string name = "." + target.filename().string() + ".";
    for (std::uint8_t b : random) {
        name += Hex[b >> 4];
        name += Hex[b & 0x0F];
    }
    name += TemporarySuffix;
    // Staying in the target's folder lets one SyncFolder call cover the rename.
    return target.parent_path() / name;
}

bool IsTemporaryName(std::string_view fileName)
{
    // "." + at least one character + "." + 16 hex digits + ".tmp"
    constexpr std::size_t tail = 1 + RandomHexDigits + TemporarySuffix.size();
    // tail is 1 + 16 + 4 = 21, so the shortest match has 23 characters, as in
    // ".a.0123456789abcdef.tmp". This check also keeps the substr below in range.
    if (fileName.size() < 2 + tail || fileName.front() != '.' || !fileName.ends_with(TemporarySuffix)) {
        return false;
    }
    const auto random = fileName.substr(fileName.size() - tail);
    if (random.front() != '.') {
        return false;
    }
    for (char c : random.substr(1, RandomHexDigits)) {
        if (!IsLowerHex(c)) {
            return false;
        }
    }
    return true;
}

int CreateExclusive(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        ThrowErrno(errno, "Cannot create " + path.string());
    }
    return fd;
}

// If write takes 4 of 10 bytes, data moves on by 4 and 6 are left. On an error the descriptor
// stays open for the caller to close, with part of the bytes possibly written.
void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& pathForErrors)
{
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t put = ::write(fd, data, left);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(errno, "Cannot write " + pathForErrors.string());
        }
        data += put;
        left -= static_cast<std::size_t>(put);
    }
}

void SyncFolder(const std::filesystem::path& folder)
{
    // A bare file name has an empty parent path, which stands for the current folder.
    const auto& name = folder.empty() ? std::filesystem::path(".") : folder;
    int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        ThrowErrno(errno, "Cannot open the folder " + name.string());
    }
    int result = ::fsync(fd);
    int error = errno;
    ::close(fd);
    // EINVAL and ENOTSUP are how a file system says it cannot sync a folder; they pass, and the
    // call is still counted below.
    if (result != 0 && error != EINVAL && error != ENOTSUP) {
        ThrowErrno(error, "Cannot flush the folder " + name.string());
    }
    g_folderSyncs.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t FolderSyncCount()
{
    return g_folderSyncs.load(std::memory_order_relaxed);
}

std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder, std::chrono::seconds minAge)
{
    std::size_t removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return 0;
    }
    const auto now = std::filesystem::file_time_type::clock::now();
    for (auto it = entries; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) {
            break;
        }
        const auto& path = it->path();
        if (!IsTemporaryName(path.filename().string())) {
            continue;
        }
        std::error_code statError;
        // symlink_status looks at the link itself, so a link is skipped even when it points to a
        // regular file.
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, statError))) {
            continue;
        }
        const auto changed = std::filesystem::last_write_time(path, statError);
        // statError is tested first because a failed last_write_time returns the earliest time,
        // which would look very old. With a minimum of 60 seconds, a file aged 59 is kept.
        if (statError || now - changed < minAge) {
            continue;
        }
        // False when another process removed the file first, so only this call's own removals are
        // counted.
        if (std::filesystem::remove(path, statError)) {
            ++removed;
        }
    }
    if (removed > 0) {
        try {
            SyncFolder(folder);
        } catch (const std::exception&) {
            // The removals stand either way.
        }
    }
    return removed;
}

} // namespace ruvo::engine::SafeFile
