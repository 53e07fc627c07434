/*
 * Keeps truth values and dates in the current world's preference store, which takes only simple
 * values such as integers and text. A date is written by ToIso8601 and read back by Parse; both
 * count ticks from the same epoch and use the same text layout, so a change to one needs the
 * matching change in the other. The store is looked up again on every call, so each getter and
 * setter needs a current world.
 */
#include "services/app/PreferenceStoreExtras.h"

#include "core/common/LogManager.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace ruvo {

namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

std::chrono::sys_days Epoch()
{
    return std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
}

// Checks the bounds itself, so callers may pass a position past the end. Accepting only digits
// refuses a sign, which from_chars would take, and with at most four digits the conversion cannot
// overflow, so its result is not checked.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out)
{
    if (at + digits > text.size())
        return false;
    for (std::size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    std::from_chars(text.data() + at, text.data() + at + digits, out);
    return true;
}

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("PreferenceStoreExtras");
}

} // namespace

std::string StoredDateTime::ToIso8601() const
{
    // Ticks below zero lie before year 1. The empty text is read back by GetDateTime as an absent
    // value.
    if (Ticks < 0)
        return {};
    const auto days = std::chrono::days(Ticks / TicksPerDay);
    const std::chrono::year_month_day date(Epoch() + days);
    std::int64_t rest = Ticks % TicksPerDay;
    const auto seconds = rest / TicksPerSecond;
    const auto fraction = rest % TicksPerSecond;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lld", int(date.year()),
        unsigned(date.month()), unsigned(date.day()), static_cast<long long>(seconds / 3600),
        static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
        static_cast<long long>(fraction));
    std::string result(text);
    if (DateKind == Kind::Utc) {
        result += 'Z';
    } else if (DateKind == Kind::Local) {
        // The sign is split off first because hours alone can lose it: -30 minutes gives 0 hours,
        // yet must print as "-00:30". An offset of -330 prints as "-05:30".
        const auto minutes = Offset.count();
        const auto magnitude = minutes < 0 ? -minutes : minutes;
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
            static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
        result += text;
    }
    return result;
}

std::optional<StoredDateTime> StoredDateTime::Parse(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test must stay ahead of the direct text[4] to text[16] reads; the first
    // ReadNumber does its own bounds check.
    if (!ReadNumber(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !ReadNumber(text, 5, 2, month)
        || text[7] != '-' || !ReadNumber(text, 8, 2, day) || text[10] != 'T' || !ReadNumber(text, 11, 2, hour)
        || text[13] != ':' || !ReadNumber(text, 14, 2, minute) || text[16] != ':' || !ReadNumber(text, 17, 2, second))
        return std::nullopt;
    const std::chrono::year_month_day date {
        std::chrono::year(year), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day))};
    // Year 0 would fall before the epoch, and ok() refuses days such as 30 February. A leap second
    // (60) is refused too.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::size_t digits = 0;
        // Stops after seven digits, the tick resolution. An eighth digit is left unread and makes
        // the zone checks below fail. ".5" reads as 5 and is padded by six zeros to 5,000,000
        // ticks.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        for (; digits < 7; ++digits)
            fraction *= 10;
    }
    StoredDateTime result;
    // The offset is not subtracted, so the same clock time with "+01:00" and with "Z" gives equal
    // Ticks and differs only in DateKind and Offset. 0001-01-02T00:00:01.5 gives 864,000,000,000 +
    // 15,000,000 ticks.
    result.Ticks = (std::chrono::sys_days(date) - Epoch()).count() * TicksPerDay
        + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond + fraction;
    if (at == text.size())
        return result;
    if (text[at] == 'Z' && at + 1 == text.size()) {
        result.DateKind = Kind::Utc;
        return result;
    }
    int offsetHours = 0, offsetMinutes = 0;
    // The exact length rules out trailing text and short forms such as "+01". "-05:30" becomes
    // (300 + 30) * -1 = -330 minutes.
    if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && ReadNumber(text, at + 1, 2, offsetHours)
        && text[at + 3] == ':' && ReadNumber(text, at + 4, 2, offsetMinutes) && offsetHours <= 14
        && offsetMinutes <= 59) {
        result.DateKind = Kind::Local;
        result.Offset = std::chrono::minutes((offsetHours * 60 + offsetMinutes) * (text[at] == '-' ? -1 : 1));
        return result;
    }
    return std::nullopt;
}

engine::Preferences& PreferenceStoreExtras::Store()
{
    auto* world = engine::World::Current();
    if (!world)
        throw std::logic_error("PreferenceStoreExtras: there is no world");
    return world->GetPreferences();
}

bool PreferenceStoreExtras::GetBool(std::string_view key, bool defaultValue)
{
    // An integer other than 1 reads as false, even when the default is true.
    return Store().GetInt(key, defaultValue ? True : False) == True;
}

void PreferenceStoreExtras::SetBool(std::string_view key, bool value)
{
    Store().SetInt(key, value ? True : False);
}

StoredDateTime PreferenceStoreExtras::GetDateTime(std::string_view key, StoredDateTime defaultValue)
{
    const auto text = Store().GetString(key);
    if (text.empty())
        return defaultValue;
    auto parsed = StoredDateTime::Parse(text);
    // Only text that is present but unreadable is worth a warning; empty text has already returned
    // the default silently.
    if (!parsed) {
        Log()->Warn("Preference {0} holds no date; the default is used", std::string(key));
        return defaultValue;
    }
    return *parsed;
}

void PreferenceStoreExtras::SetDateTime(std::string_view key, const StoredDateTime& value)
{
    Store().SetString(key, value.ToIso8601());
}

void PreferenceStoreExtras::PrintKeyToLog(std::string_view key, ValueType type)
{
    auto& store = Store();
    if (!store.HasKey(key)) {
        Log()->Info("Key [" + std::string(key) + "] does not exist");
        return;
    }
    std::string value;
    switch (type) {
    case ValueType::Text:
        value = store.GetString(key);
        break;
    case ValueType::Integer:
        value = std::to_string(store.GetInt(key));
        break;
    case ValueType::Float: {
        char text[32];
        // %g keeps six significant digits and drops trailing zeros, so 0.5 is logged as "0.5" and
        // 1234567 as "1.23457e+06".
        std::snprintf(text, sizeof text, "%g", static_cast<double>(store.GetFloat(key)));
        value = text;
        break;
    }
    case ValueType::Boolean:
        value = store.GetInt(key) == True ? "True" : "False";
        break;
    // The key test comes first, so a missing key is logged even for Other.
    case ValueType::Other:
        return;
    }
    Log()->Info(std::string(key) + " - " + value);
}

} // namespace ruvo
