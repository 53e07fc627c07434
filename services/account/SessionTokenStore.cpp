/*
 * Keeps one session token, either in a static variable or in a sealed file, and picks between the
 * two by the persistence flag on each call. Save packs the user id and the token into one buffer,
 * seals it and writes it; Load takes the same steps backwards and gives the token out only when
 * the unpacked id is the one asked for. A token saved under one setting of the flag is not looked
 * for under the other.
 */
#include "services/account/SessionTokenStore.h"

#include "core/common/LogManager.h"
#include "platform/crypto/AesGcm.h"
#include "services/core/IOUtility.h"
#include "services/core/OrvantaServices.h"
#include "services/core/PrivateFile.h"

#include <filesystem>
#include <vector>

namespace ruvo {

namespace {

namespace fs = std::filesystem;
using ByteVector = std::vector<std::uint8_t>;

// Bound of a file read: the files hold a key or one token.
constexpr std::size_t MaxFileSize = 64 * 1024;
// AES-GCM authenticates these bytes along with the sealed data, so Save and Load must pass the
// same text; changing it makes tokens already stored unreadable.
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

bool WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    return PrivateFile::Write(path, bytes, Log());
}

std::optional<ByteVector> ReadFile(const fs::path& path)
{
    return PrivateFile::Read(path, MaxFileSize);
}

// The installation's key; made and stored when there is none (or the stored one is damaged).
std::optional<crypto::Aes256Key> Key(bool createWhenMissing)
{
    // Load passes false, since a new key could not open the token already stored; Save passes
    // true.
    return PrivateFile::LoadKey(Folder() / SessionTokenStore::KeyFileName, createWhenMissing, Log());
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
    // The size test must come before the id is read, because the loop below takes four bytes
    // unconditionally.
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
    // Reserving the full size, 44 bytes for a 40-character token, keeps the vector from
    // reallocating and leaving plain token bytes in freed memory.
    plain.reserve(sizeof(std::uint32_t) + token.size());
    const auto id = static_cast<std::uint32_t>(userId);
    // The id goes in lowest byte first, whatever the machine's byte order: 300 becomes 2C 01 00
    // 00, which Load joins again as 0x2C + (0x01 << 8) = 300.
    for (std::size_t i = 0; i < sizeof(id); ++i)
        plain.push_back(static_cast<std::uint8_t>(id >> (8 * i)));
    plain.insert(plain.end(), token.begin(), token.end());
    const auto sealed = crypto::AesGcmSeal(*key, plain, Bytes(AssociatedData));
    std::fill(plain.begin(), plain.end(), std::uint8_t {0});
    WriteFile(Folder() / TokenFileName, sealed);
}

void SessionTokenStore::Clear()
{
    // The copy in memory goes in either mode. A missing file is no error to fs::remove, so
    // clearing an empty store logs nothing.
    InMemory().reset();
    if (!PersistenceOn())
        return;
    std::error_code error;
    fs::remove(Folder() / TokenFileName, error);
    if (error)
        Log().Warn("Cannot delete the stored session token: " + error.message());
}

} // namespace ruvo
