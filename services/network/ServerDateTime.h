#pragma once

// ServerDateTime: an estimate of the server's current time, made of a server instant and the
// application's real time when that instant was learnt. UtcNow advances the instant by the real time
// since, read from the worker's frame-stepped copy of the monotonic clock (BackgroundWork), so a change
// of the device's date and time never moves it. Immutable once made; safe to read from any thread.
//
// ServerClock holds the process's current estimate (the network service reads and replaces it through
// ApproximateServerTime and UpdateFromDateHeader). Until the first reply with a "Date" header it runs
// from the device's UTC time of its first use.

#include "core/wire/DateTime.h"

#include <optional>
#include <string_view>

namespace ruvo {

class ServerDateTime {
public:
    // Stores the instant and the current RealtimeSinceStartup.
    ServerDateTime(DateTime serverTimeUtc); // NOLINT(google-explicit-constructor): the platform converts implicitly

    // The estimated current server time (UTC).
    DateTime UtcNow() const;
    operator DateTime() const { return UtcNow(); } // NOLINT(google-explicit-constructor)

    static double GetSecondsSinceStartup();

private:
    DateTime _serverTimeUtc;
    double _secondsSinceServerTime = 0;
};

class ServerClock {
public:
    ServerClock() = delete;

    // The current estimate, a copy: a caller that keeps it keeps counting from that older instant.
    static ServerDateTime ApproximateServerTime();

    // Replaces the estimate from a reply's "Date" header; a missing header, or one that does not parse,
    // leaves the estimate as it was. The last reply processed wins. Main thread. Answers whether it
    // replaced the estimate.
    static bool UpdateFromDateHeader(std::optional<std::string_view> dateHeader);

    // Starts the estimate again from the given device time (start-up of a test or of the service).
    static void Reset(DateTime deviceUtcNow);

    static void HandleLocalTimeChange() { }

    // The device's UTC wall clock as a DateTime.
    static DateTime DeviceUtcNow();
};

// Parses an HTTP date in the RFC 1123 form ("Sun, 06 Nov 1994 08:49:37 GMT"), also with a numeric zone
// ("+0100"), into UTC. None for anything else, including a weekday that does not match the date.
std::optional<DateTime> TryParseHttpDate(std::string_view text);

} // namespace ruvo
