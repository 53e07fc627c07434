#pragma once

// BackgroundWork: the client's single worker thread and its bridge back to the main thread.
//
// Owns: the job queue (work + optional completion), the main-thread action queue, and the worker
// thread. One instance per process, added as a component to the services' routine host.
//
// Threads: jobs are handed over on the main thread and run on the worker thread one at a time, in
// hand-over order. Each job's completion is queued for the main thread and runs in the frame step
// (Update) of a later frame, in the order in which the works finished — also when the work failed,
// so every caller learns that its job has ended. Any thread may queue a plain action for the main
// thread. The job queue and the main-thread queue each have their own lock and no code holds both.
//
// Shut-down: the worker runs the jobs queued until its queue is empty (also those handed over while its
// last pass ran), then ends; ShutDown waits at
// most ShutDownWaitMilliseconds for that. If a job outlasts the wait, shut-down goes on without it and
// the destructor joins the thread once the job has returned, so the thread is never left running
// unowned (a job that never returns would block the destructor).
//
// Without a thread (UseThread false: platforms without threads and deterministic tests) every job
// runs, with its completion, inside ScheduleBackgroundWork.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ruvo {

// What the worker tells the realtime channel service when the application is paused or resumed. The
// realtime channel service registers itself in the service locator under this interface; with none
// registered, pause and resume do nothing.
class IRealtimeChannelPauseHandling {
public:
    virtual ~IRealtimeChannelPauseHandling() = default;
    virtual void HandleApplicationPaused() = 0;
    virtual void HandleApplicationUnpaused() = 0;
};

class BackgroundWork {
public:
    using Action = std::function<void()>;
    // (work item, whether it runs on the worker thread)
    using WorkObserver = std::function<void(const Action& work, bool onWorkerThread)>;

    enum class LogLevel { Error, Assert, Warning, Log, Exception };

    struct Job {
        Action Work;
        Action Completion;
    };

    // Keeps an OnWorkBegin / OnWorkEnd subscriber attached while it lives.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();
        void Disconnect();

    private:
        friend class BackgroundWork;
        Subscription(bool begin, std::uint64_t id)
            : _begin(begin)
            , _id(id)
        { }
        bool _begin = true;
        std::uint64_t _id = 0;
    };

    static constexpr int ShutDownWaitMilliseconds = 5000;
    static constexpr int DrainTimeoutMilliseconds = 120000;
    static constexpr int DrainStepMilliseconds = 33;
    static constexpr float DestroyDelaySeconds = 1.0F / 60.0F;
    // The OS thread name; Linux keeps at most 15 characters of "OrvantaBackgroundWork".
    static constexpr std::string_view ThreadName = "OrvantaBackgroundWork";
    static constexpr std::string_view OsThreadName = "OrvantaBgWork";

    // shutDownWait: how long ShutDown waits for the worker (tests shorten it).
    explicit BackgroundWork(
        std::chrono::milliseconds shutDownWait = std::chrono::milliseconds(ShutDownWaitMilliseconds));
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    virtual ~BackgroundWork();

    void ScheduleBackgroundWork(Action work, Action onComplete = {});
    void ExecuteInMainThread(Action work);

    bool IsMainThread() const;
    bool IsWorkerThread() const;
    bool HasWorkRemaining() const;

    // Runs frame steps on the calling (main) thread until no work is left, then calls onDrained.
    void Drain(const Action& onDrained = {});
    void ShutDown(const Action& onComplete = {});
    // Blocks until the worker thread has ended and joins it; for the owner's tear-down after ShutDown.
    void WaitForWorkerToEnd() { JoinWorker(); }

    void Log(std::string_view message) { Log(LogLevel::Log, message); }
    void LogError(std::string_view message) { Log(LogLevel::Error, message); }
    void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
    void Log(LogLevel level, std::string_view message);

    // Component start: records the main thread and starts the worker.
    void Start();
    // Main-thread frame step.
    void Update();
    void OnApplicationPause(bool paused);

    // Seconds of real time since start-up, copied once per frame; readable from any thread.
    static double RealtimeSinceStartup() { return _realtimeSinceStartup.load(); }
    static void SetRealtimeSinceStartup(double seconds) { _realtimeSinceStartup.store(seconds); }
    static bool UseThread() { return _useThread.load(); }
    static void SetUseThread(bool useThread) { _useThread.store(useThread); }

    [[nodiscard]] static Subscription OnWorkBegin(WorkObserver observer);
    [[nodiscard]] static Subscription OnWorkEnd(WorkObserver observer);

protected:
    // Engine seams, overridden by the component that runs in the engine.
    virtual double ReadRealtimeSinceStartup() const { return RealtimeSinceStartup(); }
    virtual void WriteLog(LogLevel level, std::string_view message);
    virtual void DestroyAfter(float seconds);
    virtual void NotifyRealtimeChannelPaused(bool paused);

private:
    struct WorkObserverList;

    void WorkerLoop();
    void RunJob(Job& job);
    void SignalWorkReady();
    void WaitForWorkReady(std::unique_lock<std::mutex>& lock);
    bool WaitForWorkerEnd(std::chrono::milliseconds wait);
    void JoinWorker();

    static void Notify(
        const std::atomic<std::shared_ptr<const WorkObserverList>>& observers, const Action& work, bool onWorkerThread);
    static Subscription Subscribe(bool begin, WorkObserver observer);
    static void Unsubscribe(bool begin, std::uint64_t id);

    // The job queue, and the worker's wake-up: the worker sleeps on _workReadyCondition under this
    // lock, and a hand-over signals it only when it sleeps, so a job handed to a busy worker costs no
    // system call.
    mutable std::mutex _pendingJobsLock;
    std::deque<Job> _pendingJobs;
    bool _workReady = false; // auto-reset: set by SignalWorkReady, cleared as the worker wakes
    bool _workerSleeping = false;
    std::condition_variable _workReadyCondition;
    // Jobs handed over and not yet finished (queued or running), read without the lock, so that
    // asking whether work remains never holds up the worker.
    std::atomic<int> _jobsOutstanding {0};

    std::mutex _pendingMainThreadWorkLock;
    std::vector<Action> _pendingMainThreadWork;
    std::atomic<bool> _isMainThreadWorkPending {false};

    // Set by the worker loop as it ends, so that ShutDown can wait with a limit.
    std::mutex _workerEndedLock;
    std::condition_variable _workerEndedCondition;
    bool _workerEnded = false;

    const std::chrono::milliseconds _shutDownWait;
    std::thread _workThread;
    std::atomic<std::thread::id> _workThreadId {};
    std::atomic<std::thread::id> _mainThread {};
    bool _wasApplicationPaused = false;
    bool _hasStarted = false; // main thread
    std::atomic<bool> _isRunning {false};

    static inline std::atomic<double> _realtimeSinceStartup {0.0};
    static inline std::atomic<bool> _useThread {true};
    static std::atomic<std::shared_ptr<const WorkObserverList>> _onWorkBegin;
    static std::atomic<std::shared_ptr<const WorkObserverList>> _onWorkEnd;
};

} // namespace ruvo
