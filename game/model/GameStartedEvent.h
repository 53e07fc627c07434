#pragma once

#include <string>

namespace ruvo {

// Announces, for analytics, that a game was started and opened.
struct GameStartedEvent {
    std::string GameType;
    std::string StartContext;
    std::string TierId;
    std::string GameId;
    std::string PlayerId;
    std::string PlayerType;
};

} // namespace ruvo
