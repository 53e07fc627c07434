#pragma once

// LocalizationManager: turns a text key into the text the player sees. Process-wide (static), main thread
// only. Initialize loads one table per language from the text resources ("Localization/<code>/
// LocalizationContent"), the server may replace single texts through the setting "string_overrides", and
// GetString answers every user-visible text with the key, an English default and a translator comment.
//
// Look-ups: a themed look-up reads only the key with the current theme's suffix ("Ones[PEM]"); an unthemed
// one reads the key with the original theme's suffix ("Ones[DAZU]"), then the plain key. A key the table
// lacks answers the English default, which is then added to the table, only when the caller also gives a
// comment; otherwise none. Every answer (none too) is kept per plain key until the next Initialize, so a
// repeated key is one map look-up and the first call decides for themed and unthemed callers alike.
//
// Formatting goes through the composite formatter with the number culture of the current language. When
// the language or the overrides change it raises LocalizationsUpdatedEvent.

#include "core/common/StringFormat.h"
#include "core/wire/DateTime.h"

#include <optional>
#include <span>
#include <string>

namespace ruvo {

// Raised when the language or the server's text overrides change; screens read their texts again.
struct LocalizationsUpdatedEvent { };

class LocalizationManager {
public:
    LocalizationManager() = delete;

    static constexpr const char* OverrideLanguagePreference = "OverrideLanguage";
    static constexpr const char* DefaultLocale = "en_US";
    static constexpr const char* DefaultLanguage = "en";

    // locale: the locale to use, none for the device's (DeviceInfo). The flag has no effect.
    static void Initialize(const std::optional<std::string>& locale = std::nullopt, bool unused = false);

    static std::optional<std::string> GetString(const std::string& key,
        const std::optional<std::string>& defaultEnglish = std::nullopt,
        const std::optional<std::string>& context = std::nullopt, bool themed = false);
    // The unthemed look-up, then the text formatted with the arguments in the current language's culture.
    // No text answers none; a text the formatter refuses (a bad translation) is logged and answered as it
    // stands.
    static std::optional<std::string> GetString(const std::string& key,
        const std::optional<std::string>& defaultEnglish, const std::optional<std::string>& context,
        std::span<const FormatArg> args);
    template<class... Args>
    static std::optional<std::string> GetFormattedString(const std::string& key,
        const std::optional<std::string>& defaultEnglish, const std::optional<std::string>& context,
        const Args&... args)
    {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return GetString(key, defaultEnglish, context, std::span<const FormatArg>(list, sizeof...(Args)));
    }

    // Hooks the server's overrides to the settings manager once per process (when the manager exists).
    static void InitializeConfigStringsOverrides();
    static void LoadOverrideStrings();

    static const std::optional<std::string>& OverrideLanguage();
    // A different value is stored (none deletes the preference), becomes the services' device locale, and
    // the table is loaded again; LocalizationsUpdatedEvent follows.
    static void SetOverrideLanguage(const std::optional<std::string>& language);

    static const std::string& CurrentLanguageCode();
    static const std::string& CurrentLocale();
    // The separators of the current language's numbers.
    static const NumberCulture& CurrentCulture();
    static NumberCulture CultureOf(const std::string& languageCode);

    // "Searching..." and "Searching…" become the localized searching text; every other text stays.
    static std::optional<std::string> SwapSearchingText(const std::string& text);
    // The full month name in the current language, in title case.
    static std::string GetLocalizedMonth(const DateTime& date);

    static void LoadFromLocalizeDirect() { }

    static bool HasInitialized();
    static bool HasConfigStringsInitialized();

    // Back to the state before first use (tests; a new start-up in one process).
    static void Reset();
};

} // namespace ruvo
