#pragma once

// The record with which the game starts the services library. Plain data; the defaults are the
// library's. Types owned by other parts of the client are only declared here.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class Serializers;
class IJsonSerializer;
class NetworkingRoutes;
class DeviceUserDto;

struct OrvantaServicesConfiguration {
    bool IsPusherEnabled = true;
    bool IsDLCEnabled = true;
    bool RequireLoginForDlc = false;
    bool PurgeDlcOnClientUpdates = true;
    bool IsBuffsServiceEnabled = false;
    bool IsGiftingServiceEnabled = true;
    bool IsInAppPurchasingEnabled = true; // start-up does not consult it
    int MaxConcurrentApiRequests = 3;
    bool AllowNetworkRequestBatching = true;
    std::optional<std::string> ServerUrl;
    float NetworkTimeoutSeconds = 10;
    std::shared_ptr<Serializers> ProtobufSerializer; // required
    std::shared_ptr<IJsonSerializer> JsonSerializer;
    bool UseJsonForDefaultSerialization = false;
    std::shared_ptr<NetworkingRoutes> ApiRoutes;
    std::shared_ptr<DeviceUserDto> InitialUser;
    engine::Handle<engine::Component> CoroutineRunner;
    bool OfflineIsError = false;
    std::optional<std::vector<std::string>> FrozenDLCItems;
    std::optional<std::vector<std::string>> OfflineFallbackDLCItems;
    bool IsOfflineEnabled = false;
    bool TrackApiRequestAnalytics = false;
    bool UseLegacyInventoryResponse = false;
    bool StackTimeBasedBuffsByType = false;
    bool ExtractDlcOnMainThread = false;
    bool IsFilePersistenceEnabled = true;
};

} // namespace ruvo
