/*
 * Turns a start and an end time into what a small countdown clock shows, measured against the
 * approximate server time. The time-based getters cache nothing: each works out its value from the
 * two times and the present moment, so a refresh only has to announce the properties. OnEnable
 * subscribes to the one-second tick, which calls UpdateTimeDependentProperties, and that announces
 * the values and runs a due timeout action. New data replaces the times at once and does not wait
 * for a tick.
 */
#include "ui/widgets/ClockTimerViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "services/network/ServerDateTime.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/ClockTimerData.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <algorithm>
#include <memory>

namespace ruvo::ui {

namespace {

DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

} // namespace

void ClockTimerViewModel::Register(engine::TypeRegistry& registry)
{
    using C = ClockTimerViewModel;
    // RaisePropertyChanged passes these same names as strings, so a property renamed here has to
    // be renamed there too.
    registry.Define<C, ViewModel>("ClockTimerViewModel")
        .Creatable()
        .Property("Initialized", &C::Initialized)
        .Property("EventHasStarted", &C::EventHasStarted)
        .Property("EventHasEnded", &C::EventHasEnded)
        .Property("TimeInEventRatio", &C::TimeInEventRatio)
        .Property("ClockFill", &C::ClockFill)
        .Property("ShouldDisplayWarningColor", &C::ShouldDisplayWarningColor)
        .Property("ClockText", &C::ClockText);
}

void ClockTimerViewModel::Initialise(DateTime startTime, DateTime endTime)
{
    // Only the times change: an action from earlier data that has not run stays and falls due at
    // the new end.
    _startTime = startTime;
    _endTime = endTime;
    _initialized = true;
    RaiseAllPropertiesChanged();
}

void ClockTimerViewModel::InitialiseWithTimeoutAction(
    DateTime startTime, DateTime endTime, std::function<void()> timeoutAction, bool timeoutActionRequiresAccurateTime)
{
    TakeData(startTime, endTime, std::move(timeoutAction), timeoutActionRequiresAccurateTime);
}

void ClockTimerViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const ClockTimerData* timer = data.TryGet<ClockTimerData>();
    // An empty shared pointer leaves the timer null, so it is ignored like foreign data and the
    // old times stay.
    if (!timer)
        if (const auto* shared = data.TryGet<std::shared_ptr<ClockTimerData>>())
            timer = shared->get();
    if (!timer)
        return;
    // The action is copied out of the data, so passing the same data again arms it again, even
    // after it has run.
    TakeData(timer->StartTime, timer->EndTime, timer->TimeoutAction, timer->TimeoutActionRequiresAccurateTime);
}

void ClockTimerViewModel::TakeData(
    DateTime startTime, DateTime endTime, std::function<void()> timeoutAction, bool timeoutActionRequiresAccurateTime)
{
    _startTime = startTime;
    _endTime = endTime;
    _timeoutAction = std::move(timeoutAction);
    _timeoutActionRequiresAccurateTime = timeoutActionRequiresAccurateTime;
    _initialized = true;
    // Announced last, so a listener that reads the getters finds the new times.
    RaiseAllPropertiesChanged();
}

bool ClockTimerViewModel::EventHasStarted() const
{
    return _startTime <= Now();
}

bool ClockTimerViewModel::EventHasEnded() const
{
    // Both bounds are inclusive: at the exact start the event has started, and at the exact end it
    // has ended.
    return _endTime <= Now();
}

double ClockTimerViewModel::TimeInEventRatio() const
{
    // Read once, so the start check and the division use the same moment.
    const DateTime now = Now();
    if (now < _startTime)
        return 0;
    const double length = (_endTime - _startTime).TotalSeconds();
    // An event without length (or one that ends before it starts) has run its whole course once it started,
    // rather than dividing by zero into a ratio that is not a number.
    if (length <= 0)
        return 1;
    // In an event of 100 s, 25 s after the start gives 0.25; after the end the clamp holds the
    // ratio at 1.
    return std::clamp((now - _startTime).TotalSeconds() / length, 0.0, 1.0);
}

float ClockTimerViewModel::ClockFill() const
{
    // The face is full only outside the event; at the start it drops straight to three quarters.
    if (!EventHasStarted() || EventHasEnded())
        return 1;
    const double ratio = TimeInEventRatio();
    if (ratio < 0.5)
        return 0.75f;
    if (ratio < 0.75)
        return 0.5f;
    return 0.25f;
}

bool ClockTimerViewModel::ShouldDisplayWarningColor() const
{
    return EventHasEnded() || (EventHasStarted() && TimeInEventRatio() >= 0.5);
}

std::string ClockTimerViewModel::ClockText() const
{
    const DateTime now = Now();
    // The end is tested first, so an event that ends before it starts reads as over and not as
    // starting.
    if (_endTime <= now)
        return LocalizationManager::GetString("TournamentTimesUp", std::string("Time's up!"), std::string("Clock"))
            .value_or("Time's up!");
    if (_startTime <= now)
        return TimeSpanExtensions::SingleUnitRoundedToNearestFriendlyText(_endTime - now);
    return LocalizationManager::GetFormattedString("ClockTimerStartingText", std::string("Starting {0}"),
        std::string("Clock"), TimeSpanExtensions::SingleUnitRoundedToNearestFriendlyText(_startTime - now))
        .value_or("");
}

void ClockTimerViewModel::UpdateTimeDependentProperties()
{
    // A hidden clock skips the announcements and also an action that does not need the exact time.
    // That action stays pending until a tick finds the clock visible.
    if (GetGameObject().ActiveInHierarchy()) {
        RaisePropertyChanged("EventHasStarted", EventHasStarted());
        RaisePropertyChanged("EventHasEnded", EventHasEnded());
        RaisePropertyChanged("ClockText", ClockText());
        RaisePropertyChanged("ClockFill", ClockFill());
        RaisePropertyChanged("ShouldDisplayWarningColor", ShouldDisplayWarningColor());
        if (!_timeoutActionRequiresAccurateTime)
            CheckTimeout();
    }
    if (_timeoutActionRequiresAccurateTime)
        CheckTimeout();
}

void ClockTimerViewModel::CheckTimeout()
{
    // Due at the exact end as well, in line with EventHasEnded.
    if (!_timeoutAction || (_endTime - Now()).Ticks() > 0)
        return;
    // Forgotten before it runs, so an action that sets new data through this clock keeps its own.
    auto action = std::move(_timeoutAction);
    // A moved-from std::function is valid but not certain to be empty, so it is cleared
    // explicitly.
    _timeoutAction = nullptr;
    action();
}

void ClockTimerViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Disabling keeps the subscription, so later enablings stop here. If no timer was registered
    // the flag is still false, and the next enabling tries again.
    if (_registeredByCentralTimer)
        return;
    auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>();
    if (!timer)
        return;
    // The handler holds a bare pointer to this clock, so OnDestroy has to unsubscribe it before
    // the clock goes.
    timer->OnOneSecondTick.Subscribe(this, [this] { UpdateTimeDependentProperties(); });
    _registeredByCentralTimer = true;
}

void ClockTimerViewModel::OnDestroy()
{
    // The timer leaves the locator when it goes, so a gone timer is not touched.
    if (_registeredByCentralTimer)
        if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>())
            timer->OnOneSecondTick.Unsubscribe(this);
    _registeredByCentralTimer = false;
    ViewModel::OnDestroy();
}

} // namespace ruvo::ui
