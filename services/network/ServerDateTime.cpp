#include "services/network/ServerDateTime.h"

#include "services/core/BackgroundWork.h"

#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace ruvo {

ServerDateTime::ServerDateTime(DateTime serverTimeUtc)
    : _serverTimeUtc(serverTimeUtc)
    , _secondsSinceServerTime(GetSecondsSinceStartup())
{ }

double ServerDateTime::GetSecondsSinceStartup()
{
    return BackgroundWork::RealtimeSinceStartup();
}

// The difference is kept in double precision: in single precision the estimate would drift by whole
// seconds once the application has run for some months.
DateTime ServerDateTime::UtcNow() const
{
    auto elapsedTicks = static_cast<std::int64_t>(
        (GetSecondsSinceStartup() - _secondsSinceServerTime) * static_cast<double>(TimeSpan::TicksPerSecond));
    auto ticks = _serverTimeUtc.Ticks() + elapsedTicks;
    if (!DateTime::IsValidTicks(ticks)) {
        ticks = ticks < DateTime::MinTicks ? DateTime::MinTicks : DateTime::MaxTicks;
    }
    return DateTime(ticks, DateTimeKind::Utc);
}

namespace {

std::atomic<std::shared_ptr<const ServerDateTime>>& Estimate()
{
    static std::atomic<std::shared_ptr<const ServerDateTime>> estimate;
    return estimate;
}

std::shared_ptr<const ServerDateTime> CurrentEstimate()
{
    auto current = Estimate().load();
    if (current) {
        return current;
    }
    auto first = std::make_shared<const ServerDateTime>(ServerClock::DeviceUtcNow());
    std::shared_ptr<const ServerDateTime> expected;
    // Whoever reads first fixes the start; a concurrent first read takes the same one.
    if (Estimate().compare_exchange_strong(expected, first)) {
        return first;
    }
    return expected;
}

bool ReadNumber(std::string_view& text, std::size_t digits, int& value)
{
    if (text.size() < digits) {
        return false;
    }
    for (std::size_t i = 0; i < digits; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return true;
}

bool Expect(std::string_view& text, std::string_view literal)
{
    if (!text.starts_with(literal)) {
        return false;
    }
    text.remove_prefix(literal.size());
    return true;
}

int IndexOfName(std::string_view& text, const std::array<std::string_view, 12>& names, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (text.size() >= 3) {
            bool same = true;
            for (std::size_t c = 0; c < 3; ++c) {
                same = same
                    && std::tolower(static_cast<unsigned char>(text[c]))
                        == std::tolower(static_cast<unsigned char>(names[i][c]));
            }
            if (same) {
                text.remove_prefix(3);
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

constexpr std::array<std::string_view, 12> Weekdays {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> Months {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

std::optional<DateTime> TryParseHttpDate(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int weekday = IndexOfName(text, Weekdays, 7);
    if (weekday < 0 || !Expect(text, ", ")) {
        return std::nullopt;
    }
    int day = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!ReadNumber(text, 2, day) || !Expect(text, " ")) {
        return std::nullopt;
    }
    int month = IndexOfName(text, Months, 12);
    if (month < 0 || !Expect(text, " ") || !ReadNumber(text, 4, year) || !Expect(text, " ")
        || !ReadNumber(text, 2, hour) || !Expect(text, ":") || !ReadNumber(text, 2, minute) || !Expect(text, ":")
        || !ReadNumber(text, 2, second) || !Expect(text, " ")) {
        return std::nullopt;
    }
    std::int64_t offsetMinutes = 0;
    if (text == "GMT" || text == "UTC" || text == "UT" || text == "Z") {
        offsetMinutes = 0;
    } else if (text.size() == 5 && (text[0] == '+' || text[0] == '-')) {
        int sign = text[0] == '-' ? -1 : 1;
        text.remove_prefix(1);
        int zoneHours = 0;
        int zoneMinutes = 0;
        if (!ReadNumber(text, 2, zoneHours) || !ReadNumber(text, 2, zoneMinutes) || zoneMinutes >= 60) {
            return std::nullopt;
        }
        offsetMinutes = sign * (zoneHours * 60 + zoneMinutes);
    } else {
        return std::nullopt;
    }
    try {
        DateTime local(year, month + 1, day, hour, minute, second, 0, DateTimeKind::Utc);
        // 0001-01-01 was a Monday.
        auto dayNumber = local.Ticks() / TimeSpan::TicksPerDay;
        if (static_cast<int>((dayNumber + 1) % 7) != weekday) {
            return std::nullopt;
        }
        auto ticks = local.Ticks() - offsetMinutes * TimeSpan::TicksPerMinute;
        if (!DateTime::IsValidTicks(ticks)) {
            return std::nullopt;
        }
        return DateTime(ticks, DateTimeKind::Utc);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

ServerDateTime ServerClock::ApproximateServerTime()
{
    return *CurrentEstimate();
}

bool ServerClock::UpdateFromDateHeader(std::optional<std::string_view> dateHeader)
{
    if (!dateHeader) {
        return false;
    }
    auto parsed = TryParseHttpDate(*dateHeader);
    if (!parsed) {
        return false;
    }
    Estimate().store(std::make_shared<const ServerDateTime>(*parsed));
    return true;
}

void ServerClock::Reset(DateTime deviceUtcNow)
{
    Estimate().store(std::make_shared<const ServerDateTime>(deviceUtcNow));
}

DateTime ServerClock::DeviceUtcNow()
{
    auto sinceEpoch
        = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count() / 100, DateTimeKind::Utc);
}

} // namespace ruvo
