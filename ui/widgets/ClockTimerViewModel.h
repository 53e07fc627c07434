#pragma once

// ClockTimerViewModel: the small clock that timed events carry: a pie fill that loses a quarter at half and at three
// quarters of the event, the time left (or until the start), a warning colour in the event's second half, and an
// optional action that runs once when the end is reached. A screen hands it a ClockTimerData through SetData, or
// calls Initialise. Every time is compared with the approximate server clock, never the device clock, and the
// clock is refreshed by CentralTimer's one-second tick from its first enabling until it is destroyed.
//
// A clock without data shows its default (minimum) times: started and ended. Main thread.

#include "core/wire/DateTime.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <string>

namespace ruvo::ui {

class ClockTimerViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void Initialise(DateTime startTime, DateTime endTime);
    void InitialiseWithTimeoutAction(DateTime startTime, DateTime endTime, std::function<void()> timeoutAction,
        bool timeoutActionRequiresAccurateTime);
    // Takes a ClockTimerData (boxed, or a boxed shared pointer to one); other data is ignored.
    void SetData(const engine::Value& data) override;

    bool Initialized() const { return _initialized; }
    bool EventHasStarted() const;
    bool EventHasEnded() const;
    // 0 before the start, else the elapsed share of the event, 0 to 1. An event without length is over: 1.
    double TimeInEventRatio() const;
    float ClockFill() const;
    bool ShouldDisplayWarningColor() const;
    // The short, bar and ladder clocks of other screens derive from this one and word it their own way.
    virtual std::string ClockText() const;

    // The one-second tick: the visible clock re-announces its properties; the action runs when it is due.
    void UpdateTimeDependentProperties();
    bool IsSubscribedToCentralTimer() const { return _registeredByCentralTimer; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TakeData(DateTime startTime, DateTime endTime, std::function<void()> timeoutAction,
        bool timeoutActionRequiresAccurateTime);
    void CheckTimeout();

    DateTime _startTime;
    DateTime _endTime;
    bool _initialized = false;
    std::function<void()> _timeoutAction;
    bool _timeoutActionRequiresAccurateTime = false;
    bool _registeredByCentralTimer = false;
};

} // namespace ruvo::ui
