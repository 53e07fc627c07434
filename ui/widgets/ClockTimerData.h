#pragma once

// ClockTimerData: what a screen hands a countdown: the start and end (UTC, compared with the server clock), and an
// optional action that runs once when the end is reached (with whether it needs the exact time, so it runs also
// while the countdown is hidden). UpdateTimer replaces the times and keeps the action.

#include "core/wire/DateTime.h"

#include <functional>
#include <utility>

namespace ruvo::ui {

struct ClockTimerData {
    ClockTimerData(DateTime startTime, DateTime endTime, std::function<void()> timeoutAction,
        bool timeoutActionRequiresAccurateTime)
        : StartTime(startTime)
        , EndTime(endTime)
        , TimeoutAction(std::move(timeoutAction))
        , TimeoutActionRequiresAccurateTime(timeoutActionRequiresAccurateTime)
    { }

    void UpdateTimer(DateTime startTime, DateTime endTime)
    {
        StartTime = startTime;
        EndTime = endTime;
    }

    DateTime StartTime;
    DateTime EndTime;
    std::function<void()> TimeoutAction;
    bool TimeoutActionRequiresAccurateTime = false;
};

} // namespace ruvo::ui
