#pragma once

namespace ruvo::shell {

// The loading screen of a cold start, as the service locator knows it while it shows (the preloader registers under
// it): widgets below the shell ask for it to hold back what should wait for the first screen (a carousel's automatic
// advance), and hear PreloaderFinishedEvent when it is gone.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
};

} // namespace ruvo::shell
