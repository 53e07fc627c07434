#pragma once

// GameboardScheduler: the frame clock of the gameboard and its submitters (IGameboardScheduler). Each scheduled
// action runs once, on the main thread, in the first frame after that many seconds of game time have passed; actions
// due in the same frame run in the order they were scheduled. Actions still waiting when the component goes are
// dropped (their boards are gone with the scene). A long-lived singleton, registered in the service locator while it
// lives. Main thread.

#include "game/gameboard/GameboardCollaborators.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <functional>

namespace ruvo {

class GameboardScheduler final : public engine::Component, public IGameboardScheduler {
public:
    void ScheduleAfter(double seconds, std::function<void()> action) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine RunAfter(double seconds, std::function<void()> action);
};

} // namespace ruvo
