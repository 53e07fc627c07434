#pragma once

// PriorityConcurrencyLimiter: bounds how many requests are in the network at once and decides who
// goes next when a slot frees up: the waiter with the smallest key, and among equal keys the one that
// asked first. It never blocks a thread: a refused caller gets a wait object that its routine awaits;
// when the wait object is let go, the slot has already been counted for that caller.
//
// Every caller that got true from Enter, or whose waiter was let go, calls Release exactly once. A
// caller that gives up while its waiter is still queued (its routine was stopped) calls Withdraw, so
// that the slot is never handed to nobody.
//
// Main thread only; no lock.

#include "services/core/WaitUntilWithTimeout.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

namespace ruvo {

template<class T> class PriorityConcurrencyLimiter {
public:
    using Waiter = std::shared_ptr<ManualEventYieldInstruction>;

    explicit PriorityConcurrencyLimiter(int maxConcurrency) { SetMaxConcurrency(maxConcurrency); }

    int MaxConcurrency() const { return _maxConcurrency; }
    // Raising the maximum lets waiters go at once; lowering it lets nobody go until enough slots are
    // given back.
    void SetMaxConcurrency(int value)
    {
        _maxConcurrency = value;
        NotifyWaiters();
    }

    int CurrentCount() const { return _currentCount; }

    // True: a slot was taken and waiter is none. False: waiter must be awaited.
    bool Enter(const T& priority, Waiter& waiter)
    {
        if (_currentCount < _maxConcurrency) {
            ++_currentCount;
            waiter = nullptr;
            return true;
        }
        waiter = std::make_shared<ManualEventYieldInstruction>();
        _queues[priority].push_back(waiter);
        return false;
    }

    void Release()
    {
        if (_currentCount > 0)
            --_currentCount;
        NotifyWaiters();
    }

    // Forgets every held slot; queued waiters stay queued and up to MaxConcurrency of them go now.
    void Reset()
    {
        _currentCount = 0;
        NotifyWaiters();
    }

    // Takes a waiter that was never let go out of its queue. Answers false when it is not queued
    // (already let go, or unknown): then its slot, if any, is the caller's to Release.
    bool Withdraw(const Waiter& waiter)
    {
        for (auto it = _queues.begin(); it != _queues.end(); ++it) {
            auto& queue = it->second;
            auto found = std::find(queue.begin(), queue.end(), waiter);
            if (found != queue.end()) {
                queue.erase(found);
                if (queue.empty())
                    _queues.erase(it);
                return true;
            }
        }
        return false;
    }

    void NotifyWaiters()
    {
        while (_currentCount < _maxConcurrency && !_queues.empty()) {
            auto first = _queues.begin();
            Waiter waiter = std::move(first->second.front());
            first->second.pop_front();
            if (first->second.empty())
                _queues.erase(first);
            ++_currentCount;
            waiter->Go();
        }
    }

private:
    std::map<T, std::deque<Waiter>> _queues;
    int _maxConcurrency = 0;
    int _currentCount = 0;
};

} // namespace ruvo
