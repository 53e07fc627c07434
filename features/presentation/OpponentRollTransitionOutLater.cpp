/*
 * Chooses, each time the component is enabled, between the base class's delay and an exit one
 * frame later. The choice rests on the view model on the same object and on the service's current
 * board.
 */
#include "features/presentation/OpponentRollTransitionOutLater.h"

#include "core/common/CommonServiceFactory.h"
#include "features/presentation/OpponentDazuRollsViewModel.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/IGameboardService.h"

namespace ruvo::ui {

// --- OpponentRollTransitionOutLater ---

void OpponentRollTransitionOutLater::Register(engine::TypeRegistry& registry)
{
    registry.Define<OpponentRollTransitionOutLater, engine::Reflectable>("OpponentRollTransitionOutLater").Creatable();
}

void OpponentRollTransitionOutLater::OnEnable()
{
    auto* tray = GetComponent<OpponentDazuRollsViewModel>();
    // Before loading is done, being enabled is not yet a showing of the tray, so no exit is
    // scheduled.
    if (!tray || !tray->HasLoaded)
        return;
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    const auto board = service ? service->CurrentGameboard() : nullptr;
    // Without a service or a board the test fails and the tray leaves at once.
    if (board && (board->IsPlayerTurn() || board->IsLastDMSOpponentTurn()) && board->OpponentLastRoll()
        && board->GameType() != ruvo::GameType::Local) {
        TransitionOutLater::OnEnable();
        return;
    }
    // The tray is being shown in this very call: it leaves once its entry has begun, a frame later.
    StartCoroutine(OutAtOnce());
}

engine::Routine OpponentRollTransitionOutLater::OutAtOnce()
{
    co_await engine::WaitForNextFrame {};
    // The tray may have been hidden during that frame, and then there is nothing left to send out.
    if (auto* tray = GetComponent<OpponentDazuRollsViewModel>(); tray && GetGameObject().ActiveInHierarchy())
        tray->TransitionOut(false);
}

} // namespace ruvo::ui
