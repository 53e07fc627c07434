/*
 * Answers questions about the application's setup from four sources: the process environment for
 * addresses, the preference store for the player's choices, the asset folder for the build number,
 * and values compiled in. Most answers are read anew at each call; presence, build number and
 * build info are kept in static optionals until ResetCaches. BuildInfo is built on BuildNumber, so
 * asking for the first fills both. ClearAllData removes files before preferences and then drops
 * the cached presence, which would otherwise outlive its stored value.
 */
#include "services/app/AppConfig.h"

#include "core/common/LogManager.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/app/PreferenceStoreExtras.h"
#include "services/core/DomainEvents.h"
#include "services/core/FileUtility.h"
#include "services/core/IOUtility.h"
#include "services/network/DeviceInfo.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace ruvo {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("AppConfig");
}

// The default 1 makes an absent key read as on. The comparison is with exactly 1, so a stored 2 or
// -1 reads as off.
bool Toggle(const char* key)
{
    return PreferenceStoreExtras::Store().GetInt(key, 1) == 1;
}

void SetToggle(const char* key, bool value)
{
    PreferenceStoreExtras::Store().SetInt(key, value ? 1 : 0);
}

// getenv gives null for an unset variable, and a string must not be built from null. An unset
// variable and one set to nothing both come back as empty text.
std::string Setting(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? std::string(value) : std::string();
}

// Deletes a folder of the data folder when it exists, logging what it did.
void ClearFolder(const fs::path& folder, bool log)
{
    std::error_code error;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // existing. A failed lookup counts as absent. The answer is kept because the log line below
    // needs the state before the deletion.
    const bool exists = fs::exists(fs::symlink_status(folder, error));
    if (exists)
        FileUtility::DeleteDirectory(folder.string(), *Log());
    if (log)
        Log()->Info((exists ? "Deleted " : "Nothing to clear at ") + folder.string());
}

} // namespace

std::string_view ToString(ServerConfig config)
{
    // Without a default label the compiler can warn when a new environment has no case. "Unknown"
    // is left for a number cast to the enum that names none.
    switch (config) {
    case ServerConfig::Preview:
        return "Preview";
    case ServerConfig::PreviewNoSsl:
        return "PreviewNoSsl";
    case ServerConfig::LocalDevServer:
        return "LocalDevServer";
    case ServerConfig::Production:
        return "Production";
    case ServerConfig::Staging:
        return "Staging";
    case ServerConfig::QA:
        return "QA";
    case ServerConfig::Auto:
        return "Auto";
    }
    return "Unknown";
}

ClientVersion AppConfig::AppVersion()
{
    return ClientVersion(6, 12, 1);
}

std::optional<std::string> AppConfig::ApiUrl(ServerConfig config)
{
    // Two kinds of nothing leave this switch: an empty string for an environment that is built in
    // but not configured, and nullopt for one that this build does not contain. Callers must test
    // for both.
    switch (config) {
    case ServerConfig::Auto:
    case ServerConfig::Production:
        return Setting(ProductionUrlVariable);
    case ServerConfig::Preview:
        return Setting("RUVO_SERVER_URL_PREVIEW");
#if RUVO_DEVELOPER
    case ServerConfig::PreviewNoSsl:
        return Setting("RUVO_SERVER_URL_PREVIEW_NO_SSL");
    case ServerConfig::LocalDevServer:
        return Setting("RUVO_SERVER_URL_LOCAL_DEV_SERVER");
    case ServerConfig::Staging:
        return Setting("RUVO_SERVER_URL_STAGING");
    case ServerConfig::QA:
        return Setting("RUVO_SERVER_URL_QA");
#else
    case ServerConfig::PreviewNoSsl:
    case ServerConfig::LocalDevServer:
    case ServerConfig::Staging:
    case ServerConfig::QA:
        return std::nullopt;
#endif
    }
    return std::nullopt;
}

bool AppConfig::IsAllowedServerUrl(std::string_view url)
{
    if (url.starts_with("https://"))
        return true;
#if RUVO_DEVELOPER
    return url.starts_with("http://");
#else
    return false;
#endif
}

bool AppConfig::IsAudioEnabled()
{
    return Toggle(soundPrefsKey);
}
void AppConfig::SetAudioEnabled(bool enabled)
{
    SetToggle(soundPrefsKey, enabled);
    // Raised after the store is written, so a handler that calls IsAudioEnabled gets the new
    // value. It is raised even when the value did not change.
    DomainEvents::Raise(OnAudioEnabledChangedEvent {enabled});
}
bool AppConfig::IsNotificationSoundEnabled()
{
    return Toggle(notificationsSoundPrefsKey);
}
void AppConfig::SetNotificationSoundEnabled(bool enabled)
{
    SetToggle(notificationsSoundPrefsKey, enabled);
}
bool AppConfig::IsShinyDazuEnabled()
{
    return Toggle(shinyDazuPrefsKey);
}
void AppConfig::SetShinyDazuEnabled(bool enabled)
{
    SetToggle(shinyDazuPrefsKey, enabled);
}
bool AppConfig::AreScratchersEnabled()
{
    return Toggle(scratchersPrefsKey);
}
void AppConfig::SetScratchersEnabled(bool enabled)
{
    SetToggle(scratchersPrefsKey, enabled);
}
bool AppConfig::PromotedPallosActivated()
{
    return Toggle(promotedPallosPrefsKey);
}
void AppConfig::SetPromotedPallosActivated(bool enabled)
{
    SetToggle(promotedPallosPrefsKey, enabled);
}
bool AppConfig::TurnCardSortNewestFirst()
{
    return Toggle(turnCardSortPrefsKey);
}
void AppConfig::SetTurnCardSortNewestFirst(bool enabled)
{
    SetToggle(turnCardSortPrefsKey, enabled);
}

bool AppConfig::IsPresenceEnabled()
{
    // The optional separates "not read yet" from a cached false. A later direct write to the
    // preference goes unnoticed until ResetCaches.
    if (!_isPresenceEnabled)
        _isPresenceEnabled = Toggle(presencePrefsKey);
    return *_isPresenceEnabled;
}

void AppConfig::SetPresenceEnabled(bool enabled)
{
    _isPresenceEnabled = enabled;
    SetToggle(presencePrefsKey, enabled);
}

bool AppConfig::IsRunningOnBuildAgent()
{
    auto* world = engine::World::Current();
    // generic_string writes the path with forward slashes, which the searched text relies on.
    // Without a world the answer is false.
    return world
        && world->GetApplication().PersistentDataPath().generic_string().find("Documents/jenkins") != std::string::npos;
}

bool AppConfig::IsBatchMode()
{
    std::ifstream commandLine("/proc/self/cmdline", std::ios::binary);
    // The arguments in this file are separated by zero bytes; the string keeps them and find
    // searches past them. Where the file cannot be opened, the text is empty and the answer false.
    // The extra parentheses keep the line from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(commandLine)), std::istreambuf_iterator<char>());
    return text.find("batchmode") != std::string::npos;
}

const std::string& AppConfig::BuildNumber()
{
    if (!_buildNumber) {
        // Set before anything can fail, so a missing world, file or member also leaves a cached
        // "local", which stays until ResetCaches.
        _buildNumber = "local";
        if (auto* world = engine::World::Current()) {
            std::ifstream file(world->GetApplication().StreamingAssetsPath() / "BuildInfo.json");
            if (file) {
                // With exceptions turned off, malformed text yields a discarded value, which is no
                // object and fails the next test. The member's presence and type are checked
                // before it is read.
                auto json = nlohmann::json::parse(file, nullptr, false);
                if (json.is_object() && json.contains("BuildNumber") && json["BuildNumber"].is_string())
                    _buildNumber = json["BuildNumber"].get<std::string>();
            }
        }
    }
    return *_buildNumber;
}

const std::string& AppConfig::BuildInfo()
{
    if (!_buildInfo) {
        auto device = DeviceInfo::Instance();
        // Without a device the version part is empty, giving "v (local)" for a local build.
        _buildInfo = "v" + (device ? device->Version() : std::string()) + " (" + BuildNumber() + ")";
    }
    return *_buildInfo;
}

void AppConfig::ClearDiskBasedCacheIfExists(bool log)
{
    ClearFolder(fs::path(IOUtility::PersistentDataPath()) / "DiskBasedCacheDirectory", log);
}

void AppConfig::ClearAllData()
{
    ClearDiskBasedCacheIfExists(true);
    const fs::path data(IOUtility::PersistentDataPath());
    std::error_code error;
    // Only entries directly in the data folder; a link counts as a file and loses only itself.
    for (fs::directory_iterator entry(data, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code kind;
        // Taken from the entry itself, so a link to a folder is no directory here and is removed
        // as a link. If RemoteContentCache is such a link, it is gone before ClearFolder gets to
        // it.
        const auto status = entry->symlink_status(kind);
        if (kind || fs::is_directory(status))
            continue;
        std::error_code removal;
        if (fs::remove(entry->path(), removal) && !removal)
            Log()->Info("Deleted " + entry->path().string());
        else
            Log()->Warn("Failed to delete " + entry->path().string() + ": " + removal.message());
    }
    ClearFolder(data / "DownloadableContent", false);
    ClearFolder(data / "RemoteContentCache", true);
    PreferenceStoreExtras::Store().DeleteAll();
    // DeleteAll does not touch the cached copy; without this reset IsPresenceEnabled would go on
    // giving the old choice.
    _isPresenceEnabled.reset();
}

void AppConfig::ResetCaches()
{
    // Destroys the cached strings, so references obtained from BuildNumber or BuildInfo must not
    // be used after this call.
    _isPresenceEnabled.reset();
    _buildInfo.reset();
    _buildNumber.reset();
}

std::string Constants::privacyPolicyURL()
{
    return Setting("RUVO_PRIVACY_URL");
}
std::string Constants::termsOfServiceURL()
{
    return Setting("RUVO_TERMS_URL");
}
std::string Constants::customerSupportURL()
{
    return Setting("RUVO_SUPPORT_URL");
}
std::string Constants::forgotPasswordURL()
{
    return Setting("RUVO_FORGOT_PASSWORD_URL");
}

} // namespace ruvo
