#pragma once

// Typed helpers over the world's preference store: truth values stored as the integers 1 and 0, dates
// stored as ISO 8601 text. Main thread (the store of World::Current()).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

namespace engine {
class Preferences;
}

// A date and time as written: its instant and whether it was written in UTC ("Z"), with an offset
// (local) or without a zone (unspecified). Reading back what SetDateTime wrote gives the same value.
struct StoredDateTime {
    enum class Kind { Unspecified, Utc, Local };
    // Ticks of 100 ns since 0001-01-01T00:00:00 of the written clock (not moved by the offset).
    std::int64_t Ticks = 0;
    Kind DateKind = Kind::Unspecified;
    // The written offset from UTC, for Local.
    std::chrono::minutes Offset {0};
    friend bool operator==(const StoredDateTime&, const StoredDateTime&) = default;

    // "o" text: "2026-12-27T23:18:16.0000000Z", "...+01:00" or without a zone. Empty on failure.
    std::string ToIso8601() const;
    // Reads that text (fewer fractional digits are accepted); nullopt for anything else.
    static std::optional<StoredDateTime> Parse(std::string_view text);
};

class PreferenceStoreExtras {
public:
    PreferenceStoreExtras() = delete;

    static constexpr int False = 0;
    static constexpr int True = 1;
    static constexpr const char* NotFound = "_NotFound_";
    static constexpr const char* ScoreTipsPreferenceKey = "EnableScoreTips";
    static constexpr bool ScoreTipsPreferenceDefaultValue = true;

    // True exactly when the integer preference reads 1 (the default is read as 1 or 0).
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    // Empty, absent or unreadable text gives the default.
    static StoredDateTime GetDateTime(std::string_view key, StoredDateTime defaultValue);
    static void SetDateTime(std::string_view key, const StoredDateTime& value);

    enum class ValueType { Text, Integer, Float, Boolean, Other };
    // Logs "key - value" for a stored key read as the given type (nothing for Other), or
    // "Key [key] does not exist".
    static void PrintKeyToLog(std::string_view key, ValueType type);

    // The store of the current world; throws std::logic_error when there is no world.
    static engine::Preferences& Store();
};

} // namespace ruvo
