/*
 * Decides once per frame whether a wait on an HTTP exchange goes on, and raises the slow-network
 * warning and its all-clear on the way. Live waits are kept as raw pointers in one static set,
 * which CancelAll walks, so a wait must leave the set when it ends or is destroyed. The warning
 * flag and the event record are shared as well: one wait may raise the warning and another clear
 * it.
 */
#include "services/network/TimeOutYieldInstruction.h"

#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/network/SlowNetworkStatusChangedEvent.h"

#include <vector>

namespace ruvo {

namespace {

// One record for every raise, as the handlers expect.
SlowNetworkStatusChangedEvent& SharedEvent()
{
    // Keeps the last exchange alive until the next raise or RestoreInitialState. A handler that
    // needs the values later must copy them.
    static SlowNetworkStatusChangedEvent event;
    return event;
}

} // namespace

TimeOutYieldInstruction::TimeOutYieldInstruction(std::shared_ptr<net::IHttpCall> request, float networkTimeoutSeconds,
    bool canCancel, std::function<float()> downloadProgress)
    : _request(std::move(request))
    , _downloadProgress(std::move(downloadProgress))
    , _networkTimeoutSeconds(networkTimeoutSeconds)
    , _canCancel(canCancel)
    , _startTime(Now())
    , _lastByteTime(_startTime)
{
    ActiveInstances().insert(this);
}

TimeOutYieldInstruction::~TimeOutYieldInstruction()
{
    // An owner may drop a wait before it has ended, and CancelAll would then follow a dangling
    // pointer. Leaving twice does no harm.
    Leave();
}

std::unordered_set<TimeOutYieldInstruction*>& TimeOutYieldInstruction::ActiveInstances()
{
    static std::unordered_set<TimeOutYieldInstruction*> instances;
    return instances;
}

double TimeOutYieldInstruction::Now()
{
    // Without a current world the clock stands at 0, so no time passes for a wait begun in that
    // state.
    auto* world = engine::World::Current();
    return world ? world->GetTime().UnscaledTime() : 0.0;
}

void TimeOutYieldInstruction::Leave()
{
    ActiveInstances().erase(this);
}

float TimeOutYieldInstruction::TotalTime() const
{
    return static_cast<float>(Now() - _startTime);
}

void TimeOutYieldInstruction::Cancel()
{
    // Only marks the wait. The exchange is aborted when KeepWaiting is next asked.
    if (_canCancel)
        _isCanceled = true;
}

void TimeOutYieldInstruction::CancelAll()
{
    const std::vector<TimeOutYieldInstruction*> copy(ActiveInstances().begin(), ActiveInstances().end());
    for (auto* instance : copy)
        instance->Cancel();
}

void TimeOutYieldInstruction::RestoreInitialState()
{
    _hasWarnedSlowNetwork = false;
    ActiveInstances().clear();
    SharedEvent() = {};
}

// The order of the checks settles ties: cancelling wins over shutdown, shutdown over completion,
// and completion over a time-out. Byte counts are read before the idle time, so bytes that arrive
// in the deciding frame still save the wait.
bool TimeOutYieldInstruction::KeepWaiting()
{
    if (_isCanceled) {
        Leave();
        if (_request)
            _request->Abort();
        return false;
    }
    if (OrvantaServices::IsShuttingDown.load()) {
        // Empties the set for every wait at once. The exchange is not aborted, and neither
        // TimedOut nor IsCanceled is set.
        ActiveInstances().clear();
        return false;
    }
    if (!_request || _request->IsDone()) {
        if (_hasWarnedSlowNetwork) {
            auto& event = SharedEvent();
            event.IsNetworkSlow = false;
            // Lowered before the raise, so a handler that asks HasWarnedSlowNetwork already sees
            // the new state.
            _hasWarnedSlowNetwork = false;
            event.NetworkRequest = _request;
            event.OfflineReason.reset();
            DomainEvents::Raise(event);
        }
        Leave();
        return false;
    }

    const double now = Now();
    if (const auto sent = _request->BytesSent(); sent != _uploadedBytes) {
        _uploadedBytes = sent;
        _lastByteTime = now;
    }
    if (const auto received = _request->BytesReceived(); received != _downloadedBytes) {
        _downloadedBytes = received;
        _lastByteTime = now;
        if (_downloadProgress) {
            const float progress = _downloadProgress();
            if (progress > _previousAnnouncedDownloadProgress) {
                if (DownloadProgressMonitor)
                    DownloadProgressMonitor(_downloadProgress());
                // Moves even when no monitor is set, so a monitor attached later hears only of
                // progress beyond this mark.
                _previousAnnouncedDownloadProgress = progress;
            }
        }
    }

    const double idle = now - _lastByteTime;
    // Strictly longer than the threshold, while the time-out below is reached at equality. With a
    // threshold of 1 s and a time-out of 2 s, 1.0 s of silence does nothing, 1.5 s warns and 2.0 s
    // ends the wait.
    if (!_hasWarnedSlowNetwork && idle > OrvantaServices::SlowNetworkWarningThresholdSeconds) {
        auto& event = SharedEvent();
        event.IsNetworkSlow = true;
        _hasWarnedSlowNetwork = true;
        event.NetworkRequest = _request;
        event.OfflineReason = std::string(SlowNetworkReason);
        DomainEvents::Raise(event);
    }

    // With a time-out of 2 s, a deadline of 10 s and a byte every second, the idle time never
    // reaches 2, and the deadline ends the wait at 10.
    _timedOut = idle >= _networkTimeoutSeconds || (_deadlineSeconds > 0 && now - _startTime >= _deadlineSeconds);
    if (!_timedOut)
        return true;
    Leave();
    return false;
}

} // namespace ruvo
