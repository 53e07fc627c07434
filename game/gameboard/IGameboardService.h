#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <functional>
#include <memory>

namespace ruvo {

class GameData;
class Gameboard;
class IGameboardScreen;
struct GameEventResponse;
struct GameGetResponse;
struct LocalGameData;
struct TournamentXGameResponse;

// The one entry through which the client opens a game on the gameboard screen. Start-up registers one
// implementation in the service locator under this type. Each request answers whether it was taken;
// a taken request puts the board on screen later, through routines stepped once per frame.
class IGameboardService {
public:
    virtual ~IGameboardService() = default;

    // The board of the open game, or none. The last board stays current after its screen has closed.
    virtual std::shared_ptr<Gameboard> CurrentGameboard() const = 0;
    // The gameboard screen of this service, or none when it is not registered.
    virtual IGameboardScreen* GameboardViewModel() const = 0;
    // A head-to-head game; a challenge to the device player asks for confirmation first unless skipped.
    virtual bool RequestGameboard(const std::shared_ptr<GameGetResponse>& response,
        engine::Handle<engine::GameObject> initiatedFrom, bool skipConfirmation)
        = 0;
    // A pass-and-play game; none starts a new one.
    virtual bool RequestGameboard(const std::shared_ptr<LocalGameData>& localGame) = 0;
    virtual bool RequestGameboard(const std::shared_ptr<GameEventResponse>& response) = 0;
    virtual bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>& response) = 0;
    // Prepares the board of an event game without showing it.
    virtual bool PrepareGameboard(const std::shared_ptr<GameEventResponse>& response) = 0;
    // Opens the scripted game against the onboarding bot; onLoaded runs when its screen has loaded.
    virtual bool RequestOnboardingTutorialGameboard(std::function<void()> onLoaded) = 0;
    // Raises game over for the open game when the downloaded reply says it has just ended.
    virtual void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>& response) = 0;
    // Returns to the current board from a screen above it.
    virtual void PopBackToGameboard() = 0;
};

} // namespace ruvo
