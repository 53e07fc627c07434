#include "features/root/TabBarViewModel.h"

#include "platform/engine/GameObject.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/viewmodel/TandriApplication.h"

// The tab bar's tooltips: the daily-team-goal completions, shown above the bar one at a time. Apart from the rest
// of the bar because the segue contract and the presentation events cannot share a translation unit.

namespace ruvo::ui {

// --- Tooltips

void TabBarViewModel::RestartTooltips()
{
    // A run stops by seeing a newer generation at its next step; so nothing outside the routine ends it mid-wait.
    ++_tooltipGeneration;
    _checkShowTooltipsCoroutine = TandriApplication::StartApplicationCoroutine(
        CheckShowTooltips(engine::Handle<TabBarViewModel>(this), _tooltipGeneration), "CheckShowTooltips");
}

void TabBarViewModel::StopTooltips()
{
    ++_tooltipGeneration;
    _checkShowTooltipsCoroutine = {};
}

engine::Routine TabBarViewModel::CheckShowTooltips(engine::Handle<TabBarViewModel> bar, std::uint64_t generation)
{
    while (true) {
        auto* current = bar.Get();
        if (!current || current->_tooltipGeneration != generation)
            co_return;
        if (current->GetGameObject().ActiveInHierarchy())
            break;
        co_await engine::WaitForNextFrame {};
    }
    auto* current = bar.Get();
    if (current->_dailyTeamGoalCompletionEvents.empty())
        co_return;
    const auto completed = current->_dailyTeamGoalCompletionEvents.front();
    current->_dailyTeamGoalCompletionEvents.pop_front();
    ViewModel* chosen = nullptr;
    if (!completed.CompletedChallenge.IsNone()) {
        if (auto* overlay = current->_dailyTeamGoalChallengeViewModel.Get()) {
            overlay->SetData(completed.CompletedChallenge);
            chosen = overlay;
        }
    } else if (completed.DailyTeamGoalResponse) {
        if (auto* overlay = current->_dailyTeamGoalViewModel.Get()) {
            overlay->SetGoal(completed.DailyTeamGoalResponse);
            chosen = overlay;
        }
    }
    if (!chosen)
        co_return;
    chosen->Transition(nullptr, false);
    TandriApplication::StartApplicationCoroutine(
        DeferredHide(bar, engine::Handle<ViewModel>(chosen)), "TabBarTooltipHide");
}

engine::Routine TabBarViewModel::DeferredHide(engine::Handle<TabBarViewModel> bar, engine::Handle<ViewModel> overlay)
{
    if (!overlay.Get())
        co_return;
    co_await engine::WaitForSeconds {TooltipSeconds};
    double outSeconds = TooltipOutSeconds;
    if (auto* shown = overlay.Get()) {
        if (shown->IsActiveAndEnabled())
            shown->TransitionOut(false);
        if (const auto* segue = shown->GetGameObject().GetComponent<Segue>(); segue && segue->segueTime > 0)
            outSeconds = segue->segueTime;
    }
    co_await engine::WaitForSeconds {outSeconds};
    if (auto* current = bar.Get())
        current->RestartTooltips();
}

} // namespace ruvo::ui
