#pragma once

// RawContentDownload: fetches the bytes behind an absolute URL with a plain GET (no query string,
// headers, signature, batching or concurrency limit), for content archives. The reply is collected in
// a pooled receive buffer (NetworkDownloadHandler, bounded); progress is reported through one shared
// DownloadRawContentProgressEvent on the domain-event bus; a lost connection runs the heartbeat and
// tries again without limit; CancelAllDownloads ends every download in progress as cancelled.
//
// The handler is called exactly once: with the reply body, or with none on failure, cancellation or
// shut-down.
//
// Main thread (a routine on the caller's host).

#include "platform/engine/Routine.h"
#include "platform/net/HttpTransport.h"
#include "services/network/NetworkDownloadHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// Progress of a raw download; one record is reused for every report of every download.
struct DownloadRawContentProgressEvent {
    // The caller's item, compared by identity; none when not given.
    std::shared_ptr<const void> ItemBeingDownloaded;
    std::int64_t DownloadSizeInBytes = 0;
    float Progress = 0;
};

class RawContentDownload {
public:
    using Handler = std::function<void(std::optional<std::vector<std::uint8_t>> bytes)>;

    RawContentDownload() = delete;

    static engine::Routine DownloadRawContent(
        std::string url, Handler handler, std::shared_ptr<const void> itemBeingDownloaded = nullptr);
    // Cancels every cancellable wait, which ends every raw download in progress as cancelled.
    static void CancelAllDownloads();

    // Sends the request so that its body lands in the handler: through the client's receive-buffer path
    // when the transport offers one, else by copying the finished reply's body into it (a body the
    // handler refuses makes the reply a too-large failure). The reply's Body stays empty.
    static std::shared_ptr<net::IHttpCall> SendInto(net::IHttpTransport& transport, net::HttpRequestMessage request,
        const std::shared_ptr<NetworkDownloadHandler>& handler, net::IHttpTransport::Completion onDone);

    static DownloadRawContentProgressEvent& ProgressEvent();
};

} // namespace ruvo
