#pragma once

// What the scripted first game uses of the new-user guidance: whether its overlays run in tutorial mode, whether the
// board lesson has been seen, and marking the Bonus Roll and restart-turn introductions as finished (bound by the
// guidance once it is built). Main thread.

#include "platform/engine/Seams.h"

namespace ruvo::ui {

class NewUserExperienceManager {
public:
    NewUserExperienceManager() = delete;

    static inline bool IsTutorial = false;
    static inline bool HasFinishedDMSGameboardNUX = false;
    static inline engine::Hook<void()> CompleteBonusRollNuxAndTripleReplayNux {
        "NewUserExperienceManager::CompleteBonusRollNuxAndTripleReplayNux"};
};

} // namespace ruvo::ui
