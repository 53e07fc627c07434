#pragma once

// The values shared with the server that must not live in the code: the request-signing secret, the
// session token signed with while no user is logged in, and the one-byte scrambling mask of bodies
// and local files. They come from the environment of the process:
//
//   RUVO_SIGNING_SECRET          the shared signing secret (the server's value; 40 hex digits)
//   RUVO_DEFAULT_SESSION_TOKEN   the default session token (the server's value; 40 hex digits)
//   RUVO_SCRAMBLE_MASK           the mask, 0-255, decimal or 0x-prefixed hexadecimal
//
// and, apart from the three, the platform SDK's configuration (a JSON object of its app keys and hosts;
// services/sdk/PellidorPlatformConfig.h names the fields), which is not shared with the server:
//
//   RUVO_PLATFORM_SDK_CONFIG
//
// or from Install (start-up or a test). Until something is installed, the first read loads them
// from the environment. A setting that is missing stays missing: every user of it fails with
// MissingDeploymentSetting, naming the variable and never a value. Values are never logged.
//
// Thread-safe: installed on the main thread, read from the worker as well.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace ruvo {

class MissingDeploymentSetting : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DeploymentSettings {
    std::optional<std::string> SigningSecret;
    std::optional<std::string> DefaultSessionToken;
    std::optional<std::uint8_t> ScrambleMask;

    static constexpr const char* SigningSecretVariable = "RUVO_SIGNING_SECRET";
    static constexpr const char* DefaultSessionTokenVariable = "RUVO_DEFAULT_SESSION_TOKEN";
    static constexpr const char* ScrambleMaskVariable = "RUVO_SCRAMBLE_MASK";

    // Reads the three variables; an empty variable counts as missing, and a mask that is not a
    // number from 0 to 255 is std::invalid_argument (a misconfiguration worth stopping for).
    static DeploymentSettings FromEnvironment();

    // Replaces the process-wide settings.
    static void Install(DeploymentSettings settings);
    static DeploymentSettings Current();

    // Each throws MissingDeploymentSetting when its setting is missing.
    static std::string RequireSigningSecret();
    static std::string RequireDefaultSessionToken();
    static std::uint8_t RequireScrambleMask();

    static constexpr const char* PlatformSdkConfigVariable = "RUVO_PLATFORM_SDK_CONFIG";
    // The platform SDK's configuration: what InstallPlatformSdkConfig gave, else the variable (read at the
    // first call); none when missing or empty.
    static std::optional<std::string> PlatformSdkConfig();
    static void InstallPlatformSdkConfig(std::optional<std::string> config);
};

} // namespace ruvo
