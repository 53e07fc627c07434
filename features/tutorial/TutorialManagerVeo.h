#pragma once

// TutorialManagerVeo: the long-lived manager of the scripted first game. It decides, once the main scenes have
// loaded, whether a logged-in player goes into the scripted tutorial; it remembers across launches the tutorial
// phase and the last scripted turn started (preferences, each write saved at once); it opens the stand-alone
// tutorial board in one of its two versions; it keeps the bot game's state in "CatBotGameState-v1.dat" through
// LocalStorage (written whole to a private file; the cache follows the last load and the last save that
// completed) and announces each change; and it claims the bot game's reward on the server and announces the
// finished bot game as a head-to-head game over. Created by the host as a component of the "Singletons" object;
// it registers itself in the service locator (under its own type, ITutorialManager and IOnboardingTutorial) when
// it wakes. Existing players are never sent through the tutorial. Main thread only.

#include "features/tutorial/ITutorialManager.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Seams.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo {
struct CatBotGameState;
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;
struct FacebookConnectedEvent;

class TutorialManagerVeo final : public engine::Component, public ITutorialManager, public IOnboardingTutorial {
public:
    static constexpr const char* ShowedTutorialOnPemKey = "ShowedTutorialOnPem";
    static constexpr const char* CurrentPhaseKey = "Tutorial_CurrentPhase";
    static constexpr const char* LastTurnStartedIndexKey = "Tutorial_LastTurnStartedIndex";
    static constexpr const char* CatBotGameStateFileName = "CatBotGameState-v1.dat";
    static constexpr const char* IntroMovieEnabledSetting = "intro_movie_enabled";
    static constexpr const char* BotGameInactiveTimeSetting = "onboarding_bot_game_inactive_time_for_prompt";

    // The login screen showing only its user-name dialog (bound by the host to the login screen).
    static inline engine::Hook<void()> ShowLoginForUserName {"TutorialManagerVeo::ShowLoginForUserName"};

    ~TutorialManagerVeo() override;

    // --- ITutorialManager ---
    TutorialPhase CurrentTutorialPhase() const override;
    void SetCurrentTutorialPhase(TutorialPhase phase) override;
    bool HasFinishedTutorial() const override { return CurrentTutorialPhase() == TutorialPhase::Finished; }
    void ShowTutorial(
        TutorialVersion version, bool showOnLoad, std::function<void()> onLoaded, bool practiceMode) override;
    // The stored bot game (none before a load or after a failed one).
    std::shared_ptr<CatBotGameState> CachedCatBotGameState() const override { return _cachedCatBotGameState; }

    // --- IOnboardingTutorial: the first bot game, opened by the gameboard service after its intro ---
    void ShowTutorial(std::function<void(IGameboardScreen*)> onLoaded) override;
    std::string OnboardingBotName() const override;

    // Opens the tutorial board: loads its scene (or takes the loaded one), sets its version and practice mode,
    // shows it when showOnLoad, then hands it to onLoaded.
    void ShowTutorial(TutorialVersion version, bool showOnLoad,
        std::function<void(TutorialNewGameboardViewModelVeo&)> onLoaded, bool practiceMode);

    int LastTurnStartedIndex() const;
    void SetLastTurnStartedIndex(int index);
    bool IsIntroVideoEnabled() const;
    static float OnboardingBotGameInactiveTimeForPrompt();
    static std::string CachedCatBotGameStateFilename();

    void SetCachedCatBotGameState(std::shared_ptr<CatBotGameState> state) { _cachedCatBotGameState = std::move(state); }
    bool SetShowTutorialOnPemThisSession = false;
    bool SetOldDazuUserFirstSession = false;
    // OnCachedCatBotGameStateChanged (the interface's) runs after every completed load and every completed save of
    // the bot game's state.

    void LoadCatBotGameState(std::function<void()> callback);
    void SaveCatBotGameState(std::shared_ptr<CatBotGameState> state);
    void RedeemCatBotRewards();
    void OnMainScenesLoaded();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFacebookConnected();
    int GetInt(const char* key, int defaultValue) const;
    void SetInt(const char* key, int value);

    std::shared_ptr<CatBotGameState> _cachedCatBotGameState;
    std::shared_ptr<GenericHandler<FacebookConnectedEvent>> _facebookConnected;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _mainScenesLoadedHandled = false;
};

} // namespace ruvo::ui
