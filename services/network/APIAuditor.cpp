/*
 * Keeps a log of network calls with per-method counts and byte totals, fed by the network
 * service's queued and finished events. Initialize creates the containers and subscribes, but does
 * so only if AuditingActive was set beforehand. A queued request adds an entry, and its completion
 * later finds that entry by request id and fills in size and time. RestoreInitialState undoes all
 * of this.
 */
#include "services/network/APIAuditor.h"

#include "platform/engine/World.h"

#include <cctype>
#include <execinfo.h>

namespace ruvo {

APIAuditor& APIAuditor::Instance()
{
    static APIAuditor instance;
    return instance;
}

NetworkEvent<APIAuditor::LogUpdate>& APIAuditor::APILogsUpdated()
{
    static NetworkEvent<LogUpdate> event;
    return event;
}

// Takes the world's clock when there is a world, otherwise the system's. A DateTime tick is 100
// nanoseconds, hence the division: one second is 1'000'000'000 ns or 10'000'000 ticks.
DateTime APIAuditor::UtcNow()
{
    auto* world = engine::World::Current();
    const auto now = world ? world->GetTime().UtcNow() : std::chrono::system_clock::now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count() / 100, DateTimeKind::Utc);
}

void APIAuditor::RaiseUpdated()
{
    if (APILogsUpdated().HasSubscribers())
        APILogsUpdated().Raise({});
}

void APIAuditor::Initialize()
{
    if (!AuditingActive)
        return;
    APICounts.emplace();
    APILog.emplace();
    TotalBytesUp = 0;
    TotalBytesDown = 0;
    AuditStart = UtcNow();
    _finished = NetworkService::NetworkRequestFinished().Subscribe(
        [this](const NetworkRequestFinishedEventArgs& args) { AuditAPICallCompletion(args); });
    _queued = NetworkService::NetworkRequestQueued().Subscribe(
        [this](const NetworkRequestQueuedEventArgs& args) { AuditAPICall(args); });
}

void APIAuditor::ClearAPICounts()
{
    if (AuditingActive)
        APICounts.emplace();
}

// The byte totals go with the log while the per-method counts stay. A request still running at
// this point finds no entry when it finishes, so its download is not added.
void APIAuditor::ClearAPILog()
{
    if (!AuditingActive)
        return;
    APILog.emplace();
    TotalBytesUp = 0;
    TotalBytesDown = 0;
}

void APIAuditor::AuditAPICall(const NetworkRequestQueuedEventArgs& args)
{
    // HasData stands ahead of the dereferences of APICounts and APILog below.
    if (!AuditingActive || !args.Request || !HasData())
        return;
    const auto& request = *args.Request;
    ++(*APICounts)[request.MethodName];
    APILogEntry entry;
    entry.EndPoint = request.MethodName;
    entry.HttpMethod = wire::EnumToString(request.Method);
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& c : entry.HttpMethod)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    entry.RequestId = request.Id;
    entry.CallStack = CurrentStackTrace();
    entry.Priority = request.Priority;
    entry.Timestamp = UtcNow();
    entry.HasDependencies = request.DependsOn != nullptr;
    if (request.Content) {
        entry.UpBytes += static_cast<int>(request.Content->size());
        TotalBytesUp += static_cast<int>(request.Content->size());
    }
    APILog->push_back(std::move(entry));
    // Raised after the entry is stored, so a subscriber that reads the log finds it there.
    RaiseUpdated();
}

void APIAuditor::AuditAPICallCompletion(const NetworkRequestFinishedEventArgs& args)
{
    if (!AuditingActive)
        return;
    if (APILog) {
        for (auto& entry : *APILog) {
            if (entry.RequestId == args.RequestId) {
                entry.DownBytes += args.PayloadLength;
                TotalBytesDown += args.PayloadLength;
                entry.ResultTimestamp = UtcNow();
                break;
            }
        }
    }
    // Reached even when no entry matched, so an update does not prove that the log changed.
    RaiseUpdated();
}

// Sets the flag on an entry logged before its request was given a dependency. It is not cleared
// here, and no update is raised.
void APIAuditor::AddAPIDependency(const NetworkRequest<>& request)
{
    if (!AuditingActive || !request.DependsOn || !APILog)
        return;
    for (auto& entry : *APILog) {
        if (entry.RequestId == request.Id) {
            entry.HasDependencies = true;
            break;
        }
    }
}

std::string APIAuditor::CurrentStackTrace()
{
    constexpr int MaxFrames = 64;
    // The frames of this function and of the auditing calls above it say nothing about the caller.
    constexpr int SkippedFrames = 5;
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    if (symbols) {
        // A stack of five frames or fewer skips the loop, and the result is then a lone line
        // break, as it is when no symbols could be obtained.
        for (int i = SkippedFrames; i < count; ++i) {
            text += symbols[i];
            text += '\n';
        }
        // The strings lie in the same block as the array, so this one call releases everything.
        std::free(symbols); // NOLINT(cppcoreguidelines-no-malloc): owned by backtrace_symbols
    }
    return text.empty() ? "\n" : text;
}

void APIAuditor::RestoreInitialState()
{
    // Disconnecting comes first, so no event arrives while the state is being taken down.
    _queued.Disconnect();
    _finished.Disconnect();
    TotalBytesUp = 0;
    TotalBytesDown = 0;
    APICounts.reset();
    APILog.reset();
    AuditStart = DateTime();
    AuditingActive = false;
}

} // namespace ruvo
