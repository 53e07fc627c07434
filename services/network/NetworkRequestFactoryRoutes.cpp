// The services library's own routes of NetworkRequestFactory.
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
#include "core/common/messages/users/UserLoginRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/common/messages/users/UserUpdateRequest.h"
#include "core/common/messages/users/UserUpdateResponse.h"
#include "core/content/GetContentResponse.h"
#include "core/economy/CommodityCreditRequest.h"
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
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkingRoutes.h"
#include "services/network/RequestPreparation.h"

namespace ruvo {

namespace {

using Routes = NetworkingRoutes;
using Method = HttpMethod;

RouteBuilder Table(Method method, std::string_view name)
{
    return RouteBuilder::FromTable(method, name);
}

// The first element of an options list, when it has any.
std::optional<std::string> First(const std::optional<std::vector<std::string>>& list)
{
    if (!list || list->empty())
        return std::nullopt;
    return list->front();
}

} // namespace

NetworkRequestFactory::RouteRequest NetworkRequestFactory::RefreshFeatures(
    Callback<FeatureManifestResponse> callback) const
{
    const std::optional<std::int32_t> user = ILoggedInUser::Current();
    return Table(Method::Get, Routes::Features)
        .Query("sessionTokenUserId", user ? *user : -1)
        .Typed<FeatureManifestResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::SendFacebookGift(
    std::shared_ptr<FacebookGiftingSendRequest> request, Callback<FacebookGiftingCooldownResponse> callback) const
{
    return RouteBuilder(Method::Post, std::string(Routes::SendFacebookGift))
        .Body(std::move(request))
        .Typed<FacebookGiftingCooldownResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::GetFacebookGiftingCooldowns(
    Callback<FacebookGiftingCooldownResponse> callback) const
{
    return RouteBuilder(Method::Get, std::string(Routes::GetFacebookGiftingCooldowns))
        .Typed<FacebookGiftingCooldownResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::GetInAppMessages(
    std::optional<std::string> version, Callback<SkarnMessagesResponse> callBack, Priority priority) const
{
    return Table(Method::Get, Routes::GetInAppMessages)
        .Priority(priority)
        .QueryIfGiven("version", version)
        .Typed<SkarnMessagesResponse>(std::move(callBack));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::AdjustInventory(
    std::shared_ptr<CommodityCreditRequest> request, Callback<InventoryGetResponse> callBack, Priority priority) const
{
    return Table(Method::Post, Routes::AdjustInventory)
        .Priority(priority)
        .Body(std::move(request))
        .Typed<InventoryGetResponse>(std::move(callBack));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::AdjustInventory(
    std::shared_ptr<CommodityCreditRequest> request, Callback<InventoryTransactionResponse> callBack,
    Priority priority) const
{
    return Table(Method::Post, Routes::AdjustInventory)
        .Priority(priority)
        .Body(std::move(request))
        .Typed<InventoryTransactionResponse>(std::move(callBack));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::UpdateInventory(
    Callback<InventoryResponse> callBack, Priority priority) const
{
    return Table(Method::Get, Routes::UpdateInventory).Priority(priority).Typed<InventoryResponse>(std::move(callBack));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::AllPossibleInventory(
    Callback<GetAllPossibleInventoryResponse> callBack, Priority priority) const
{
    return Table(Method::Get, Routes::AllPossibleInventory)
        .Priority(priority)
        .Typed<GetAllPossibleInventoryResponse>(std::move(callBack));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::AuthorizePusher(
    std::shared_ptr<PusherAuthRequest> request, Callback<PusherAuthResponse> callback) const
{
    return Table(Method::Post, Routes::AuthorizePusher)
        .Body(std::move(request))
        .Typed<PusherAuthResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::AutoLogin(Callback<UserLoginResponse> callback) const
{
    return Table(Method::Get, Routes::AutoLogin).Typed<UserLoginResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::Login(
    std::shared_ptr<UserLoginRequest> userLoginRequest, Callback<UserLoginResponse> callback) const
{
    return Table(Method::Post, Routes::Login)
        .Body(std::move(userLoginRequest))
        .Typed<UserLoginResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::LogoutFromSso(
    SsoType ssoType, UntypedCallback callback) const
{
    return Table(Method::Delete, Routes::LogoutFromSso).Arg(ssoType).Untyped(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::MultipleAccountAutoLogin(
    Callback<AutoLoginResponse> callback) const
{
    return Table(Method::Get, Routes::MultipleAccountAutoLogin)
        .Priority(Priority::Alone)
        .Typed<AutoLoginResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::GetRecoveryInfo(
    std::string_view secret, Callback<UserLoginResponse> callback) const
{
    auto request = RouteBuilder(Method::Get, "account-recovery-info/{0}")
                       .EscapedArg(secret)
                       .Typed<UserLoginResponse>(std::move(callback));
    // The secret is a credential that travels in the path: log lines show the route without it.
    request->LoggedRoute = "account-recovery-info/" + std::string(RequestPreparation::MaskedValue);
    return request;
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::CreateAccount(
    std::shared_ptr<UserCreateRequest> userCreateRequest, Callback<UserLoginResponse> callback) const
{
    return Table(Method::Post, Routes::CreateAccount)
        .Body(std::move(userCreateRequest))
        .Typed<UserLoginResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::Open(
    std::shared_ptr<OpenRequest> openRequest, Callback<OpenResponse> callback) const
{
    return Table(Method::Post, Routes::Open)
        .Priority(Priority::Alone)
        .Body(std::move(openRequest))
        .Typed<OpenResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::Update(
    std::shared_ptr<UserUpdateRequest> userUpdateRequest, Callback<UserUpdateResponse> callback) const
{
    return Table(Method::Put, Routes::Update)
        .Body(std::move(userUpdateRequest))
        .Typed<UserUpdateResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::Update(
    std::shared_ptr<GameCenterUpdateRequest> updateRequest, UntypedCallback callback) const
{
    return Table(Method::Post, Routes::UpdateGameCenter).Body(std::move(updateRequest)).Untyped(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::Update(
    std::shared_ptr<GooglePlayGamesRequest> request, UntypedCallback callBack) const
{
    return Table(Method::Post, Routes::UpdateGooglePlay).Body(std::move(request)).Untyped(std::move(callBack));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::UpdatePicture(
    std::shared_ptr<ImageUpload> imageUpload, Callback<UserPicture> callback) const
{
    return Table(Method::Put, Routes::UpdatePicture)
        .Body(std::move(imageUpload))
        .Typed<UserPicture>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::RemovePicture(UntypedCallback callback) const
{
    return Table(Method::Delete, Routes::RemovePicture).Untyped(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::GetContentList(FormFactor formFactor, FidelityType fidelity,
    std::optional<std::string> version, Callback<GetContentResponse> callback) const
{
    // The store for downloadable content replaces the device parameter of the same name.
    const auto device = DeviceInfo::Instance();
    const auto store = device ? device->PlatformStoreOverrideForDownloadableContent : std::nullopt;
    RouteBuilder route(Method::Get, "content/{0}/{1}");
    route.Arg(formFactor).Arg(fidelity).Priority(Priority::Background).QueryIfGiven("version", version);
    if (store)
        route.Query("c_store", static_cast<std::int32_t>(*store));
    return route.Typed<GetContentResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::GetBuffsManifest(
    std::optional<std::string> version, Callback<BuffsManifest> callback) const
{
    return RouteBuilder(Method::Get, std::string(Routes::GetBuffsManifest))
        .QueryIfGiven("version", version)
        .Typed<BuffsManifest>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::GetUserActiveBuffs(
    Callback<std::vector<std::shared_ptr<UserBuffDto>>> callback) const
{
    return RouteBuilder(Method::Get, std::string(Routes::GetUserActiveBuffs))
        .Typed<std::vector<std::shared_ptr<UserBuffDto>>>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::OrvantaPurchase(
    std::shared_ptr<PurchaseRequest> request, Callback<PurchaseResponse> callback) const
{
    return RouteBuilder(Method::Post, "store/purchase")
        .Body(std::move(request))
        .Typed<PurchaseResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::OrvantaPurchaseInternal(
    std::string storeListingName, Callback<PurchaseResponse> callback) const
{
    // No store receipt: both receipt fields carry the one-character placeholder.
    auto body = std::make_shared<PurchaseRequest>();
    body->StoreListingName = std::move(storeListingName);
    body->StoreReceiptData = "_";
    body->StoreReceiptSignature = "_";
    return RouteBuilder(Method::Post, "store/internal/purchase")
        .Body(std::move(body))
        .Typed<PurchaseResponse>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::GetOrvantaProductsIds(
    std::optional<std::string> existingVersion, Callback<ProductIdsResponseDto> callback) const
{
    return RouteBuilder(Method::Get, "store/productids")
        .Query("version", existingVersion)
        .Typed<ProductIdsResponseDto>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::GetOrvantaStore(
    std::optional<std::string> version, const StoreListRequest& request, Callback<StoreResponseDto> callback) const
{
    // Only the first element of each list travels.
    return RouteBuilder(Method::Get, "store")
        .Priority(Priority::Alone)
        .Query("version", version)
        .QueryIfGiven("StoreFrontMappingOverrides", First(request.StoreFrontMappingOverrides))
        .QueryIfGiven("TargetedScheduledStoreFronts", First(request.TargetedScheduledStoreFronts))
        .Typed<StoreResponseDto>(std::move(callback));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::TestServerEvent(UntypedCallback callBack,
    std::optional<std::string> channel, std::optional<std::string> uniqueId, Priority priority) const
{
    auto body = std::make_shared<ImageUpload>();
    body->ImageStream = Bytes {0x01, 0x02, 0x03};
    return Table(Method::Post, Routes::TestServerEvent)
        .Priority(priority)
        .Body(std::move(body))
        .QueryIfGiven("channel", channel)
        .QueryIfGiven("uniqueId", uniqueId)
        .Untyped(std::move(callBack));
}

NetworkRequestFactory::RouteRequest NetworkRequestFactory::RecordClientActions(
    std::shared_ptr<ClientActionsRequest> request, Callback<ClientActionsResponse> callBack, Priority priority) const
{
    return Table(Method::Post, Routes::RecordClientActions)
        .Priority(priority)
        .Body(std::move(request))
        .Typed<ClientActionsResponse>(std::move(callBack));
}

} // namespace ruvo
