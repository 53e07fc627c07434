#pragma once

// The friend list was refreshed (raised by the friends manager after every refresh; screens that show unread
// counts look again). Main thread.

namespace ruvo::ui {

struct PallosRefreshedEvent { };

} // namespace ruvo::ui

namespace ruvo::ui {

// The player moved between the play-with-pallos list and the search bar; FromPlayToSearch false: back to play.
struct NavigationBetweenPlayWithPallosAndSearchBarEvent {
    bool FromPlayToSearch = false;
};

} // namespace ruvo::ui
