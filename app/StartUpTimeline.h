#pragma once

// StartUpTimeline: the host's record of how far start-up has come after its sequence of steps. Each frame it looks
// at the moments that follow (the main scenes in, the preloader past them and the consent notice of a first launch, the
// login completed, the cached game summaries loaded, the downloadable content ready, the main lobby registered, its
// first content ready, the preloader finished, the lobby on screen, the preloader gone) and logs each once, at Debug on
// the logger "StartUp", as
//
//   start-up: NAME at frame F, S ms of the world's real time
//
// in the order they happen. Once every moment has been seen it turns itself off; a moment that never comes (the
// lobby's first content, while nothing supplies the live events' marquees) keeps it looking, at the price of a few
// locator look-ups a frame. With a logger that drops Debug it looks at nothing. Main thread.

#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace ruvo::app {

class StartUpTimeline final : public engine::Component {
public:
    // The moments in the order of their checks (not necessarily the order in which they come).
    static const std::vector<std::string>& Moments();

protected:
    void Update() override;

private:
    std::vector<bool> _seen = std::vector<bool>(Moments().size(), false);
    bool _preloaderWasFinished = false;
};

} // namespace ruvo::app
