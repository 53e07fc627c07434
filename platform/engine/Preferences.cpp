#include "platform/engine/Preferences.h"

#include "platform/engine/Console.h"
#include "platform/engine/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace ruvo::engine {

namespace {

// A preference file is a few kilobytes; anything far larger is not ours.
constexpr std::uintmax_t MaxFileBytes = 16u * 1024u * 1024u;
// The format nests three levels; deeper text is rejected before parsing.
constexpr int MaxNesting = 4;
constexpr int FormatVersion = 1;

bool WriteAll(int fd, const std::string& data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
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
    if (version == json.end() || !version->is_number_integer() || version->get<int>() != FormatVersion)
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
        if (type == "int" && value.is_number_integer()) {
            auto number = value.get<std::int64_t>();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                return false;
            parsed.emplace(key, static_cast<int>(number));
        } else if (type == "float" && value.is_number()) {
            parsed.emplace(key, value.get<float>());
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
    std::error_code error;
    auto size = std::filesystem::file_size(_filePath, error);
    if (error) {
        if (std::filesystem::exists(_filePath, error))
            Console::LogWarning("Preferences: cannot read " + _filePath.string() + "; starting empty");
        return;
    }
    if (size > MaxFileBytes) {
        Console::LogWarning(
            "Preferences: " + _filePath.string() + " is too large to be a preference file; starting empty");
        return;
    }
    std::ifstream in(_filePath, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        Console::LogWarning("Preferences: cannot read " + _filePath.string() + "; starting empty");
        return;
    }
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
    auto temporary = _filePath;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Console::LogWarning("Preferences: cannot write " + temporary.string() + ": " + std::strerror(errno));
        return false;
    }
    // An older temporary file may have been created with wider permissions.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(temporary.c_str(), _filePath.c_str()) == 0;
    if (!ok) {
        Console::LogWarning("Preferences: cannot write " + _filePath.string() + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace ruvo::engine
