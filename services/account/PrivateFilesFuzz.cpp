// Feeds arbitrary bytes as the private files of an installation: the sealed session token, its key, the
// key of the SDK's sealed profile values and such a value as stored. The first byte picks the file; the
// rest is its content. Whatever a file holds, reading it never throws: a token comes back only for the
// user it was sealed for and only as it was stored, a key is 32 bytes or none, and a token that is saved
// reads back the same.
#include "core/common/LogManager.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/account/SessionTokenStore.h"
#include "services/core/PrivateFile.h"
#include "services/sdk/SdkPreferences.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using namespace ruvo;

constexpr std::int32_t UserId = 7;
constexpr const char* StoredToken = "0123456789abcdef0123456789abcdef01234567";
constexpr const char* SealedKey = "PellidorProfile.Email";

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void Overwrite(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A data folder with a key and a token sealed under it, as a first run leaves them; each input puts
// them back as they were (plain writes: the store's own writes are synced, which would cost each input
// a disk flush).
struct Scratch {
    fs::path Data = fs::temp_directory_path() / ("ruvo-private-files-fuzz-" + std::to_string(getpid()));
    std::unique_ptr<engine::World> World;
    fs::path TokenFile;
    fs::path KeyFile;
    std::string GoodToken;
    std::string GoodKey;

    Scratch()
    {
        fs::create_directories(Data);
        engine::WorldOptions options;
        options.Preferences = engine::Preferences::InMemory();
        options.Facts.PersistentDataPath = Data;
        World = std::make_unique<engine::World>(options);
        SessionTokenStore::Save(UserId, StoredToken);
        const fs::path folder = SessionTokenStore::FolderPath();
        TokenFile = folder / SessionTokenStore::TokenFileName;
        KeyFile = folder / SessionTokenStore::KeyFileName;
        GoodToken = Contents(TokenFile);
        GoodKey = Contents(KeyFile);
    }
    ~Scratch()
    {
        World.reset();
        std::error_code ignored;
        fs::remove_all(Data, ignored);
    }
    void Restore()
    {
        Overwrite(TokenFile, GoodToken);
        Overwrite(KeyFile, GoodKey);
    }
};

Scratch& Setup()
{
    static Scratch scratch;
    return scratch;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    auto& scratch = Setup();
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
    case 0: { // the sealed token, under the good key
        Overwrite(scratch.TokenFile, content);
        const auto token = SessionTokenStore::Load(UserId);
        Require(!token || *token == StoredToken);
        break;
    }
    case 1: { // the key, with the good sealed token
        Overwrite(scratch.KeyFile, content);
        const auto token = SessionTokenStore::Load(UserId);
        Require(!token || *token == StoredToken);
        break;
    }
    case 2: { // a token saved from outside reads back for its user only
        SessionTokenStore::Save(UserId, content);
        if (!content.empty())
            Require(SessionTokenStore::Load(UserId) == content);
        Require(!SessionTokenStore::Load(UserId + 1));
        break;
    }
    case 3: { // a sealed profile value as stored in the preferences
        scratch.World->GetPreferences().SetString(SealedKey, content);
        (void)sdk::GetSealedString(SealedKey);
        sdk::SetSealedString(SealedKey, content);
        Require(sdk::GetSealedString(SealedKey) == content);
        break;
    }
    default: { // a key file read as it is, never made anew
        const fs::path path = scratch.Data / "Fuzzed.key";
        Overwrite(path, content);
        const auto bytes = PrivateFile::Read(path);
        Require(!bytes || bytes->size() == content.size());
        (void)PrivateFile::LoadKey(path, false, *LogManager::Instance().GetLogger("PrivateFilesFuzz"));
        break;
    }
    }
    scratch.Restore();
    return 0;
}
