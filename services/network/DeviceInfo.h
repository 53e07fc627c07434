#pragma once

// DeviceInfo: what the server is told about the device and the installed application with every
// request (platform, store, version, bundle, OS, model, locale, push state, identifiers, time-zone
// offset, form factor, fidelity, network type), and the rule that turns it into the default query
// string. The game supplies a subclass that reads the facts from the engine and the operating system;
// start-up makes it the process-wide Instance through Initialize.
//
// The members hold plain text: ToQueryString escapes every value as URI data when it writes it, so a
// fact can never add a parameter of its own.
//
// Threads: filled and changed on the main thread; ToQueryString is called on the main thread when the
// network service rebuilds its default query string. Instance is replaced as a whole.

#include "core/common/ClientVersion.h"
#include "core/common/messages/device/BuildType.h"
#include "core/common/messages/device/FidelityType.h"
#include "core/common/messages/device/FormFactor.h"
#include "core/common/messages/device/Platform.h"
#include "core/common/messages/device/PlatformStore.h"
#include "platform/engine/Application.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo {

class DeviceInfo {
public:
    // Ordered name-value pairs of the default query string, before they are joined.
    using QueryParameters = std::vector<std::pair<std::string, std::string>>;

    // Sets UtcOffsetInMinutes from the local time zone; everything else starts empty, false or 0.
    DeviceInfo();
    virtual ~DeviceInfo() = default;

    const std::string& Version() const { return _version; }
    // Also sets ClientVersion, parsed from the same text; a version that does not parse leaves it 0.0.0.
    void SetVersion(std::string version);

    ruvo::Platform Platform = ruvo::Platform::Unknown;
    ruvo::PlatformStore PlatformStore = ruvo::PlatformStore::Unknown;
    std::optional<ruvo::PlatformStore> PlatformStoreOverrideForDownloadableContent;
    std::string Bundle;
    std::string OS;
    std::string Device;
    std::string Locale;
    std::string TessarinToken;
    bool PushEnabled = false;
    int Game = 0;
    ruvo::BuildType BuildType = ruvo::BuildType::Unknown;
    int UtcOffsetInMinutes = 0;
    std::string AppDataId;
    std::string AdId;
    std::string VenId;
    // Kept, never sent.
    std::string MacAddress;
    std::string AndroidId;
    // Kept, never sent.
    std::string IMEI;
    ruvo::ClientVersion ClientVersion;

    // Tablet in the editor; otherwise by the screen width: below 900 Smartphone, below 1024 Phablet,
    // else Tablet.
    virtual ruvo::FormFactor FormFactor() const;
    // Low on Android and iPhone players below 250 dots per inch, else High.
    virtual FidelityType Fidelity() const;
    // Receives the finished parameters before they are joined; the base adds nothing.
    virtual void DecorateQueryString(QueryParameters& queryParameters) const;
    // The default query string: the parameters in their fixed order, each as name=value (the value
    // escaped), joined by "&", without a leading "?".
    virtual std::string ToQueryString() const;
    std::string ToString() const { return ToQueryString(); }

    void DebugSetAppDataId(std::string id) { AppDataId = std::move(id); }

    // Reads (or creates and stores) the installation's AppDataId in the disk cache, copies it into the
    // given facts and makes them the Instance. Main thread.
    static void Initialize(std::shared_ptr<DeviceInfo> deviceInfo);
    static std::shared_ptr<DeviceInfo> Instance();
    // Replaces the instance without touching the cache (tests, a second start-up).
    static void SetInstance(std::shared_ptr<DeviceInfo> deviceInfo);

    // Local time minus UTC at this moment, in whole minutes (toward zero).
    static int CurrentUtcOffsetInMinutes();
    // "Wifi", "WWAN" or "Offline", as the server expects the network type.
    static std::string NetworkTypeName(bool alwaysOnline, engine::NetworkReachability reachability);

protected:
    // The screen facts behind the base rules; a subclass reads them from the engine.
    virtual bool IsEditor() const { return false; }
    virtual int ScreenWidthInPixels() const { return 0; }
    virtual float ScreenDpi() const { return 0; }
    // The device's reachability now; the base asks the engine of the current world.
    virtual engine::NetworkReachability InternetReachability() const;

private:
    std::string _version;
};

} // namespace ruvo
