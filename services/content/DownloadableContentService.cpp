#include "services/content/DownloadableContentService.h"

#include "core/common/LogManager.h"
#include "services/core/ComponentExtensions.h"
#include "services/core/IOUtility.h"
#include "services/core/OrvantaServices.h"

#include <filesystem>
#include <system_error>

namespace ruvo {

std::string DownloadableContentService::ContentRoot()
{
    return (std::filesystem::path(IOUtility::PersistentDataPath()) / ContentFolderName).string();
}

DownloadableContentService::DownloadableContentService(engine::Handle<engine::Component> routineRunner)
    : _routineRunner(std::move(routineRunner))
{
    namespace fs = std::filesystem;
    const fs::path root = ContentRoot();
    std::error_code error;
    if (!fs::exists(root, error)) {
        fs::create_directories(root, error);
        if (!error)
            fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error)
            LogManager::Instance()
                .GetLogger("DownloadableContentService")
                ->Error("Failed to create the content folder " + root.string() + ": " + error.message());
    }
    if (PurgeDlcOnClientUpdates)
        ExtractDlcOnMainThread = true;
    ComponentExtensions::StartOrRunCoroutine(_routineRunner, StartUp());
}

engine::Routine DownloadableContentService::StartUp()
{
    _frozenItems = OrvantaServices::FrozenDLCItems;
    _initialFrozenItems = _frozenItems;
    _offlineFallbackItems = OrvantaServices::OfflineFallbackDLCItems;
    co_return;
}

} // namespace ruvo
