#pragma once

// APIAuditor: an in-memory log of every queued request and its reply size, with per-route counters and
// byte totals, for a debugging view. Off unless BeginAuditing is called before the services start:
// Initialize makes the subscriptions to the queue's events only when auditing is active. The log
// grows while auditing is active, until ClearAPILog.
//
// Main thread (the request events are raised there).

#include "core/wire/DateTime.h"
#include "services/network/NetworkEvent.h"
#include "services/network/NetworkService.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

struct APILogEntry {
    std::string EndPoint;
    // The method's name in capitals ("GET", "POST" ...).
    std::string HttpMethod;
    std::string CallStack;
    bool Expanded = false;
    int UpBytes = 0;
    int DownBytes = 0;
    DateTime Timestamp;
    std::optional<DateTime> ResultTimestamp;
    std::string RequestId;
    bool HasDependencies = false;
    NetworkRequestPriority Priority = NetworkRequestPriority::High;
};

class APIAuditor {
public:
    struct LogUpdate { };

    static APIAuditor& Instance();

    // Raised after every change of the log.
    static NetworkEvent<LogUpdate>& APILogsUpdated();

    void BeginAuditing() { AuditingActive = true; }
    // Called once by the services' start-up; does nothing unless auditing is active.
    void Initialize();
    void ClearAPICounts();
    void ClearAPILog();

    void AuditAPICall(const NetworkRequestQueuedEventArgs& args);
    void AuditAPICallCompletion(const NetworkRequestFinishedEventArgs& args);
    void AddAPIDependency(const NetworkRequest<>& request);

    // The call stack here, without this function's own frames, one frame per line.
    static std::string CurrentStackTrace();

    bool HasData() const { return APICounts && APILog; }

    // Back to the state of first use, subscriptions dropped (tests; a second start-up).
    void RestoreInitialState();

    int TotalBytesUp = 0;
    int TotalBytesDown = 0;
    std::optional<std::map<std::string, int>> APICounts;
    std::optional<std::vector<APILogEntry>> APILog;
    DateTime AuditStart;
    bool AuditingActive = false;

private:
    APIAuditor() = default;
    static DateTime UtcNow();
    void RaiseUpdated();

    NetworkEvent<NetworkRequestQueuedEventArgs>::Connection _queued;
    NetworkEvent<NetworkRequestFinishedEventArgs>::Connection _finished;
};

} // namespace ruvo
