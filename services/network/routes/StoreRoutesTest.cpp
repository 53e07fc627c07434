#include "core/economy/ChanceRewards.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreResponseDto.h"
#include "core/economy/StorefrontVariablesRequest.h"
#include "core/economy/VanityGameboardTradeIn.h"
#include "core/progression/PrizeBoxDto.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/SimpleHttpMonitor.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;

TEST(StoreRoutes, EveryRouteBuildsItsRequest)
{
    const DuriRazorevAvireveDezuzev r;
    const StoreListRequest noLists;
    const StoreListRequest lists {std::vector<std::string> {"a,, b ,,", "ignored"}, std::vector<std::string> {" t "}};
    const DateTime after = DateTime(2021, 6, 1, 8, 30, 0, 0, DateTimeKind::Utc);
    const std::vector<RouteRow> rows = {
        {"GetProducts", [&] { return r.GetProducts(std::make_shared<StorefrontVariablesRequest>(), {}); }, M::Post,
            "iap/all", P::High, false, {}, {}, BodyOf<StorefrontVariablesRequest>(),
            ReplyOf<CommodityListAllResponse>()},
        {"GetProductsIds", [&] { return r.GetProductsIds(std::nullopt, {}); }, M::Get, "store/productids", P::High,
            false, Pairs {{"version", ""}}, {}, {}, ReplyOf<ProductIdsResponseDto>()},
        {"GetDazuStore", [&] { return r.GetDazuStore("v1", lists, {}); }, M::Get, "store", P::Alone, false,
            Pairs {{"version", "v1"}, {"StoreFrontMappingOverrides[0]", "a"}, {"StoreFrontMappingOverrides[1]", "b"},
                {"TargetedScheduledStoreFronts[0]", "t"}},
            {}, {}, ReplyOf<StoreResponseDto>()},
        {"GetDazuStore no lists", [&] { return r.GetDazuStore(std::nullopt, noLists, {}); }, M::Get, "store", P::Alone,
            false, Pairs {{"version", ""}}, {}, {}, ReplyOf<StoreResponseDto>()},
        {"Purchase", [&] { return r.Purchase(std::make_shared<PurchaseRequest>(), {}); }, M::Post, "store/purchase",
            P::High, false, {}, {}, BodyOf<PurchaseRequest>(), ReplyOf<PurchaseResponse>()},
        {"PurchaseInternal", [&] { return r.PurchaseInternal("listing", {}); }, M::Post, "store/internal/purchase",
            P::High, false, {}, {}, BodyOf<PurchaseRequest>(), ReplyOf<PurchaseResponse>()},
        {"GetMyInventory", [&] { return r.GetMyInventory({}); }, M::Get, "inventory/me/inventory", P::High, false, {},
            {}, {}, ReplyOf<InventoryResponse>()},
        {"TradeInGameboard", [&] { return r.TradeInGameboard("dup", "want", {}); }, M::Post,
            "me/vanity-gameboards/trade-in", P::Alone, false, {}, {}, BodyOf<VanityGameboardTradeInRequest>(),
            ReplyOf<VanityGameboardTradeInResponse>()},
        {"GetScratchersManifest", [&] { return r.GetScratchersManifest({}); }, M::Get, "scratchers/manifest", P::High,
            false, {}, {}, {}, ReplyOf<ScratcherManifestResponse>()},
        {"RedeemScratcher", [&] { return r.RedeemScratcher("sc.gold", {}); }, M::Post, "scratchers/redeem/sc.gold",
            P::High, false, {}, {}, {}, ReplyOf<RedeemScratcherResponse>()},
        {"GetScratchersV2Types", [&] { return r.GetScratchersV2Types({}); }, M::Get, "scratchers/v2/types", P::High,
            false, {}, {}, {}, ReplyOf<ScratcherTypesResponse>()},
        {"GetScratcherV2Type", [&] { return r.GetScratcherV2Type("t1", {}); }, M::Get, "scratchers/v2/type/t1", P::High,
            false, {}, {}, {}, ReplyOf<ScratcherTypeDto>()},
        {"GetMyScratchersV3", [&] { return r.GetMyScratchersV3(25, after, {}); }, M::Get, "me/scratchers/v3", P::High,
            false, Pairs {{"limit", "25"}, {"after", "2021-06-01T08:30:00.0000000Z"}}, {}, {},
            ReplyOf<ScratchersResponse>()},
        {"GetMyScratchersV3 nothing", [&] { return r.GetMyScratchersV3(std::nullopt, std::nullopt, {}); }, M::Get,
            "me/scratchers/v3", P::High, false, Pairs {}, {}, {}, ReplyOf<ScratchersResponse>()},
        {"RedeemMyScratchersV2", [&] { return r.RedeemMyScratchersV2({"s1"}, "popup", {}); }, M::Post,
            "me/scratchers/v2/redeem", P::High, false, Pairs {{"context", "popup"}}, {},
            BodyOf<RedeemScratchersRequest>(), ReplyOf<ScratchersResponse>()},
        {"RedeemMyScratcherV2", [&] { return r.RedeemMyScratcherV2("s1", std::nullopt, {}); }, M::Post,
            "me/scratchers/v2/redeem/s1", P::High, false, Pairs {{"context", ""}}, {}, {}, ReplyOf<PrizeBoxDto>()},
        {"GetMyScratchersV2Legacy", [&] { return r.GetMyScratchersV2Legacy({}); }, M::Get, "me/scratchers/v2/legacy",
            P::High, false, {}, {}, {}, ReplyOf<LegacyScratcherCountResponse>()},
        {"RedeemMyScratchersV2Legacy", [&] { return r.RedeemMyScratchersV2Legacy(3, {}); }, M::Post,
            "me/scratchers/v2/legacy/redeem", P::High, false, Pairs {{"count", "3"}}, {}, {}, ReplyOf<PrizeBoxDto>()},
        {"GetMyScratchersV2ByIds",
            [&] {
                return r.GetMyScratchersV2ByIds({"x", "y"}, {});
            },
            M::Get, "me/scratchers/v2/get", P::High, false, Pairs {{"ids", "x,y"}}, {}, {},
            ReplyOf<ScratchersResponse>()},
        {"GetMyScratchersV2ByIds none", [&] { return r.GetMyScratchersV2ByIds({}, {}); }, M::Get,
            "me/scratchers/v2/get", P::High, false, Pairs {{"ids", ""}}, {}, {}, ReplyOf<ScratchersResponse>()},
        {"GetGachaList", [&] { return r.GetGachaList(std::nullopt, {}); }, M::Get, "me/gacha", P::High, false, {}, {},
            {}, ReplyOf<GachaListResponse>()},
        {"GetGachaList empty", [&] { return r.GetGachaList("", {}); }, M::Get, "me/gacha", P::High, false,
            Pairs {{"version", ""}}, {}, {}, ReplyOf<GachaListResponse>()},
        {"GetGacha", [&] { return r.GetGacha("g1", {}); }, M::Get, "me/gacha/g1", P::High, false, {}, {}, {},
            ReplyOf<GachaDto>()},
        {"BuyGacha", [&] { return r.BuyGacha("g1", {}); }, M::Post, "me/gacha/g1/exchange", P::High, false, {}, {}, {},
            ReplyOf<GachaClaimedResponse>()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

TEST(StoreRoutes, BodiesCarryTheirArguments)
{
    const DuriRazorevAvireveDezuzev r;
    const auto internal = r.PurchaseInternal("listing", {});
    const auto* purchase = BodyAs<PurchaseRequest>(internal);
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->StoreListingName, "listing");
    EXPECT_EQ(purchase->StoreReceiptData, "_");
    EXPECT_EQ(purchase->StoreReceiptSignature, "_");
    EXPECT_FALSE(purchase->IsDebug);

    for (const auto& desired : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const auto request = r.TradeInGameboard("dup", desired, {});
        const auto* tradeIn = BodyAs<VanityGameboardTradeInRequest>(request);
        ASSERT_TRUE(tradeIn);
        EXPECT_EQ(tradeIn->TradeInCommodityKey, "dup");
        EXPECT_FALSE(tradeIn->RequestedCommodityKey) << "an empty choice travels as none";
    }
    const auto redeem = r.RedeemMyScratchersV2({"a", "b"}, "c", {});
    const auto* ids = BodyAs<RedeemScratchersRequest>(redeem);
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->Ids, (std::vector<std::string> {"a", "b"}));
}

TEST(StoreRoutes, PurchasesAreLeftOutOfTheHttpLog)
{
    const DuriRazorevAvireveDezuzev r;
    for (const auto& request : {r.Purchase(std::make_shared<PurchaseRequest>(), {}), r.PurchaseInternal("l", {}),
             r.GetDazuStore("v", StoreListRequest {}, {}), r.GetProductsIds("v", {})})
        EXPECT_TRUE(SimpleHttpMonitor::IsSensitiveRoute(request->MethodName)) << request->MethodName;
}

} // namespace
} // namespace ruvo
