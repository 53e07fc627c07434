/*
 * Keeps the set of unfinished purchases in memory and mirrors it to a file.
 * InitPendingPurchasesInfo loads the set; adding and removing change it in memory first and then
 * queue a save of the whole set. The other methods dereference the map without checking, so it
 * must exist at all times.
 */
#include "features/economy/store/InAppPurchaseManager.h"

#include "core/common/LogManager.h"
#include "services/core/FileUtility.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"

#include <filesystem>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("InAppPurchaseManager");
}

} // namespace

std::string InAppPurchaseManager::PendingPurchasesInfoPath()
{
    return IOUtility::PersistentDataPath() + "/" + PendingPurchasesFileName;
}

void InAppPurchaseManager::InitPendingPurchasesInfo()
{
    const auto path = PendingPurchasesInfoPath();
    std::error_code error;
    // With the error_code overload a failed check does not throw but counts as a missing file, and
    // the current set stays.
    if (!std::filesystem::exists(path, error))
        return;
    auto read = LocalStorage::GetObject<std::shared_ptr<PendingPurchasesInfo>>(path);
    _pendingPurchasesInfo = read ? std::move(read) : std::make_shared<PendingPurchasesInfo>();
    // A read object may lack the map, which is optional; an empty one is put in so that later
    // dereferences hold.
    if (!_pendingPurchasesInfo->PurchasesInfo)
        _pendingPurchasesInfo->PurchasesInfo.emplace();
}

void InAppPurchaseManager::AddPendingPurchasesInfo(const std::string& listingName, std::optional<std::string> context,
    std::optional<std::string> storeType, std::optional<std::string> storefrontName)
{
    auto& records = *_pendingPurchasesInfo->PurchasesInfo;
    // A duplicate returns before the save, so the first record stays in memory and on disk.
    if (records.contains(listingName)) {
        Log()->Error("InAppPurchaseManager: listingId key already exists in  AddPendingPurchasesInfo. 'listingId' "
            + listingName);
        return;
    }
    records.emplace(listingName,
        std::make_shared<PurchaseInfo>(std::move(context), std::move(storeType), std::move(storefrontName)));
    if (_logPurchasing)
        Log()->Info("Added the pending purchase [" + listingName + "]");
    SavePendingPurchasesInfo();
}

void InAppPurchaseManager::RemovePendingPurchasesInfo(const std::string& listingName)
{
    if (_pendingPurchasesInfo->PurchasesInfo->erase(listingName) != 0 && _logPurchasing)
        Log()->Info("Removed the pending purchase [" + listingName + "]");
    SavePendingPurchasesInfo();
}

void InAppPurchaseManager::SavePendingPurchasesInfo()
{
    LocalStorage::SaveObjectAsync(PendingPurchasesInfoPath(), _pendingPurchasesInfo, nullptr, true);
}

// The returned record is shared with the set, so a change made through it goes into the next save.
std::shared_ptr<InAppPurchaseManager::PurchaseInfo> InAppPurchaseManager::FindPendingPurchase(
    const std::string& listingName) const
{
    const auto& records = *_pendingPurchasesInfo->PurchasesInfo;
    const auto found = records.find(listingName);
    return found == records.end() ? nullptr : found->second;
}

// These ids and types must agree with the RUVO_WIRE_DECLARE lines.
RUVO_WIRE_DEFINE(599, InAppPurchaseManager::PurchaseInfo);
RUVO_WIRE_DEFINE(600, InAppPurchaseManager::PendingPurchasesInfo);
RUVO_WIRE_DEFINE(1316, KeyValuePair<std::string, std::shared_ptr<InAppPurchaseManager::PurchaseInfo>>);

} // namespace ruvo::ui
