#pragma once

// A link that names a place in the game, raised for the features that own the places, and the answer
// a feature raises once it has shown its screen.

#include "core/games/StartContext.h"

#include <string>

namespace ruvo {

struct DeepLinkRequestedEvent {
    std::string Uri;
    ruvo::StartContext StartContext = ruvo::StartContext::Random;
};

struct DeepLinkAnsweredEvent {
    DeepLinkRequestedEvent EventRequested;
    // An open news-feed list on top of the navigation stack closes itself.
    bool PopNewsFeedIfOnTop = false;
};

} // namespace ruvo
