/*
 * Hands each console entry first to an optional observer and then to one process-wide sink, or to
 * stderr when no sink is set. The sink sits behind a shared pointer in a slot guarded by a mutex,
 * while the observer is a bare function pointer in an atomic, so looking it up takes no mutex.
 */
#include "platform/engine/Console.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace ruvo::engine {

namespace {

void WriteToStderr(ConsoleSeverity severity, std::string_view message)
{
    std::string line;
    // Room for the longest prefix, the 9 characters of "warning: ", and the newline.
    line.reserve(message.size() + 12);
    if (severity == ConsoleSeverity::Warning)
        line += "warning: ";
    else if (severity == ConsoleSeverity::Error)
        line += "error: ";
    line += message;
    line += '\n';
    // One write per entry so that lines from several threads do not interleave mid-line.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::mutex& SinkMutex()
{
    // Built on first use, so static objects in other source files can log during their own
    // start-up.
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const ConsoleSink>& SinkSlot()
{
    static std::shared_ptr<const ConsoleSink> sink;
    return sink;
}

std::atomic<LogLineObserver> gObserver {nullptr};

} // namespace

void Console::Write(ConsoleSeverity severity, std::string_view message)
{
    Observe(message);
    std::shared_ptr<const ConsoleSink> sink;
    {
        std::lock_guard lock(SinkMutex());
        // This copy keeps the sink alive while it runs, even if another thread replaces it
        // meanwhile.
        sink = SinkSlot();
    }
    // The sink runs outside the lock, so a sink that logs (or swaps the sink) cannot dead-lock.
    if (sink && *sink)
        (*sink)(severity, message);
    else
        WriteToStderr(severity, message);
}

ConsoleSink Console::SetSink(ConsoleSink sink)
{
    auto next = sink ? std::make_shared<const ConsoleSink>(std::move(sink)) : nullptr;
    std::shared_ptr<const ConsoleSink> previous;
    {
        std::lock_guard lock(SinkMutex());
        previous = std::exchange(SinkSlot(), std::move(next));
    }
    return previous ? *previous : ConsoleSink {};
}

LogLineObserver Console::SetObserver(LogLineObserver observer)
{
    return gObserver.exchange(observer, std::memory_order_acq_rel);
}

void Console::Observe(std::string_view line)
{
    if (auto observer = gObserver.load(std::memory_order_acquire))
        observer(line);
}

bool Console::IsObserved()
{
    return gObserver.load(std::memory_order_acquire) != nullptr;
}

} // namespace ruvo::engine
