#pragma once

// NetworkRequestFactory: the base of every route catalogue. Its one operation, CreateNetworkRequest,
// builds a request for a route; it sends nothing (the caller queues the request with
// NetworkService::QueueNetworkRequest).
//
// The typed form wraps the caller's typed callback into an adapter that first runs the global error
// handler registered for a failure's error code, and then always hands the callback a Response<T>: a
// reply that is not a Response<T> (a plain success envelope, a plain error envelope) becomes a failed
// Response<T>. The untyped form hands the callback the Response exactly as the request completes.
//
// GlobalErrorHandlers is process-wide and belongs to the main thread; nothing clears it.
//
// The route methods of the services library (sessions and accounts, device open, profile and picture,
// the realtime channel's authorization, features, inventory and commodities, buffs, content, in-app
// messages, Facebook gifting, the client-action log, the store and one debug route) build their
// request with RouteBuilder; those that the services' route table may redirect look their route up
// there (NetworkService::Routes). They keep no state and send nothing.

#include "core/common/messages/device/FidelityType.h"
#include "core/common/messages/device/FormFactor.h"
#include "core/common/messages/users/SsoType.h"
#include "services/network/NetworkRequest.h"
#include "services/network/TypedNetworkRequest.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ruvo {

struct AutoLoginResponse;
class ClientActionsRequest;
struct ClientActionsResponse;
struct CommodityCreditRequest;
template<class T> struct CommodityManifestResponse;
struct BuffsManifest;
struct FacebookGiftingCooldownResponse;
struct FacebookGiftingSendRequest;
struct FeatureManifestResponse;
class GameCenterUpdateRequest;
struct GetAllPossibleInventoryResponse;
struct GetContentResponse;
class GooglePlayGamesRequest;
class ImageUpload;
struct InventoryGetResponse;
struct InventoryResponse;
struct InventoryTransactionResponse;
class OpenRequest;
struct OpenResponse;
struct ProductIdsResponseDto;
struct PurchaseRequest;
struct PurchaseResponse;
class PusherAuthRequest;
struct PusherAuthResponse;
struct SkarnMessagesResponse;
struct StoreListRequest;
struct StoreResponseDto;
struct UserBuffDto;
class UserCreateRequest;
class UserLoginRequest;
class UserLoginResponse;
struct UserPicture;
class UserUpdateRequest;
struct UserUpdateResponse;

class NetworkRequestFactory {
public:
    using GlobalErrorHandler = std::function<void(const Response<>& response)>;

    NetworkRequestFactory() = default;
    virtual ~NetworkRequestFactory() = default;

    // Error code to handler; run for every failed typed request before the caller's callback.
    static std::map<int, GlobalErrorHandler>& GlobalErrorHandlers();

    static std::shared_ptr<NetworkRequest<>> CreateNetworkRequest(std::string methodName, HttpMethod method,
        RequestBody request, NetworkRequest<>::CompletionCallback callback,
        NetworkRequestPriority priority = NetworkRequestPriority::High, std::optional<StringMap> headers = std::nullopt,
        std::optional<StringMap> queryParams = std::nullopt, bool obfuscated = false,
        bool dependsOnClientActions = false)
    {
        return std::make_shared<NetworkRequest<>>(std::move(methodName), std::move(callback), method,
            std::move(request), priority, std::move(headers), std::move(queryParams), obfuscated,
            dependsOnClientActions);
    }

    template<class T>
    static std::shared_ptr<NetworkRequest<>> CreateNetworkRequest(std::string methodName, HttpMethod method,
        RequestBody request, std::function<void(const Response<T>&)> callback,
        NetworkRequestPriority priority = NetworkRequestPriority::High, std::optional<StringMap> headers = std::nullopt,
        std::optional<StringMap> queryParams = std::nullopt, bool obfuscated = false,
        bool dependsOnClientActions = false)
    {
        return std::make_shared<NetworkRequest<T>>(std::move(methodName), TypedCompletion<T>(std::move(callback)),
            method, std::move(request), priority, std::move(headers), std::move(queryParams), obfuscated,
            dependsOnClientActions);
    }

    // The completion handler of a typed request: the global error handler first, then the caller's
    // callback with a Response<T> (a reply of another type becomes a failed Response<T>).
    template<class T>
    static NetworkRequest<>::CompletionCallback TypedCompletion(std::function<void(const Response<T>&)> callback)
    {
        return [callback = std::move(callback)](const Response<>& response) {
            RunGlobalErrorHandler(response);
            if (!callback)
                return;
            if (const auto* typed = dynamic_cast<const Response<T>*>(&response)) {
                callback(*typed);
                return;
            }
            callback(Response<>::Failure<T>(UnexpectedReplyError(response, wire::TypeDisplayName(typeid(T)))));
        };
    }

    // ---- the services library's routes
    using RouteRequest = std::shared_ptr<NetworkRequest<>>;
    template<class T> using Callback = std::function<void(const Response<T>&)>;
    using UntypedCallback = NetworkRequest<>::CompletionCallback;
    using Priority = NetworkRequestPriority;
    static constexpr Priority DefaultPriority = NetworkRequestPriority::High;

    RouteRequest RefreshFeatures(Callback<FeatureManifestResponse> callback) const;
    RouteRequest SendFacebookGift(
        std::shared_ptr<FacebookGiftingSendRequest> request, Callback<FacebookGiftingCooldownResponse> callback) const;
    RouteRequest GetFacebookGiftingCooldowns(Callback<FacebookGiftingCooldownResponse> callback) const;
    RouteRequest GetInAppMessages(std::optional<std::string> version, Callback<SkarnMessagesResponse> callBack,
        Priority priority = DefaultPriority) const;
    // The legacy reply form (the services' configuration asks for it), then the current one.
    RouteRequest AdjustInventory(std::shared_ptr<CommodityCreditRequest> request,
        Callback<InventoryGetResponse> callBack, Priority priority = DefaultPriority) const;
    RouteRequest AdjustInventory(std::shared_ptr<CommodityCreditRequest> request,
        Callback<InventoryTransactionResponse> callBack, Priority priority = DefaultPriority) const;
    RouteRequest UpdateInventory(Callback<InventoryResponse> callBack, Priority priority = DefaultPriority) const;
    RouteRequest AllPossibleInventory(
        Callback<GetAllPossibleInventoryResponse> callBack, Priority priority = DefaultPriority) const;
    // "version" is always sent, empty when none is given.
    template<class T>
    RouteRequest CommodityManifest(std::optional<std::string> version, Callback<CommodityManifestResponse<T>> callBack,
        Priority priority = DefaultPriority) const;
    RouteRequest AuthorizePusher(
        std::shared_ptr<PusherAuthRequest> request, Callback<PusherAuthResponse> callback) const;
    RouteRequest AutoLogin(Callback<UserLoginResponse> callback) const;
    RouteRequest Login(std::shared_ptr<UserLoginRequest> userLoginRequest, Callback<UserLoginResponse> callback) const;
    RouteRequest LogoutFromSso(SsoType ssoType, UntypedCallback callback) const;
    RouteRequest MultipleAccountAutoLogin(Callback<AutoLoginResponse> callback) const;
    RouteRequest GetRecoveryInfo(std::string_view secret, Callback<UserLoginResponse> callback) const;
    RouteRequest CreateAccount(
        std::shared_ptr<UserCreateRequest> userCreateRequest, Callback<UserLoginResponse> callback) const;
    RouteRequest Open(std::shared_ptr<OpenRequest> openRequest, Callback<OpenResponse> callback) const;
    RouteRequest Update(
        std::shared_ptr<UserUpdateRequest> userUpdateRequest, Callback<UserUpdateResponse> callback) const;
    RouteRequest Update(std::shared_ptr<GameCenterUpdateRequest> updateRequest, UntypedCallback callback) const;
    RouteRequest Update(std::shared_ptr<GooglePlayGamesRequest> request, UntypedCallback callBack) const;
    RouteRequest UpdatePicture(std::shared_ptr<ImageUpload> imageUpload, Callback<UserPicture> callback) const;
    RouteRequest RemovePicture(UntypedCallback callback) const;
    RouteRequest GetContentList(FormFactor formFactor, FidelityType fidelity, std::optional<std::string> version,
        Callback<GetContentResponse> callback) const;
    RouteRequest GetBuffsManifest(std::optional<std::string> version, Callback<BuffsManifest> callback) const;
    RouteRequest GetUserActiveBuffs(Callback<std::vector<std::shared_ptr<UserBuffDto>>> callback) const;
    RouteRequest OrvantaPurchase(std::shared_ptr<PurchaseRequest> request, Callback<PurchaseResponse> callback) const;
    RouteRequest OrvantaPurchaseInternal(std::string storeListingName, Callback<PurchaseResponse> callback) const;
    RouteRequest GetOrvantaProductsIds(
        std::optional<std::string> existingVersion, Callback<ProductIdsResponseDto> callback) const;
    RouteRequest GetOrvantaStore(
        std::optional<std::string> version, const StoreListRequest& request, Callback<StoreResponseDto> callback) const;
    RouteRequest TestServerEvent(UntypedCallback callBack, std::optional<std::string> channel = std::nullopt,
        std::optional<std::string> uniqueId = std::nullopt, Priority priority = DefaultPriority) const;
    RouteRequest RecordClientActions(std::shared_ptr<ClientActionsRequest> request,
        Callback<ClientActionsResponse> callBack, Priority priority = DefaultPriority) const;

private:
    static void RunGlobalErrorHandler(const Response<>& response);
    // The response's own Error, or InvalidResponse saying which type was expected and what came.
    static ErrorPtr UnexpectedReplyError(const Response<>& response, const std::string& expectedTypeName);
};

// The JSON text form of a plain envelope, for diagnostics.
std::string ResponseToJson(const Response<>& response);

} // namespace ruvo

// The builder of every route method, and the route templates defined with it.
#include "services/network/RouteBuilder.h"
