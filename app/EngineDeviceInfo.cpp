/*
 * Gathers the device facts sent with requests from the host: the environment's locale, the
 * kernel's name and release, the device quality facts, the screen and the preference store. Static
 * getters work out each text on demand, and Rebuild copies their unescaped results into the
 * inherited fields. Operating-system versions are cut out of one description text by splitting it
 * at "OS", so the builder of that text and its two parsers must agree on its shape. Form factor
 * and fidelity are computed anew at each call.
 */
#include "app/EngineDeviceInfo.h"

#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "platform/net/UriEscape.h"
#include "platform/ui/Screen.h"
#include "services/app/AppConfig.h"
#include "services/app/PreferenceStoreExtras.h"
#include "services/device/DeviceQualityManager.h"
#include "ui/framework/startup/ScreenManager.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ruvo::app {

namespace {

std::string Escaped(std::string text, bool escapeUrl)
{
    return escapeUrl ? net::EscapeDataString(text) : text;
}

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Empty pieces are dropped, so a leading, trailing or doubled separator adds nothing: " 5.15"
// split at a blank gives just "5.15". The separator must not be empty, or start would never
// advance and the loop would not end.
std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find(separator, start);
        const auto piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty())
            pieces.emplace_back(piece);
        if (end == std::string_view::npos)
            break;
        start = end + separator.size();
    }
    return pieces;
}

// "en_US" from "en_US.UTF-8" (LC_ALL, then LANG); "en_US" when neither names a locale.
std::string EnvironmentLocale()
{
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        std::string locale(value);
        // Cuts the encoding or modifier, so "de_DE@euro" becomes "de_DE"; without either mark,
        // npos keeps the whole text. Cutting first also lets "C.UTF-8" be recognised as "C" below
        // and passed over for the next variable.
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (!locale.empty() && locale != "C" && locale != "POSIX")
            return locale;
    }
    return "en_US";
}

} // namespace

EngineDeviceInfo::EngineDeviceInfo(int game, std::string bundle, ruvo::BuildType buildType)
{
    Bundle = std::move(bundle);
    Game = game;
    BuildType = buildType;
    Rebuild();
}

// Running this again replaces a Locale set through OverrideLanguage with the environment's, while
// AdId keeps its former value when the preference is absent.
void EngineDeviceInfo::Rebuild()
{
    SetVersion(GetAppVersion(false));
    // This client runs on a desktop host: the platform and store stay what the host reports.
    Platform = ruvo::Platform::Linux;
    OS = GetOSVersionShort(false);
    Device = GetDeviceModel(false);
    Locale = GetLocale(false);
    PushEnabled = true;
    MacAddress.clear();
    AndroidId.clear();
    IMEI.clear();
    auto& store = PreferenceStoreExtras::Store();
    if (store.HasKey(AdIdPreferenceKey))
        AdId = store.GetString(AdIdPreferenceKey);
}

std::string EngineDeviceInfo::GetAppVersion(bool escapeUrl)
{
    auto overridden = PreferenceStoreExtras::Store().GetString(AppConfig::OverriddenVersionPrefsKey);
    if (!overridden.empty())
        return overridden;
    auto* world = engine::World::Current();
    return Escaped(world ? world->GetApplication().Version() : std::string("0.0.0"), escapeUrl);
}

std::string EngineDeviceInfo::NormalizeDeviceModel(std::string_view model)
{
    std::string text = Lower(std::string(model));
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ' ' || c == ','; }, '_');
    return text;
}

std::string EngineDeviceInfo::ShortOSVersion(std::string_view description)
{
    const auto pieces = Split(description, "OS");
    // A description that starts with "OS" yields one piece, as the empty one before it is dropped:
    // "OS 12" gives no short version here, while FullOSVersion gives "12".
    if (pieces.size() < 2)
        return {};
    const auto words = Split(pieces[1], " ");
    return words.empty() ? std::string() : words.front();
}

std::string EngineDeviceInfo::FullOSVersion(std::string_view description)
{
    const auto pieces = Split(description, "OS");
    if (pieces.empty())
        return {};
    auto text = Lower(pieces.back());
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string EngineDeviceInfo::OperatingSystemDescription()
{
    utsname system {};
    // On failure the empty description passes through both parsers as an empty version.
    if (uname(&system) != 0)
        return {};
    // The literal " OS " is what the parsers split at: "Linux OS 5.15.0" gives "Linux " and "
    // 5.15.0", hence version "5.15.0".
    return std::string(system.sysname) + " OS " + system.release;
}

std::string EngineDeviceInfo::GetDeviceModel(bool escapeUrl)
{
    return Escaped(NormalizeDeviceModel(DeviceQualityManager::Facts().DeviceModel), escapeUrl);
}

std::string EngineDeviceInfo::GetOSVersionShort(bool escapeUrl)
{
    return Escaped(ShortOSVersion(OperatingSystemDescription()), escapeUrl);
}

std::string EngineDeviceInfo::GetOSVersion(bool escapeUrl)
{
    return Escaped(FullOSVersion(OperatingSystemDescription()), escapeUrl);
}

std::string EngineDeviceInfo::GetLocale(bool escapeUrl)
{
    return Escaped(EnvironmentLocale(), escapeUrl);
}

ruvo::FormFactor EngineDeviceInfo::FormFactor() const
{
    // A slow device counts as a smartphone whatever its width; otherwise 899 is still a smartphone
    // and 900 a tablet.
    if (DeviceQualityManager::IsSlowDevice())
        return ruvo::FormFactor::Smartphone;
    const auto* screen = shell::ScreenManager::Instance();
    const int width = screen ? screen->OriginalScreenWidth() : uikit::Screen::Width();
    return width < 900 ? ruvo::FormFactor::Smartphone : ruvo::FormFactor::Tablet;
}

FidelityType EngineDeviceInfo::Fidelity() const
{
    const auto* screen = shell::ScreenManager::Instance();
    const float dpi = screen ? screen->OriginalDpi() : uikit::Screen::Dpi();
    // The conditional binds more loosely than ||, so either a slow device or a density under 250
    // gives Low; exactly 250 on a device that is not slow gives High.
    return DeviceQualityManager::IsSlowDevice() || dpi < 250 ? FidelityType::Low : FidelityType::High;
}

std::vector<std::pair<std::string, std::string>> EngineDeviceInfo::GetInfoDictionary(bool escapeUrl) const
{
    return {{"app_version", GetAppVersion(escapeUrl)}, {"device_brand", ""},
        {"device_model", GetDeviceModel(escapeUrl)}, {"language", GetLocale(escapeUrl)},
        {"os", OperatingSystemDescription()}, {"os_version", GetOSVersion(escapeUrl)}, {"package_name", Bundle},
        {"platform", "Linux"}, {"imei", ""}, {"serial", ""}, {"device_id", ""}, {"device_carrier", ""}, {"store", ""}};
}

} // namespace ruvo::app
