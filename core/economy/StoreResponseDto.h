#pragma once

// The store catalogue as GET "store" sends it, the counts of the player's purchases, the product ids
// of the platform store, and the options of a store download.

#include "core/common/messages/Response.h"
#include "core/economy/StoreListingSkuDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One entry of a storefront: its name (only carried) and the listing it offers.
struct StoreFrontStoreListingDto {
    std::optional<std::string> Name;
    std::shared_ptr<StoreListingSkuDto> StoreListing;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &StoreFrontStoreListingDto::Name), Field(2, &StoreFrontStoreListingDto::StoreListing));
    }
};
RUVO_WIRE_DECLARE(135, StoreFrontStoreListingDto);

// A storefront: its entries in the order the server sends them and its presentation hints (a key may
// come without a value, which stays distinct from an empty one).
struct StoreFrontDto {
    std::optional<std::string> Name;
    std::optional<std::vector<std::shared_ptr<StoreFrontStoreListingDto>>> Listings;
    std::optional<std::map<std::string, std::optional<std::string>>> DisplayDetails;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &StoreFrontDto::Name), Field(2, &StoreFrontDto::Listings),
            Field(3, &StoreFrontDto::DisplayDetails));
    }
};
RUVO_WIRE_DECLARE(133, StoreFrontDto);

// A storefront and the time window in which it shows: StartDate is only carried; an EndDate makes the
// storefront a timed sale that ends at that instant of the server clock.
struct StoreFrontMappingDto {
    std::shared_ptr<StoreFrontDto> StoreFront;
    std::optional<DateTime> StartDate;
    std::optional<DateTime> EndDate;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &StoreFrontMappingDto::StoreFront), Field(2, &StoreFrontMappingDto::StartDate),
            Field(3, &StoreFrontMappingDto::EndDate));
    }
};
RUVO_WIRE_DECLARE(134, StoreFrontMappingDto);
RUVO_WIRE_DECLARE(1281, KeyValuePair<std::string, std::shared_ptr<StoreFrontMappingDto>>);

// The whole store by storefront mapping context, with its version. A reply without StoreFronts says
// that the version the client sent is still current.
struct StoreDto {
    std::optional<std::map<std::string, std::shared_ptr<StoreFrontMappingDto>>> StoreFronts;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &StoreDto::StoreFronts), Field(2, &StoreDto::Version));
    }
};
RUVO_WIRE_DECLARE(132, StoreDto);

// One listing's purchases within its limit period, and when the period ends.
struct PurchaseCountDto {
    std::int32_t Count = 0;
    std::optional<DateTime> ResetTime;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PurchaseCountDto::Count), Field(2, &PurchaseCountDto::ResetTime));
    }
};
RUVO_WIRE_DECLARE(125, PurchaseCountDto);
RUVO_WIRE_DECLARE(1280, KeyValuePair<std::string, std::shared_ptr<PurchaseCountDto>>);

// The player's purchase counts by listing name.
struct PurchaseCountsDto {
    std::optional<std::map<std::string, std::int32_t>> UserStoreListingPurchaseCounts;
    std::optional<std::map<std::string, std::int32_t>> AllTimeExternalPurchaseCounts;
    std::optional<std::map<std::string, std::shared_ptr<PurchaseCountDto>>> LimitedPurchaseCountsWithResetTime;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PurchaseCountsDto::UserStoreListingPurchaseCounts),
            Field(2, &PurchaseCountsDto::AllTimeExternalPurchaseCounts),
            Field(3, &PurchaseCountsDto::LimitedPurchaseCountsWithResetTime));
    }
};
RUVO_WIRE_DECLARE(126, PurchaseCountsDto);

struct StoreResponseDto {
    std::shared_ptr<StoreDto> Store;
    std::shared_ptr<PurchaseCountsDto> PurchaseCounts;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &StoreResponseDto::Store), Field(2, &StoreResponseDto::PurchaseCounts));
    }
};
RUVO_WIRE_DECLARE(137, StoreResponseDto);
RUVO_WIRE_DECLARE(138, Response<StoreResponseDto>);

struct ProductIdsResponseDto {
    std::optional<std::vector<std::string>> ProductIds;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ProductIdsResponseDto::ProductIds), Field(2, &ProductIdsResponseDto::Version));
    }
};
RUVO_WIRE_DECLARE(123, ProductIdsResponseDto);
RUVO_WIRE_DECLARE(124, Response<ProductIdsResponseDto>);

// The options of a store download; never a body: the first element of each list becomes a query
// parameter of the download. Either list may be absent or empty. Both lists are fixed when the
// options are made (a new request has neither) and read-only afterwards.
struct StoreListRequest {
    const std::optional<std::vector<std::string>> StoreFrontMappingOverrides;
    const std::optional<std::vector<std::string>> TargetedScheduledStoreFronts;
};

} // namespace ruvo
