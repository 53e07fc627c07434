#include "services/core/DiskBasedCache.h"

#include "core/common/LogManager.h"
#include "platform/crypto/Sha256.h"
#include "services/core/FileUtility.h"
#include "services/core/IOUtility.h"
#include "services/core/OrvantaServices.h"
#include "services/core/PathExtensions.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace ruvo {

namespace fs = std::filesystem;

namespace {

struct State {
    std::string CacheVersionSuffix;
    std::unordered_map<std::string, std::string> FilePaths; // by the key's text
    std::string EnsuredFolder; // the cache folder last made sure to exist
    // Change stamps for asynchronous reads: a read that started before a change of its key must not put
    // the file's older content back into memory.
    std::uint64_t Clock = 0;
    std::uint64_t LastChangeOfAll = 0;
    std::unordered_map<std::string, std::uint64_t> LastChange;
};

State& Cache()
{
    static State state;
    return state;
}

std::string CacheFolder()
{
    return PathExtensions::Combine({IOUtility::PersistentDataPath(), DiskBasedCache::CacheDirectory});
}

void CreatePrivateFolder(const std::string& folder)
{
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

// The folder is made when the first path in it is computed (and again after a flush), so a cache folder
// that was deleted while the services were stopped, or a new data folder, is ready before the first save.
void EnsureFolder(const std::string& folder)
{
    auto& state = Cache();
    if (state.EnsuredFolder == folder) {
        return;
    }
    try {
        std::error_code error;
        if (!fs::is_directory(folder, error)) {
            CreatePrivateFolder(folder);
        }
        state.EnsuredFolder = folder;
    } catch (const std::exception& e) {
        LogManager::Instance().GetLogger()->ErrorException(
            "Failed to initialize storage location for DiskBasedCache", e);
    }
}

bool IsSafeFileNameChar(unsigned char c)
{
    if (c < 0x20 || c >= 0x7F) {
        return false;
    }
    switch (c) {
    case '/':
    case '\\':
    case '%': // the escape itself
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return false;
    default:
        return true;
    }
}

// Longest name kept as it is; longer ones are shortened, leaving room for the temporary name of a save.
constexpr std::size_t MaxFileNameLength = 200;
constexpr std::size_t ShortenedPrefixLength = 100;

std::string SafeFileName(const std::string& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string name;
    std::vector<std::size_t> boundaries; // where each source character starts in name
    for (unsigned char c : text) {
        boundaries.push_back(name.size());
        if (IsSafeFileNameChar(c)) {
            name += static_cast<char>(c);
        } else {
            name += '%';
            name += Hex[c >> 4];
            name += Hex[c & 0x0F];
        }
    }
    if (name.size() + 4 <= MaxFileNameLength) {
        return name + ".dat";
    }
    // "%%" never occurs in an escaped name, so a shortened name cannot equal an ordinary one.
    std::size_t cut = 0;
    for (std::size_t boundary : boundaries) {
        if (boundary > ShortenedPrefixLength) {
            break;
        }
        cut = boundary;
    }
    const auto digest = crypto::Sha256(text);
    std::string shortened = name.substr(0, cut) + "%%";
    static constexpr char LowerHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < 16; ++i) {
        shortened += LowerHex[digest[i] >> 4];
        shortened += LowerHex[digest[i] & 0x0F];
    }
    return shortened + ".dat";
}

} // namespace

bool DiskBasedCache::PersistenceOn()
{
    return OrvantaServices::IsFilePersistenceEnabled.load();
}

const std::string& DiskBasedCache::CacheVersionSuffix()
{
    return Cache().CacheVersionSuffix;
}

void DiskBasedCache::SetCacheVersionSuffix(std::string suffix)
{
    Cache().CacheVersionSuffix = std::move(suffix);
}

std::string DiskBasedCache::FilePath(const CacheKey& key)
{
    if (!PersistenceOn()) {
        return {};
    }
    auto& state = Cache();
    if (auto it = state.FilePaths.find(key.Key()); it != state.FilePaths.end()) {
        return it->second;
    }
    const std::string folder = CacheFolder();
    EnsureFolder(folder);
    std::string path = PathExtensions::Combine({folder, SafeFileName(key.Key() + state.CacheVersionSuffix)});
    state.FilePaths.emplace(key.Key(), path);
    return path;
}

void DiskBasedCache::Remove(const CacheKey& key)
{
    NoteChange(key);
    LocalCache::Remove(key);
    if (PersistenceOn()) {
        LocalStorage::DeleteObject(FilePath(key));
    }
}

bool DiskBasedCache::Exists(const CacheKey& key)
{
    if (LocalCache::Exists(key)) {
        return true;
    }
    if (!PersistenceOn()) {
        return false;
    }
    std::error_code error;
    return fs::exists(FilePath(key), error);
}

void DiskBasedCache::Flush()
{
    auto& state = Cache();
    state.LastChangeOfAll = ++state.Clock;
    LocalCache::Flush();
    if (!PersistenceOn()) {
        return;
    }
    const std::string folder = CacheFolder();
    LocalStorage::CancelQueuedSaves(folder);
    auto logger = LogManager::Instance().GetLogger();
    FileUtility::DeleteDirectory(folder, *logger);
    // Recreated through EnsureFolder, which logs a file-system failure instead of throwing it.
    state.EnsuredFolder.clear();
    EnsureFolder(folder);
}

void DiskBasedCache::OnDidReceiveMemoryWarning()
{
    LocalCache::Flush();
}

void DiskBasedCache::ShutDown()
{
    auto& state = Cache();
    state.FilePaths.clear();
    state.EnsuredFolder.clear();
    state.LastChange.clear();
    state.LastChangeOfAll = ++state.Clock;
    LocalCache::ShutDown();
}

std::uint64_t DiskBasedCache::ChangeStamp()
{
    return Cache().Clock;
}

void DiskBasedCache::NoteChange(const CacheKey& key)
{
    auto& state = Cache();
    state.LastChange[key.Key()] = ++state.Clock;
}

bool DiskBasedCache::ChangedSince(const CacheKey& key, std::uint64_t stamp)
{
    auto& state = Cache();
    if (state.LastChangeOfAll > stamp) {
        return true;
    }
    auto it = state.LastChange.find(key.Key());
    return it != state.LastChange.end() && it->second > stamp;
}

} // namespace ruvo
