#pragma once

// AppConfig: the application-wide settings that do not come from the server: the client version, the
// server environment chosen at start-up, build information, start-up flags, and the player's on/off
// choices, each stored as an integer (1 on, 0 off; absent is on) in the world's preference store.
// Constants: the addresses of the legal and support pages (deployment settings).
//
// Server environments: the base URL of each is a deployment setting read from the environment of the
// process (RUVO_SERVER_URL for Production, RUVO_SERVER_URL_<NAME> for the others). Only Production and
// Preview exist in a release build, and only over HTTPS; the plain-HTTP and in-house environments
// (PreviewNoSsl, LocalDevServer, Staging, QA) are compiled into developer builds alone.
//
// Main thread.

#include "core/common/ClientVersion.h"

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

enum class ServerConfig {
    Preview = 0,
    PreviewNoSsl = 1,
    LocalDevServer = 2,
    Production = 3,
    Staging = 4,
    QA = 5,
    Auto = 6
};

std::string_view ToString(ServerConfig config);

class AppConfig {
public:
    AppConfig() = delete;

    static ClientVersion AppVersion();
    static constexpr int AppBundle = 72;
    static constexpr const char* ShorthandAppName = "DareRoro";
    static constexpr const char* OverriddenVersionPrefsKey = "Version.Override";

    static constexpr const char* presencePrefsKey = "GAME_PRESENCE_KEY_V2";
    static constexpr const char* soundPrefsKey = "GAME_SOUND_KEY";
    static constexpr const char* notificationsSoundPrefsKey = "GAME_NOTIFS_SOUND_KEY";
    static constexpr const char* shinyDazuPrefsKey = "GAME_NOTIFS_SHINYDICE_KEY";
    static constexpr const char* scratchersPrefsKey = "GAME_SCRATCHERS_KEY";
    static constexpr const char* promotedPallosPrefsKey = "GAME_PROMOTEDPALLOS_KEY";
    static constexpr const char* turnCardSortPrefsKey = "TURN_CARD_SORT";

    static constexpr const char* ProductionUrlVariable = "RUVO_SERVER_URL";

    // Process-wide flags set by start-up.
    static inline bool PreferBots = false;
    static inline ServerConfig CurrentServiceConfig = ServerConfig::Production;
    static inline bool IsOrvantaServicesInitialized = false;

    // The base URL of an environment: its deployment setting, or empty when it is not configured. Auto
    // is Production. nullopt for an environment this build does not contain (or a value naming none).
    static std::optional<std::string> ApiUrl(ServerConfig config);
    // Whether this build may talk to `url`: HTTPS always, plain HTTP only in a developer build.
    static bool IsAllowedServerUrl(std::string_view url);

    // Player toggles.
    static bool IsAudioEnabled();
    static void SetAudioEnabled(bool enabled); // then raises OnAudioEnabledChangedEvent
    static bool IsNotificationSoundEnabled();
    static void SetNotificationSoundEnabled(bool enabled);
    static bool IsShinyDazuEnabled();
    static void SetShinyDazuEnabled(bool enabled);
    static bool AreScratchersEnabled();
    static void SetScratchersEnabled(bool enabled);
    static bool PromotedPallosActivated();
    static void SetPromotedPallosActivated(bool enabled);
    static bool TurnCardSortNewestFirst();
    static void SetTurnCardSortNewestFirst(bool enabled);
    // Read once, then answered from the cached value; the setter updates both.
    static bool IsPresenceEnabled();
    static void SetPresenceEnabled(bool enabled);

    // True when the data folder's path contains "Documents/jenkins".
    static bool IsRunningOnBuildAgent();
    // True when the process's command line contains "batchmode".
    static bool IsBatchMode();
    // "local", or the "BuildNumber" member of the asset "BuildInfo.json"; cached.
    static const std::string& BuildNumber();
    // "v{version} ({build number})"; cached.
    static const std::string& BuildInfo();

    // Deletes the folder "DiskBasedCacheDirectory" of the data folder when it exists.
    static void ClearDiskBasedCacheIfExists(bool log);
    // Wipes the player's local data: the disk cache, every file directly in the data folder, the folders
    // "DownloadableContent" and "RemoteContentCache", then every preference. Only inside the data folder:
    // links are removed as links and never followed.
    static void ClearAllData();

    // Forgets the cached values (tests, and a new world).
    static void ResetCaches();

private:
    static inline std::optional<bool> _isPresenceEnabled;
    static inline std::optional<std::string> _buildInfo;
    static inline std::optional<std::string> _buildNumber;
};

// Raised by AppConfig::SetAudioEnabled.
struct OnAudioEnabledChangedEvent {
    bool Enabled = true;
};

struct Constants {
    // The legal and support pages, opened in the system browser (deployment settings: RUVO_PRIVACY_URL,
    // RUVO_TERMS_URL, RUVO_SUPPORT_URL, RUVO_FORGOT_PASSWORD_URL; empty when not configured).
    static std::string privacyPolicyURL();
    static std::string termsOfServiceURL();
    static std::string customerSupportURL();
    // The account-recovery page of the login screen's "forgot password" link.
    static std::string forgotPasswordURL();
};

} // namespace ruvo
