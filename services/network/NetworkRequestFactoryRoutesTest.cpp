#include "core/common/errors/Errors.h"
#include "core/common/messages/actions/ClientActionsRequest.h"
#include "core/common/messages/actions/ClientActionsResponse.h"
#include "core/common/messages/blobs/ImageUpload.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "core/common/messages/device/OpenRequest.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/events/PusherAuthRequest.h"
#include "core/common/messages/events/PusherAuthResponse.h"
#include "core/common/messages/users/AutoLoginResponse.h"
#include "core/common/messages/users/GameCenterUpdateRequest.h"
#include "core/common/messages/users/GooglePlayGamesRequest.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/common/messages/users/UserUpdateRequest.h"
#include "core/common/messages/users/UserUpdateResponse.h"
#include "core/content/GetContentResponse.h"
#include "core/economy/CommodityCreditRequest.h"
#include "core/economy/CommodityManifestResponse.h"
#include "core/economy/Inventory.h"
#include "core/economy/InventoryGetResponse.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreResponseDto.h"
#include "core/progression/Buffs.h"
#include "core/social/FacebookGifting.h"
#include "core/social/UserPicture.h"
#include "services/network/DeviceInfo.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/RouteTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;

struct Manifested {
    std::optional<std::string> Key;
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &Manifested::Key)); }
};

class FixedUser final : public ILoggedInUser {
public:
    explicit FixedUser(std::optional<std::int32_t> id)
        : _id(id)
    { }
    std::optional<std::int32_t> LoggedInUserId() const override { return _id; }

private:
    std::optional<std::int32_t> _id;
};

// Each test starts from the default route table, no device facts and nobody logged in.
class LibraryRoutes : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        NetworkService::SetRoutes(nullptr);
        DeviceInfo::SetInstance(nullptr);
        CommonServiceFactory::Unregister<ILoggedInUser>();
    }

    NetworkRequestFactory Factory;
};

TEST_F(LibraryRoutes, EveryRouteBuildsItsRequest)
{
    const auto& f = Factory;
    const StoreListRequest store {std::vector<std::string> {"first", "second"}, {}};
    const std::vector<RouteRow> rows = {
        {"RefreshFeatures", [&] { return f.RefreshFeatures({}); }, M::Get, "config/features", P::High, false,
            Pairs {{"sessionTokenUserId", "-1"}}, {}, {}, ReplyOf<FeatureManifestResponse>()},
        {"SendFacebookGift", [&] { return f.SendFacebookGift(std::make_shared<FacebookGiftingSendRequest>(), {}); },
            M::Post, "me/facebook-gifting", P::High, false, {}, {}, BodyOf<FacebookGiftingSendRequest>(),
            ReplyOf<FacebookGiftingCooldownResponse>()},
        {"GetFacebookGiftingCooldowns", [&] { return f.GetFacebookGiftingCooldowns({}); }, M::Get,
            "me/facebook-gifting/cooldowns", P::High, false, {}, {}, {}, ReplyOf<FacebookGiftingCooldownResponse>()},
        {"GetInAppMessages", [&] { return f.GetInAppMessages("7", {}, P::Low); }, M::Get, "inappmessaging/messages",
            P::Low, false, Pairs {{"version", "7"}}, {}, {}, ReplyOf<SkarnMessagesResponse>()},
        {"GetInAppMessages without a version", [&] { return f.GetInAppMessages(std::nullopt, {}); }, M::Get,
            "inappmessaging/messages", P::High, false, {}, {}, {}, ReplyOf<SkarnMessagesResponse>()},
        {"AdjustInventory (legacy reply)",
            [&] {
                return f.AdjustInventory(
                    std::make_shared<CommodityCreditRequest>(), NoCallback<InventoryGetResponse>(), P::Alone);
            },
            M::Post, "inventory/adjust", P::Alone, false, {}, {}, BodyOf<CommodityCreditRequest>(),
            ReplyOf<InventoryGetResponse>()},
        {"AdjustInventory",
            [&] {
                return f.AdjustInventory(
                    std::make_shared<CommodityCreditRequest>(), NoCallback<InventoryTransactionResponse>());
            },
            M::Post, "inventory/adjust", P::High, false, {}, {}, BodyOf<CommodityCreditRequest>(),
            ReplyOf<InventoryTransactionResponse>()},
        {"UpdateInventory", [&] { return f.UpdateInventory({}, P::Background); }, M::Get, "inventory/me/inventory",
            P::Background, false, {}, {}, {}, ReplyOf<InventoryResponse>()},
        {"AllPossibleInventory", [&] { return f.AllPossibleInventory({}); }, M::Get, "inventory/all-possible-inventory",
            P::High, false, {}, {}, {}, ReplyOf<GetAllPossibleInventoryResponse>()},
        {"CommodityManifest without a version", [&] { return f.CommodityManifest<Manifested>(std::nullopt, {}); },
            M::Get, "commodities/manifest", P::High, false, Pairs {{"version", ""}}, {}, {},
            ReplyOf<CommodityManifestResponse<Manifested>>()},
        {"AuthorizePusher", [&] { return f.AuthorizePusher(std::make_shared<PusherAuthRequest>(), {}); }, M::Post,
            "pusher/authenticate", P::High, false, {}, {}, BodyOf<PusherAuthRequest>(), ReplyOf<PusherAuthResponse>()},
        {"AutoLogin", [&] { return f.AutoLogin({}); }, M::Get, "me/sessions", P::High, false, {}, {}, {},
            ReplyOf<UserLoginResponse>()},
        {"Login", [&] { return f.Login(std::make_shared<UserLoginRequest>(), {}); }, M::Post, "me/sessions", P::High,
            false, {}, {}, BodyOf<UserLoginRequest>(), ReplyOf<UserLoginResponse>()},
        {"LogoutFromSso", [&] { return f.LogoutFromSso(SsoType::GooglePlayGame, {}); }, M::Delete,
            "me/logout/GooglePlayGame", P::High, false, {}, {}, {}, NoReply()},
        {"MultipleAccountAutoLogin", [&] { return f.MultipleAccountAutoLogin({}); }, M::Get, "me/sessions/autologin",
            P::Alone, false, {}, {}, {}, ReplyOf<AutoLoginResponse>()},
        {"GetRecoveryInfo", [&] { return f.GetRecoveryInfo("a/b c+d", {}); }, M::Get,
            "account-recovery-info/a%2Fb%20c%2Bd", P::High, false, {}, {}, {}, ReplyOf<UserLoginResponse>()},
        {"CreateAccount", [&] { return f.CreateAccount(std::make_shared<UserCreateRequest>(), {}); }, M::Post, "users",
            P::High, false, {}, {}, BodyOf<UserCreateRequest>(), ReplyOf<UserLoginResponse>()},
        {"Open", [&] { return f.Open(std::make_shared<OpenRequest>(), {}); }, M::Post, "device/open", P::Alone, false,
            {}, {}, BodyOf<OpenRequest>(), ReplyOf<OpenResponse>()},
        {"Update (profile)",
            [&] { return f.Update(std::make_shared<UserUpdateRequest>(), NoCallback<UserUpdateResponse>()); }, M::Put,
            "me/profile", P::High, false, {}, {}, BodyOf<UserUpdateRequest>(), ReplyOf<UserUpdateResponse>()},
        {"Update (game center)", [&] { return f.Update(std::make_shared<GameCenterUpdateRequest>(), nullptr); },
            M::Post, "me/gamecenter", P::High, false, {}, {}, BodyOf<GameCenterUpdateRequest>(), NoReply()},
        {"Update (play games)", [&] { return f.Update(std::make_shared<GooglePlayGamesRequest>(), nullptr); }, M::Post,
            "me/googleplaygames", P::High, false, {}, {}, BodyOf<GooglePlayGamesRequest>(), NoReply()},
        {"UpdatePicture", [&] { return f.UpdatePicture(std::make_shared<ImageUpload>(), {}); }, M::Put, "me/picture",
            P::High, false, {}, {}, BodyOf<ImageUpload>(), ReplyOf<UserPicture>()},
        {"RemovePicture", [&] { return f.RemovePicture({}); }, M::Delete, "me/picture", P::High, false, {}, {}, {},
            NoReply()},
        {"GetContentList", [&] { return f.GetContentList(FormFactor::Tablet, FidelityType::ExtraHigh, {}, {}); },
            M::Get, "content/Tablet/ExtraHigh", P::Background, false, {}, {}, {}, ReplyOf<GetContentResponse>()},
        {"GetBuffsManifest", [&] { return f.GetBuffsManifest("3", {}); }, M::Get, "buffs/manifest", P::High, false,
            Pairs {{"version", "3"}}, {}, {}, ReplyOf<BuffsManifest>()},
        {"GetBuffsManifest without a version", [&] { return f.GetBuffsManifest(std::nullopt, {}); }, M::Get,
            "buffs/manifest", P::High, false, {}, {}, {}, ReplyOf<BuffsManifest>()},
        {"GetUserActiveBuffs", [&] { return f.GetUserActiveBuffs({}); }, M::Get, "buffs/me/active", P::High, false, {},
            {}, {}, ReplyOf<std::vector<std::shared_ptr<UserBuffDto>>>()},
        {"OrvantaPurchase", [&] { return f.OrvantaPurchase(std::make_shared<PurchaseRequest>(), {}); }, M::Post,
            "store/purchase", P::High, false, {}, {}, BodyOf<PurchaseRequest>(), ReplyOf<PurchaseResponse>()},
        {"OrvantaPurchaseInternal", [&] { return f.OrvantaPurchaseInternal("gems", {}); }, M::Post,
            "store/internal/purchase", P::High, false, {}, {}, BodyOf<PurchaseRequest>(), ReplyOf<PurchaseResponse>()},
        {"GetOrvantaProductsIds without a version", [&] { return f.GetOrvantaProductsIds(std::nullopt, {}); }, M::Get,
            "store/productids", P::High, false, Pairs {{"version", ""}}, {}, {}, ReplyOf<ProductIdsResponseDto>()},
        {"GetOrvantaStore with two storefront overrides", [&] { return f.GetOrvantaStore("v9", store, {}); }, M::Get,
            "store", P::Alone, false, Pairs {{"version", "v9"}, {"StoreFrontMappingOverrides", "first"}}, {}, {},
            ReplyOf<StoreResponseDto>()},
        {"TestServerEvent", [&] { return f.TestServerEvent({}, "ch", "u1", P::Low); }, M::Post,
            "debug-menu/test-server-event", P::Low, false, Pairs {{"channel", "ch"}, {"uniqueId", "u1"}}, {},
            BodyOf<ImageUpload>(), NoReply()},
        {"TestServerEvent with neither parameter", [&] { return f.TestServerEvent({}); }, M::Post,
            "debug-menu/test-server-event", P::High, false, {}, {}, BodyOf<ImageUpload>(), NoReply()},
        {"RecordClientActions", [&] { return f.RecordClientActions(std::make_shared<ClientActionsRequest>(), {}); },
            M::Post, "clientactions", P::High, false, {}, {}, BodyOf<ClientActionsRequest>(),
            ReplyOf<ClientActionsResponse>()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

TEST_F(LibraryRoutes, FeaturesNameTheLoggedInUser)
{
    CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(1234));
    EXPECT_EQ(Factory.RefreshFeatures({})->QueryParams, (StringMap {{"sessionTokenUserId", "1234"}}));
    CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(std::nullopt));
    EXPECT_EQ(Factory.RefreshFeatures({})->QueryParams, (StringMap {{"sessionTokenUserId", "-1"}}));
}

TEST_F(LibraryRoutes, ContentListSendsTheDownloadStoreOfTheDevice)
{
    auto device = std::make_shared<DeviceInfo>();
    DeviceInfo::SetInstance(device);
    EXPECT_FALSE(Factory.GetContentList(FormFactor::Smartphone, FidelityType::Low, std::nullopt, {})->QueryParams)
        << "no version and no store: no table of its own";

    device->PlatformStoreOverrideForDownloadableContent = PlatformStore::GoogleCheckout;
    ExpectRoute({"GetContentList with a store",
        [&] { return Factory.GetContentList(FormFactor::Smartphone, FidelityType::Low, "12", {}); }, M::Get,
        "content/Smartphone/Low", P::Background, false, Pairs {{"version", "12"}, {"c_store", "2"}}, {}, {},
        ReplyOf<GetContentResponse>()});
}

TEST_F(LibraryRoutes, InternalPurchaseAndDebugEventFillTheirOwnBodies)
{
    const auto purchaseRequest = Factory.OrvantaPurchaseInternal("gems", {});
    const auto* purchase = BodyAs<PurchaseRequest>(purchaseRequest);
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->StoreListingName, "gems");
    EXPECT_EQ(purchase->StoreReceiptData, "_");
    EXPECT_EQ(purchase->StoreReceiptSignature, "_");
    EXPECT_FALSE(purchase->TransactionId);

    const auto debugEvent = Factory.TestServerEvent({});
    const auto* image = BodyAs<ImageUpload>(debugEvent);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->ImageStream, (Bytes {0x01, 0x02, 0x03}));
}

TEST_F(LibraryRoutes, AnOverriddenTableRouteIsFollowedAndLiteralRoutesAreNot)
{
    NetworkService::SetRoutes(std::make_shared<NetworkingRoutes>(
        std::map<std::string, std::string> {{"users", "v2/users"}, {"me/logout/{0}", "v2/logout/{0}"}}));
    EXPECT_EQ(Factory.CreateAccount(nullptr, {})->MethodName, "v2/users");
    EXPECT_EQ(Factory.LogoutFromSso(SsoType::Facebook, {})->MethodName, "v2/logout/Facebook");
    EXPECT_EQ(Factory.Open(nullptr, {})->MethodName, "device/open");
    EXPECT_EQ(Factory.GetOrvantaStore(std::nullopt, StoreListRequest {}, {})->MethodName, "store");
}

// ---- the builder's own rules

TEST(RouteBuilder, ValuesBecomeTheirText)
{
    const Guid guid = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E").value();
    auto request = RouteBuilder(M::Get, "a/{0}/{1}/{2}/{3}/{4}")
                       .Arg(std::int64_t {-42})
                       .Arg(true)
                       .Arg(FormFactor::Phablet)
                       .Arg(guid)
                       .Arg(std::string("x y"))
                       .Query("flag", false)
                       .Query("big", std::numeric_limits<std::uint64_t>::max())
                       .Query("absent", std::optional<std::string> {})
                       .Untyped({});
    EXPECT_EQ(request->MethodName, "a/-42/True/Phablet/0f8fad5b-d9cb-469f-a165-70867728950e/x y");
    EXPECT_EQ(PairsOf(request->QueryParams),
        InContainerOrder(Pairs {{"flag", "False"}, {"big", "18446744073709551615"}, {"absent", ""}}));
    EXPECT_EQ(RouteText(static_cast<FormFactor>(42)), "42");
    EXPECT_EQ(RouteBuilder(M::Get, "buffs/{id}/info").Route(), "buffs/{id}/info");
}

TEST(RouteBuilder, RefusesControlCharactersEmptySegmentsAndMissingArguments)
{
    struct Case {
        const char* Name;
        RouteBuilder Builder;
        const char* Reason;
    };
    std::vector<Case> cases;
    cases.push_back({"control character", RouteBuilder(M::Get, "games/{0}").Arg(std::string("g\n1")),
        "has a control character in the value for {0}"});
    cases.push_back({"escaped control character", RouteBuilder(M::Get, "x/{0}").EscapedArg("\x7F"),
        "has a control character in the value for {0}"});
    cases.push_back(
        {"empty segment", RouteBuilder(M::Get, "games/{0}/do-over").Arg(std::string()), "has an empty value for {0}"});
    cases.push_back({"missing optional", RouteBuilder(M::Get, "games/{0}").Arg(std::optional<std::string> {}),
        "needs a value for placeholder {0}"});
    cases.push_back({"missing object", RouteBuilder(M::Post, "games/turn").Require(false, "a game"), "needs a game"});
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(c.Builder.Route());
        EXPECT_EQ(c.Builder.Refusal(), c.Reason);
    }
    EXPECT_FALSE(RouteBuilder(M::Get, "a/{0}/{1}").Arg(1).Route()) << "a placeholder left unfilled";
}

class RefusedRoutes : public nettest::NetworkServiceFixture { };

TEST_F(RefusedRoutes, ARefusedRequestFailsItsCallbackAndIsNeverSent)
{
    nettest::Outcome batched, alone;
    auto request = RouteBuilder(M::Get, "games/{0}")
                       .Arg(std::string("id\r\nX-Injected: 1"))
                       .Typed<StringResponse>(nettest::Outcome::RecordTyped(batched));
    NetworkService::QueueNetworkRequest(request);
    NetworkService::QueueNetworkRequest(RouteBuilder(M::Post, "games/turn")
                                            .Priority(P::Alone)
                                            .Require(false, "a game")
                                            .Typed<StringResponse>(nettest::Outcome::RecordTyped(alone)));
    Frames(6);

    const int code = Errors::General::SerializationError()->ErrorCode;
    ASSERT_TRUE(batched.FailedWith(code));
    EXPECT_NE(batched.Error->Message.value_or("").find("games/{0}"), std::string::npos);
    EXPECT_NE(batched.Error->Message.value_or("").find("control character"), std::string::npos);
    ASSERT_TRUE(alone.FailedWith(code));
    EXPECT_NE(alone.Error->Message.value_or("").find("needs a game"), std::string::npos);
    EXPECT_TRUE(Http->Requests().empty());
}

} // namespace
} // namespace ruvo
