#pragma once

// The friend list was refreshed (raised by the friends manager after every refresh; screens that show unread
// counts look again). Main thread.

namespace ruvo::ui {

struct PallosRefreshedEvent { };

} // namespace ruvo::ui
