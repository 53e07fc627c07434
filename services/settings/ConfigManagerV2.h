#pragma once

// ConfigManagerV2: the game settings that the server hands out (GET "config"), one flat table of texts by
// key, kept in "Settings-v2.dat" for the next launch and refreshed every hour. Every feature reads a
// setting through a typed getter with the key and a coded default (the catalogue is ConfigConstants); a
// getter answers at once and never throws: the default when the table has not arrived, lacks the key or
// holds a text that does not convert.
//
// Converted values are cached per key until the next successful download, so a repeated read is one map
// look-up. A read made before any table is present is not cached: it answers the caller's default and
// the first table (the cache file's or a download's) answers the next read.
//
// One component of the long-lived singletons; it registers itself in the service locator when it wakes.
// Main thread only (the cache file is read and written on the worker through local storage).

#include "core/common/ILogger.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/Routine.h"
#include "services/core/PropertyNotifyingComponent.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace ruvo {

struct SettingGetResponse;
template<class T> struct Response;

enum class ABTestConfigValuesUpdatedStatus { NotStarted = 0, Retrieving = 1, Retrieved = 2 };

// Raised on the domain-event bus after every successful download of the settings.
struct ConfigSettingsUpdatedEvent { };

class ConfigManagerV2 final : public PropertyNotifyingComponent {
public:
    using StringMap = std::map<std::string, std::string>;

    struct RequestFrequency {
        static constexpr double Default = 3600;
    };
    static constexpr const char* HasCacheLoaded = "HasCacheLoaded";
    static constexpr const char* HasRefreshedSettings = "HasRefreshedSettings";
    static constexpr const char* CacheFileName = "Settings-v2.dat";
    static constexpr const char* NextSplashScreenTipPreference = "NextSplashScreenTip";

    // The persistent data folder joined with "Settings-v2.dat".
    static std::string CachedSettingsFilename();

    ConfigManagerV2();
    ~ConfigManagerV2() override;

    bool HasSettings() const { return _hasSettings; }
    bool DownloadSettingsComplete() const { return _downloadSettingsComplete; }
    ABTestConfigValuesUpdatedStatus ConfigsUpdatedStatus() const { return _configsUpdatedStatus; }

    // True exactly for "True" and "true".
    bool GetBoolGameConfig(const std::string& key, bool defaultValue);
    // An int32 with an optional sign and surrounding blanks.
    int GetIntGameConfig(const std::string& key, int defaultValue);
    // A float in the invariant culture: sign, decimal point, exponent, surrounding blanks.
    float GetFloatGameConfig(const std::string& key, float defaultValue);
    std::string GetStringGameConfig(const std::string& key, const std::string& defaultValue);
    // Comma-separated integers, each trimmed; an empty or bad piece gives the default.
    std::optional<std::vector<int>> GetIntArrayGameConfig(
        const std::string& key, const std::optional<std::vector<int>>& defaultValue);
    // A JSON object whose members are all texts.
    std::optional<StringMap> GetDictionaryGameConfig(
        const std::string& key, const std::optional<StringMap>& defaultValue);
    // JSON read into T through its from_json; the value is cached per key and type, so reading one key as
    // two types never hands one type's object to the other.
    template<class T>
    std::shared_ptr<const T> GetObjectGameConfig(const std::string& key, std::shared_ptr<const T> defaultValue);

    // Queues GET "config" and applies the reply; onComplete runs after the reply was handled, whatever
    // its outcome.
    void DownloadSettings(std::function<void()> onComplete = {});
    void ResetConfigHolders();
    void SaveCachedSettings();
    void GetNextSplashScreenTip();

    engine::Routine LoadCachedSettings();
    engine::Routine InitializeOverrideStrings();

    // The current table, none before the first one. Tests and the developer tools read it.
    const std::shared_ptr<const SettingGetResponse>& Settings() const { return _settings; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Lookup { NotLoaded, Missing, Found };
    struct Text {
        Lookup State;
        const std::string* Value;
    };

    engine::Routine StartRoutine();
    void ApplyDownload(const Response<SettingGetResponse>& reply);
    bool IsLoaded() const;
    Text Find(const std::string& key) const;
    // Logs why the default is used. A key read before the table arrives is reported once per key until a
    // table comes, since such reads are not cached.
    void WarnDefault(const std::string& key, Lookup state, const std::string& defaultText);
    void WarnDefaultNotWritable(const std::string& key, Lookup state, const std::string& error);
    const std::shared_ptr<ILogger>& Logger();
    std::shared_ptr<const void> ParseObject(const std::string& key, const std::string& text,
        const std::function<std::shared_ptr<const void>(const nlohmann::json&)>& read);
    static bool IsIncentivizedVideoKey(const std::string& key);

    template<class T>
    static std::optional<std::string> DefaultAsJson(const std::shared_ptr<const T>& value, std::string& error);

    std::shared_ptr<const SettingGetResponse> _settings;
    bool _hasSettings = false;
    bool _downloadSettingsComplete = false;
    bool _downloadApplied = false;
    ABTestConfigValuesUpdatedStatus _configsUpdatedStatus = ABTestConfigValuesUpdatedStatus::NotStarted;
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::function<void()> _unregisterHandlers;
    std::set<std::string> _warnedBeforeLoad;

    std::map<std::string, int> _gameConfigIntDictionary;
    std::map<std::string, std::string> _gameConfigStringDictionary;
    std::map<std::string, bool> _gameConfigBoolDictionary;
    std::map<std::string, float> _gameConfigFloatDictionary;
    std::map<std::string, std::optional<std::vector<int>>> _gameConfigIntArrayDictionary;
    std::map<std::string, std::optional<StringMap>> _gameConfigDictionaryDictionary;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> _gameConfigObjectDictionary;
};

template<class T>
std::optional<std::string> ConfigManagerV2::DefaultAsJson(const std::shared_ptr<const T>& value, std::string& error)
{
    if (!value)
        return "null";
    if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
        try {
            return nlohmann::json(*value).dump();
        } catch (const std::exception& e) {
            error = e.what();
            return std::nullopt;
        }
    } else {
        error = "the type has no JSON form";
        return std::nullopt;
    }
}

template<class T>
std::shared_ptr<const T> ConfigManagerV2::GetObjectGameConfig(
    const std::string& key, std::shared_ptr<const T> defaultValue)
{
    const auto slot = std::make_pair(key, std::type_index(typeid(T)));
    if (auto cached = _gameConfigObjectDictionary.find(slot); cached != _gameConfigObjectDictionary.end())
        return std::static_pointer_cast<const T>(cached->second);
    const Text text = Find(key);
    std::shared_ptr<const T> value = defaultValue;
    if (text.State == Lookup::Found) {
        auto read = ParseObject(key, *text.Value, [](const nlohmann::json& json) -> std::shared_ptr<const void> {
            return std::make_shared<const T>(json.get<T>());
        });
        if (read)
            value = std::static_pointer_cast<const T>(read);
    } else {
        std::string error;
        if (auto json = DefaultAsJson(defaultValue, error))
            WarnDefault(key, text.State, *json);
        else
            WarnDefaultNotWritable(key, text.State, error);
    }
    if (text.State != Lookup::NotLoaded)
        _gameConfigObjectDictionary[slot] = value;
    return value;
}

} // namespace ruvo
