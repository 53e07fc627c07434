#pragma once

// TimeOutYieldInstruction: the wait of a routine on one HTTP exchange. The wait ends when the exchange
// is done, when nothing has been sent or received for the inactivity time-out (TimedOut), when it is
// cancelled (IsCanceled; the exchange is aborted), or when the services shut down. While it waits it
// reports download progress and raises the process-wide slow-network warning once an exchange has been
// silent longer than the threshold, and the all-clear when any watched exchange next completes.
//
// Time is the engine's unscaled time of the current world, sampled once per frame, so a test on a fake
// clock decides exactly when the time-out falls. The time-out is one of inactivity: every byte sent or
// received starts it again. An owner may add an overall deadline (SetDeadline), after which the wait ends
// as timed out however steadily bytes arrive, so that a trickling exchange cannot hold its caller for ever.
//
// Main thread only (the engine asks KeepWaiting once per frame); the shared warning state and the set
// of live instances are not locked.

#include "platform/engine/Routine.h"
#include "platform/net/HttpTransport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

namespace ruvo {

class TimeOutYieldInstruction final : public engine::WaitObject {
public:
    static constexpr std::string_view SlowNetworkReason = "NoResponseWithinThresholdSeconds";

    // progress: the exchange's download progress (0 to 1), where the client can tell it.
    TimeOutYieldInstruction(std::shared_ptr<net::IHttpCall> request, float networkTimeoutSeconds, bool canCancel,
        std::function<float()> downloadProgress = {});
    ~TimeOutYieldInstruction() override;
    TimeOutYieldInstruction(const TimeOutYieldInstruction&) = delete;
    TimeOutYieldInstruction& operator=(const TimeOutYieldInstruction&) = delete;

    bool KeepWaiting() override;

    float TotalTime() const;
    // Ends the wait as timed out once it has lasted this long in all (seconds of unscaled time); 0: none.
    void SetDeadline(float totalSeconds) { _deadlineSeconds = totalSeconds; }
    bool TimedOut() const { return _timedOut; }
    bool IsCanceled() const { return _isCanceled; }
    std::function<void(float)> DownloadProgressMonitor;

    void Cancel();
    // Cancels every live wait that may be cancelled (raw downloads; never API requests or heartbeats).
    static void CancelAll();
    static std::size_t ActiveCount() { return ActiveInstances().size(); }
    // Whether a slow-network warning is in force.
    static bool HasWarnedSlowNetwork() { return _hasWarnedSlowNetwork; }
    // Clears the warning and forgets every live wait (tests; a second start-up).
    static void RestoreInitialState();

private:
    static std::unordered_set<TimeOutYieldInstruction*>& ActiveInstances();
    static double Now();
    void Leave();

    std::shared_ptr<net::IHttpCall> _request;
    std::function<float()> _downloadProgress;
    float _networkTimeoutSeconds;
    float _deadlineSeconds = 0;
    bool _canCancel;
    double _startTime;
    double _lastByteTime;
    std::int64_t _uploadedBytes = 0;
    std::int64_t _downloadedBytes = 0;
    float _previousAnnouncedDownloadProgress = 0;
    bool _isCanceled = false;
    bool _timedOut = false;

    static inline bool _hasWarnedSlowNetwork = false;
};

} // namespace ruvo
