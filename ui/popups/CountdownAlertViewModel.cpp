/*
 * Takes a target moment from the alert's custom data and announces a fresh countdown text every
 * second from the transition in to the transition out. The standard popup does the showing; this
 * class adds the target, the text and one coroutine. The counting flag carries the wish to count
 * across the time when the object is not active yet.
 */
#include "ui/popups/CountdownAlertViewModel.h"

#include "platform/engine/GameObject.h"
#include "services/network/ServerDateTime.h"
#include "ui/widgets/ComponentExtensions.h"
#include "ui/widgets/TimeSpanExtensions.h"

namespace ruvo::ui {

void CountdownAlertViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<CountdownAlertViewModel, StandardPopupViewModel>("CountdownAlertViewModel")
        .Creatable()
        .Property("TimeLeft", &CountdownAlertViewModel::TimeLeft);
}

bool CountdownAlertViewModel::EventIsForMe(const AlertForVMEvent& alert) const
{
    // Only non-empty data is asked for here; whether it holds a usable target is settled in
    // ApplyCustomData.
    return alert.CustomData && alert.CustomData->Type == CustomAlertPayload::AlertType::CountdownAlert
        && !alert.CustomData->Data.empty();
}

void CountdownAlertViewModel::ApplyCustomData(const AlertForVMEvent& alert)
{
    // Cleared first, so an alert with a missing or wrongly typed target does not count down to the
    // previous one's. CustomData is not checked again: EventIsForMe has to have accepted the
    // alert.
    DisplayedTimeCountdownTo.reset();
    const auto it = alert.CustomData->Data.find(TargetKey);
    if (it != alert.CustomData->Data.end())
        if (const auto* target = it->second.TryGet<DateTime>())
            DisplayedTimeCountdownTo = *target;
}

std::string CountdownAlertViewModel::TimeLeft() const
{
    if (!DisplayedTimeCountdownTo) {
        _timeRemainingBuilder.clear();
        return _timeRemainingBuilder;
    }
    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    // A target equal to now takes the other branch, with a span of zero.
    if (*DisplayedTimeCountdownTo < now)
        TimeSpanExtensions::FriendlyTextStringBuilder(TimeSpan::Zero(), 0, &_timeRemainingBuilder, false, false);
    else
        TimeSpanExtensions::FriendlyTextStringBuilder(
            *DisplayedTimeCountdownTo - now, 2, &_timeRemainingBuilder, true, false);
    return _timeRemainingBuilder;
}

void CountdownAlertViewModel::OnWillTransitionIn()
{
    StandardPopupViewModel::OnWillTransitionIn();
    if (!DisplayedTimeCountdownTo)
        return;
    // Set before the start, so that OnEnable can start the routine if the object was still
    // inactive here.
    _counting = true;
    StartCounting();
}

void CountdownAlertViewModel::OnEnable()
{
    StandardPopupViewModel::OnEnable();
    // The segue activates the popup after it was told it will transition in.
    if (_counting && !_updateTimerCoroutine.IsRunning())
        StartCounting();
}

void CountdownAlertViewModel::OnWillTransitionOut()
{
    // Cleared before the stop, so a later OnEnable does not start the count again.
    _counting = false;
    if (_updateTimerCoroutine.IsRunning())
        StopCoroutine(_updateTimerCoroutine);
    _updateTimerCoroutine = {};
    StandardPopupViewModel::OnWillTransitionOut();
}

void CountdownAlertViewModel::StartCounting()
{
    ComponentExtensions::StartOrRestartCoroutine(*this, _updateTimerCoroutine, UpdateTimer());
}

engine::Routine CountdownAlertViewModel::UpdateTimer()
{
    while (true) {
        // The wait comes first, so the first refresh is a second after the start. The loop has no
        // end of its own and runs until it is stopped.
        co_await engine::WaitForSeconds {1};
        RaisePropertyChanged("TimeLeft", engine::Value(TimeLeft()));
    }
}

} // namespace ruvo::ui
