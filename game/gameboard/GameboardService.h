#pragma once

#include "game/gameboard/GameboardServiceBase.h"

#include <memory>

namespace ruvo {

struct RivalryDto;

// The earlier gameboard service: head-to-head and local games on the classic gameboard screen, with
// the classic sheet (StaticGameboard) that its factory makes. Event and feast games are refused, and
// so is every request while the classic screen is missing or transitioning to a new game. A finished
// local game is reported as over and still opened.
class GameboardService : public GameboardServiceBase {
public:
    // Without a factory it makes its own GameboardFactory.
    explicit GameboardService(std::shared_ptr<IGameboardFactory> factory = nullptr);

    IGameboardScreen* GameboardViewModel() const override;
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>& response,
        engine::Handle<engine::GameObject> initiatedFrom, bool skipConfirmation) override;
    bool RequestGameboard(const std::shared_ptr<LocalGameData>& localGame) override;
    using GameboardServiceBase::PrepareGameboard;
    using GameboardServiceBase::RequestGameboard;

    // Prepares the board of the game and puts it on the classic screen.
    virtual void ShowGameboard(std::shared_ptr<ruvo::GameData> gameData,
        engine::Handle<engine::GameObject> initiatedFrom, std::shared_ptr<RivalryDto> rivalry);

protected:
    IClassicGameboardScreen* ClassicScreen() const;

private:
    bool CanOpen() const;
};

// The earlier service with the pre-game transition: the show waits (at most WaitTimeoutSeconds) for the
// intro, refuses to start while another transition runs, and lets the intro put the board up. With the
// feature "VanityGameboards" and the splash's simulated download, the intro starts only once the
// game-board splash is up, and the splash goes once the board is revealed.
class GameboardServiceVeo : public GameboardService {
public:
    using GameboardService::GameboardService;

    void ShowGameboard(std::shared_ptr<ruvo::GameData> gameData, engine::Handle<engine::GameObject> initiatedFrom,
        std::shared_ptr<RivalryDto> rivalry) override;
    bool RequestOnboardingTutorialGameboard(std::function<void()> onLoaded) override
    {
        return OpenOnboardingTutorial(std::move(onLoaded));
    }

private:
    engine::Routine ShowRoutine(std::shared_ptr<ruvo::GameData> gameData,
        engine::Handle<engine::GameObject> initiatedFrom, std::shared_ptr<RivalryDto> rivalry);
};

} // namespace ruvo
