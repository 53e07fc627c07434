/*
 * Requests the in-app message set and hands its text to the callback when the reply carries a new
 * version. The cached version goes out with the request and is compared again when the reply
 * arrives.
 */
#include "services/messaging/InAppMessagesService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/social/FacebookGifting.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"

namespace ruvo {

void InAppMessagesService::GetAllInAppMessages(MessagesCallback callback)
{
    NetworkService::QueueNetworkRequest(CommonServiceFactory::GetService<NetworkRequestFactory>().GetInAppMessages(
        _cachedVersion,
        [callback = std::move(callback)](const Response<SkarnMessagesResponse>& response) {
            if (response.Error) {
                LogManager::Instance()
                    .GetLogger("InAppMessagesService")
                    ->Warn("Error response while getting In-App Messages: " + std::to_string(response.Error->ErrorCode)
                        + " " + response.Error->Message.value_or(""));
                return;
            }
            if (!response.Data || !response.Data->Data)
                return;
            // Compared with the version cached now, not the one sent: of two overlapping fetches
            // that bring the same version, only the first is handed out.
            if (response.Data->Version == _cachedVersion)
                return;
            // Stored before the callback runs, so a fetch started inside it already sends the new
            // version.
            _cachedVersion = response.Data->Version;
            if (callback)
                callback(*response.Data->Data);
        },
        NetworkRequestPriority::High));
}

} // namespace ruvo
