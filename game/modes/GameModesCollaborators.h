#pragma once

// What the game modes manager asks of neighbours above or beside this layer: the event-ended alert
// (popups and their texts belong to the screens) and the names of the game modes that the
// tournaments and Victory Rush managers know. Each is found in the service locator at the point of
// use; a missing one is done without.

#include "core/live_events/GameEventType.h"

#include <functional>
#include <string>

namespace ruvo {

// An alert that says the event of the game has ended. Texts are given by key with their English
// default and translator comment; the presenter looks them up.
struct EventEndedAlert {
    // Art of its own (the game-night background, tint and icon) instead of the standard alert's.
    enum class Art { Standard, GameNight };

    Art Style = Art::Standard;
    std::string TitleKey;
    std::string TitleDefault;
    std::string TitleComment;
    std::string MessageKey;
    std::string MessageDefault;
    std::string MessageComment;
    // Run once, when the player dismisses the alert; may be empty.
    std::function<void()> OnDismiss;
};

class IEventEndedAlerts {
public:
    virtual ~IEventEndedAlerts() = default;
    virtual void ShowEventEndedAlert(EventEndedAlert alert) = 0;
};

// The name of the game mode an event game is played in: for Victory Rush the current node's, for a
// tournament the tournament's (by its id); empty when unknown.
class IEventGameModeNames {
public:
    virtual ~IEventGameModeNames() = default;
    virtual std::string GameModeName(GameEventType eventType, const std::string& eventId) const = 0;
};

} // namespace ruvo
