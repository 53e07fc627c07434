#include "services/account/SessionTokenStore.h"

#include "core/common/LogManager.h"
#include "platform/crypto/AesGcm.h"
#include "services/core/IOUtility.h"
#include "services/core/OrvantaServices.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ruvo {

namespace {

namespace fs = std::filesystem;
using ByteVector = std::vector<std::uint8_t>;

// Bound of a file read: the files hold a key or one token.
constexpr std::size_t MaxFileSize = 64 * 1024;
constexpr std::string_view AssociatedData = "ruvo.session-token.v1";

struct MemoryToken {
    std::int32_t UserId = 0;
    std::string Token;
};
std::optional<MemoryToken>& InMemory()
{
    static std::optional<MemoryToken> token;
    return token;
}

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("SessionTokenStore");
    return *logger;
}

bool PersistenceOn()
{
    return OrvantaServices::IsFilePersistenceEnabled.load();
}

std::span<const std::uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

fs::path Folder()
{
    return fs::path(IOUtility::PersistentDataPath()) / SessionTokenStore::FolderName;
}

bool EnsureFolder()
{
    std::error_code error;
    fs::create_directories(Folder(), error);
    if (error) {
        Log().Warn("Cannot create the session folder: " + error.message());
        return false;
    }
    fs::permissions(Folder(), fs::perms::owner_all, fs::perm_options::replace, error);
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

// Private temporary file, synced, renamed over the target.
bool WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    if (!EnsureFolder())
        return false;
    auto temporary = path;
    temporary += ".tmp";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        Log().Warn("Cannot write " + path.filename().string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        Log().Warn("Cannot write " + path.filename().string() + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
    }
    return ok;
}

// None for a missing file, a file that is not a regular file, or one larger than the bound.
std::optional<ByteVector> ReadFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    struct stat info { };
    std::optional<ByteVector> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= MaxFileSize) {
        ByteVector read(static_cast<std::size_t>(info.st_size));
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

// The installation's key; made and stored when there is none (or the stored one is damaged).
std::optional<crypto::Aes256Key> Key(bool createWhenMissing)
{
    const auto path = Folder() / SessionTokenStore::KeyFileName;
    crypto::Aes256Key key {};
    if (auto stored = ReadFile(path); stored && stored->size() == key.size()) {
        std::copy(stored->begin(), stored->end(), key.begin());
        return key;
    }
    if (!createWhenMissing)
        return std::nullopt;
    key = crypto::NewAes256Key();
    if (!WriteFile(path, key))
        return std::nullopt;
    return key;
}

} // namespace

std::string SessionTokenStore::FolderPath()
{
    return Folder().string();
}

std::optional<std::string> SessionTokenStore::Load(std::int32_t userId)
{
    if (!PersistenceOn()) {
        const auto& held = InMemory();
        return held && held->UserId == userId ? std::optional<std::string>(held->Token) : std::nullopt;
    }
    auto sealed = ReadFile(Folder() / TokenFileName);
    if (!sealed)
        return std::nullopt;
    auto key = Key(false);
    auto opened = key ? crypto::AesGcmOpen(*key, *sealed, Bytes(AssociatedData)) : std::nullopt;
    if (!opened || opened->size() < sizeof(std::uint32_t)) {
        Log().Warn("The stored session token cannot be read; it is ignored");
        return std::nullopt;
    }
    std::uint32_t storedId = 0;
    for (std::size_t i = 0; i < sizeof(storedId); ++i)
        storedId |= static_cast<std::uint32_t>((*opened)[i]) << (8 * i);
    if (static_cast<std::int32_t>(storedId) != userId)
        return std::nullopt;
    return std::string(opened->begin() + sizeof(storedId), opened->end());
}

void SessionTokenStore::Save(std::int32_t userId, const std::string& token)
{
    if (token.empty()) {
        Clear();
        return;
    }
    if (!PersistenceOn()) {
        InMemory() = MemoryToken {userId, token};
        return;
    }
    auto key = Key(true);
    if (!key) {
        Log().Warn("No key for the session token; it is kept for this session only");
        return;
    }
    ByteVector plain;
    plain.reserve(sizeof(std::uint32_t) + token.size());
    const auto id = static_cast<std::uint32_t>(userId);
    for (std::size_t i = 0; i < sizeof(id); ++i)
        plain.push_back(static_cast<std::uint8_t>(id >> (8 * i)));
    plain.insert(plain.end(), token.begin(), token.end());
    const auto sealed = crypto::AesGcmSeal(*key, plain, Bytes(AssociatedData));
    std::fill(plain.begin(), plain.end(), std::uint8_t {0});
    WriteFile(Folder() / TokenFileName, sealed);
}

void SessionTokenStore::Clear()
{
    InMemory().reset();
    if (!PersistenceOn())
        return;
    std::error_code error;
    fs::remove(Folder() / TokenFileName, error);
    if (error)
        Log().Warn("Cannot delete the stored session token: " + error.message());
}

} // namespace ruvo
