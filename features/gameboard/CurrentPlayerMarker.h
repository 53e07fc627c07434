#pragma once

// The turn marker of the gameboard's header: it points at the player whose turn it is, through the animator on its
// own object. When the board comes on screen the marker is placed at once by a trigger ("GoToPlayer",
// "GoToOpponent", or "GoToSoloGame" for a game with a solo win-condition score), and thereafter it moves by the bool
// "IsDevicePlayerTurn": to the opponent when the device player's turn was submitted or an opponent turn arrived, back
// to the device player when the replay of the opponent's roll has ended. A pass-and-play game always shows the local
// player. Each change waits, a frame at a time, until the animator is active and enabled; the check started as the
// board transitions in runs on the application host, so it also lands while the marker is still inactive. The
// animation reports the end of a move through FinishedAnimatingTurnMarker. Main thread.

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEventListeners.h"

#include <memory>

namespace ruvo::ui {

class CurrentPlayerMarker final : public engine::Component, public engine::Reflectable {
public:
    static constexpr const char* PlayerTurnAttribute = "IsDevicePlayerTurn";
    static constexpr const char* AnimationTriggerCurrentPlayer = "GoToPlayer";
    static constexpr const char* AnimationTriggerOpponent = "GoToOpponent";
    static constexpr const char* AnimationTriggerSoloGameMode = "GoToSoloGame";

    static void Register(engine::TypeRegistry& registry);

    void ChangeTurnMarker(bool skipTransition, bool isPlayerTurn);
    // Called by the marker's animation when a move has ended.
    void FinishedAnimatingTurnMarker();
    void StopCheckStartingPlayerCoroutine();
    bool IsCheckingStartingPlayer() const { return _checkStartingPlayerCoroutine.IsRunning(); }

    // Where the marker stands, driven by its animation: 0 under the device player, 1 under the opponent; the object's
    // anchored x follows between _playerX and _opponentX.
    float Side() const { return _side; }
    void SetSide(float side);
    float _playerX = 0;
    float _opponentX = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartCheck(bool skipTransition, bool isPlayerTurn, bool onApplicationHost);
    engine::Routine CheckStartingPlayer(bool skipTransition, bool isPlayerTurn);

    engine::Animator* _animator = nullptr;
    engine::Coroutine _checkStartingPlayerCoroutine;
    bool _checkOnApplicationHost = false;
    float _side = 0;
    DomainEventListeners _handlers;
};

namespace scenes {

// The marker's animator controller: the states "AtPlayer", "AtOpponent" and "AtSoloGame", each placed at once by its
// trigger, and the moves between the first two by "IsDevicePlayerTurn" (MoveSeconds each), whose clips report their
// end to the marker.
inline constexpr float CurrentPlayerMarkerMoveSeconds = 0.3f;
std::shared_ptr<const engine::AnimatorController> CurrentPlayerMarkerAnimatorController();

// The marker as the boards' headers show it: a bar under the device player's total (x = playerX) that moves under
// the opponent's (x = opponentX), with its animator and CurrentPlayerMarker.
CurrentPlayerMarker& BuildCurrentPlayerMarker(
    engine::World& world, engine::GameObject& header, float playerX, float opponentX, float y);

} // namespace scenes

} // namespace ruvo::ui
