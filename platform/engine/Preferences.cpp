#include "platform/engine/Preferences.h"

#include "platform/engine/Console.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/SafeFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace ruvo::engine {

namespace {

// A preference file is a few kilobytes; anything far larger is not ours.
constexpr std::uintmax_t MaxFileBytes = 16u * 1024u * 1024u;
// The format nests three levels; deeper text is rejected before parsing.
constexpr int MaxNesting = 4;
constexpr int FormatVersion = 1;

// A stored int: a JSON integer within int's range. The range is checked on the number as the parser holds
// it (unsigned or signed 64-bit) before any conversion, so 2^64 - 1 is refused rather than read as -1.
std::optional<int> StoredInt(const nlohmann::json& value)
{
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(number);
    }
    if (!value.is_number_integer())
        return std::nullopt;
    auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

// A stored float: any JSON number that a float can hold (a larger one would be undefined to convert).
std::optional<float> StoredFloat(const nlohmann::json& value)
{
    if (!value.is_number())
        return std::nullopt;
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(number);
}

} // namespace

std::shared_ptr<Preferences> Preferences::InMemory()
{
    return std::shared_ptr<Preferences>(new Preferences({}));
}

std::shared_ptr<Preferences> Preferences::OpenFile(std::filesystem::path filePath)
{
    std::shared_ptr<Preferences> preferences(new Preferences(std::move(filePath)));
    preferences->Load();
    return preferences;
}

Preferences::Preferences(std::filesystem::path filePath)
    : _filePath(std::move(filePath))
{ }

bool Preferences::Parse(std::string_view text, Values& values)
{
    values.clear();
    if (!JsonNestingWithin(text, MaxNesting))
        return false;
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object())
        return false;
    auto version = json.find("Format");
    if (version == json.end() || StoredInt(*version) != FormatVersion)
        return false;
    auto entries = json.find("Values");
    if (entries == json.end() || !entries->is_object())
        return false;
    Values parsed;
    for (auto& [key, entry] : entries->items()) {
        if (!entry.is_object() || entry.size() != 1)
            return false;
        auto field = entry.begin();
        const std::string& type = field.key();
        const nlohmann::json& value = field.value();
        if (type == "int") {
            auto number = StoredInt(value);
            if (!number)
                return false;
            parsed.emplace(key, *number);
        } else if (type == "float") {
            auto number = StoredFloat(value);
            if (!number)
                return false;
            parsed.emplace(key, *number);
        } else if (type == "string" && value.is_string()) {
            parsed.emplace(key, value.get<std::string>());
        } else {
            return false;
        }
    }
    values = std::move(parsed);
    return true;
}

std::string Preferences::Format(const Values& values)
{
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            entries[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            // JSON has no NaN or infinity; such a value is stored as 0 rather than making the file unreadable.
            entries[key] = {{"float", std::isfinite(*f) ? *f : 0.0f}};
        else
            entries[key] = {{"string", std::get<std::string>(value)}};
    }
    nlohmann::json json = {{"Format", FormatVersion}, {"Values", std::move(entries)}};
    // Replacing invalid UTF-8 keeps a store with odd bytes in a string writable instead of throwing.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Preferences::Load()
{
    // Saves that a kill interrupted leave their temporary files beside the store.
    SafeFile::RemoveStaleTemporaryFiles(_filePath.has_parent_path() ? _filePath.parent_path() : ".");
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = SafeFile::ReadRegularFile(_filePath, MaxFileBytes);
    } catch (const std::length_error&) {
        Console::LogWarning(
            "Preferences: " + _filePath.string() + " is too large to be a preference file; starting empty");
        return;
    } catch (const std::exception&) {
        Console::LogWarning("Preferences: cannot read " + _filePath.string() + "; starting empty");
        return;
    }
    if (!bytes)
        return;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!Parse(text, _values))
        Console::LogWarning("Preferences: " + _filePath.string() + " is corrupt; starting empty");
}

int Preferences::GetInt(std::string_view key, int defaultValue) const
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const int* value = it == _values.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const float* value = it == _values.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const std::string* value = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value)
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    _dirty = true;
}

bool Preferences::HasKey(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

void Preferences::DeleteKey(std::string_view key)
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
}

void Preferences::DeleteAll()
{
    std::lock_guard lock(_mutex);
    _values.clear();
    _dirty = true;
}

bool Preferences::Save()
{
    std::lock_guard lock(_mutex);
    if (_filePath.empty() || !_dirty)
        return true;
    std::string text = Format(_values);
    std::error_code error;
    if (_filePath.has_parent_path())
        std::filesystem::create_directories(_filePath.parent_path(), error);
    // A name of its own, created exclusively: another process saving the same store at the same moment
    // writes its own temporary file, and whichever rename comes last gives a whole file.
    const auto temporary = SafeFile::TemporaryPathFor(_filePath);
    int fd = -1;
    try {
        fd = SafeFile::CreateExclusive(temporary);
        SafeFile::WriteAll(fd, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, temporary);
        if (::fsync(fd) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot flush " + temporary.string());
        const int closing = fd;
        fd = -1;
        if (::close(closing) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot close " + temporary.string());
        if (::rename(temporary.c_str(), _filePath.c_str()) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot replace " + _filePath.string());
    } catch (const std::exception& e) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        Console::LogWarning("Preferences: cannot write " + _filePath.string() + ": " + e.what());
        return false;
    }
    _dirty = false;
    try {
        SafeFile::SyncFolder(_filePath.has_parent_path() ? _filePath.parent_path() : ".");
    } catch (const std::exception& e) {
        // The new store is in place; only its durability across a power cut is in doubt.
        Console::LogWarning("Preferences: " + std::string(e.what()));
    }
    return true;
}

} // namespace ruvo::engine
