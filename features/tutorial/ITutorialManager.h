#pragma once

// What the screens ask of the scripted first game's manager: its phase (persisted by the manager) and starting the
// scripted game. Registered in the service locator by the host. Main thread.

#include "features/tutorial/TutorialEvents.h"
#include "platform/engine/CallbackList.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ruvo {
struct CatBotGameState;
}

namespace ruvo::ui {

// Stored as an integer; Finished is 10000, not 3.
enum class TutorialPhase : std::int32_t { ScriptedGame = 1, EnterUserName = 2, Finished = 10000 };

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    virtual TutorialPhase CurrentTutorialPhase() const = 0;
    virtual void SetCurrentTutorialPhase(TutorialPhase phase) = 0;
    virtual bool HasFinishedTutorial() const = 0;
    virtual void ShowTutorial(
        TutorialVersion version, bool showOnLoad, std::function<void()> onLoaded, bool practiceMode)
        = 0;
    // The stored onboarding game against the bot; none when none is stored.
    virtual std::shared_ptr<CatBotGameState> CachedCatBotGameState() const = 0;
    // Runs when the stored bot game changes.
    engine::CallbackList<> OnCachedCatBotGameStateChanged;
};

} // namespace ruvo::ui
