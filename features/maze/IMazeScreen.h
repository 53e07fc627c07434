#pragma once

// What a maze tile asks of the maze screen: the screen's view model handles a tapped tile. The maze screens
// register it in the service locator while they live; without one a tap does nothing (and warns once). Main thread.

namespace ruvo::ui {

class MazeTileViewModelVeo;

class IMazeScreen {
public:
    virtual ~IMazeScreen() = default;
    virtual void OnTileTapped(MazeTileViewModelVeo& tile) = 0;
};

} // namespace ruvo::ui
