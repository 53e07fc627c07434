#pragma once

// The real-money purchase manager's records of purchases under way, one per listing name, kept in
// "PendingPurchasesInfo-v2.dat" in the application data folder (through local storage, which scrambles the
// bytes), so that a payment the phone's store delivers again after a restart maps back to its listing, context
// and store type and is reported only once. A missing file leaves the empty set; a damaged one is logged by local
// storage and reads as the empty set. Saves are asynchronous and report nothing to the caller. Main thread.

#include "core/wire/KeyValuePair.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

class InAppPurchaseManager {
public:
    static constexpr const char* PendingPurchasesFileName = "PendingPurchasesInfo-v2.dat";

    // One purchase under way.
    struct PurchaseInfo {
        PurchaseInfo() = default;
        PurchaseInfo(std::optional<std::string> context, std::optional<std::string> storeType,
            std::optional<std::string> storefrontName)
            : Context(std::move(context))
            , StoreType(std::move(storeType))
            , StorefrontName(std::move(storefrontName))
        { }

        std::optional<std::string> Context;
        std::optional<std::string> StoreType;
        std::optional<std::string> StorefrontName;
        // Set once the successful payment has been reported.
        bool TrackedPaymentEvent = false;

        static constexpr auto WireFields()
        {
            using namespace wire;
            return Fields(Field(1, &PurchaseInfo::Context), Field(2, &PurchaseInfo::StoreType),
                Field(3, &PurchaseInfo::StorefrontName), Field(4, &PurchaseInfo::TrackedPaymentEvent));
        }
    };

    // The file's content: the records by listing name.
    struct PendingPurchasesInfo {
        using Map = std::map<std::string, std::shared_ptr<PurchaseInfo>>;
        std::optional<Map> PurchasesInfo = Map {};

        static constexpr auto WireFields()
        {
            return wire::Fields(wire::Field(1, &PendingPurchasesInfo::PurchasesInfo));
        }
    };

    static std::string PendingPurchasesInfoPath();

    // Reads the file now when it exists; a read that gives nothing leaves an empty set.
    void InitPendingPurchasesInfo();
    // Adds a record and saves; a second record under the same name is refused with an error log.
    void AddPendingPurchasesInfo(const std::string& listingName, std::optional<std::string> context,
        std::optional<std::string> storeType, std::optional<std::string> storefrontName);
    // Removes the record (a missing one is fine) and saves.
    void RemovePendingPurchasesInfo(const std::string& listingName);
    void SavePendingPurchasesInfo();

    const PendingPurchasesInfo& PendingPurchases() const { return *_pendingPurchasesInfo; }
    // The record under the name, or none.
    std::shared_ptr<PurchaseInfo> FindPendingPurchase(const std::string& listingName) const;

private:
    std::shared_ptr<PendingPurchasesInfo> _pendingPurchasesInfo = std::make_shared<PendingPurchasesInfo>();
};

RUVO_WIRE_DECLARE(599, InAppPurchaseManager::PurchaseInfo);
RUVO_WIRE_DECLARE(600, InAppPurchaseManager::PendingPurchasesInfo);
RUVO_WIRE_DECLARE(1316, KeyValuePair<std::string, std::shared_ptr<InAppPurchaseManager::PurchaseInfo>>);

} // namespace ruvo::ui
