#pragma once

// EngineDeviceInfo: the game's device facts, which the services send with every request: app version
// (the preference "Version.Override" when set), operating system, model, locale, the advertising id of
// the preference "GoogleAdId", plus the form factor and fidelity from the screen and the device class.
//
// No hardware identifier is collected: the MAC address, IMEI, serial number and Android id stay empty
// (reported as absent), because nothing the services do needs them to tell devices apart.
//
// Main thread.

#include "services/network/DeviceInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace ruvo::app {

class EngineDeviceInfo final : public DeviceInfo {
public:
    // Sets Bundle, Game and BuildType, then Rebuild.
    EngineDeviceInfo(int game, std::string bundle, ruvo::BuildType buildType);

    void Rebuild();
    void OverrideLanguage(std::string language) { Locale = std::move(language); }

    ruvo::FormFactor FormFactor() const override;
    FidelityType Fidelity() const override;

    static std::string GetAppVersion(bool escapeUrl);
    static std::string GetDeviceModel(bool escapeUrl);
    static std::string GetOSVersionShort(bool escapeUrl);
    static std::string GetOSVersion(bool escapeUrl);
    static std::string GetLocale(bool escapeUrl);
    // The hardware identifiers are not read: always empty.
    static std::string GetMacAddress(bool) { return {}; }
    static std::string GetAndroidID(bool) { return {}; }
    static std::string GetIMEI(bool) { return {}; }
    static std::string GetSerialNumber(bool) { return {}; }

    // The rules behind the texts, exposed for their tests.
    // "Pixel 3, XL" -> "pixel_3__xl".
    static std::string NormalizeDeviceModel(std::string_view model);
    // From an operating-system description split at "OS": the second piece's first word ("" when missing).
    static std::string ShortOSVersion(std::string_view description);
    // The last piece, lower case, blanks removed.
    static std::string FullOSVersion(std::string_view description);

    // The engine's operating-system description and device model of this machine.
    static std::string OperatingSystemDescription();

    // The facts the info dictionary names, in order; the hardware identifiers are empty.
    std::vector<std::pair<std::string, std::string>> GetInfoDictionary(bool escapeUrl) const;

    static constexpr const char* AdIdPreferenceKey = "GoogleAdId";
};

} // namespace ruvo::app
