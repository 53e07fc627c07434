#pragma once

// NetworkRequest<T>: the request of a route whose reply carries data of type T; its reply body is read
// as Response<T>. Everything else (construction, serialization, the ban check, the finish event,
// completing) is the untyped request's.
//
// When the typed reading fails, the same bytes are read once more, directly, as a plain Response, so
// that a server error reply in the plain envelope still reaches the caller with its Error.
//
// Offline answers: this request is the one kind that can be answered offline, from its route's
// offline response provider (which gives Response<T> with NetworkingError for a route without one).
// While the feature "Offline" is on and a provider is installed, every real Response<T> passes through
// the provider's decorator before the caller sees it; plain envelopes and offline answers do not.

#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/wire/TypeRegistry.h"
#include "services/network/NetworkRequest.h"
#include "services/network/OfflineResponseProvider.h"

#include <string>

namespace ruvo {

template<class T> class NetworkRequest : public NetworkRequest<void> {
public:
    using NetworkRequest<void>::NetworkRequest;

    void CompleteWithOfflineResponse() override
    {
        _hasOfflineResponse = true;
        // The provider may answer a few frames later; the request must still be there then.
        auto self = weak_from_this().lock();
        OfflineResponseProvider::GetResponse<T>(MethodName, [self, this](std::shared_ptr<Response<T>> response) {
            (void)self;
            OnComplete(std::move(response));
        });
    }

    void RaiseCompletionHandler(const Response<>& response) override
    {
        if (!CompletionHandler())
            return;
        const auto* typed = dynamic_cast<const Response<T>*>(&response);
        if (typed && !_hasOfflineResponse && OfflineResponseProvider::HasOfflineFeature()
            && OfflineResponseProvider::IsProviderInstalled(MethodName)) {
            Response<T> offered = *typed;
            OfflineResponseProvider::DecorateCompletedResponse<T>(MethodName, offered);
            CompletionHandler()(offered);
            return;
        }
        CompletionHandler()(response);
    }

    bool HasOfflineResponse() const { return _hasOfflineResponse; }

protected:
    std::shared_ptr<Response<>> ReadReply(std::span<const std::uint8_t> reply, ErrorPtr& error) const override
    {
        if (IsEmptyErrorEnvelope(reply))
            return std::make_shared<Response<>>(Response<>::Success());
        auto typed = ParseReply<Response<T>>(reply, Obfuscated());
        if (typed)
            return std::make_shared<Response<T>>(std::move(typed).Value());
        // A plain error envelope, possibly sent unscrambled although the request was scrambled.
        auto plain = ParseReply<Response<>>(reply, false);
        if (plain)
            return std::make_shared<Response<>>(std::move(plain).Value());
        Logger()->Warn("Failed to deserialize for request {0} to {1} for type {2} due to {3}",
            wire::EnumToString(Method), MethodName, wire::TypeDisplayName(typeid(T)), typed.Error().Message);
        // Only the length, as the batch path does: a reply body can carry login tokens.
        if (LogManager::Instance().GetLogLevel() <= LogLevel::Debug) {
            Logger()->Debug(
                "The raw response that failed to deserialize was " + std::to_string(reply.size()) + " bytes long");
        }
        error = ParseFailureError(typed.Error().Message);
        return nullptr;
    }

    std::shared_ptr<Response<>> FailureResponse(ErrorPtr error) const override
    {
        return std::make_shared<Response<T>>(Response<>::Failure<T>(std::move(error)));
    }

private:
    bool _hasOfflineResponse = false;
};

} // namespace ruvo
