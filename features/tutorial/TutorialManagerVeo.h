#pragma once

// TutorialManagerVeo: the scripted first game's manager, for now without its game. It keeps the phase in the
// preferences ("TutorialManagerVeo.CurrentTutorialPhase") so that it survives a restart. The scripted game itself
// is not built: ShowTutorial logs a warning and moves straight to the phase that follows the game, EnterUserName,
// and hands the player to the login screen's user-name dialog, as the end of the scripted game does, so that a new
// player is never left without a way on; it also lets the feature-driven scene loads go, which the scripted game's
// intro would do. Main thread.

#include "features/tutorial/ITutorialManager.h"

#include <functional>

namespace ruvo::engine {
class Preferences;
}

namespace ruvo::ui {

class TutorialManagerVeo final : public ITutorialManager {
public:
    static constexpr const char* PhasePreferenceKey = "TutorialManagerVeo.CurrentTutorialPhase";

    // What the end of the scripted game does: the login screen with only its user-name dialog.
    using ShowUsernameStep = std::function<void()>;

    TutorialManagerVeo(engine::Preferences& preferences, ShowUsernameStep showUsernameStep);

    TutorialPhase CurrentTutorialPhase() const override;
    void SetCurrentTutorialPhase(TutorialPhase phase) override;
    bool HasFinishedTutorial() const override { return CurrentTutorialPhase() == TutorialPhase::Finished; }
    void ShowTutorial(
        TutorialVersion version, bool showOnLoad, std::function<void()> onLoaded, bool practiceMode) override;
    // The scripted game is not built, so no bot game is ever stored: none.
    std::shared_ptr<CatBotGameState> CachedCatBotGameState() const override { return nullptr; }

private:
    engine::Preferences& _preferences;
    ShowUsernameStep _showUsernameStep;
};

} // namespace ruvo::ui
