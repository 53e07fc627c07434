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

#include "services/network/NetworkRequest.h"
#include "services/network/TypedNetworkRequest.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ruvo {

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
        auto adapter = [callback = std::move(callback)](const Response<>& response) {
            RunGlobalErrorHandler(response);
            if (!callback)
                return;
            if (const auto* typed = dynamic_cast<const Response<T>*>(&response)) {
                callback(*typed);
                return;
            }
            callback(Response<>::Failure<T>(UnexpectedReplyError(response, wire::TypeDisplayName(typeid(T)))));
        };
        return std::make_shared<NetworkRequest<T>>(std::move(methodName), std::move(adapter), method,
            std::move(request), priority, std::move(headers), std::move(queryParams), obfuscated,
            dependsOnClientActions);
    }

private:
    static void RunGlobalErrorHandler(const Response<>& response);
    // The response's own Error, or InvalidResponse saying which type was expected and what came.
    static ErrorPtr UnexpectedReplyError(const Response<>& response, const std::string& expectedTypeName);
};

// The JSON text form of a plain envelope, for diagnostics.
std::string ResponseToJson(const Response<>& response);

} // namespace ruvo
