/*
 * Runs jobs one at a time on a single worker thread and returns their completions to the main
 * thread, or does everything inside the call when threading is off. A scheduled job goes into a
 * queue that the worker takes over as a whole batch; each completion then waits in a second queue
 * until the main thread's next Update. Start must be called on the main thread, because it records
 * the calling thread as such. ShutDown clears the running flag, wakes the worker and waits a
 * limited time while it empties the queue; the destructor joins whatever is left.
 */
#include "services/core/BackgroundWork.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"

#include <chrono>
#include <exception>
#include <pthread.h>
#include <stdexcept>
#include <utility>

namespace ruvo {

namespace {

// Rethrows the stored exception just to learn its type, so the pointer must not be null. The text
// is returned as a copy and stays valid after the exception is gone.
std::string DescribeFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

constexpr std::string_view WorkerLogNote
    = " - NOTE: logging from background workers is expensive and shouldn't be done in production builds";

} // namespace

// A list is not altered once it has been published; adding or removing an observer builds a new
// one. Observers are called in the order they subscribed.
struct BackgroundWork::WorkObserverList {
    std::vector<std::pair<std::uint64_t, WorkObserver>> Observers;
};

// Static, so observers see the jobs of every BackgroundWork object. The pointer is null until the
// first subscription; after the last one leaves it holds an empty list.
std::atomic<std::shared_ptr<const BackgroundWork::WorkObserverList>> BackgroundWork::_onWorkBegin {};
std::atomic<std::shared_ptr<const BackgroundWork::WorkObserverList>> BackgroundWork::_onWorkEnd {};

// ---- Subscriptions ------------------------------------------------------------------------------

BackgroundWork::Subscription::Subscription(Subscription&& other) noexcept
    : _begin(other._begin)
    , _id(std::exchange(other._id, 0))
{ }

BackgroundWork::Subscription& BackgroundWork::Subscription::operator=(Subscription&& other) noexcept
{
    // Without this test, moving a subscription onto itself would disconnect it.
    if (this != &other) {
        Disconnect();
        _begin = other._begin;
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

BackgroundWork::Subscription::~Subscription()
{
    Disconnect();
}

// An id of 0 means "not subscribed". The id is zeroed as it is handed over, so a second call, or
// the destructor after an explicit call, does nothing.
void BackgroundWork::Subscription::Disconnect()
{
    if (_id != 0) {
        BackgroundWork::Unsubscribe(_begin, std::exchange(_id, 0));
    }
}

// The caller must keep the returned object: dropping it disconnects the observer at once.
BackgroundWork::Subscription BackgroundWork::OnWorkBegin(WorkObserver observer)
{
    return Subscribe(true, std::move(observer));
}

BackgroundWork::Subscription BackgroundWork::OnWorkEnd(WorkObserver observer)
{
    return Subscribe(false, std::move(observer));
}

// Subscribers are replaced as a whole list (compare-and-swap), so that either thread can add or remove
// one while the other is notifying, without a lock.
BackgroundWork::Subscription BackgroundWork::Subscribe(bool begin, WorkObserver observer)
{
    // Counting starts at 1 because 0 marks an empty subscription.
    static std::atomic<std::uint64_t> nextId {1};
    auto id = nextId.fetch_add(1);
    auto& slot = begin ? _onWorkBegin : _onWorkEnd;
    auto current = slot.load();
    std::shared_ptr<const WorkObserverList> replacement;
    do {
        auto list = current ? std::make_shared<WorkObserverList>(*current) : std::make_shared<WorkObserverList>();
        // The observer is copied, not moved, because the loop may run again: a failed exchange
        // puts the newest list into current, and the replacement is rebuilt from that.
        list->Observers.emplace_back(id, observer);
        replacement = std::move(list);
    } while (!slot.compare_exchange_weak(current, replacement));
    return Subscription(begin, id);
}

// A Notify that loaded the list earlier still calls the removed observer, possibly after this
// returns. What the observer captures must allow for that.
void BackgroundWork::Unsubscribe(bool begin, std::uint64_t id)
{
    auto& slot = begin ? _onWorkBegin : _onWorkEnd;
    auto current = slot.load();
    std::shared_ptr<const WorkObserverList> replacement;
    do {
        auto list = std::make_shared<WorkObserverList>();
        if (current) {
            for (const auto& entry : current->Observers) {
                if (entry.first != id) {
                    list->Observers.push_back(entry);
                }
            }
        }
        replacement = std::move(list);
    } while (!slot.compare_exchange_weak(current, replacement));
}

void BackgroundWork::Notify(
    const std::atomic<std::shared_ptr<const WorkObserverList>>& observers, const Action& work, bool onWorkerThread)
{
    // Loaded once and kept alive by this pointer, so an observer may subscribe or unsubscribe
    // during the loop; the change counts from the next Notify.
    auto list = observers.load();
    if (!list) {
        return;
    }
    for (const auto& [id, observer] : list->Observers) {
        observer(work, onWorkerThread);
    }
}

// ---- Lifecycle ----------------------------------------------------------------------------------

BackgroundWork::BackgroundWork(std::chrono::milliseconds shutDownWait)
    : _shutDownWait(shutDownWait)
{ }

// If ShutDown has run, the flag is already false and only the join remains. This join has no time
// limit, so it also waits for a worker that ShutDown gave up on.
BackgroundWork::~BackgroundWork()
{
    if (_isRunning.exchange(false)) {
        SignalWorkReady();
    }
    JoinWorker();
}

void BackgroundWork::Start()
{
    // Once only: a worker stopped before its component's start (see ShutDown) stays stopped.
    if (_hasStarted) {
        return;
    }
    _hasStarted = true;
    _mainThread.store(std::this_thread::get_id());
    // Set before the thread exists: the worker reads the flag after its first pass and would end
    // at once if it still found false.
    _isRunning.store(true);
    if (UseThread() && !_workThread.joinable()) {
        _workThread = std::thread([this] {
            // The thread's id is published before the loop can run a job that asks IsWorkerThread.
            _workThreadId.store(std::this_thread::get_id());
            // The temporary string supplies the terminating null that the C call needs. Linux
            // refuses names longer than 15 characters and leaves the thread's name as it was.
            pthread_setname_np(pthread_self(), std::string(OsThreadName).c_str());
            WorkerLoop();
        });
        // A second store of the same id, so that the main thread also knows it at once.
        _workThreadId.store(_workThread.get_id());
    }
}

void BackgroundWork::ShutDown(const Action& onComplete)
{
    // A worker shut down before its first frame (the process quits in the frame it started) still runs
    // the jobs handed to it, so no queued save is lost: its thread starts now and ends below.
    if (!_hasStarted) {
        Start();
    }
    // The exchange lets only the first call signal and wait; a repeated call goes straight to its
    // onComplete.
    if (_isRunning.exchange(false)) {
        SignalWorkReady();
        if (_workThread.joinable()) {
            // Joins only once the worker has reported its end, so the join is short. On a timeout
            // the thread stays joinable and is left to the destructor.
            if (WaitForWorkerEnd(_shutDownWait)) {
                JoinWorker();
            } else {
                WriteLog(LogLevel::Warning, "Background work did not finish within the shut-down wait; going on");
            }
        }
        DestroyAfter(DestroyDelaySeconds);
    }
    if (onComplete) {
        onComplete();
    }
}

bool BackgroundWork::WaitForWorkerEnd(std::chrono::milliseconds wait)
{
    std::unique_lock lock(_workerEndedLock);
    // Returns at once if the worker has already ended, and false if the wait runs out first. The
    // flag is tested under its lock, so an end reported just before the wait is not missed.
    return _workerEndedCondition.wait_for(lock, wait, [this] { return _workerEnded; });
}

void BackgroundWork::JoinWorker()
{
    // A thread cannot join itself, which would throw. After the first join the thread is no longer
    // joinable, so further calls do nothing.
    if (_workThread.joinable() && _workThread.get_id() != std::this_thread::get_id()) {
        _workThread.join();
    }
}

// ---- Jobs ---------------------------------------------------------------------------------------

void BackgroundWork::ScheduleBackgroundWork(Action work, Action onComplete)
{
    if (!UseThread()) {
        // No thread: a failing work reaches the caller and its completion does not run.
        work();
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Counted before the job is queued. The other way round, the worker could finish the job and
    // lower the count before it was ever raised.
    _jobsOutstanding.fetch_add(1);
    bool wake = false;
    {
        std::lock_guard lock(_pendingJobsLock);
        _pendingJobs.push_back(Job {std::move(work), std::move(onComplete)});
        // Read under the same lock as the push: either the worker is asleep and gets woken, or it
        // will find the job in the queue before it sleeps.
        wake = _workerSleeping;
    }
    // A worker that is awake takes the job on its next pass without being told.
    if (wake) {
        _workReadyCondition.notify_one();
    }
}

// Wakes the worker without a job. The flag is needed because the wait goes back to sleep when the
// queue is empty and nothing else is set.
void BackgroundWork::SignalWorkReady()
{
    {
        std::lock_guard lock(_pendingJobsLock);
        _workReady = true;
    }
    _workReadyCondition.notify_one();
}

// The caller holds the lock; the wait gives it up while asleep and has it again on return. If a
// job or signal is already there, it does not sleep at all.
void BackgroundWork::WaitForWorkReady(std::unique_lock<std::mutex>& lock)
{
    _workerSleeping = true;
    _workReadyCondition.wait(lock, [this] { return _workReady || !_pendingJobs.empty(); });
    _workerSleeping = false;
    _workReady = false;
}

// Counts jobs queued or running. Completions waiting for the main thread are not included, so
// Drain tests for those separately.
bool BackgroundWork::HasWorkRemaining() const
{
    return _jobsOutstanding.load() > 0;
}

void BackgroundWork::WorkerLoop()
{
    std::deque<Job> batch;
    // The running flag is tested after each pass, never before the first wait: ShutDown signals the
    // event, so the jobs queued before it run even when the thread had not reached its loop yet.
    bool running = true;
    bool jobsLeft = false;
    while (running) {
        try {
            {
                std::unique_lock lock(_pendingJobsLock);
                if (!jobsLeft && _pendingJobs.empty()) {
                    WaitForWorkReady(lock);
                }
                // Clearing a shut-down signal here loses nothing: ShutDown clears the running flag
                // before it signals, and that flag is read after this pass.
                _workReady = false;
                // Taking the whole queue at once lets the jobs run without the lock, so a job may
                // schedule further jobs; they go into the next batch.
                batch.swap(_pendingJobs);
            }
            while (!batch.empty()) {
                RunJob(batch.front());
                batch.pop_front();
                // Lowered only after RunJob has queued the completion. Drain relies on this: once
                // the count is 0, the completions are already marked as pending.
                _jobsOutstanding.fetch_sub(1);
            }
        } catch (...) {
            Log(LogLevel::Error, "Exception running thread loop: " + DescribeFailure(std::current_exception()));
        }
        running = _isRunning.load();
        // A job handed over while the last pass ran (the worker already up when ShutDown cleared the flag)
        // is not in that pass's batch: the worker goes round again rather than end with it still queued, so
        // a save queued just before the shut-down is never lost.
        if (!running) {
            std::lock_guard lock(_pendingJobsLock);
            jobsLeft = !_pendingJobs.empty();
            running = jobsLeft;
        }
    }
    {
        std::lock_guard lock(_workerEndedLock);
        _workerEnded = true;
    }
    _workerEndedCondition.notify_all();
}

// If the work throws, the end observers are skipped and the failure is logged, but the completion
// still runs. An exception from a begin observer skips the work in the same way.
void BackgroundWork::RunJob(Job& job)
{
    try {
        Notify(_onWorkBegin, job.Work, true);
        job.Work();
        Notify(_onWorkEnd, job.Work, true);
    } catch (...) {
        Log(LogLevel::Error,
            "Exception running background job: " + DescribeFailure(std::current_exception()) + "\n for job "
                + "BackgroundWork.Job");
    }
    if (job.Completion) {
        ExecuteInMainThread(std::move(job.Completion));
    }
}

// ---- Main thread --------------------------------------------------------------------------------

bool BackgroundWork::IsMainThread() const
{
    // Without a worker thread, any calling thread counts as the main one.
    return !UseThread() || std::this_thread::get_id() == _mainThread.load();
}

bool BackgroundWork::IsWorkerThread() const
{
    return UseThread() && std::this_thread::get_id() == _workThreadId.load();
}

// On the main thread the work runs inside this call and its exceptions reach the caller. From
// another thread it is queued for Update, which catches and logs them.
void BackgroundWork::ExecuteInMainThread(Action work)
{
    if (UseThread() && !IsMainThread()) {
        std::lock_guard lock(_pendingMainThreadWorkLock);
        _pendingMainThreadWork.push_back(std::move(work));
        _isMainThreadWorkPending.store(true);
        return;
    }
    work();
}

void BackgroundWork::Update()
{
    // The flag spares the lock in frames with nothing to do. It is changed only together with the
    // list, under the lock.
    if (UseThread() && _isMainThreadWorkPending.load()) {
        std::vector<Action> batch;
        {
            std::lock_guard lock(_pendingMainThreadWorkLock);
            batch.swap(_pendingMainThreadWork);
            _isMainThreadWorkPending.store(false);
        }
        for (auto& action : batch) {
            // Caught per action, so one that fails does not keep the rest of the batch from
            // running.
            try {
                Notify(_onWorkBegin, action, IsWorkerThread());
                action();
                Notify(_onWorkEnd, action, IsWorkerThread());
            } catch (...) {
                WriteLog(LogLevel::Error,
                    "Exception executing work on main thread: " + DescribeFailure(std::current_exception()));
            }
        }
    }
    SetRealtimeSinceStartup(ReadRealtimeSinceStartup());
}

// Call it on the main thread, as it runs the waiting completions through Update itself. On a
// timeout it throws and onDrained is not called. The time is checked between rounds, so one long
// action can exceed the limit.
void BackgroundWork::Drain(const Action& onDrained)
{
    auto started = std::chrono::steady_clock::now();
    while (true) {
        // The count must be read first. If the pending flag were read first as false, the worker
        // could then queue a completion and lower the count to 0, and Drain would return with that
        // completion still waiting.
        if (!HasWorkRemaining() && !_isMainThreadWorkPending.load()) {
            if (onDrained) {
                onDrained();
            }
            return;
        }
        if (std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(DrainTimeoutMilliseconds)) {
            throw std::runtime_error(
                "Timeout while waiting for background work to finish - something never completed!");
        }
        Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(DrainStepMilliseconds));
    }
}

// An unpause is passed on only after a pause has been reported, so one that arrives first goes
// nowhere. While no channel service exists, a pause is not remembered either.
void BackgroundWork::OnApplicationPause(bool paused)
{
    if (!CommonServiceFactory::ServiceExists<IRealtimeChannelPauseHandling>()) {
        return;
    }
    if (paused) {
        NotifyRealtimeChannelPaused(true);
        _wasApplicationPaused = true;
    } else if (_wasApplicationPaused) {
        NotifyRealtimeChannelPaused(false);
    }
}

// ---- Logging ------------------------------------------------------------------------------------

void BackgroundWork::Log(LogLevel level, std::string_view message)
{
    if (IsWorkerThread()) {
        // The message is copied because the view may be gone when the main thread writes it in a
        // later Update.
        std::string noted(message);
        if (!noted.empty()) {
            noted += WorkerLogNote;
        }
        ExecuteInMainThread([this, level, noted = std::move(noted)] { WriteLog(level, noted); });
        return;
    }
    WriteLog(level, message);
}

void BackgroundWork::WriteLog(LogLevel level, std::string_view message)
{
    switch (level) {
    case LogLevel::Error:
    case LogLevel::Assert:
        engine::Console::LogError(message);
        break;
    case LogLevel::Warning:
        engine::Console::LogWarning(message);
        break;
    case LogLevel::Log:
    case LogLevel::Exception:
        engine::Console::Log(message);
        break;
    }
}

void BackgroundWork::DestroyAfter(float)
{ }

void BackgroundWork::NotifyRealtimeChannelPaused(bool paused)
{
    if (auto* channel = CommonServiceFactory::GetSeam<IRealtimeChannelPauseHandling>()) {
        if (paused) {
            channel->HandleApplicationPaused();
        } else {
            channel->HandleApplicationUnpaused();
        }
    }
}

} // namespace ruvo
