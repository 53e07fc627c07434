#pragma once

#include "game/gameboard/GameboardServiceBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ruvo {

struct GameDtoV2;
struct RivalryDto;

// The gameboard service of the current client: every kind of game opens on the dynamic gameboard
// screen (Survivor boards on its overlay screen). A request builds the game's client data (and, for
// an event game, its event data), prepares the board through the factory and shows it: a routine
// waits for the screen and the pre-game intro, then runs the pre-game transition, whose show action
// hands the board to the screen and releases the root screen's input block. A board that loads behind
// the game-board splash (a board variant's first board, or one the intro will open) is pushed behind
// it only once the splash reports it is up; the intro then starts, and the splash goes once it has
// revealed the board.
//
// Every wait ends after WaitTimeoutSeconds; a show that ends without putting the board up (no
// screen, a transition already running, a time-out) releases the input block, so a game opened
// from the list, a push or the tray never leaves the client frozen.
class DynamicGameboardService : public GameboardServiceBase {
public:
    // Without a factory it makes its own DynamicGameboardFactory.
    explicit DynamicGameboardService(std::shared_ptr<IGameboardFactory> factory = nullptr);

    IGameboardScreen* GameboardViewModel() const override;
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>& response,
        engine::Handle<engine::GameObject> initiatedFrom, bool skipConfirmation) override;
    bool RequestGameboard(const std::shared_ptr<LocalGameData>& localGame) override;
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>& response) override;
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>& response) override;
    void PopBackToGameboard() override;
    bool RequestOnboardingTutorialGameboard(std::function<void()> onLoaded) override
    {
        return OpenOnboardingTutorial(std::move(onLoaded));
    }
    // A head-to-head board whose show waits for the rivalry with the opponent.
    bool IsRivalryMatch(const Gameboard& gameboard) const;
    using GameboardServiceBase::RequestGameboard;
    // Prepares and shows the board of a game whose data is built already.
    void RequestGameboard(std::shared_ptr<ruvo::GameData> gameData);

    // The client data of an event game, by its layout; none when no layout matches.
    static std::shared_ptr<ruvo::GameData> ConstructGameData(const std::shared_ptr<GameDtoV2>& game);
    // The event companion of an event game; none for the event types that have none.
    static std::shared_ptr<ruvo::GameEventData> ConstructEventData(
        const std::shared_ptr<GameEventResponse>& response, const std::shared_ptr<ruvo::GameData>& gameData);

    // Puts a prepared board on screen (asynchronously).
    void ShowGameboard(std::shared_ptr<Gameboard> gameboard, engine::Handle<engine::GameObject> initiatedFrom);
    // Hands the board to its screen and shows it; releases the root screen's input block.
    void PushGameboard(const std::shared_ptr<Gameboard>& gameboard, bool didShowPregameAnim,
        bool ignoreOngoingTransition, bool skipSnapshot, bool didShowSplashScreen);

    // How long the splash stays after the board was pushed behind it, before the pre-game intro is started.
    static constexpr float WaitAfterGameboardSegueComplete = 0.5F;
    static constexpr float WaitAfterGameboardSegueCompleteSlowDevice = 1.5F;

    // Scenes of the board variants already loaded once in this process.
    bool HasSceneLoaded(const std::string& sceneName) const;
    void SceneLoaded(const std::string& sceneName, bool loaded) { _sceneLoaded[sceneName] = loaded; }

private:
    static bool IsOverlayBoard(const Gameboard& gameboard);
    IGameboardScreen* ScreenFor(const Gameboard& gameboard) const;
    // False when the board could not be prepared.
    bool PreShowGameboard(const std::shared_ptr<GameGetResponse>& response,
        const std::shared_ptr<ruvo::GameData>& gameData, engine::Handle<engine::GameObject> initiatedFrom);
    engine::Routine ShowGameboardWhenReady(
        std::shared_ptr<Gameboard> gameboard, engine::Handle<engine::GameObject> initiatedFrom, bool overlay);
    // The pre-game transition, whose show action pushes the board unless a splash was shown (it is pushed already);
    // without an intro the board is pushed at once. Gives the flag that turns true once the board is revealed.
    std::shared_ptr<const bool> StartTransition(const std::shared_ptr<Gameboard>& gameboard,
        engine::Handle<engine::GameObject> initiatedFrom, std::shared_ptr<RivalryDto> rivalry,
        bool willLoadTournamentScene, bool didShowSplashScreen);
    // The game asks for a loading splash: always (harvest boards), or while its variant's scene is not yet loaded.
    bool ShouldShowLoadingSplashScreen(const ruvo::GameData* gameData) const;
    // Whether the board loads behind the game-board splash: a loading splash is due, or (when pushed) the pre-game
    // intro will play for it.
    bool ShouldShowSplash(const Gameboard& gameboard, bool isPush) const;
    // Once the splash is up: the board wait, the board pushed behind the splash, a short wait, then onLoaded
    // (didShowSplashScreen true) starts the intro, and the splash goes once the board is revealed.
    // The variant's scenes (IGameboardVariantScenes): loaded, and waited for at most WaitTimeoutSeconds, the first
    // time a board of the variant opens; then its score-sheet view model is handed the board's score sheet.
    engine::Routine LoadVariantScenes(std::shared_ptr<Gameboard> gameboard);
    engine::Routine LoadGameboardThenHideSplash(std::shared_ptr<Gameboard> gameboard,
        std::function<std::shared_ptr<const bool>(bool didShowSplashScreen)> onLoaded);

    std::map<std::string, bool> _sceneLoaded;
};

} // namespace ruvo
