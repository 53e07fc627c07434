/*
 * Packs a queue of requests into one POST and splits the reply among them. The constructor
 * serializes the bodies, sets aside what cannot travel, orders the rest by dependency and picks
 * the route; SerializeRequest then writes the list of calls as the content. A reply with data is
 * read on a background worker, after which FinishEntries hands each request its slice. Slices are
 * matched to requests by position alone, so _requests and _batchedRequests must keep the same
 * order.
 */
#include "services/network/BatchedNetworkRequest.h"

#include "core/common/LogManager.h"
#include "core/common/StringFormat.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/BatchOrder.h"
#include "core/common/messages/BatchedResponse.h"
#include "services/network/NetworkService.h"

#include <algorithm>
#include <unordered_map>

namespace ruvo {

namespace {

// Takes only the error code from the general error; the message names the route, so that a caller
// can tell which call in the batch failed.
ErrorPtr SerializationFailure(const NetworkRequest<>& request, const wire::WireError& failure)
{
    return std::make_shared<Error>(Errors::General::SerializationError()->ErrorCode,
        "Failed to serialize the request to " + request.MethodName + ": " + failure.Message, 400);
}

std::string BatchMismatchText(std::size_t expected, std::size_t found, int status, const ErrorPtr& replyError)
{
    return Format("Response batch had incorrect number of entries. Expected {0}, found {1}. Response had status code "
                  "{2}, error {3}",
        static_cast<std::int64_t>(expected), static_cast<std::int64_t>(found), status,
        replyError ? std::to_string(replyError->ErrorCode) : std::string());
}

} // namespace

// Empties the caller's queue. Requests that cannot be serialized or placed are kept in _rejected
// with their errors. The base gets an empty method name because the route is known only after
// ordering, at the end of the body.
BatchedNetworkRequest::BatchedNetworkRequest(std::deque<Entry>& requests)
    : NetworkRequest<>(std::string(), {}, HttpMethod::Post, {}, NetworkRequestPriority::High)
{
    const ISerializer* serializer = Serializer();
    // Without a serializer the batch can still be built with this default type; the error is
    // reported later by SerializeRequest.
    const std::string mime = serializer ? std::string(serializer->MimeType()) : std::string("application/x-protobuf");
    Headers = StringMap {{"Content-Type", mime}, {"Accept", mime}};

    // Serialize first: a request whose body cannot be written does not travel, and neither does a
    // request that depends on it.
    std::vector<Entry> sendable;
    std::vector<std::pair<std::size_t, Rejection>> rejected; // (queue position, rejection)
    // Maps an index in sendable back to the queue position. With A, B, C queued and B failing to
    // serialize, sendable holds A and C, and this holds 0 and 2.
    std::vector<std::size_t> sendablePosition;
    std::size_t position = 0;
    while (!requests.empty()) {
        Entry request = std::move(requests.front());
        requests.pop_front();
        if (auto status = request->SerializeRequest(); !status) {
            rejected.push_back({position, {request, SerializationFailure(*request, status.Error())}});
        } else {
            sendable.push_back(request);
            sendablePosition.push_back(position);
        }
        ++position;
    }

    // Dependencies are matched by object identity, so the key is the address of the request.
    std::unordered_map<const NetworkRequest<>*, std::size_t> index;
    for (std::size_t i = 0; i < sendable.size(); ++i)
        index.emplace(sendable[i].get(), i);
    // An empty entry means no dependency. A dependee that failed to serialize above is missing
    // from the index, so its dependent is marked DependeeNotInBatch, just like one whose dependee
    // was never in this queue.
    std::vector<std::optional<std::size_t>> dependsOn(sendable.size());
    for (std::size_t i = 0; i < sendable.size(); ++i) {
        if (const auto& dependee = sendable[i]->DependsOn) {
            auto it = index.find(dependee.get());
            dependsOn[i] = it == index.end() ? DependeeNotInBatch : it->second;
        }
    }
    const BatchOrder order = OrderBatch(dependsOn);
    for (const auto& unplaceable : order.Unplaceable) {
        rejected.push_back(
            {sendablePosition[unplaceable.Position], {sendable[unplaceable.Position], UnplaceableBatchCallError()}});
    }
    // Rejections were gathered in two passes, so they are put back into queue order. If C
    // (position 2) failed to serialize and A (position 0) depends on it, they were added as C, A
    // and become A, C.
    std::stable_sort(rejected.begin(), rejected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : rejected)
        _rejected.push_back(std::move(entry.second));

    // Walks the dependency order and not the queue order; from here on, this order decides which
    // reply slice belongs to which request.
    for (const std::size_t i : order.Order) {
        const Entry& request = sendable[i];
        BatchedRequest wire;
        wire.MethodName = request->MethodName;
        wire.Method = request->Method;
        // A request without a body leaves the content unset, which differs from an empty body.
        if (request->Content)
            wire.Content = ByteList(*request->Content);
        wire.Headers = request->Headers;
        wire.QueryParams = request->QueryParams;
        _batchedRequests.push_back(std::move(wire));
        _requests.push_back(request);
    }
    const auto& routes = NetworkService::Routes() ? *NetworkService::Routes() : *NetworkingRoutes::DefaultRoutes();
    MethodName = routes[order.Route()];
}

// The individual bodies were already written in the constructor; this wraps them, with their
// routes and headers, into the batch's own content.
wire::WireStatus BatchedNetworkRequest::SerializeRequest()
{
    const ISerializer* serializer = Serializer();
    if (!serializer)
        return wire::WireError {wire::WireErrorKind::NullReference, "No serializer is registered"};
    auto bytes = NetworkWire::Serialize(*serializer, _batchedRequests);
    if (!bytes)
        return bytes.Error();
    Content = std::move(bytes).Value();
    // The level is checked first so that the text, which grows with the batch, is not built when
    // it would not be logged.
    if (LogManager::Instance().GetLogLevel() <= LogLevel::Debug) {
        std::string text = Format("Serialized batch request into {0} bytes with requests:",
                               static_cast<std::int64_t>(Content->size()))
            + "\n";
        for (std::size_t i = 0; i < _batchedRequests.size(); ++i) {
            const auto& entry = _batchedRequests[i];
            text += "\t"
                + Format("{0} Content Length {1}", _requests[i]->RouteForLog(),
                    static_cast<std::int64_t>(entry.Content ? entry.Content->size() : 0))
                + "\n";
        }
        Logger()->Debug(text);
    }
    return {};
}

// Without data the entries are finished before this returns. Otherwise they are finished later, in
// the second function given to RunOnBackgroundWorker, and onFinished runs after them in both
// cases.
void BatchedNetworkRequest::NetworkRequestFinished(int httpResponseCode, bool timedOut, int sentLength, ReplyBytes data,
    int length, std::optional<std::string> contentType, ErrorPtr error, FinishedCallback onFinished)
{
    // A true result means the reply has been dealt with there, callback included in the call, so
    // the entries are not finished here.
    if (httpResponseCode == 403 && HandleForbiddenResponse(data, length, onFinished))
        return;
    if (!data) {
        // If error is null as well, FinishEntries treats the reply as missing its entries and
        // gives the callers an invalid-response error.
        FinishEntries(httpResponseCode, timedOut, sentLength, contentType, std::move(error), nullptr, std::nullopt, "");
        if (onFinished)
            onFinished();
        return;
    }
    // Keeps the span below inside the buffer: a reported length of 120 for 100 bytes becomes 100,
    // and a negative one becomes 0.
    length = std::clamp(length, 0, static_cast<int>(data->size()));

    // Carries the result from the worker to the completion step, which reads it once the worker
    // has finished writing.
    struct Shared {
        std::optional<BatchedResponse> Reply;
        ErrorPtr ReadError;
    };
    auto shared = std::make_shared<Shared>();
    // Keeps the batch alive until the completion step has run. The batch must be owned by a
    // shared_ptr for this to work.
    auto self = std::static_pointer_cast<BatchedNetworkRequest>(shared_from_this());
    RunOnBackgroundWorker(
        [shared, data, length] {
            const ISerializer* serializer = Serializer();
            if (!serializer) {
                shared->ReadError = ParseFailureError("No serializer is registered");
                return;
            }
            const std::span<const std::uint8_t> bytes(data->data(), static_cast<std::size_t>(length));
            auto reply = NetworkWire::Deserialize<BatchedResponse>(*serializer, bytes, length);
            if (reply) {
                shared->Reply = std::move(reply).Value();
                return;
            }
            // This second read only decides what is logged; the error kept below is that of the
            // first read either way.
            auto plain = NetworkWire::Deserialize<Response<>>(*serializer, bytes, length);
            if (!plain) {
                Logger()->Debug("Failed to deserialize batch response and also failed to deserialize it as a vanilla "
                                "Response");
                // Only the length, whatever the serializer: a reply body can carry session data.
                Logger()->Warn(
                    "BatchedNetworkRequest failed to deserialize buffer of length " + std::to_string(length));
            }
            shared->ReadError = ParseFailureError(reply.Error().Message);
        },
        [self, shared, httpResponseCode, timedOut, sentLength, contentType, error, onFinished = std::move(onFinished)] {
            // The first error found wins: the transport's, then the read failure, then the one
            // inside the reply.
            ErrorPtr batchError = error;
            if (!batchError)
                batchError = shared->ReadError;
            if (!batchError && shared->Reply)
                batchError = shared->Reply->Error;
            std::optional<std::vector<Bytes>> slices;
            std::string replyText;
            ErrorPtr replyError;
            if (shared->Reply) {
                slices = shared->Reply->Data;
                replyText = shared->Reply->ToString();
                replyError = shared->Reply->Error;
            }
            self->FinishEntries(
                httpResponseCode, timedOut, sentLength, contentType, batchError, replyError, slices, replyText);
            if (onFinished)
                onFinished();
        });
}

// Gives every request in the batch the same status and error, plus its own slice if the counts
// match. Three requests with two slices are a mismatch: no slice is used and all three get the
// invalid-response error. Three requests with no slices and a batch error are neither mismatched
// nor missing, so all three get that error unchanged.
void BatchedNetworkRequest::FinishEntries(int httpResponseCode, bool timedOut, int sentLength,
    const std::optional<std::string>& contentType, ErrorPtr batchError, const ErrorPtr& replyError,
    const std::optional<std::vector<Bytes>>& slices, const std::string& replyText)
{
    const std::size_t found = slices ? slices->size() : 0;
    const bool mismatch = slices && found != _requests.size() && found != 0;
    // A reply without any entry and without an error cannot tell the callers that their calls
    // succeeded: nothing says what happened to them. It counts as a reply with the wrong number of
    // entries (none).
    const bool missing = found == 0 && !batchError && !_requests.empty();
    if (mismatch || missing) {
        Logger()->Error("Response batch had incorrect number of entries. Expected {0}, found {1}. Request: {2}; "
                        "Response {3}",
            static_cast<std::int64_t>(_requests.size()), static_cast<std::int64_t>(found),
            std::string("ruvo::BatchedNetworkRequest"), replyText);
        // Logged here because the assignment below replaces it, and the callers will not see it.
        if (batchError) {
            Logger()->Error("Batch error {0}: {1} suppressed due to response batch mismatch: {2}",
                batchError->ErrorCode, batchError->Message.value_or(""), batchError->StackTrace.value_or(""));
        }
        batchError = std::make_shared<Error>(*Errors::General::InvalidResponse(),
            BatchMismatchText(_requests.size(), found, httpResponseCode, replyError));
    }
    // Does not look at batchError: with matching counts, a request can receive both its slice and
    // an error.
    const bool useSlices = slices && found == _requests.size() && found != 0;
    for (std::size_t i = 0; i < _requests.size(); ++i) {
        // Stays null with length 0 when the slices are not used, so the request sees a reply
        // without data.
        ReplyBytes slice;
        int sliceLength = 0;
        if (useSlices) {
            // Each request gets its own copy, which it may keep after the batch reply is gone.
            slice = std::make_shared<const Bytes>((*slices)[i]);
            sliceLength = static_cast<int>(slice->size());
        }
        // No finish callback is passed, because the batch's own one runs once after this loop and
        // not per request.
        _requests[i]->NetworkRequestFinished(
            httpResponseCode, timedOut, sentLength, slice, sliceLength, contentType, batchError, nullptr);
    }
}

void BatchedNetworkRequest::RaiseCompletionHandler(const Response<>& response)
{
    // One copy is shared by all requests, so it stays valid for a request that holds on to it
    // after this call.
    auto shared = std::make_shared<Response<>>(response);
    for (const auto& request : _requests)
        request->OnComplete(shared);
}

} // namespace ruvo
