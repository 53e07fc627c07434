#pragma once

// What the lobby widgets hear of the weekly challenge. The weekly challenge (features/weekly) implements both and
// registers them in the service locator: the manager for the life of the process, the lobby's view model while the
// lobby exists. Declared here because ui/ may not include features/. Main thread.

#include "platform/engine/CallbackList.h"

#include <string>

namespace ruvo::ui {

class IWeeklyChallengeManager {
public:
    static constexpr const char* WeeklyChallengeReady = "WeeklyChallengeReady";
    static constexpr const char* WeeklyChallengeUpdate = "WeeklyChallengeUpdate";

    virtual ~IWeeklyChallengeManager() = default;
    // Announces WeeklyChallengeReady when the challenge becomes ready and WeeklyChallengeUpdate when it changes.
    virtual engine::CallbackList<const std::string&>& PropertyChanged() = 0;
};

class IWeeklyChallengeLobbyViewModel {
public:
    virtual ~IWeeklyChallengeLobbyViewModel() = default;
    // The lobby is ready, a current challenge exists and its score has reached its goal.
    virtual bool GoalMet() const = 0;
};

} // namespace ruvo::ui
