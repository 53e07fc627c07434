// The services library's start-up, drain and shut-down (declared in OrvantaServices.h).

#include "core/common/CommonServiceFactory.h"
#include "core/common/CommonServiceFactoryRegistry.h"
#include "core/common/IJsonSerializer.h"
#include "core/common/LogManager.h"
#include "core/economy/EconomyRecords.h"
#include "core/progression/ProgressionRecords.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Serializers.h"
#include "services/account/UserService.h"
#include "services/actions/ClientActionLog.h"
#include "services/content/DownloadableContentService.h"
#include "services/core/BackgroundWork.h"
#include "services/core/ClientIdentifier.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/JsonSerializer.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "services/core/OrvantaServicesConfiguration.h"
#include "services/core/RealtimeChannelStartUp.h"
#include "services/core/WaitUntilWithTimeout.h"
#include "services/economy/BuffsService.h"
#include "services/economy/CommodityServiceRegistry.h"
#include "services/economy/InventoryService.h"
#include "services/features/ClientFeatureOverrider.h"
#include "services/features/FeatureService.h"
#include "services/gifting/GiftingService.h"
#include "services/messaging/InAppMessagesService.h"
#include "services/network/APIAuditor.h"
#include "services/network/DeviceInfo.h"
#include "services/network/GameTitleChoice.h"
#include "services/network/NetworkConnectivity.h"
#include "services/network/NetworkService.h"
#include "services/network/NetworkingRoutes.h"
#include "services/network/OfflineResponseProvider.h"
#include "services/network/RequestPreparation.h"
#include "services/network/ServerDateTime.h"
#include "services/prerequisites/PrerequisiteService.h"
#include "services/realtime/PusherService.h"

#include <stdexcept>

namespace ruvo {

namespace {

// Copies the configured list into the class-wide one in place (holders of the class-wide list keep seeing
// it), only when the configuration gives entries.
void ReplaceInPlace(std::vector<std::string>& target, const std::optional<std::vector<std::string>>& given)
{
    if (!given || given->empty())
        return;
    target.clear();
    target.insert(target.end(), given->begin(), given->end());
}

} // namespace

DomainEventHandlerLibrary& OrvantaServices::DomainEventHandlers()
{
    // Listed here, one Add<Class>() per automatic handler class of the services library: a registration
    // object in the handler's own file would be dropped by the linker from the static library.
    static DomainEventHandlerLibrary library;
    return library;
}

void OrvantaServices::Initialize(const DeviceInfoFactory& getDeviceInfo, const OrvantaServicesConfiguration& config)
{
    IsFilePersistenceEnabled = config.IsFilePersistenceEnabled;
    IsShuttingDown = false;
    CoroutineRunner = config.CoroutineRunner;

    if (!config.ProtobufSerializer)
        throw std::invalid_argument("Value cannot be null. (Parameter 'ProtobufSerializer')");
    if (IsInitialized)
        throw std::logic_error("Initialize should only be called once");
    // Every service runs its routines on the host and local storage puts the worker on its object.
    if (!CoroutineRunner)
        throw std::invalid_argument("Value cannot be null. (Parameter 'CoroutineRunner')");
    if (!getDeviceInfo)
        throw std::invalid_argument("Value cannot be null. (Parameter 'getDeviceInfo')");
    engine::Component& host = *CoroutineRunner;
    const std::uint64_t startUp = ++_startUp;
    _isStarting = true;
    _userKnownDuringStart = false;

    ClientIdentifier::Init();

    LinkProgressionRecords();
    LinkEconomyRecords();
    auto protobuf = std::make_shared<ClientProtobufSerializer>(config.ProtobufSerializer);
    std::shared_ptr<IJsonSerializer> json = config.JsonSerializer;
    if (!json)
        json = std::make_shared<JsonSerializer>();
    CommonServiceFactory::Register<ClientProtobufSerializer>(protobuf);
    CommonServiceFactory::Register<IJsonSerializer>(json);
    if (config.UseJsonForDefaultSerialization)
        CommonServiceFactory::Register<ISerializer>(json);
    else
        CommonServiceFactory::Register<ISerializer>(protobuf);
    CommonServiceFactory::Register<IServerEventsSerializer>(protobuf);

    CommonServiceFactory::Register<InAppMessagesService>(std::make_shared<InAppMessagesService>());

    if (config.IsPusherEnabled) {
        if (RealtimeChannelStartUp::Start)
            RealtimeChannelStartUp::Start(host);
        else
            PusherService::StartUp(CoroutineRunner);
        IsPusherEnabled = true;
    }

    LocalStorage::Initialize(host);

    std::shared_ptr<DeviceInfo> deviceInfo = getDeviceInfo();
    if (!deviceInfo)
        throw std::invalid_argument("The device facts are missing (getDeviceInfo gave none)");
    GameSpecific::SetGame(deviceInfo->Game);

    const DomainEventHandlerLibrary* libraries[] = {&DomainEventHandlers()};
    DomainEvents::RegisterDomainEventHandlers(libraries);

    // Made here rather than on first look-up: its construction raises FeaturesUpdatingEvent, whose handlers
    // may ask for the feature service, which they must not do while the locator is creating it.
    CommonServiceFactory::Register<FeatureService>(std::make_shared<FeatureService>());
    FeatureService::Instance().Initialize();
    ClientFeatureOverrider::Initialize();
    // Offline answers are given only while the server-driven feature "Offline" is on.
    OfflineResponseProvider::SetOfflineFeatureCheck([] { return FeatureService::Instance().HasFeature("Offline"); });

    // The user may be known at once (an initial user); the ready event still waits for the end of start-up.
    UserService::Instance().Initialize(config.InitialUser, [startUp] { OnUserInitialized(startUp); });

    DeviceInfo::Initialize(deviceInfo);

    // The server clock runs from the device clock until the first reply.
    ServerClock::Reset(ServerClock::DeviceUtcNow());
    NetworkService::Initialize(config.ServerUrl.value_or(std::string()), CoroutineRunner,
        config.ApiRoutes ? config.ApiRoutes : NetworkingRoutes::DefaultRoutes(), config.NetworkTimeoutSeconds,
        config.MaxConcurrentApiRequests, config.OfflineIsError, config.AllowNetworkRequestBatching,
        config.TrackApiRequestAnalytics);
    NetworkConnectivity::Install();

    if (config.IsDLCEnabled) {
        DownloadableContentService::PurgeDlcOnClientUpdates = config.PurgeDlcOnClientUpdates;
        DownloadableContentService::RequireLoginForDlc = config.RequireLoginForDlc;
        DownloadableContentService::ExtractDlcOnMainThread = config.ExtractDlcOnMainThread;
        CommonServiceFactory::Register<DownloadableContentService>(
            std::make_shared<DownloadableContentService>(CoroutineRunner));
    }

    if (config.IsBuffsServiceEnabled)
        CommonServiceFactory::Register<BuffsService>(
            std::make_shared<BuffsService>(CoroutineRunner, config.StackTimeBasedBuffsByType));

    if (config.IsOfflineEnabled) {
        ClientActionLog::Initialize(CoroutineRunner);
        OfflineResponseProvider::Initialize(CoroutineRunner);
    }

    CommonServiceFactory::Register<InventoryService>(
        std::make_shared<InventoryService>(CoroutineRunner, config.UseLegacyInventoryResponse));
    if (config.IsGiftingServiceEnabled)
        CommonServiceFactory::Register<GiftingService>(std::make_shared<GiftingService>(CoroutineRunner));
    ReplaceInPlace(FrozenDLCItems, config.FrozenDLCItems);
    ReplaceInPlace(OfflineFallbackDLCItems, config.OfflineFallbackDLCItems);
    auto prerequisites = std::make_shared<PrerequisiteService>(CoroutineRunner);
    prerequisites->RegisterOrvantaHandlers();
    CommonServiceFactory::Register<PrerequisiteService>(prerequisites);
    APIAuditor::Instance().Initialize();

    _isStarting = false;
    if (_userKnownDuringStart)
        OnUserInitialized(startUp);
}

void OrvantaServices::Initialize(const DeviceInfoFactory& getDeviceInfo, std::string serverUrl,
    std::shared_ptr<Serializers> protoBufSerializer, engine::Handle<engine::Component> coroutineRunner,
    std::shared_ptr<NetworkingRoutes> routes, float timeout, std::shared_ptr<DeviceUserDto> initialUser,
    int maxConcurrentApiRequests, bool offlineIsError)
{
    OrvantaServicesConfiguration config;
    config.ServerUrl = std::move(serverUrl);
    config.ProtobufSerializer = std::move(protoBufSerializer);
    config.InitialUser = std::move(initialUser);
    config.CoroutineRunner = std::move(coroutineRunner);
    config.NetworkTimeoutSeconds = timeout;
    config.ApiRoutes = std::move(routes);
    config.MaxConcurrentApiRequests = maxConcurrentApiRequests;
    config.IsDLCEnabled = false;
    config.IsInAppPurchasingEnabled = false;
    config.OfflineIsError = offlineIsError;
    Initialize(getDeviceInfo, config);
}

// The user service's completion. Inside Initialize it is only noted: the ready event promises a configured
// network service (device facts, base URL, batch limit) and every service of the start-up, so it comes
// once Initialize has made them all.
void OrvantaServices::OnUserInitialized(std::uint64_t startUp)
{
    if (startUp != _startUp || IsShuttingDown)
        return;
    if (_isStarting) {
        _userKnownDuringStart = true;
        return;
    }
    if (IsFilePersistenceEnabled) {
        FinishUserInitialize();
        return;
    }
    if (CoroutineRunner)
        CoroutineRunner->StartCoroutine(FinishUserInitializeNextFrame());
}

void OrvantaServices::FinishUserInitialize()
{
    IsInitialized = true;
    DomainEvents::Raise(OrvantaServicesInitializedEvent {});
}

engine::Routine OrvantaServices::FinishUserInitializeNextFrame()
{
    co_await engine::WaitForNextFrame {};
    FinishUserInitialize();
}

void OrvantaServices::ShutDown(Action onShutdownComplete)
{
    IsShuttingDown = true;
    DomainEvents::Raise(ShutDownEvent {});
    LocalStorage::ShutDown([onShutdownComplete = std::move(onShutdownComplete)] {
        IsInitialized = false;
        if (RealtimeChannelStartUp::ShutDown)
            RealtimeChannelStartUp::ShutDown();
        else
            PusherService::ShutDownRegistered();
        IsPusherEnabled = false;
        CommodityServiceRegistry::ShutDownAll();
        if (auto* work = CommonServiceFactory::GetServiceIfExists<BackgroundWork>())
            work->ShutDown();
        // Queued requests are dropped and request routines stopped (their callers are not completed), so
        // nothing of this run is sent by the next start-up.
        NetworkService::Reset();
        if (CoroutineRunner)
            CoroutineRunner->StopAllCoroutines();
        CoroutineRunner = nullptr;
        DomainEvents::ShutDown();
        CommonServiceFactoryRegistry::ShutDownAll();
        DiskBasedCache::ShutDown();
        NetworkService::Shutdown();
        if (onShutdownComplete)
            onShutdownComplete();
    });
}

void OrvantaServices::DrainAllPendingWork(Action onComplete)
{
    if (CoroutineRunner)
        CoroutineRunner->StartCoroutine(DrainAllPendingWorkCor(std::move(onComplete)));
}

engine::Routine OrvantaServices::DrainAllPendingWorkCor(Action onComplete)
{
    if (auto* work = CommonServiceFactory::GetServiceIfExists<BackgroundWork>()) {
        // The wait object belongs to this routine's frame (never a temporary of the co_await).
        WaitWhileWithTimeout busy([work] { return work->HasWorkRemaining(); }, 5);
        if (busy.KeepWaiting())
            co_await busy;
    }
    NetworkService::Reset();
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitForNextFrame {};
    if (onComplete)
        onComplete();
}

void OrvantaServices::SetTessarinToken(std::string tessarinToken)
{
    if (auto device = DeviceInfo::Instance())
        device->TessarinToken = std::move(tessarinToken);
    RequestPreparation::UpdateDefaultQueryString();
}

void OrvantaServices::SetPushEnabled(bool pushEnabled)
{
    if (auto device = DeviceInfo::Instance())
        device->PushEnabled = pushEnabled;
    RequestPreparation::UpdateDefaultQueryString();
}

void OrvantaServices::SetDeviceLocale(std::string locale)
{
    if (auto device = DeviceInfo::Instance())
        device->Locale = std::move(locale);
    RequestPreparation::UpdateDefaultQueryString();
}

} // namespace ruvo
