#pragma once

// NetworkRequest: one call to the game server, from the moment a request factory builds it until its
// caller's completion handler has received its one Response.
//
// Owns: the call's route, verb, body, extra headers and query parameters, its priority (how the queue
// groups and flushes it), the scrambled-body and client-action flags, and its completion handler.
//
// Threads: built, finished and completed on the main thread. SerializeRequest and the reading of a
// reply body run on the background worker; between hand-over and completion the main thread does not
// touch Content nor the values of the finishing call.
//
// Guarantees: the completion handler runs at most once, on the main thread (a second completion is
// logged and ignored). Server calls never throw to their callers: a reply that cannot be read becomes
// an Error, and an exception thrown by the handler is logged and swallowed.
//
// `NetworkRequest<>` (NetworkRequest<void>) is the untyped request; `NetworkRequest<T>`
// (TypedNetworkRequest.h) reads its reply as Response<T>.

#include "core/common/ILogger.h"
#include "core/common/InsertionOrderedMap.h"
#include "core/common/messages/HttpMethod.h"
#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/ISerializer.h"
#include "services/network/WireBodies.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo {

enum class NetworkRequestPriority : std::int32_t {
    Low = 0, // travels with the next flush that another request causes
    High = 1, // flushed at the end of the frame, batched
    Alone = 2, // sent at once, on its own
    Background = 3, // flushed at the end of the frame, never batched
};

// Headers and query parameters: kept and sent in the order they were added.
using StringMap = InsertionOrderedMap<std::string, std::string>;

// A request body: a wire message derived from Request, kept with the writer of its concrete type.
class RequestBody {
public:
    RequestBody() = default;
    RequestBody(std::nullptr_t) { } // NOLINT(google-explicit-constructor): "no body"
    template<class T>
    requires std::derived_from<T, Request> RequestBody(std::shared_ptr<T> body) // NOLINT(google-explicit-constructor)
        : _object(std::move(body))
        , _write(_object ? &WriteAs<std::remove_const_t<T>> : nullptr)
    { }

    explicit operator bool() const { return _object != nullptr; }
    const std::shared_ptr<const Request>& Object() const { return _object; }
    wire::WireResult<Bytes> Serialize(const ISerializer& serializer) const { return _write(serializer, *_object); }

private:
    template<class T> static wire::WireResult<Bytes> WriteAs(const ISerializer& serializer, const Request& body)
    {
        return NetworkWire::Serialize(serializer, static_cast<const T&>(body));
    }

    std::shared_ptr<const Request> _object;
    wire::WireResult<Bytes> (*_write)(const ISerializer&, const Request&) = nullptr;
};

template<class T = void> class NetworkRequest;

template<> class NetworkRequest<void> : public std::enable_shared_from_this<NetworkRequest<void>> {
public:
    using CompletionCallback = std::function<void(const Response<>& response)>;
    using FinishedCallback = std::function<void()>;
    // Reply bytes; only the first `length` of them are the reply. Shared, so that the buffer lives until
    // every reader is done.
    using ReplyBytes = std::shared_ptr<const Bytes>;

    static constexpr std::string_view EncryptedHeaderKey = "X-Orvanta-Encrypted";

    NetworkRequest(std::string methodName, CompletionCallback callback = {}, HttpMethod method = HttpMethod::Get,
        RequestBody request = {}, NetworkRequestPriority priority = NetworkRequestPriority::High,
        std::optional<StringMap> headers = std::nullopt, std::optional<StringMap> queryParams = std::nullopt,
        bool obfuscated = false, bool dependsOnClientActions = false);
    NetworkRequest(const NetworkRequest&) = delete;
    NetworkRequest& operator=(const NetworkRequest&) = delete;
    virtual ~NetworkRequest() = default;

    // Identity: a new GUID in its 36-character lower-case form; the key of batch dependencies.
    std::string Id;
    // A request whose entry must come earlier in the same batch.
    std::shared_ptr<NetworkRequest<>> DependsOn;
    NetworkRequestPriority Priority;
    std::optional<StringMap> Headers;
    std::optional<StringMap> QueryParams;
    // A free slot; nothing in the library sets or reads it.
    std::any ResponseData;
    // The route, relative to the server's base URL.
    std::string MethodName;
    // What log lines show instead of the route, set by route methods whose path carries a secret.
    std::optional<std::string> LoggedRoute;
    const std::string& RouteForLog() const { return LoggedRoute ? *LoggedRoute : MethodName; }
    HttpMethod Method;
    bool DependsOnClientActions;
    // The serialized body; written by SerializeRequest.
    std::optional<Bytes> Content;
    // Set by the execution routine while it runs the request.
    bool IsRunning = false;

    bool Obfuscated() const { return _obfuscated; }
    const CompletionCallback& CompletionHandler() const { return _completionHandler; }
    const RequestBody& Body() const { return _request; }
    // Whether the caller has received its Response.
    bool IsCompleted() const { return _completed; }

    bool IsBatchable() const
    {
        return Priority == NetworkRequestPriority::Low || Priority == NetworkRequestPriority::High;
    }
    bool IsDeferrable() const { return Priority != NetworkRequestPriority::Alone; }
    bool ShouldTriggerFlush() const
    {
        return Priority == NetworkRequestPriority::High || Priority == NetworkRequestPriority::Background;
    }

    // Completes the request from its route's offline answer; only typed requests have one.
    virtual void CompleteWithOfflineResponse();
    // Hands the response to the completion handler.
    virtual void RaiseCompletionHandler(const Response<>& response);
    // The one entry by which the execution routine reports a finished exchange (main thread).
    // `data` none: nothing was received. onFinished runs once after the completion handler has run.
    virtual void NetworkRequestFinished(int httpResponseCode, bool timedOut, int sentLength, ReplyBytes data,
        int length, std::optional<std::string> contentType, ErrorPtr error, FinishedCallback onFinished);
    // The worker half of NetworkRequestFinished done ahead, in the job that checked the reply's
    // signature (worker thread): when the routine then reports the very same reply, the request
    // completes without a second hand-over to the worker. Only for a reply that will be reported
    // unchanged (not a 403, which the ban check reads on the main thread). A batch reads its reply
    // itself and does nothing here.
    virtual void ReadReplyAhead(
        ReplyBytes data, int length, std::optional<std::string> contentType, int httpResponseCode);
    // Fills Content from the body (worker thread). A failure leaves Content none and is returned: such
    // a request must be completed with an error, never sent without its body.
    virtual wire::WireStatus SerializeRequest();

    // Completes the request with the response; none becomes the networking error.
    void OnComplete(std::shared_ptr<const Response<>> response);
    void CompleteWithNetworkingError();
    // The ban check of a 403 reply: true when the request has been completed with a ban failure.
    bool HandleForbiddenResponse(const ReplyBytes& data, int length, const FinishedCallback& onFinished);

    static std::optional<std::string> GetMimeType(const std::optional<std::string>& contentType);
    static ErrorPtr GetSerializationMismatchError(int httpResponseCode, std::string_view expectedContentType,
        const std::optional<std::string>& actualContentType);

    // The default serializer of the service locator; null before start-up has registered it.
    static const ISerializer* Serializer();
    static std::shared_ptr<ILogger> Logger();

protected:
    // Reads one reply body (the first bytes of data, already cut to its length) into a response, or
    // sets error and answers none. Worker thread.
    virtual std::shared_ptr<Response<>> ReadReply(std::span<const std::uint8_t> reply, ErrorPtr& error) const;
    // The envelope with which the completion step reports a failure.
    virtual std::shared_ptr<Response<>> FailureResponse(ErrorPtr error) const;

    // Parses a reply as T, through the unscrambler when `unscramble` is set. A failure gives the wire error.
    template<class M> static wire::WireResult<M> ParseReply(std::span<const std::uint8_t> reply, bool unscramble);
    static bool Unscramble(Bytes& bytes, std::string& failure);
    static bool IsEmptyErrorEnvelope(std::span<const std::uint8_t> reply)
    {
        return reply.size() == 2 && reply[0] == 0x0A && reply[1] == 0x00;
    }
    static bool ContentTypeMatches(const std::optional<std::string>& contentType);
    static ErrorPtr ParseFailureError(const std::string& message);
    // The completion step shared by the untyped and typed requests (main thread).
    void CompleteFinished(std::shared_ptr<Response<>> response, ErrorPtr error, const FinishedCallback& onFinished);

private:
    // The reading of a reply body on the worker: the content-type check, then the parse. `error` is the
    // routine's error coming in and the reading's going out.
    void ReadFinishedReply(const ReplyBytes& data, int length, const std::optional<std::string>& contentType,
        int httpResponseCode, ErrorPtr& error, std::shared_ptr<Response<>>& parsed) const;

    struct ReadAhead {
        ReplyBytes Data;
        int Length = 0;
        std::optional<std::string> ContentType;
        int HttpResponseCode = 0;
        ErrorPtr Error;
        std::shared_ptr<Response<>> Parsed;
    };

    bool _obfuscated;
    CompletionCallback _completionHandler;
    RequestBody _request;
    bool _completed = false;
    // Written by the worker before the completion of its job, read on the main thread after it.
    std::optional<ReadAhead> _readAhead;
};

// Schedules work on the background worker of the service locator with a completion on the main
// thread; without a registered worker both run at once on the calling thread. An exception that leaves
// the work is logged, and the completion runs all the same, so a caller always learns that its job ended.
void RunOnBackgroundWorker(std::function<void()> work, std::function<void()> onComplete);

template<class M>
wire::WireResult<M> NetworkRequest<void>::ParseReply(std::span<const std::uint8_t> reply, bool unscramble)
{
    const ISerializer* serializer = Serializer();
    if (!serializer)
        return wire::WireError {wire::WireErrorKind::NullReference, "No serializer is registered"};
    if (!unscramble)
        return NetworkWire::Deserialize<M>(*serializer, reply, static_cast<std::int32_t>(reply.size()));
    Bytes plain(reply.begin(), reply.end());
    std::string failure;
    if (!Unscramble(plain, failure))
        return wire::WireError {wire::WireErrorKind::Malformed, failure};
    return NetworkWire::Deserialize<M>(*serializer, plain, static_cast<std::int32_t>(plain.size()));
}

} // namespace ruvo
