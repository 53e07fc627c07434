#include "services/network/RawContentDownload.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "platform/net/CurlHttpClient.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/network/NetworkConnectivity.h"
#include "services/network/NetworkService.h"
#include "services/network/TimeOutYieldInstruction.h"

#include <charconv>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("NetworkService");
}

std::optional<std::int64_t> ParseLength(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<std::string> ResponseHeader(
    const std::shared_ptr<net::IHttpCall>& call, const net::HttpReply* reply, std::string_view name)
{
    if (reply)
        return reply->Header(name);
    if (const auto* curl = dynamic_cast<const net::CurlHttpCall*>(call.get()))
        return curl->ResponseHeader(name);
    return std::nullopt;
}

void Report()
{
    DomainEvents::Raise(RawContentDownload::ProgressEvent());
}

} // namespace

DownloadRawContentProgressEvent& RawContentDownload::ProgressEvent()
{
    static DownloadRawContentProgressEvent event;
    return event;
}

void RawContentDownload::CancelAllDownloads()
{
    TimeOutYieldInstruction::CancelAll();
}

std::shared_ptr<net::IHttpCall> RawContentDownload::SendInto(net::IHttpTransport& transport,
    net::HttpRequestMessage request, const std::shared_ptr<NetworkDownloadHandler>& handler,
    net::IHttpTransport::Completion onDone)
{
    if (auto* curl = dynamic_cast<net::CurlHttpClient*>(&transport))
        return curl->Start(std::move(request), std::weak_ptr<net::IReceiveBuffer>(handler), std::move(onDone));
    return transport.Send(std::move(request),
        [weak = std::weak_ptr<NetworkDownloadHandler>(handler), onDone = std::move(onDone)](net::HttpReply reply) {
            if (auto receiver = weak.lock(); receiver && !reply.NetworkError && !reply.Body.empty()) {
                if (!receiver->ReceiveContentLength(reply.Body.size()) || !receiver->ReceiveData(reply.Body)) {
                    reply.NetworkError = true;
                    reply.Failure = net::NetworkFailure::Other;
                    reply.ErrorText = std::string(net::ReplyTooLargeError);
                }
            }
            reply.Body.clear();
            onDone(std::move(reply));
        });
}

engine::Routine RawContentDownload::DownloadRawContent(
    std::string url, Handler handler, std::shared_ptr<const void> itemBeingDownloaded)
{
    using namespace Errors::General;
    // Everything that lives across a suspension is declared at the routine's top level.
    std::shared_ptr<NetworkDownloadHandler> receiver;
    std::shared_ptr<std::optional<net::HttpReply>> reply;
    std::shared_ptr<net::IHttpCall> call;
    std::shared_ptr<TimeOutYieldInstruction> timeout;
    engine::Routine heartbeat;
    ErrorPtr error;
    bool cancelled = false;

    Log()->Trace("Downloading raw content from " + url + "...");
    for (;;) {
        auto* transport = CommonServiceFactory::GetServiceIfExists<net::IHttpTransport>();
        if (!transport) {
            Log()->Error("No HTTP transport is registered; " + url + " cannot be downloaded");
            error = NetworkingError();
            break;
        }
        const float seconds = NetworkService::RawContentTimeoutSeconds > 0 ? NetworkService::RawContentTimeoutSeconds
                                                                           : NetworkService::NetworkTimeoutSeconds;
        receiver = NetworkDownloadHandler::CheckoutHandler();
        reply = std::make_shared<std::optional<net::HttpReply>>();
        net::HttpRequestMessage message;
        message.Method = "GET";
        message.Url = url;
        call = SendInto(*transport, std::move(message), receiver,
            [reply](net::HttpReply received) { *reply = std::move(received); });
        timeout = std::make_shared<TimeOutYieldInstruction>(call, seconds, true, [weak = std::weak_ptr(call)] {
            const auto held = weak.lock();
            const auto* curl = dynamic_cast<const net::CurlHttpCall*>(held.get());
            return curl ? curl->DownloadProgress() : 0.0F;
        });
        if (itemBeingDownloaded) {
            auto& event = ProgressEvent();
            event.ItemBeingDownloaded = itemBeingDownloaded;
            if (auto length = ParseLength(ResponseHeader(call, nullptr, "Content-Length")))
                event.DownloadSizeInBytes = *length;
            // The length is only known once the headers have arrived, which is after the start: take it
            // as soon as it is there, so the size reported is this download's, not the previous one's.
            timeout->DownloadProgressMonitor = [weak = std::weak_ptr(call), itemBeingDownloaded](float progress) {
                auto& shared = ProgressEvent();
                if (shared.ItemBeingDownloaded == itemBeingDownloaded) {
                    if (auto length = ParseLength(ResponseHeader(weak.lock(), nullptr, "Content-Length")))
                        shared.DownloadSizeInBytes = *length;
                }
                shared.Progress = progress;
                Report();
            };
            event.Progress = 0;
            Report();
        }

        co_await *timeout;

        ProgressEvent().Progress = 1;
        Report();
        if (timeout->IsCanceled()) {
            Log()->Trace("Downloading of raw content from " + url + " was canceled");
            error = UserCancelledOperation();
            cancelled = true;
            break;
        }
        if (OrvantaServices::IsShuttingDown.load()) {
            error = UserCancelledOperation();
            break;
        }
        const net::HttpReply* received = !timeout->TimedOut() && *reply ? &**reply : nullptr;
        if (NetworkConnectivity::ShouldReconnect(received, url, error)) {
            Log()->Warn("We appear to be offline while getting raw content; reconnecting...");
            if (call && !call->IsDone())
                call->Abort();
            heartbeat = NetworkConnectivity::Reconnect();
            co_await std::move(heartbeat);
            Log()->Warn("Reconnected, will try request again...");
            receiver->Dispose();
            if (OrvantaServices::IsShuttingDown.load()) {
                error = UserCancelledOperation();
                break;
            }
            continue;
        }
        // An error status is a failed download, even one the API's classification lets through.
        if (!error && received && (received->StatusCode < 200 || received->StatusCode > 299))
            error = std::make_shared<Error>(InternalServerError()->ErrorCode,
                "Unexpected status " + std::to_string(received->StatusCode), received->StatusCode);
        if (!error && !received)
            error = NetworkRequestTimedOut();
        break;
    }

    std::optional<std::vector<std::uint8_t>> bytes;
    if (error) {
        if (!cancelled)
            Log()->Trace("Downloading of raw content from " + url + " failed with error " + error->ToString());
    } else {
        Log()->Trace("Downloading of raw content from " + url + " succeeded");
        const auto content = receiver->ReceivedBytes();
        bytes.emplace(content.begin(), content.end());
    }
    if (call && !call->IsDone())
        call->Abort();
    if (receiver)
        receiver->Dispose();
    try {
        if (handler)
            handler(std::move(bytes));
    } catch (...) {
        Log()->Error("Exception was thrown by a raw content handler for " + url);
    }
}

} // namespace ruvo
