// Feeds arbitrary file contents to local storage's reads: a stored object file (scrambled wire bytes)
// read back as the records the client keeps on disk, and a stored byte file. Whatever a file holds,
// a read must give a value or none (logging the failure), never crash or throw. An input may carry the
// file's digest file too, so that the digest reader sees arbitrary text as well.
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/messages/local/DiskLRUCacheCollection.h"
#include "core/common/messages/local/UserAttributes.h"
#include "core/common/messages/local/XP.h"
#include "core/games/GameDto.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "services/core/LocalStorage.h"
#include "services/core/ObfuscatedFileStream.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Removes the scratch folder when the fuzzer exits.
struct ScratchFolder {
    std::filesystem::path Path
        = std::filesystem::temp_directory_path() / ("ruvo-local-storage-fuzz-" + std::to_string(getpid()));
    ScratchFolder() { std::filesystem::create_directories(Path); }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

const std::string& FilePath()
{
    static const ScratchFolder folder;
    static const std::string path = [] {
        using namespace ruvo;
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        DeploymentSettings settings = DeploymentSettings::Current();
        settings.ScrambleMask = 0x5A; // any mask: the contents are arbitrary anyway
        DeploymentSettings::Install(settings);
        return (folder.Path / "stored.bin").string();
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo;
    const std::string& path = FilePath();
    // An input that starts with "sha256 " carries the file's digest file first, up to a blank line.
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto digestPath = ObfuscatedFileStream::DigestPathFor(path);
    std::error_code ignored;
    std::filesystem::remove(digestPath, ignored);
    if (input.starts_with("sha256 ")) {
        const auto end = input.find("\n\n");
        const auto digest = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
        std::ofstream(digestPath, std::ios::binary) << digest;
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 2);
    }
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    (void)LocalStorage::GetObject<std::shared_ptr<UserAttributes>>(path);
    (void)LocalStorage::GetObject<std::shared_ptr<DiskLRUCacheCollection>>(path);
    (void)LocalStorage::GetObject<XP>(path);
    (void)LocalStorage::GetObject<std::shared_ptr<GameDto>>(path);
    LocalStorage::GetData(path, [](std::optional<Bytes>) {});
    return 0;
}
