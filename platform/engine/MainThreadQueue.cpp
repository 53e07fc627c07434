/*
 * Producers append under the lock, and Drain takes the whole list in one swap, then runs it
 * unlocked on the caller's thread.
 */
#include "platform/engine/MainThreadQueue.h"

#include "platform/engine/Console.h"

#include <exception>
#include <string>

namespace ruvo::engine {

void MainThreadQueue::Post(std::function<void()> action)
{
    if (!action)
        return;
    {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(action));
    }
    // Called after the lock is released, so the callback may use the queue, for example
    // HasPending, without deadlock.
    if (_onPost)
        _onPost();
}

bool MainThreadQueue::HasPending() const
{
    std::lock_guard lock(_mutex);
    return !_pending.empty();
}

std::size_t MainThreadQueue::Drain()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Leaves an empty list behind, so an action that posts adds to the next batch and does not
        // alter the one being iterated.
        batch.swap(_pending);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Console::LogError(std::string("Exception executing work on main thread: ") + e.what());
        } catch (...) {
            Console::LogError("Exception executing work on main thread: unknown exception");
        }
    }
    // Counts actions that threw as well.
    return batch.size();
}

} // namespace ruvo::engine
