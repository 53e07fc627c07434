/*
 * Answers typed lookups from a table of text settings, taken first from a file on disk and then
 * from repeated downloads. StartRoutine waits for the services, starts the file load and then
 * downloads in an endless loop, with an extra download at each login. An applied download replaces
 * the table, empties the typed caches, writes the file and notifies listeners. The getters convert
 * a text once, keep the result until the caches are emptied, and return the caller's default when
 * there is no usable value. Callbacks that may outlive the component share the _alive flag and
 * check it before touching members.
 */
#include "services/settings/ConfigManagerV2.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/LogManager.h"
#include "core/common/StringFormat.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/device/SettingGetResponse.h"
#include "services/account/UserEvents.h"
#include "services/account/UserLoggedOutEvent.h"
#include "services/core/DomainEvents.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "services/core/PathExtensions.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/IConfigLocalization.h"
#include "services/settings/SettingTexts.h"

#include <limits>

namespace ruvo {
namespace {

// Used only for the text of warnings, never for parsing.
std::string BoolText(bool value)
{
    return value ? "True" : "False";
}

template<class T> std::string NumberText(T value)
{
    return Format("{0}", value);
}

// Prints "null" for no list, so the log tells it apart from an empty list, which prints as "[]".
std::string IntArrayText(const std::optional<std::vector<int>>& values)
{
    return values ? nlohmann::json(*values).dump() : "null";
}

std::string MapText(const std::optional<ConfigManagerV2::StringMap>& map)
{
    return map ? nlohmann::json(*map).dump() : "null";
}

// Prefers the shared generator, so draws here advance the same sequence other users of that
// service see.
RandomGenerator& Random()
{
    if (auto* shared = CommonServiceFactory::GetServiceIfExists<IRandom>())
        return shared->Random();
    // Static, so later calls continue the sequence instead of restarting it. The fixed seed makes
    // the fallback produce the same draws in each run.
    static RandomGenerator fallback(20260501);
    return fallback;
}

} // namespace

// Loading and saving both go through this function, which keeps them on the same file.
std::string ConfigManagerV2::CachedSettingsFilename()
{
    return PathExtensions::Combine({IOUtility::PersistentDataPath(), CacheFileName});
}

ConfigManagerV2::ConfigManagerV2() = default;

// Clears the flag here as well, so pending callbacks are stopped even if OnDestroy was not called.
// They hold the flag through a shared pointer, so it is still readable after this object is gone.
ConfigManagerV2::~ConfigManagerV2()
{
    *_alive = false;
}

void ConfigManagerV2::Awake()
{
    // The locator does not own a component: the slot is cleared again when this one goes.
    CommonServiceFactory::Register<ConfigManagerV2>(std::shared_ptr<ConfigManagerV2>(this, [](ConfigManagerV2*) {}));
    // Turns true with the first completed request, whether or not that request succeeded.
    _downloadSettingsComplete = false;
}

void ConfigManagerV2::Start()
{
    StartCoroutine(StartRoutine());
}

// The flag goes down first, so a reply arriving from here on changes nothing in this object.
void ConfigManagerV2::OnDestroy()
{
    *_alive = false;
    // The exchange leaves the member empty, so a second call does nothing. It also covers a
    // component destroyed before StartRoutine registered any handler.
    if (auto unregister = std::exchange(_unregisterHandlers, {}))
        unregister();
    // Unregisters only itself: if a newer manager has taken the slot, that one stays registered.
    if (CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>() == this)
        CommonServiceFactory::Unregister<ConfigManagerV2>();
}

const std::shared_ptr<ILogger>& ConfigManagerV2::Logger()
{
    if (!_logger)
        _logger = LogManager::Instance().GetLogger("ConfigManagerV2");
    return _logger;
}

// The handlers are registered before the wait for the services, so a login or logout during that
// wait is not missed.
engine::Routine ConfigManagerV2::StartRoutine()
{
    // Moves the status only from Retrieving, so a reply that arrives after a logout leaves it at
    // NotStarted. It also runs after a failed request: Retrieved means the request has ended, not
    // that it worked.
    auto statusDone = [this, alive = _alive] {
        if (*alive && _configsUpdatedStatus == ABTestConfigValuesUpdatedStatus::Retrieving)
            _configsUpdatedStatus = ABTestConfigValuesUpdatedStatus::Retrieved;
    };
    // The handlers capture this without checking _alive, so they rely on OnDestroy unregistering
    // them.
    auto loggedIn = DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>([this, statusDone](const auto&) {
        _configsUpdatedStatus = ABTestConfigValuesUpdatedStatus::Retrieving;
        DownloadSettings(statusDone);
    });
    auto loggedOut = DomainEvents::RegisterDomainEventHandler<UserLoggedOutEvent>(
        [this](const auto&) { _configsUpdatedStatus = ABTestConfigValuesUpdatedStatus::NotStarted; });
    _unregisterHandlers = [loggedIn, loggedOut] {
        DomainEvents::UnregisterDomainEventHandler<UserLoggedInEvent>(*loggedIn);
        DomainEvents::UnregisterDomainEventHandler<UserLoggedOutEvent>(*loggedOut);
    };

    while (!OrvantaServices::IsInitialized)
        co_await engine::WaitForNextFrame {};

    // Not waited for, so the first download may finish before the file is read. LoadCachedSettings
    // checks for that case.
    StartCoroutine(LoadCachedSettings());
    StartCoroutine(InitializeOverrideStrings());

    std::function<void()> completion = [this, alive = _alive] {
        if (*alive)
            _downloadSettingsComplete = true;
    };
    // A user who logged in before the handlers were registered raises no event here, so the status
    // is set by hand and the completion extended.
    if (ILoggedInUser::Current()) {
        _configsUpdatedStatus = ABTestConfigValuesUpdatedStatus::Retrieving;
        // The old function is moved into the new one before the assignment replaces it, so both
        // steps run, in this order.
        completion = [first = std::move(completion), statusDone] {
            first();
            statusDone();
        };
    }
    // Runs for the life of the component. The pause starts when the request is queued, not when it
    // is answered, and follows real time, so game time scaling does not affect it.
    while (true) {
        DownloadSettings(completion);
        co_await engine::WaitForSecondsRealtime {RequestFrequency::Default};
    }
}

engine::Routine ConfigManagerV2::LoadCachedSettings()
{
    // Two levels of emptiness: an empty optional means no answer yet, a null pointer inside means
    // nothing was stored. The shared pointer keeps the slot alive for the callback even if this
    // routine has ended.
    auto answer = std::make_shared<std::optional<std::shared_ptr<SettingGetResponse>>>();
    LocalStorage::GetObjectAsync<std::shared_ptr<SettingGetResponse>>(CachedSettingsFilename(),
        [answer](std::shared_ptr<SettingGetResponse> stored) { *answer = std::move(stored); });
    while (!answer->has_value())
        co_await engine::WaitForNextFrame {};
    auto stored = std::move(**answer);
    // A download that was already applied is fresher than the file.
    if (!stored || _downloadApplied)
        co_return;
    // The typed caches need no reset here, because the getters store nothing until a table is
    // present.
    _settings = std::move(stored);
    _hasSettings = true;
    _warnedBeforeLoad.clear();
    RaisePropertyChanged(HasCacheLoaded);
}

// Waits for the first table from either source, file or download, and then applies the overrides
// once.
engine::Routine ConfigManagerV2::InitializeOverrideStrings()
{
    while (!_hasSettings)
        co_await engine::WaitForNextFrame {};
    if (auto* localization = CommonServiceFactory::GetServiceIfExists<IConfigLocalization>())
        localization->InitializeConfigStringsOverrides();
}

// onComplete runs for each reply, failed ones included and even after this component is destroyed,
// so whoever passes it must check _alive itself.
void ConfigManagerV2::DownloadSettings(std::function<void()> onComplete)
{
    DuriRazorevAvireveDezuzev routes;
    NetworkService::QueueNetworkRequest(routes.GetSettings(
        [this, alive = _alive, onComplete = std::move(onComplete)](const Response<SettingGetResponse>& reply) {
            if (*alive)
                ApplyDownload(reply);
            if (onComplete)
                onComplete();
        }));
}

// A success with data replaces the table, a success without data keeps the old one, and a required
// session token empties it. Other errors change nothing, so the last good settings stay in use.
void ConfigManagerV2::ApplyDownload(const Response<SettingGetResponse>& reply)
{
    if (reply.Succeeded()) {
        if (!reply.Data) {
            Logger()->Warn("GetSettings response is null!");
            return;
        }
        _settings = reply.Data;
        _downloadApplied = true;
        _warnedBeforeLoad.clear();
        // Must come before the tip is read: GetNextSplashScreenTip uses a caching getter and would
        // otherwise see the previous table's tips.
        ResetConfigHolders();
        SaveCachedSettings();
        GetNextSplashScreenTip();
        // Set before the notifications, so listeners find the new state complete when they read
        // settings in response.
        _hasSettings = true;
        RaisePropertyChanged(HasRefreshedSettings);
        DomainEvents::Raise(ConfigSettingsUpdatedEvent {});
        return;
    }
    // The error pointer is tested before its code is read, and IsLoaded guarantees the table that
    // the copy below dereferences.
    if (reply.Error && reply.Error->ErrorCode == Errors::Sessions::SessionTokenRequired()->ErrorCode && IsLoaded()) {
        // The session is gone: the table is emptied, what was already read stays as it was.
        auto emptied = std::make_shared<SettingGetResponse>(*_settings);
        // Clears a copy, because the old record is shared and may still be held elsewhere. The
        // settings stay present but empty, so lookups report Missing and not NotLoaded.
        emptied->Settings->clear();
        _settings = std::move(emptied);
    }
}

// A new typed cache must be cleared here too, or it would keep answering from the previous table.
void ConfigManagerV2::ResetConfigHolders()
{
    _gameConfigIntDictionary.clear();
    _gameConfigStringDictionary.clear();
    _gameConfigBoolDictionary.clear();
    _gameConfigFloatDictionary.clear();
    _gameConfigIntArrayDictionary.clear();
    _gameConfigDictionaryDictionary.clear();
    _gameConfigObjectDictionary.clear();
}

void ConfigManagerV2::SaveCachedSettings()
{
    // Also stops a record that arrived without a settings table from overwriting a usable file.
    if (!IsLoaded()) {
        Logger()->Warn("Tried to save game configs, but no game configs are loaded");
        return;
    }
    // Serialized now, on this thread: the writer takes the record type as stored, not const.
    LocalStorage::SaveObjectAsync(
        CachedSettingsFilename(), std::const_pointer_cast<SettingGetResponse>(_settings), {}, true);
}

void ConfigManagerV2::GetNextSplashScreenTip()
{
    using Tips = std::vector<StringMap>;
    const auto tips = GetObjectGameConfig<Tips>(ConfigConstants::SplashScreen::LaunchScreen::Tips.Key, nullptr);
    if (!tips || tips->empty())
        return;
    // The last tip is never picked when there are two or more, as the table has always been read.
    const auto upper = static_cast<std::int32_t>(tips->size()) - 1;
    // With three tips upper is 2 and the draw gives 0 or 1. With one tip upper is 0 and index 0 is
    // taken without a draw.
    const auto index = upper > 0 ? static_cast<std::size_t>(Random().Next(upper)) : 0U;
    const auto& tip = (*tips)[index];
    // A tip without a usable "Value" leaves the previously stored tip in place.
    if (auto value = tip.find("Value"); value != tip.end() && !value->second.empty())
        OrvantaPlayerPrefs::SetString(NextSplashScreenTipPreference, value->second);
}

// Stricter than testing the record, which can exist without a settings table.
bool ConfigManagerV2::IsLoaded() const
{
    return _settings && _settings->Settings.has_value();
}

// A key present with a null value counts as Missing. The returned pointer refers into the current
// table, so use it before the table can be replaced.
ConfigManagerV2::Text ConfigManagerV2::Find(const std::string& key) const
{
    if (!IsLoaded())
        return {Lookup::NotLoaded, nullptr};
    const auto found = _settings->Settings->find(key);
    if (found == _settings->Settings->end() || !found->second)
        return {Lookup::Missing, nullptr};
    return {Lookup::Found, &*found->second};
}

// Compares exactly, one key after another. GetIntGameConfig asks only for keys missing from a
// loaded table and then caches the result, so the scan is rarely repeated.
bool ConfigManagerV2::IsIncentivizedVideoKey(const std::string& key)
{
    for (const auto& counter : ConfigConstants::ServerDrivenConfigs::IncentivizedVideoKeys())
        if (counter == key)
            return true;
    return false;
}

// Before loading, the default is not cached and a getter may ask repeatedly, so the set limits
// this to one warning per key. After loading, the getter's cache does that job.
void ConfigManagerV2::WarnDefault(const std::string& key, Lookup state, const std::string& defaultText)
{
    if (state == Lookup::NotLoaded) {
        if (!_warnedBeforeLoad.insert(key).second)
            return;
        Logger()->Warn("You are trying to access a game config [" + key
            + "] before game configs are loaded. The default value [" + defaultText + "] will be returned");
    } else {
        Logger()->Warn("Attempted to get a game config for [" + key
            + "], but no matching game config was found. Will use the default value [" + defaultText + "]");
    }
}

// Shares the set with WarnDefault, so a key warned about by either before loading is not reported
// again by the other.
void ConfigManagerV2::WarnDefaultNotWritable(const std::string& key, Lookup state, const std::string& error)
{
    if (state == Lookup::NotLoaded) {
        if (!_warnedBeforeLoad.insert(key).second)
            return;
        Logger()->Warn("You are trying to access a game config [" + key
            + "] before game configs are loaded. Will use the default value. The default value could not be "
              "serialized - Error "
            + error);
    } else {
        Logger()->Warn("Attempted to get a game config for [" + key
            + "], but no matching game config was found. Will use the default value. The default value could not "
              "be serialized - Error "
            + error);
    }
}

std::shared_ptr<const void> ConfigManagerV2::ParseObject(const std::string& key, const std::string& text,
    const std::function<std::shared_ptr<const void>(const nlohmann::json&)>& read)
{
    // Preset for the case where the nesting check fails and no exception supplies a message.
    std::string error = "nesting too deep";
    if (engine::JsonNestingWithin(text, SettingTexts::MaxJsonNesting)) {
        // Covers both the parsing and the conversion by read, so a wrong field type ends in a
        // warning and a null result instead of an exception in the caller.
        try {
            return read(nlohmann::json::parse(text));
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    Logger()->Warn("Failed to parse object settings value for [" + key + "] from value [" + text + "]: " + error);
    return nullptr;
}

// The typed getters share one shape: the cache, else the table's text converted, else the default;
// a value is cached only once a table is present.
bool ConfigManagerV2::GetBoolGameConfig(const std::string& key, bool defaultValue)
{
    // A cached value wins over the argument: if two callers pass different defaults for a missing
    // key, the first one's default is returned to both until the caches are cleared.
    if (auto cached = _gameConfigBoolDictionary.find(key); cached != _gameConfigBoolDictionary.end())
        return cached->second;
    const Text text = Find(key);
    bool value = defaultValue;
    // ReadBool reports no failure, so the default is not used for a text that is present, whatever
    // it says.
    if (text.State == Lookup::Found)
        value = SettingTexts::ReadBool(*text.Value);
    else
        WarnDefault(key, text.State, BoolText(defaultValue));
    // Skipping the cache before loading lets the next call pick up the real value once a table
    // arrives.
    if (text.State != Lookup::NotLoaded)
        _gameConfigBoolDictionary[key] = value;
    return value;
}

int ConfigManagerV2::GetIntGameConfig(const std::string& key, int defaultValue)
{
    if (auto cached = _gameConfigIntDictionary.find(key); cached != _gameConfigIntDictionary.end())
        return cached->second;
    const Text text = Find(key);
    int value = defaultValue;
    // An unreadable number logs an error and falls back to the default, which is then cached, so
    // the error is not repeated on each read. A missing "incentivized_video_daily_scratcher" with
    // default 0 returns 0 silently, but before loading even that key warns.
    if (text.State == Lookup::Found) {
        if (auto parsed = SettingTexts::ReadInt(*text.Value))
            value = *parsed;
        else
            Logger()->Error(
                "Failed to parse integer settings value for [" + key + "] from value [" + *text.Value + "]");
    } else if (!(text.State == Lookup::Missing && IsIncentivizedVideoKey(key))) {
        // The per-day video counters are absent until the player watches one: that is no news.
        WarnDefault(key, text.State, NumberText(defaultValue));
    }
    if (text.State != Lookup::NotLoaded)
        _gameConfigIntDictionary[key] = value;
    return value;
}

float ConfigManagerV2::GetFloatGameConfig(const std::string& key, float defaultValue)
{
    if (auto cached = _gameConfigFloatDictionary.find(key); cached != _gameConfigFloatDictionary.end())
        return cached->second;
    const Text text = Find(key);
    float value = defaultValue;
    if (text.State == Lookup::Found) {
        if (auto parsed = SettingTexts::ReadFloat(*text.Value))
            value = *parsed;
        else
            Logger()->Error("Failed to parse float settings value for [" + key + "] from value [" + *text.Value + "]");
    } else {
        WarnDefault(key, text.State, NumberText(defaultValue));
    }
    if (text.State != Lookup::NotLoaded)
        _gameConfigFloatDictionary[key] = value;
    return value;
}

std::string ConfigManagerV2::GetStringGameConfig(const std::string& key, const std::string& defaultValue)
{
    if (auto cached = _gameConfigStringDictionary.find(key); cached != _gameConfigStringDictionary.end())
        return cached->second;
    const Text text = Find(key);
    std::string value = defaultValue;
    // The text is taken as it stands, so there is no parse failure to handle here.
    if (text.State == Lookup::Found)
        value = *text.Value;
    else
        WarnDefault(key, text.State, defaultValue);
    if (text.State != Lookup::NotLoaded)
        _gameConfigStringDictionary[key] = value;
    return value;
}

std::optional<std::vector<int>> ConfigManagerV2::GetIntArrayGameConfig(
    const std::string& key, const std::optional<std::vector<int>>& defaultValue)
{
    if (auto cached = _gameConfigIntArrayDictionary.find(key); cached != _gameConfigIntArrayDictionary.end())
        return cached->second;
    const Text text = Find(key);
    std::optional<std::vector<int>> value = defaultValue;
    if (text.State == Lookup::Found) {
        // On failure value still holds the default, since it is overwritten only by a successful
        // parse.
        if (auto parsed = SettingTexts::ReadIntArray(*text.Value))
            value = std::move(parsed);
        else
            Logger()->Warn(
                "Failed to parse integer array settings value for [" + key + "] from value [" + *text.Value + "]");
    } else {
        WarnDefault(key, text.State, IntArrayText(defaultValue));
    }
    if (text.State != Lookup::NotLoaded)
        _gameConfigIntArrayDictionary[key] = value;
    // Returns a copy, so a caller that changes the list does not alter the cached one.
    return value;
}

std::optional<ConfigManagerV2::StringMap> ConfigManagerV2::GetDictionaryGameConfig(
    const std::string& key, const std::optional<StringMap>& defaultValue)
{
    if (auto cached = _gameConfigDictionaryDictionary.find(key); cached != _gameConfigDictionaryDictionary.end())
        return cached->second;
    const Text text = Find(key);
    std::optional<StringMap> value = defaultValue;
    if (text.State == Lookup::Found) {
        // A parsed map replaces the default entirely. Entries found only in the default are not
        // added to it.
        if (auto parsed = SettingTexts::ReadStringMap(*text.Value))
            value = std::move(parsed);
        else
            Logger()->Warn(
                "Failed to parse string dictionary settings value for [" + key + "] from value [" + *text.Value + "]");
    } else {
        WarnDefault(key, text.State, MapText(defaultValue));
    }
    if (text.State != Lookup::NotLoaded)
        _gameConfigDictionaryDictionary[key] = value;
    return value;
}

} // namespace ruvo
