// Store, purchase and chance-reward routes of the game's catalogue: products, the store catalogue,
// real-money and in-game purchases, the inventory, the gameboard trade-in, scratchers and gachas.
// Purchase bodies carry receipts: nothing here logs a body.
#include "core/common/StringFormat.h"
#include "core/economy/ChanceRewards.h"
#include "core/economy/CommodityListAllResponse.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreResponseDto.h"
#include "core/economy/StorefrontVariablesRequest.h"
#include "core/economy/VanityGameboardTradeIn.h"
#include "core/progression/PrizeBoxDto.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The first element of a storefront list, split at its commas, each piece trimmed; empty pieces are
// dropped and take no index. Later elements are not read.
void AddStorefrontList(
    RouteBuilder& builder, std::string_view name, const std::optional<std::vector<std::string>>& list)
{
    if (!list || list->empty())
        return;
    const std::string_view first = list->front();
    std::size_t index = 0;
    std::size_t start = 0;
    while (start <= first.size()) {
        const auto comma = std::min(first.find(',', start), first.size());
        const auto piece = Trimmed(first.substr(start, comma - start));
        if (!piece.empty())
            builder.Query(std::string(name) + "[" + std::to_string(index++) + "]", piece);
        start = comma + 1;
    }
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? "," : "") + items[i];
    return text;
}

} // namespace

Catalogue::RouteRequest Catalogue::GetProducts(
    std::shared_ptr<StorefrontVariablesRequest> request, Callback<CommodityListAllResponse> callback) const
{
    return RouteBuilder(Method::Post, "iap/all")
        .Body(std::move(request))
        .Typed<CommodityListAllResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetProductsIds(
    std::optional<std::string> existingVersion, Callback<ProductIdsResponseDto> callback) const
{
    return GetOrvantaProductsIds(std::move(existingVersion), std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetDazuStore(
    std::optional<std::string> version, const StoreListRequest& request, Callback<StoreResponseDto> callback) const
{
    RouteBuilder builder(Method::Get, "store");
    builder.Priority(Priority::Alone).Query("version", version);
    AddStorefrontList(builder, "StoreFrontMappingOverrides", request.StoreFrontMappingOverrides);
    AddStorefrontList(builder, "TargetedScheduledStoreFronts", request.TargetedScheduledStoreFronts);
    return builder.Typed<StoreResponseDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::Purchase(
    std::shared_ptr<PurchaseRequest> request, Callback<PurchaseResponse> callback) const
{
    return OrvantaPurchase(std::move(request), std::move(callback));
}

Catalogue::RouteRequest Catalogue::PurchaseInternal(
    std::string storeListingName, Callback<PurchaseResponse> callback) const
{
    return OrvantaPurchaseInternal(std::move(storeListingName), std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetMyInventory(Callback<InventoryResponse> callback) const
{
    return RouteBuilder(Method::Get, "inventory/me/inventory").Typed<InventoryResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::TradeInGameboard(std::string dupCommodityKey,
    std::optional<std::string> desiredCommodityKey, Callback<VanityGameboardTradeInResponse> callback) const
{
    auto body = std::make_shared<VanityGameboardTradeInRequest>();
    body->TradeInCommodityKey = std::move(dupCommodityKey);
    if (desiredCommodityKey && !desiredCommodityKey->empty())
        body->RequestedCommodityKey = std::move(desiredCommodityKey);
    return RouteBuilder(Method::Post, "me/vanity-gameboards/trade-in")
        .Priority(Priority::Alone)
        .Body(std::move(body))
        .Typed<VanityGameboardTradeInResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetScratchersManifest(Callback<ScratcherManifestResponse> callback) const
{
    return RouteBuilder(Method::Get, "scratchers/manifest").Typed<ScratcherManifestResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemScratcher(
    std::string_view commodityKey, Callback<RedeemScratcherResponse> callback) const
{
    return RouteBuilder(Method::Post, "scratchers/redeem/{0}")
        .Arg(commodityKey)
        .Typed<RedeemScratcherResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetScratchersV2Types(Callback<ScratcherTypesResponse> callback) const
{
    return RouteBuilder(Method::Get, "scratchers/v2/types").Typed<ScratcherTypesResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetScratcherV2Type(std::string_view id, Callback<ScratcherTypeDto> callback) const
{
    return RouteBuilder(Method::Get, "scratchers/v2/type/{0}").Arg(id).Typed<ScratcherTypeDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetMyScratchersV3(
    std::optional<std::int32_t> numResults, std::optional<DateTime> after, Callback<ScratchersResponse> callback) const
{
    std::optional<std::string> afterText;
    if (after)
        afterText = FormatDateTime(*after, "O");
    return RouteBuilder(Method::Get, "me/scratchers/v3")
        .EmptyQuery()
        .QueryIfGiven("limit", numResults)
        .QueryIfGiven("after", afterText)
        .Typed<ScratchersResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemMyScratchersV2(
    std::vector<std::string> ids, std::optional<std::string> context, Callback<ScratchersResponse> callback) const
{
    auto body = std::make_shared<RedeemScratchersRequest>();
    body->Ids = std::move(ids);
    return RouteBuilder(Method::Post, "me/scratchers/v2/redeem")
        .Body(std::move(body))
        .Query("context", context)
        .Typed<ScratchersResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemMyScratcherV2(
    std::string_view id, std::optional<std::string> context, Callback<PrizeBoxDto> callback) const
{
    return RouteBuilder(Method::Post, "me/scratchers/v2/redeem/{0}")
        .Arg(id)
        .Query("context", context)
        .Typed<PrizeBoxDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetMyScratchersV2Legacy(Callback<LegacyScratcherCountResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/scratchers/v2/legacy")
        .Typed<LegacyScratcherCountResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemMyScratchersV2Legacy(
    std::int32_t numScratchers, Callback<PrizeBoxDto> callback) const
{
    return RouteBuilder(Method::Post, "me/scratchers/v2/legacy/redeem")
        .Query("count", numScratchers)
        .Typed<PrizeBoxDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetMyScratchersV2ByIds(
    const std::vector<std::string>& ids, Callback<ScratchersResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/scratchers/v2/get")
        .Query("ids", Joined(ids))
        .Typed<ScratchersResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetGachaList(
    std::optional<std::string> version, Callback<GachaListResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/gacha")
        .QueryIfGiven("version", version)
        .Typed<GachaListResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetGacha(std::string_view gachaId, Callback<GachaDto> callback) const
{
    return RouteBuilder(Method::Get, "me/gacha/{0}").Arg(gachaId).Typed<GachaDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::BuyGacha(std::string_view gachaId, Callback<GachaClaimedResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/gacha/{0}/exchange")
        .Arg(gachaId)
        .Typed<GachaClaimedResponse>(std::move(callback));
}

} // namespace ruvo
