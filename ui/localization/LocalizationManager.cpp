/*
 * Keeps the text table of one language in a single process-wide State and answers look-ups from
 * it. Initialize settles the locale, then the language, then loads that language's table, falling
 * back to English. GetString consults the kept answers first, then the table under a theme suffix,
 * and may add the caller's English default to the table. Server overrides are written into the
 * same table once the settings manager has them, and a change of language runs Initialize again.
 * Both of these raise LocalizationsUpdatedEvent after the table has changed, so handlers already
 * read the new texts.
 */
#include "ui/localization/LocalizationManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/model/TextResources.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/network/DeviceInfo.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"
#include "services/settings/IConfigLocalization.h"
#include "ui/localization/LocalizationContent.h"
#include "ui/theming/ThemeManager.h"

#include <array>
#include <map>

namespace ruvo {
namespace {

struct State {
    std::map<std::string, std::string, std::less<>> Strings;
    std::string CurrentLocale = LocalizationManager::DefaultLocale;
    std::string CurrentLanguage = LocalizationManager::DefaultLanguage;
    NumberCulture Culture;
    std::optional<std::string> OverrideLanguage;
    // The device's own locale, remembered before a chosen language replaced it in the services.
    std::optional<std::string> SystemLocale;
    // True when the last load of the server's texts put at least one into Strings. The next load
    // compares against it to notice that the overrides went away.
    bool HasOverrides = false;
    // Both themes are read when a State is constructed, at first use or in Reset, not at each
    // look-up.
    Theme NewTheme = ThemeManager::CurrentTheme();
    Theme OriginalTheme = ThemeManager::CurrentTheme() == Theme::Veo ? Theme::Quintara : Theme::Ruvo;
    std::string KeyBuilder = std::string(1000, '\0');
    // The value is optional so that "no text" can be kept as an answer too, apart from a key that
    // was not asked for yet.
    std::map<std::string, std::optional<std::string>, std::less<>> FinalStringValues;
    bool HasInitialized = false;
    bool HasConfigStringsInitialized = false;
};

State& The()
{
    // Built on the first call, so no other static object's construction order matters to it.
    static State state;
    return state;
}

// Asked for each time: the installed logger factory may change (start-up, tests).
std::shared_ptr<ILogger> Logger()
{
    return LogManager::Instance().GetLogger("LocalizationManager");
}

// What the game settings reach of the localization, registered when it initializes.
class SettingsBridge final : public IConfigLocalization {
public:
    std::optional<std::string> GetString(const std::string& key, const std::optional<std::string>& defaultEnglish,
        const std::optional<std::string>& context) override
    {
        return LocalizationManager::GetString(key, defaultEnglish, context);
    }
    void InitializeConfigStringsOverrides() override { LocalizationManager::InitializeConfigStringsOverrides(); }
};

// None when the resource is absent or is not a table; the caller then decides on the fallback.
// Problems of single entries are only logged, and the rest of the table is used.
std::optional<LocalizationContent> LoadTable(const std::string& code)
{
    auto text = TextResources::Load("Localization/" + code + "/LocalizationContent");
    if (!text)
        return std::nullopt;
    auto content = LocalizationContent::Parse(*text);
    if (!content) {
        Logger()->Error("The text table of language " + code + " is not a table of keys and values");
        return std::nullopt;
    }
    for (const auto& problem : content->Problems)
        Logger()->Warn("Text table of language " + code + ": " + problem);
    return content;
}

// Loads the table of CurrentLanguage and, when that fails, changes CurrentLanguage itself to
// English. With the locale "pt_BR" and no "pt" table, CurrentLanguage ends as "en" while
// CurrentLocale stays "pt_BR".
void LoadStrings()
{
    auto& state = The();
    auto table = LoadTable(state.CurrentLanguage);
    if (!table && state.CurrentLanguage != LocalizationManager::DefaultLanguage) {
        Logger()->Warn(
            "Failed to find localized string for language {0}, will use English instead", state.CurrentLanguage);
        state.CurrentLanguage = LocalizationManager::DefaultLanguage;
        table = LoadTable(state.CurrentLanguage);
    }
    // Taken after the fallback, so that English texts are not formatted with another language's
    // separators.
    state.Culture = LocalizationManager::CultureOf(state.CurrentLanguage);
    if (!table) {
        Logger()->Error("Failed to find localization resources even for default language - this build is not "
                        "packaged correctly");
        // Strings is left as it was, so texts of an earlier load can still be answered.
        return;
    }
    // Replaces the whole map; defaults that AddDefault put there disappear with it.
    state.Strings = table->Read();
}

// The key with a suffix, formed in the one reused buffer.
const std::string& Suffixed(std::string_view key, Theme theme)
{
    // The returned reference is valid only until the next call, which overwrites the buffer.
    // Assigning first discards the old content, including the initial zero characters, which serve
    // only to reserve room.
    auto& builder = The().KeyBuilder;
    builder.assign(key);
    builder.append(ThemeSuffix(theme));
    return builder;
}

// Answers the default only when there is also a comment for the translators. The default is stored
// under tableKey, which for a themed look-up is the suffixed key, so the plain key's entry is not
// touched.
std::optional<std::string> AddDefault(const std::string& tableKey, const std::optional<std::string>& defaultEnglish,
    const std::optional<std::string>& context)
{
    if (!defaultEnglish || !context)
        return std::nullopt;
    auto& state = The();
    state.Strings.insert_or_assign(tableKey, *defaultEnglish);
    Logger()->Warn("Localized value for key {0} not found - this key needs to be localized for language {1}", tableKey,
        state.CurrentLanguage);
    return defaultEnglish;
}

// Changes the first byte only: "août" becomes "Août", and empty text stays empty. A first letter
// outside ASCII is left alone, because its UTF-8 bytes are not in the range a to z.
std::string TitleCase(std::string text)
{
    // The month names below start with an ASCII letter in every shipped language.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

} // namespace

void LocalizationManager::Initialize(const std::optional<std::string>& locale, bool /*unused*/)
{
    auto& state = The();
    // Kept answers belong to the old table and would otherwise hide the new one.
    state.FinalStringValues.clear();
    std::string chosen;
    // The caller's locale wins, then the one remembered by SetOverrideLanguage, then the device's.
    // Without any of them chosen stays empty and the default below applies.
    if (locale) {
        chosen = *locale;
    } else if (state.SystemLocale) {
        chosen = *state.SystemLocale;
    } else if (auto device = DeviceInfo::Instance()) {
        chosen = device->Locale;
    }
    state.CurrentLocale = chosen;
    if (chosen.empty()) {
        Logger()->Error("Failed to get device locale - defaulting to en_US but this should be fixed");
        // Both branches guarantee at least two characters in CurrentLocale, which the language
        // code is cut from.
        state.CurrentLocale = DefaultLocale;
    } else if (chosen.size() == 1) {
        Logger()->Error(
            "Got a non ISO compliant device locale of '{0}' - defaulting to en_US but this should be fixed", chosen);
        state.CurrentLocale = DefaultLocale;
    }

    // The stored choice decides the language only; CurrentLocale keeps the value found above. An
    // empty preference counts as no choice.
    const std::string preferred = OrvantaPlayerPrefs::GetString(OverrideLanguagePreference);
    if (preferred.empty()) {
        state.OverrideLanguage.reset();
        // "de_DE" gives "de".
        state.CurrentLanguage = state.CurrentLocale.substr(0, 2);
    } else {
        state.OverrideLanguage = preferred;
        Logger()->Info("Read _overrideLanguage = [" + preferred + "]");
        state.CurrentLanguage = preferred;
    }
    LoadStrings();
    // An already registered service is kept, so repeated calls do not replace it.
    if (!CommonServiceFactory::ServiceExists<IConfigLocalization>())
        CommonServiceFactory::Register<IConfigLocalization>(std::make_shared<SettingsBridge>());
    state.HasInitialized = true;
}

// A miss in the themed branch does not try the plain key. In the unthemed branch the original
// theme's variant comes before the plain key, and a default is stored under the plain key.
std::optional<std::string> LocalizationManager::GetString(const std::string& key,
    const std::optional<std::string>& defaultEnglish, const std::optional<std::string>& context, bool themed)
{
    auto& state = The();
    // Under the Veo theme a themed request is handled as an unthemed one.
    const bool wantTheme = themed && ThemeManager::CurrentTheme() != Theme::Veo;
    if (auto answered = state.FinalStringValues.find(key); answered != state.FinalStringValues.end())
        return answered->second;

    std::optional<std::string> answer;
    const std::string& suffixed = Suffixed(key, wantTheme ? state.NewTheme : state.OriginalTheme);
    if (auto found = state.Strings.find(suffixed); found != state.Strings.end()) {
        answer = found->second;
    } else if (wantTheme) {
        answer = AddDefault(suffixed, defaultEnglish, context);
    } else if (auto plain = state.Strings.find(key); plain != state.Strings.end()) {
        answer = plain->second;
    } else {
        answer = AddDefault(key, defaultEnglish, context);
    }
    // Stored under the plain key whichever table key matched, and also when the answer is none.
    state.FinalStringValues.insert_or_assign(key, answer);
    return answer;
}

// Formatting comes after the look-up, so the kept answer is the raw text and the same key can be
// formatted with other arguments next time.
std::optional<std::string> LocalizationManager::GetString(const std::string& key,
    const std::optional<std::string>& defaultEnglish, const std::optional<std::string>& context,
    std::span<const FormatArg> args)
{
    auto text = GetString(key, defaultEnglish, context);
    if (!text)
        return std::nullopt;
    auto formatted = TryFormat(*text, args, The().Culture);
    if (!formatted) {
        Logger()->Warn("The text of key " + key + " cannot be formatted: " + *formatted.Error);
        return text;
    }
    return std::move(formatted.Text);
}

void LocalizationManager::InitializeConfigStringsOverrides()
{
    auto& state = The();
    // Keeps a second call from subscribing again, which would load the overrides twice per
    // refresh.
    if (state.HasConfigStringsInitialized)
        return;
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    if (!settings)
        return; // start-up calls again once the manager exists
    // Settings that arrived before the subscription are taken here, as their notification has
    // already passed.
    if (settings->HasSettings())
        LoadOverrideStrings();
    settings->OnPropertyChanged.Subscribe([](const std::string& property) {
        if (property == ConfigManagerV2::HasRefreshedSettings)
            LoadOverrideStrings();
    });
    // Set only once the subscription exists, so a call made too early can be repeated.
    state.HasConfigStringsInitialized = true;
}

void LocalizationManager::LoadOverrideStrings()
{
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    if (!settings)
        return;
    auto& state = The();
    const auto overrides = settings->GetDictionaryGameConfig(
        ConfigConstants::StringOverrides.Key, ConfigConstants::StringOverrides.Default);
    // Remembers the previous state and clears the flag in one step; the loop sets it again if
    // there is any entry. Going from one override to none still raises the event, while going from
    // none to none does not.
    const bool hadOverrides = std::exchange(state.HasOverrides, false);
    if (overrides) {
        for (const auto& [key, text] : *overrides) {
            Logger()->Info("Remote override string [" + key + "] as [" + text + "]");
            // The key is used as sent, so the server can replace a plain key or one variant such
            // as "Threes[DAZU]".
            state.Strings.insert_or_assign(key, text);
            state.HasOverrides = true;
        }
    }
    if (state.HasOverrides || hadOverrides)
        DomainEvents::Raise(LocalizationsUpdatedEvent {});
}

const std::optional<std::string>& LocalizationManager::OverrideLanguage()
{
    return The().OverrideLanguage;
}

void LocalizationManager::SetOverrideLanguage(const std::optional<std::string>& language)
{
    auto& state = The();
    // Choosing the current value again does no reload and raises no event.
    if (language == state.OverrideLanguage)
        return;
    state.OverrideLanguage = language;
    // Must be read before SetDeviceLocale below, and only the first time, so that a second choice
    // does not replace the remembered locale.
    if (!state.SystemLocale)
        if (auto device = DeviceInfo::Instance())
            state.SystemLocale = device->Locale;
    if (language) {
        OrvantaPlayerPrefs::SetString(OverrideLanguagePreference, *language);
        OrvantaServices::SetDeviceLocale(*language);
    } else {
        // Back to the device's language: the services' locale too, or requests would keep the last choice.
        OrvantaPlayerPrefs::DeleteKey(OverrideLanguagePreference);
        if (state.SystemLocale)
            OrvantaServices::SetDeviceLocale(*state.SystemLocale);
    }
    // Reads the language back from the preference, so the preference has to be written or deleted
    // before this call.
    Initialize();
    DomainEvents::Raise(LocalizationsUpdatedEvent {});
}

const std::string& LocalizationManager::CurrentLanguageCode()
{
    return The().CurrentLanguage;
}

const std::string& LocalizationManager::CurrentLocale()
{
    return The().CurrentLocale;
}

const NumberCulture& LocalizationManager::CurrentCulture()
{
    return The().Culture;
}

// Languages not named here keep the separators NumberCulture starts with. In German 1234567 is
// grouped as 1.234.567.
NumberCulture LocalizationManager::CultureOf(const std::string& languageCode)
{
    NumberCulture culture;
    if (languageCode == "fr") {
        culture.GroupSeparator = "\u202f"; // narrow no-break space
        culture.DecimalSeparator = ",";
    } else if (languageCode == "de" || languageCode == "it" || languageCode == "es") {
        culture.GroupSeparator = ".";
        culture.DecimalSeparator = ",";
    }
    return culture;
}

// Both spellings count, three dots and the single ellipsis character. The answer is none if the
// table has no text for the key, since no default is given.
std::optional<std::string> LocalizationManager::SwapSearchingText(const std::string& text)
{
    if (text == "Searching..." || text == "Searching\u2026")
        return GetString("SearchingPalloUsername");
    return text;
}

std::string LocalizationManager::GetLocalizedMonth(const DateTime& date)
{
    using Months = std::array<const char*, 12>;
    static const std::map<std::string, Months, std::less<>> names {
        {"en",
            {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                "November", "December"}},
        {"fr",
            {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
                "novembre", "décembre"}},
        {"de",
            {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
                "Dezember"}},
        {"it",
            {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
                "novembre", "dicembre"}},
        {"es",
            {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
                "noviembre", "diciembre"}},
    };
    // A language may have a text table but no month names here; it gets the English ones.
    auto language = names.find(The().CurrentLanguage);
    if (language == names.end())
        language = names.find(DefaultLanguage);
    const int month = date.Month();
    // Guards the array index below: month 8 reads entry 7, and a month outside 1 to 12 gives empty
    // text.
    if (month < 1 || month > 12)
        return {};
    return TitleCase(language->second[static_cast<std::size_t>(month - 1)]);
}

bool LocalizationManager::HasInitialized()
{
    return The().HasInitialized;
}

bool LocalizationManager::HasConfigStringsInitialized()
{
    return The().HasConfigStringsInitialized;
}

void LocalizationManager::Reset()
{
    // Also drops the remembered system locale and reads the themes anew.
    The() = State();
    // Removes the service only if it is this file's bridge; one registered by someone else stays.
    if (dynamic_cast<SettingsBridge*>(CommonServiceFactory::GetServiceIfExists<IConfigLocalization>()))
        CommonServiceFactory::Unregister<IConfigLocalization>();
}

} // namespace ruvo
