#pragma once

// BatchedNetworkRequest: the envelope that carries two or more batchable requests of one flush in a
// single POST to "$batch" (some entry depends on another; entries placed after their dependencies) or
// "$batchparallel". Towards the execution routine it is an ordinary request; when it is finished it
// hands each entry its own slice of the reply through the entry's own finishing, so that every
// caller receives the Response its request would have received alone.
//
// Entries that cannot travel are set apart at construction, with the error to complete them with:
// an entry whose body fails to serialize, and an entry whose dependency is not among the batch's
// sendable entries or lies in a cycle. The flush completes those; the others still travel.
//
// Built and serialized on the worker inside the flush's job (the requests belong to the job then);
// finished and completed on the main thread, its reply read on the worker.

#include "core/common/messages/BatchedRequest.h"
#include "services/network/NetworkRequest.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace ruvo {

class BatchedNetworkRequest final : public NetworkRequest<> {
public:
    using Entry = std::shared_ptr<NetworkRequest<>>;
    using Rejection = std::pair<Entry, ErrorPtr>;

    // Empties the queue into the envelope: serializes every request, orders the sendable ones and
    // chooses the route from the route table.
    explicit BatchedNetworkRequest(std::deque<Entry>& requests);

    // The entries in body order.
    const std::vector<Entry>& Requests() const { return _requests; }
    // The requests that cannot travel, in queue order, each with its error; taken once by the flush.
    std::vector<Rejection> TakeRejected() { return std::exchange(_rejected, {}); }

    wire::WireStatus SerializeRequest() override;
    void NetworkRequestFinished(int httpResponseCode, bool timedOut, int sentLength, ReplyBytes data, int length,
        std::optional<std::string> contentType, ErrorPtr error, FinishedCallback onFinished) override;
    // A batch reply is read as a whole by NetworkRequestFinished, never ahead.
    void ReadReplyAhead(ReplyBytes, int, std::optional<std::string>, int) override { }
    // Completes every entry with the one response (ban failure, networking error).
    void RaiseCompletionHandler(const Response<>& response) override;

private:
    void FinishEntries(int httpResponseCode, bool timedOut, int sentLength,
        const std::optional<std::string>& contentType, ErrorPtr batchError, const ErrorPtr& replyError,
        const std::optional<std::vector<Bytes>>& slices, const std::string& replyText);

    std::vector<Entry> _requests;
    std::vector<BatchedRequest> _batchedRequests;
    std::vector<Rejection> _rejected;
};

} // namespace ruvo
