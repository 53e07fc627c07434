/*
 * Describes the client's device to the server as a query string and holds the one DeviceInfo
 * shared by the process. Initialize fetches or creates the stored app data id, puts it on the
 * object and only then publishes the object, so readers of Instance find the id in place.
 * ToQueryString joins stored members with values worked out on each call, such as form factor,
 * fidelity and network type. The atomic slot protects the swap of the pointer, not the members of
 * the object behind it.
 */
#include "services/network/DeviceInfo.h"

#include "core/common/messages/device/AppDataId.h"
#include "core/wire/WireEnum.h"
#include "platform/engine/World.h"
#include "platform/net/UriEscape.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/network/ConnectivitySwitches.h"

#include <atomic>
#include <cctype>
#include <ctime>
#include <exception>

namespace ruvo {

namespace {

// Holds null until the first store, so Instance returns null before then.
std::atomic<std::shared_ptr<DeviceInfo>>& InstanceSlot()
{
    static std::atomic<std::shared_ptr<DeviceInfo>> slot;
    return slot;
}

std::string Lower(std::string text)
{
    // The cast to unsigned char matters: std::tolower has undefined behaviour for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// The offset is a snapshot from construction, and ToQueryString sends this stored value rather
// than the current one.
DeviceInfo::DeviceInfo()
    : UtcOffsetInMinutes(CurrentUtcOffsetInMinutes())
{ }

void DeviceInfo::SetVersion(std::string version)
{
    // Stored before parsing, so the raw text survives a failure. The parsed version then falls
    // back to a default one instead of keeping that of an earlier call.
    _version = std::move(version);
    try {
        ClientVersion = ruvo::ClientVersion(std::optional<std::string_view>(_version));
    } catch (const std::exception&) {
        // A version text the game cannot compare still goes to the server as it is.
        ClientVersion = ruvo::ClientVersion();
    }
}

// The editor counts as a tablet at any width. Otherwise 899 pixels is a smartphone, 900 to 1023 a
// phablet, and 1024 or more a tablet.
ruvo::FormFactor DeviceInfo::FormFactor() const
{
    if (IsEditor())
        return ruvo::FormFactor::Tablet;
    const int width = ScreenWidthInPixels();
    if (width < 900)
        return ruvo::FormFactor::Smartphone;
    if (width < 1024)
        return ruvo::FormFactor::Phablet;
    return ruvo::FormFactor::Tablet;
}

FidelityType DeviceInfo::Fidelity() const
{
    // Low needs both a handheld platform and fewer than 250 dpi: Android at 249 is Low, at 250
    // High. Other platforms are High without the dpi being asked for.
    const bool handheld = Platform == ruvo::Platform::Android || Platform == ruvo::Platform::iOS;
    return handheld && ScreenDpi() < 250 ? FidelityType::Low : FidelityType::High;
}

void DeviceInfo::DecorateQueryString(QueryParameters&) const
{ }

std::string DeviceInfo::ToQueryString() const
{
    // Chooses the names and values of the last two parameters; every platform other than iOS takes
    // the Android names.
    const bool isIos = Platform == ruvo::Platform::iOS;
    QueryParameters parameters {
        {"c_platform", Lower(wire::EnumToString(Platform))},
        {"c_version", _version},
        {"c_bundle", Bundle},
        {"c_os", OS},
        {"c_device", Device},
        {"c_locale", Locale},
        {"c_push_enabled", PushEnabled ? "True" : "False"},
        {"c_tessarin_token", TessarinToken},
        {"Game", std::to_string(Game)},
        {"c_utc_offset", std::to_string(UtcOffsetInMinutes)},
        {"c_app_data_id", AppDataId},
        {"c_form_factor", wire::EnumToString(FormFactor())},
        {"c_fidelity", wire::EnumToString(Fidelity())},
        {"c_network", NetworkTypeName(ConnectivitySwitches::AlwaysOnline.load(), InternetReachability())},
        {"c_build", std::to_string(static_cast<int>(BuildType))},
        {"c_store", std::to_string(static_cast<int>(PlatformStore))},
        {isIos ? "c_adid" : "c_google_ad_id", AdId},
        {isIos ? "c_venid" : "c_android_id", isIos ? VenId : AndroidId},
    };
    // Runs before the joining loop, so whatever it adds is separated and escaped like the rest.
    DecorateQueryString(parameters);
    std::string text;
    for (const auto& [name, value] : parameters) {
        // The separator goes before every pair but the first: a=1 and b=2 give "a=1&b=2", with no
        // leading question mark.
        if (!text.empty())
            text += '&';
        text += net::EscapeDataString(name);
        text += '=';
        text += net::EscapeDataString(value);
    }
    return text;
}

void DeviceInfo::Initialize(std::shared_ptr<DeviceInfo> deviceInfo)
{
    auto id = DiskBasedCache::GetOrCreate<std::shared_ptr<ruvo::AppDataId>>(
        CacheKey::AppDataId, [] { return std::make_shared<ruvo::AppDataId>(); }, true);
    // With no object, no record or an empty id, nothing is assigned, but the pointer is still
    // published, even a null one.
    if (deviceInfo && id && id->Id)
        deviceInfo->AppDataId = *id->Id;
    SetInstance(std::move(deviceInfo));
}

std::shared_ptr<DeviceInfo> DeviceInfo::Instance()
{
    return InstanceSlot().load();
}

void DeviceInfo::SetInstance(std::shared_ptr<DeviceInfo> deviceInfo)
{
    InstanceSlot().store(std::move(deviceInfo));
}

int DeviceInfo::CurrentUtcOffsetInMinutes()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    std::tm utc {};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // Both broken-down times read back as if they were local: their difference is the zone's offset,
    // daylight saving included.
    utc.tm_isdst = local.tm_isdst;
    // At two hours ahead of UTC, 14:00 local and 12:00 UTC differ by 7200 seconds, giving 120;
    // zones west of UTC give negative minutes.
    const std::time_t asLocal = std::mktime(&local);
    const std::time_t asUtc = std::mktime(&utc);
    return static_cast<int>((asLocal - asUtc) / 60);
}

std::string DeviceInfo::NetworkTypeName(bool alwaysOnline, engine::NetworkReachability reachability)
{
    // The switch outranks the measured state: even an unreachable network is then named "Wifi".
    if (alwaysOnline || reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork)
        return "Wifi";
    if (reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork)
        return "WWAN";
    return "Offline";
}

engine::NetworkReachability DeviceInfo::InternetReachability() const
{
    // Without a current world the network counts as unreachable, which is sent as "Offline" unless
    // AlwaysOnline is set.
    if (auto* world = engine::World::Current())
        return world->GetApplication().InternetReachability();
    return engine::NetworkReachability::NotReachable;
}

} // namespace ruvo
