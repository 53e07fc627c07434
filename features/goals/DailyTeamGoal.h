#pragma once

// What the tab bar uses of the daily team goal: whether today's goal was shown, the completions it presents above
// the bar, and the three overlays it holds as children to present them. The manager is found in the service
// locator; until the daily team goal is built nothing is registered, no completion arrives and its badge stays
// off. The overlays keep the data they are given for their content (built with the goal's screens). Main thread.

#include "core/clubs/DailyTeamGoalResponse.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ruvo::ui {

class IDailyTeamGoalManager {
public:
    static constexpr const char* HaveShownTodayProperty = "HaveShownToday";

    virtual ~IDailyTeamGoalManager() = default;
    // True when there is no goal or today's goal popup was already shown.
    virtual bool HaveShownToday() const = 0;
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }
    // Makes the reply the current goal and updates the family team's members; onFinish runs once that is done.
    virtual void UpdateDailyTeamGoal(
        std::shared_ptr<ruvo::DailyTeamGoalResponse> /*newGoal*/, std::function<void()> onFinish)
    {
        if (onFinish)
            onFinish();
    }
};

// A challenge of the daily team goal, or the whole goal, was completed: exactly one of the two is set. The
// challenge travels as the goal subsystem's boxed record, handed to the challenge overlay as its data.
struct DailyTeamGoalChallengeCompletedEvent {
    engine::Value CompletedChallenge;
    std::shared_ptr<ruvo::DailyTeamGoalResponse> DailyTeamGoalResponse;
    bool IsEmpty() const { return CompletedChallenge.IsNone() && !DailyTeamGoalResponse; }
};

// The player reached a new level (the awards' own announcement).
struct LeveledUpEvent {
    std::int32_t LevelReached = 0;
};

// The overlay of a completed challenge.
class DailyTeamGoalChallengeViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void SetData(const engine::Value& data) override { ViewModel::SetData(data); }
};

// The overlay of a completed goal.
class DailyTeamGoalOverlayViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void SetData(const engine::Value& data) override { ViewModel::SetData(data); }
    const std::shared_ptr<ruvo::DailyTeamGoalResponse>& Goal() const { return _goal; }
    void SetGoal(std::shared_ptr<ruvo::DailyTeamGoalResponse> goal) { _goal = std::move(goal); }

private:
    std::shared_ptr<ruvo::DailyTeamGoalResponse> _goal;
};

// The third overlay above the tab bar: the tooltip shown once after a game consumable was bought; it only closes
// (Dismiss pops the top of the navigation stack).
class GameConsumablesOverlayViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void Dismiss();
};

} // namespace ruvo::ui
