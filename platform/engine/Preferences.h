#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace ruvo::engine {

// The engine's key-value preference store: small flags and counters of the client, typed int / float / string.
// One key holds one value; setting a key with another type replaces it, and reading it with the wrong type gives
// the default. Changes live in memory until Save (the world also saves when the application pauses or quits).
// A file-backed store reads its file once, when opened: a missing file is an empty store, an unreadable or corrupt
// one is an empty store with a logged warning (the file is left as it is until the next Save). Save writes a
// temporary file (mode 0600) and renames it over the old one, so a crash never leaves a half-written store.
// Thread-safe: every operation takes the store's lock.
class Preferences {
public:
    static std::shared_ptr<Preferences> InMemory();
    static std::shared_ptr<Preferences> OpenFile(std::filesystem::path filePath);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to its file when something changed since the last load or save. False (with a logged
    // warning) when the file cannot be written; an in-memory store always succeeds.
    bool Save();

    // Empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return _filePath; }

    // The store's file format, exposed for the file reader's fuzz target and tests. Parse gives false (and
    // leaves values empty) when the text is not a store.
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    static bool Parse(std::string_view text, Values& values);
    static std::string Format(const Values& values);

private:
    explicit Preferences(std::filesystem::path filePath);
    void Load();
    void Set(std::string_view key, Value value);

    mutable std::mutex _mutex;
    std::filesystem::path _filePath;
    Values _values;
    bool _dirty = false;
};

} // namespace ruvo::engine
