// Feeds arbitrary file contents to local storage's reads: a stored object file (scrambled wire bytes)
// read back as the records the client keeps on disk, and a stored byte file. Whatever a file holds,
// a read must give a value or none (logging the failure), never crash or throw.
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/messages/local/DiskLRUCacheCollection.h"
#include "core/common/messages/local/UserAttributes.h"
#include "core/common/messages/local/XP.h"
#include "core/games/GameDto.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "services/core/LocalStorage.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)LocalStorage::GetObject<std::shared_ptr<UserAttributes>>(path);
    (void)LocalStorage::GetObject<std::shared_ptr<DiskLRUCacheCollection>>(path);
    (void)LocalStorage::GetObject<XP>(path);
    (void)LocalStorage::GetObject<std::shared_ptr<GameDto>>(path);
    LocalStorage::GetData(path, [](std::optional<Bytes>) {});
    return 0;
}
