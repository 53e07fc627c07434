/*
 * Starts and stops the services on behalf of a host process. The constructor settles the server
 * URL, prepares the scene object and the transport, registers both transport and route catalogue,
 * and then calls OrvantaServices::Initialize; the worker can be registered after that. The
 * destructor goes through ShutDown, where _running makes sure that the services are taken down
 * once.
 */
#include "services/core/OrvantaServicesHost.h"

#include "core/common/CommonServiceFactory.h"
#include "core/wire/Serializers.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/net/CurlHttpClient.h"
#include "services/core/BackgroundWorkComponent.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/OrvantaServices.h"
#include "services/core/OrvantaServicesConfiguration.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkService.h"
#include "services/network/NetworkServiceFlusher.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ruvo {

namespace {

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "en_US" from "en_US.UTF-8" (LC_ALL, then LANG); "en_US" when neither names a locale.
std::string EnvironmentLocale()
{
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, so the next name is tried.
        if (!value || !*value)
            continue;
        std::string locale(value);
        // Cuts the encoding or modifier: "de_DE@euro" becomes "de_DE". "C.UTF-8" becomes "C",
        // which the next test passes over. Without either mark, npos keeps the whole text.
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (!locale.empty() && locale != "C" && locale != "POSIX")
            return locale;
    }
    return "en_US";
}

} // namespace

std::shared_ptr<DeviceInfo> OrvantaServicesHost::MakeDeviceInfo(engine::World& world)
{
    auto device = std::make_shared<DeviceInfo>();
    device->SetVersion(world.GetApplication().Version());
    device->Bundle = BundleIdentifier;
    device->Game = 0;
#if RUVO_DEVELOPER
    device->BuildType = BuildType::Debug;
#else
    device->BuildType = BuildType::Production;
#endif
    device->Platform = Platform::Linux;
    utsname system {};
    // If uname fails, OS and Device keep their defaults. Otherwise a sysname "Linux" with release
    // "6.1.0" gives "Linux_6.1.0".
    if (uname(&system) == 0) {
        device->OS = std::string(system.sysname) + "_" + system.release;
        device->Device = Lower(system.machine);
    }
    device->Locale = EnvironmentLocale();
    return device;
}

OrvantaServicesHost::OrvantaServicesHost(engine::World& world, std::string serverUrl)
    : _serverUrl(std::move(serverUrl))
{
    if (_serverUrl.empty())
        if (const char* configured = std::getenv(ServerUrlVariable))
            _serverUrl = configured;
    if (_serverUrl.empty())
        engine::Console::LogWarning(std::string("No game server is configured (--server or ") + ServerUrlVariable
            + "); every request will fail");

    // Set before start-up, which reads the stored user from the disk cache.
    DiskBasedCache::SetCacheVersionSuffix(CacheVersionSuffix);
    auto& services = world.CreateGameObject("OrvantaServices");
    world.DontDestroyOnLoad(services);
    auto& host = services.AddComponent<RoutineHost>();
    services.AddComponent<NetworkServiceFlusher>();

    _http = std::make_shared<net::CurlHttpClient>();
    _poll = _http->PollEachFrame(world);
    CommonServiceFactory::Register<net::IHttpTransport>(_http);

    OrvantaServicesConfiguration config;
    config.IsPusherEnabled = true;
    config.ServerUrl = _serverUrl;
    config.ProtobufSerializer = std::make_shared<Serializers>();
    config.CoroutineRunner = engine::Handle<engine::Component>(&host);
    config.NetworkTimeoutSeconds = 40;
    config.AllowNetworkRequestBatching = true;
    config.IsOfflineEnabled = true;
    config.UseLegacyInventoryResponse = true;
    config.PurgeDlcOnClientUpdates = false;
    // The game's route catalogue answers for the base factory too; registered before the services
    // start so that those which keep their factory from construction keep this one.
    DuriRazorevAvireveDezuzev::RegisterInstance();
    // The factory holds the world by reference; Initialize calls it before returning and does not
    // keep it.
    OrvantaServices::Initialize([&world] { return MakeDeviceInfo(world); }, config);
    _running = true;
    // The client answers from offline responses or waits for the server; it never fails a call for being
    // offline.
    NetworkService::OfflineIsError = false;
    // Local storage adds the worker component to the host's object during Initialize, so it cannot
    // be found earlier. Shut-down and drain look the worker up in the locator under this type.
    if (auto* worker = services.GetComponent<BackgroundWorkComponent>())
        CommonServiceFactory::Register<BackgroundWork>(worker->SharedWork());
}

OrvantaServicesHost::~OrvantaServicesHost()
{
    ShutDown();
}

void OrvantaServicesHost::ShutDown()
{
    if (!_running)
        return;
    // Cleared first, so that a call made from within the shut-down returns at once.
    _running = false;
    OrvantaServices::ShutDown();
    // The transport outlasts the services' shut-down; its frame hook is disconnected before the
    // client is released.
    _poll.Disconnect();
    _http.reset();
}

} // namespace ruvo
