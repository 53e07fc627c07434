#pragma once

// CountdownAlertViewModel: a one-button alert that also shows the time left until a moment (server clock),
// refreshed every second while it is on screen ("TimeLeft"). It takes the alerts whose custom payload is of type
// CountdownAlert (the popup manager makes them from CountdownAlertPopupDto requests); the standard popup leaves
// those alone. Main thread.

#include "core/wire/DateTime.h"
#include "ui/popups/StandardPopupViewModel.h"

#include <optional>
#include <string>

namespace ruvo::ui {

class CountdownAlertViewModel : public StandardPopupViewModel {
public:
    static constexpr const char* TargetKey = "DisplayedTimeCountdownTo";

    static void Register(engine::TypeRegistry& registry);

    // The target of the alert on screen (UTC).
    std::optional<DateTime> DisplayedTimeCountdownTo;

    // The countdown text: up to two units with the last one expanded; empty without a target, and the text of a
    // zero span once the target has passed.
    std::string TimeLeft() const;
    bool IsCountingDown() const { return _updateTimerCoroutine.IsRunning(); }

    bool EventIsForMe(const AlertForVMEvent& alert) const override;
    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;

protected:
    void OnEnable() override;
    void ApplyCustomData(const AlertForVMEvent& alert) override;

private:
    void StartCounting();
    engine::Routine UpdateTimer();

    engine::Coroutine _updateTimerCoroutine;
    mutable std::string _timeRemainingBuilder;
    // Between the transition in and out: the routine starts as soon as the object is active.
    bool _counting = false;
};

} // namespace ruvo::ui
