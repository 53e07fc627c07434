/*
 * Takes a request without a typed reply from its serialized body to a single completion.
 * SerializeRequest fills Content; later NetworkRequestFinished receives the reply, lets the ban
 * check claim a 403, raises the finished event and has the body read, on the background worker
 * when there is one. ReadReplyAhead may have done that reading already, in which case its stored
 * result is used once. Both ways meet in CompleteFinished, which settles the error and calls
 * OnComplete, where _completed keeps the completion handler from running twice.
 */
#include "services/network/NetworkRequest.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/ObfuscatorUtility.h"
#include "core/common/errors/Errors.h"
#include "core/wire/Guid.h"
#include "services/core/BackgroundWork.h"
#include "services/network/BanHandling.h"
#include "services/network/NetworkService.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace ruvo {

namespace {

// Rethrows the exception being handled to learn its type, so it may be called only inside a catch
// block; with no active exception, the bare throw would end the program.
std::string DescribeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The casts are needed since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Strips spaces and tabs only, and returns a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool IsTokenChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c))
        || std::string_view("!#$&-^_.+").find(c) != std::string_view::npos;
}

} // namespace

// Runs the work and then its completion. With a BackgroundWork service both are handed to it;
// without one both run here, before the call returns, so callers must not rely on the completion
// coming later.
void RunOnBackgroundWorker(std::function<void()> work, std::function<void()> onComplete)
{
    // The work never throws into the worker, so that its completion runs in threaded and inline modes
    // alike.
    auto guarded = [work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // The failure ends here and the completion still runs. For a reply being read, that
            // leaves neither a response nor, unless one was passed in, an error, and
            // CompleteFinished turns the empty pair into NetworkingError.
            NetworkRequest<>::Logger()->Error("Exception in network background work: " + DescribeCurrentException());
        }
    };
    if (auto* worker = CommonServiceFactory::GetServiceIfExists<BackgroundWork>()) {
        worker->ScheduleBackgroundWork(std::move(guarded), std::move(onComplete));
        return;
    }
    guarded();
    if (onComplete)
        onComplete();
}

NetworkRequest<void>::NetworkRequest(std::string methodName, CompletionCallback callback, HttpMethod method,
    RequestBody request, NetworkRequestPriority priority, std::optional<StringMap> headers,
    std::optional<StringMap> queryParams, bool obfuscated, bool dependsOnClientActions)
    : Priority(priority)
    , Headers(std::move(headers))
    , MethodName(std::move(methodName))
    , Method(method)
    , DependsOnClientActions(dependsOnClientActions)
    , _obfuscated(obfuscated)
    , _completionHandler(std::move(callback))
    , _request(std::move(request))
{
    Id = Guid::NewGuid().ToString();
    QueryParams = std::move(queryParams);
    if (_obfuscated) {
        if (!Headers)
            Headers.emplace();
        (*Headers)[std::string(EncryptedHeaderKey)] = "true";
    }
}

// Null when no serializer is registered, so each caller checks before using it.
const ISerializer* NetworkRequest<void>::Serializer()
{
    return CommonServiceFactory::GetServiceIfExists<ISerializer>();
}

std::shared_ptr<ILogger> NetworkRequest<void>::Logger()
{
    return LogManager::Instance().GetLogger();
}

// ---- Serialization (worker) ---------------------------------------------------------------------

wire::WireStatus NetworkRequest<void>::SerializeRequest()
{
    // A request without a body succeeds and leaves Content unset, which differs from a body that
    // serialized to zero bytes.
    if (!_request)
        return {};
    const ISerializer* serializer = Serializer();
    if (!serializer)
        return wire::WireError {wire::WireErrorKind::NullReference, "No serializer is registered"};
    auto bytes = _request.Serialize(*serializer);
    if (!bytes)
        return bytes.Error();
    Bytes content = std::move(bytes).Value();
    // Scrambles the whole body in place. An exception is turned into a WireError, so callers have
    // one way of learning about failure.
    if (_obfuscated && !content.empty()) {
        try {
            ObfuscatorUtility::Obfuscate(content, 0, static_cast<std::int32_t>(content.size()));
        } catch (const std::exception& e) {
            return wire::WireError {wire::WireErrorKind::InvalidCast, e.what()};
        }
    }
    // Assigned only after each step has succeeded, so a failure does not leave half-processed
    // bytes in Content.
    Content = std::move(content);
    // Logged only; the request still counts as serialized and is not held back.
    if (Content->empty() && IsBatchable()) {
        Logger()->Error("Request to {0} {1} has an empty request object, which will turn into null if it gets "
                        "batched; consider setting Priority to Alone or changing code to not send this request.",
            wire::EnumToString(Method), MethodName);
    }
    return {};
}

// ---- Finishing (main thread) --------------------------------------------------------------------

void NetworkRequest<void>::NetworkRequestFinished(int httpResponseCode, bool timedOut, int sentLength, ReplyBytes data,
    int length, std::optional<std::string> contentType, ErrorPtr error, FinishedCallback onFinished)
{
    // Comes before everything else because a recognized ban completes the request by itself: no
    // finished event is raised and the body is not read again. When the check declines, the 403
    // goes on like other replies.
    if (httpResponseCode == 403 && HandleForbiddenResponse(data, length, onFinished))
        return;
    // Without a body the passed error alone decides between failure and success. This way also
    // skips the finished event and the content type check.
    if (!data) {
        OnComplete(error ? std::make_shared<Response<>>(Response<>::Failure(error))
                         : std::make_shared<Response<>>(Response<>::Success()));
        if (onFinished)
            onFinished();
        return;
    }
    // Keeps the length within the array, since it becomes both the event's PayloadLength and the
    // size of the span that is read.
    length = std::clamp(length, 0, static_cast<int>(data->size()));

    NetworkRequestFinishedEventArgs args;
    args.RequestId = Id;
    args.TimedOut = timedOut;
    args.SentLength = sentLength;
    args.PayloadLength = length;
    args.HttpStatusCode = httpResponseCode;
    args.Payload = data;
    NetworkService::RaiseNetworkRequestFinished(args);

    // Read ahead by the job that checked the signature: the same bytes, type and status, and no error.
    if (auto ahead = std::exchange(_readAhead, std::nullopt); ahead && ahead->Data == data && ahead->Length == length
        && ahead->ContentType == contentType && ahead->HttpResponseCode == httpResponseCode && !error) {
        CompleteFinished(std::move(ahead->Parsed), std::move(ahead->Error), onFinished);
        return;
    }

    // Carries the outcome from the reading work to the completion. The caller's error goes in
    // first, so reading can keep it or replace it.
    struct Shared {
        ErrorPtr Error;
        std::shared_ptr<Response<>> Parsed;
    };
    auto shared = std::make_shared<Shared>();
    shared->Error = std::move(error);
    // Both callbacks hold the request, so it stays alive until the completion has run, even if its
    // owner lets go of it earlier.
    auto self = shared_from_this();
    RunOnBackgroundWorker(
        [self, shared, data, length, contentType, httpResponseCode] {
            self->ReadFinishedReply(data, length, contentType, httpResponseCode, shared->Error, shared->Parsed);
        },
        [self, shared, onFinished = std::move(onFinished)] {
            self->CompleteFinished(shared->Parsed, shared->Error, onFinished);
        });
}

// Reads a reply into `parsed`, `error` or both. A wrong content type replaces even an error the
// caller passed in. With a matching type, a passed error survives a successful read, and
// CompleteFinished then weighs the two. Serves the background work and ReadReplyAhead alike, so
// both give the same result for the same input.
void NetworkRequest<void>::ReadFinishedReply(const ReplyBytes& data, int length,
    const std::optional<std::string>& contentType, int httpResponseCode, ErrorPtr& error,
    std::shared_ptr<Response<>>& parsed) const
{
    if (!ContentTypeMatches(contentType)) {
        const ISerializer* serializer = Serializer();
        error = GetSerializationMismatchError(
            httpResponseCode, serializer ? serializer->MimeType() : std::string_view(), contentType);
        return;
    }
    // An empty body would read as a success envelope; under an error status it says nothing of the kind,
    // so the status speaks for it.
    if (length == 0 && httpResponseCode >= 400 && !error) {
        const ISerializer* serializer = Serializer();
        // The content type matched here, so only the status matters: 500 gives
        // InternalServerError, 503 ServiceUnavailable, and a status without its own entry, such as
        // 502, SerializationError.
        error = GetSerializationMismatchError(
            httpResponseCode, serializer ? serializer->MimeType() : std::string_view(), contentType);
        return;
    }
    parsed = ReadReply(std::span(data->data(), static_cast<std::size_t>(length)), error);
}

// Reads the reply before NetworkRequestFinished is called and keeps the result for it. The read
// starts without an error, which is why the result is used only when the finishing call brings
// none either. Null data leaves nothing stored.
void NetworkRequest<void>::ReadReplyAhead(
    ReplyBytes data, int length, std::optional<std::string> contentType, int httpResponseCode)
{
    if (!data)
        return;
    ReadAhead ahead;
    ahead.Length = std::clamp(length, 0, static_cast<int>(data->size()));
    ahead.HttpResponseCode = httpResponseCode;
    try {
        ReadFinishedReply(data, ahead.Length, contentType, httpResponseCode, ahead.Error, ahead.Parsed);
    } catch (...) {
        return; // read again, as usual, by NetworkRequestFinished
    }
    // Stored only after the read has gone through. The data, type, length and status are kept
    // beside the result so that the finishing call can tell whether it was given the same reply.
    ahead.Data = std::move(data);
    ahead.ContentType = std::move(contentType);
    _readAhead = std::move(ahead);
}

// An empty error envelope is taken as success without parsing. Otherwise the body is parsed, and a
// failure returns null and overwrites `error`, including one passed in, with a SerializationError
// that carries the parser's message.
std::shared_ptr<Response<>> NetworkRequest<void>::ReadReply(std::span<const std::uint8_t> reply, ErrorPtr& error) const
{
    if (IsEmptyErrorEnvelope(reply))
        return std::make_shared<Response<>>(Response<>::Success());
    auto parsed = ParseReply<Response<>>(reply, _obfuscated);
    if (parsed)
        return std::make_shared<Response<>>(std::move(parsed).Value());
    // Only the length is logged, whatever the serializer: a reply body can carry session data.
    Logger()->Warn("Failed to deserialize buffer of length " + std::to_string(reply.size()));
    error = ParseFailureError(parsed.Error().Message);
    return nullptr;
}

std::shared_ptr<Response<>> NetworkRequest<void>::FailureResponse(ErrorPtr error) const
{
    return std::make_shared<Response<>>(Response<>::Failure(std::move(error)));
}

// Settles what the request ends with. Neither response nor error means NetworkingError. For
// Unauthorized, an error inside the parsed reply takes its place. In other cases a set error wins,
// and the parsed response is dropped for a failure. onFinished runs after the completion handler.
void NetworkRequest<void>::CompleteFinished(
    std::shared_ptr<Response<>> response, ErrorPtr error, const FinishedCallback& onFinished)
{
    if (!response && !error) {
        error = Errors::General::NetworkingError();
    } else if (error == Errors::General::Unauthorized() && response && response->Error) {
        // The server's own reason for refusing replaces the generic one.
        error = response->Error;
    }
    OnComplete(error ? FailureResponse(error) : std::move(response));
    if (onFinished)
        onFinished();
}

// Compares only the media type, ignoring case: with a serializer for application/json,
// "Application/JSON; charset=utf-8" matches. A missing or malformed header, or no registered
// serializer, counts as a mismatch.
bool NetworkRequest<void>::ContentTypeMatches(const std::optional<std::string>& contentType)
{
    const ISerializer* serializer = Serializer();
    auto mime = GetMimeType(contentType);
    return serializer && mime && EqualsIgnoreCase(*mime, serializer->MimeType());
}

ErrorPtr NetworkRequest<void>::ParseFailureError(const std::string& message)
{
    return std::make_shared<Error>(Errors::General::SerializationError()->ErrorCode, message, 400);
}

bool NetworkRequest<void>::Unscramble(Bytes& bytes, std::string& failure)
{
    try {
        if (!bytes.empty())
            ObfuscatorUtility::Obfuscate(bytes, 0, static_cast<std::int32_t>(bytes.size()));
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
        return false;
    }
}

// ---- Ban check ----------------------------------------------------------------------------------

bool NetworkRequest<void>::HandleForbiddenResponse(
    const ReplyBytes& data, int length, const FinishedCallback& onFinished)
{
    // Returns true only when it has completed the request as a ban. With no ban service, no login,
    // no data, or a body that does not parse to a notice, it returns false without side effects on
    // the request, and the caller carries on.
    auto* bans = CommonServiceFactory::GetServiceIfExists<IBanHandling>();
    if (!bans || !bans->IsLoggedIn() || !data)
        return false;
    length = std::clamp(length, 0, static_cast<int>(data->size()));
    auto reply = ParseReply<Response<UnauthorizedResponse>>(
        std::span(data->data(), static_cast<std::size_t>(length)), _obfuscated);
    if (!reply || !reply.Value().Data)
        return false;
    const UnauthorizedResponse& notice = *reply.Value().Data;
    ErrorPtr banError;
    // The notice type selects user or device, and the presence of ExpiresOn selects temporary or
    // permanent: a user notice without a date gives UserIsPermanentlyBannedFromGame.
    if (notice.Type == UnauthorizedRequestType::UserIsBanned) {
        banError = notice.ExpiresOn ? Errors::Sessions::UserIsTemporarilyBannedFromGame()
                                    : Errors::Sessions::UserIsPermanentlyBannedFromGame();
    } else if (notice.Type == UnauthorizedRequestType::DeviceIsBanned) {
        banError = notice.ExpiresOn ? Errors::Sessions::DeviceIsTemporarilyBannedFromGame()
                                    : Errors::Sessions::DeviceIsPermanentlyBannedFromGame();
    } else {
        return false;
    }
    // The ban is announced before the request completes, so the completion handler already runs
    // after it.
    bans->RaiseBanned(notice.Type, notice.ExpiresOn);
    OnComplete(std::make_shared<Response<>>(Response<>::Failure(banError)));
    if (onFinished)
        onFinished();
    return true;
}

// ---- Completing ---------------------------------------------------------------------------------

void NetworkRequest<void>::OnComplete(std::shared_ptr<const Response<>> response)
{
    if (_completed) {
        Logger()->Error(
            "Request to " + RouteForLog() + " was completed more than once; the later completion is ignored");
        return;
    }
    // Set before the handler is called, so a handler that completes the same request again is
    // logged and ignored instead of recursing.
    _completed = true;
    if (!response) {
        Logger()->Debug("Null network response - probably offline?");
        response = std::make_shared<Response<>>(Response<>::Failure(Errors::General::NetworkingError()));
    }
    if (response->Error)
        Logger()->Warn("Error for request to " + RouteForLog() + ": " + response->Error->ToString());
    // An exception from the handler stops here, so callers still reach their onFinished step.
    try {
        RaiseCompletionHandler(*response);
    } catch (...) {
        Logger()->Error("Exception was thrown by network response handler: " + DescribeCurrentException());
    }
}

void NetworkRequest<void>::RaiseCompletionHandler(const Response<>& response)
{
    if (_completionHandler)
        _completionHandler(response);
}

// Ends the request without a reply, under the same once-only rule as OnComplete. It calls the
// handler directly, so the failure itself is not logged as a warning.
void NetworkRequest<void>::CompleteWithNetworkingError()
{
    if (_completed) {
        Logger()->Error(
            "Request to " + RouteForLog() + " was completed more than once; the later completion is ignored");
        return;
    }
    _completed = true;
    try {
        RaiseCompletionHandler(Response<>::Failure(Errors::General::NetworkingError()));
    } catch (...) {
        Logger()->Error("Exception was thrown by network response handler: " + DescribeCurrentException());
    }
}

// This form has no typed reply that could stand in while offline, so the call always throws.
void NetworkRequest<void>::CompleteWithOfflineResponse()
{
    throw std::invalid_argument("Offline responses can only be used with strongly typed endpoints");
}

// ---- Content types ------------------------------------------------------------------------------

std::optional<std::string> NetworkRequest<void>::GetMimeType(const std::optional<std::string>& contentType)
{
    if (!contentType)
        return std::nullopt;
    std::string_view text = *contentType;
    // Drops parameters such as "; charset=utf-8"; without a semicolon the whole text is taken.
    std::string_view media = Trim(text.substr(0, text.find(';')));
    const auto slash = media.find('/');
    // Needs text on both sides of the slash, so "json", "/json" and "application/" give no type. A
    // second slash, as in "a/b/c", is refused below because it is not a token character.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == media.size())
        return std::nullopt;
    if (!std::all_of(media.begin(), media.begin() + static_cast<std::ptrdiff_t>(slash), IsTokenChar)
        || !std::all_of(media.begin() + static_cast<std::ptrdiff_t>(slash) + 1, media.end(), IsTokenChar))
        return std::nullopt;
    return std::string(media);
}

// Chooses the error for a reply that could not be read as expected. Under a 2xx status the content
// type is the problem, so the message names both types, with an empty text for a missing header.
// Under other statuses the status says more than the type: 404 gives EntityNotFound, and codes
// without an entry fall back to SerializationError.
ErrorPtr NetworkRequest<void>::GetSerializationMismatchError(
    int httpResponseCode, std::string_view expectedContentType, const std::optional<std::string>& actualContentType)
{
    if (httpResponseCode >= 200 && httpResponseCode <= 299) {
        return std::make_shared<Error>(Errors::General::SerializationError()->ErrorCode,
            "Expecting Content-Type: " + std::string(expectedContentType)
                + " but received Content-Type: " + actualContentType.value_or(""),
            400);
    }
    switch (httpResponseCode) {
    case 429:
        return Errors::General::TooManyRequests();
    case 500:
        return Errors::General::InternalServerError();
    case 503:
        return Errors::General::ServiceUnavailable();
    case 404:
        return Errors::General::EntityNotFound();
    default:
        return Errors::General::SerializationError();
    }
}

} // namespace ruvo
