// Feeds arbitrary bytes as a downloaded zip archive and as an asset bundle. Whatever they hold: an archive
// that opens names only entries confined to their folder, every entry reads or fails with a reason, and
// unpacking writes nothing outside the folder it is asked for (and leaves nothing behind when it fails);
// a bundle that opens loads its assets without failing.
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ZipArchive.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace ruvo::engine;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Removes the scratch folder when the fuzzer exits.
struct ScratchFolder {
    fs::path Path = fs::temp_directory_path() / ("ruvo-zip-fuzz-" + std::to_string(getpid()));
    ScratchFolder() { fs::create_directories(Path); }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
};

const fs::path& Scratch()
{
    static const ScratchFolder folder;
    return folder.Path;
}

// Every file the unpacking left is a plain file or folder, `inside` or below it.
void CheckScratchHoldsOnly(const fs::path& inside)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(Scratch(), error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        Require(!error);
        const auto status = fs::symlink_status(it->path(), error);
        Require(fs::is_regular_file(status) || fs::is_directory(status));
        const auto relative = it->path().lexically_relative(inside);
        Require(!relative.empty() && *relative.begin() != "..");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    ZipLimits limits;
    limits.MaxEntryBytes = 1 << 20;
    limits.MaxTotalBytes = 4 << 20;
    limits.MaxEntries = 256;
    std::string error;
    if (auto archive = ZipArchive::Open(bytes, limits, error)) {
        Require(archive->EntryCount() <= limits.MaxEntries);
        for (std::uint64_t i = 0; i < archive->EntryCount(); ++i) {
            std::string name = archive->EntryName(i);
            if (name.size() > 1 && name.back() == '/')
                name.pop_back();
            Require(IsConfinedEntryName(name));
            std::string readError;
            const auto entry = archive->Read(i, limits.MaxEntryBytes, readError);
            Require(entry.has_value() || !readError.empty());
        }
        const fs::path target = Scratch() / "unpacked";
        std::string extractError;
        const bool extracted = archive->ExtractTo(target, extractError);
        Require(extracted || !extractError.empty());
        if (extracted)
            CheckScratchHoldsOnly(target);
        else
            Require(fs::is_empty(Scratch()));
        std::error_code ignored;
        fs::remove_all(target, ignored);
    } else {
        Require(!error.empty());
    }

    static const Resources resources;
    std::string bundleError;
    if (auto bundle = AssetBundle::LoadFromMemory(bytes, bundleError, &resources)) {
        for (const auto& name : bundle->GetAllAssetNames())
            (void)bundle->LoadAssetWithSubAssets(name);
        (void)bundle->LoadAllAssets();
        bundle->Unload(true);
    } else {
        Require(!bundleError.empty());
    }
    return 0;
}
