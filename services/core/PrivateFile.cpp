#include "services/core/PrivateFile.h"

#include "core/common/LogManager.h"
#include "platform/crypto/SecureRandom.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ruvo::PrivateFile {

namespace fs = std::filesystem;

namespace {

bool EnsureFolder(const fs::path& folder, ILogger& log)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        log.Warn("Cannot create the folder " + folder.filename().string() + ": " + error.message());
        return false;
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return true;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

bool Write(const fs::path& path, std::span<const std::uint8_t> bytes, ILogger& log)
{
    if (!EnsureFolder(path.parent_path(), log))
        return false;
    auto temporary = path;
    temporary += ".tmp";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        log.Warn("Cannot write " + path.filename().string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        log.Warn("Cannot write " + path.filename().string() + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
    }
    return ok;
}

std::optional<std::vector<std::uint8_t>> Read(const fs::path& path, std::size_t maxSize)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    struct stat info { };
    std::optional<std::vector<std::uint8_t>> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= maxSize) {
        std::vector<std::uint8_t> read(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < read.size()) {
            const ssize_t got = ::read(fd, read.data() + done, read.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done == read.size())
            bytes = std::move(read);
    }
    ::close(fd);
    return bytes;
}

std::optional<InstallKey> LoadKey(const fs::path& path, bool createWhenMissing, ILogger& log)
{
    InstallKey key {};
    if (auto stored = Read(path); stored && stored->size() == key.size()) {
        std::copy(stored->begin(), stored->end(), key.begin());
        return key;
    }
    if (!createWhenMissing)
        return std::nullopt;
    crypto::FillSecureRandom(key);
    if (!Write(path, key, log))
        return std::nullopt;
    return key;
}

} // namespace ruvo::PrivateFile
