/*
 * Static wrappers over the current world's application and preference store. The preference calls
 * all go through Store(), which looks the world up on each call, so nothing here holds state
 * between calls or outlives a world. Without a world they throw std::logic_error, while the
 * version query answers with an empty string. Unsigned numbers travel as decimal text: SetUInt
 * formats them and GetUInt reads them back through ParseUInt.
 */
#include "services/core/OrvantaServices.h"

#include "platform/engine/World.h"

#include <charconv>
#include <stdexcept>

namespace ruvo {

namespace {

engine::Preferences& Store()
{
    auto* world = engine::World::Current();
    if (!world) {
        throw std::logic_error("The preference store needs a running world");
    }
    return world->GetPreferences();
}

} // namespace

std::string OrvantaApplication::Version()
{
    auto* world = engine::World::Current();
    return world ? world->GetApplication().Version() : std::string();
}

std::string OrvantaPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}

void OrvantaPlayerPrefs::SetString(std::string_view key, std::string_view newValue)
{
    Store().SetString(key, newValue);
}

int OrvantaPlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    return Store().GetInt(key, defaultValue);
}

void OrvantaPlayerPrefs::SetInt(std::string_view key, int newValue)
{
    Store().SetInt(key, newValue);
}

void OrvantaPlayerPrefs::DeleteKey(std::string_view key)
{
    Store().DeleteKey(key);
}

void OrvantaPlayerPrefs::SetUInt(std::string_view key, std::uint32_t newValue)
{
    // Text rather than SetInt, because values above 2147483647 do not fit an int.
    Store().SetString(key, std::to_string(newValue));
}

std::uint32_t OrvantaPlayerPrefs::GetUInt(std::string_view key, std::uint32_t defaultValue)
{
    auto& store = Store();
    if (!store.HasKey(key)) {
        return defaultValue;
    }
    return ParseUInt(store.GetString(key)).value_or(defaultValue);
}

// Decimal digits only, as the platform's invariant parse of an unsigned number reads them (surrounding
// blanks allowed, a leading '+' allowed).
std::optional<std::uint32_t> OrvantaPlayerPrefs::ParseUInt(std::string_view text)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    // At most one sign goes: "+7" gives 7, but "++7" and "+ 7" keep a character that from_chars
    // rejects, as it does the minus of "-7".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    // from_chars stops at the first non-digit without an error, so the end must be checked as
    // well: "12x" parses 12 but ends at 'x' and is refused. "4294967296" is refused through the
    // error code, being one past the range.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace ruvo
