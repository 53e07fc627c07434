#pragma once

// The prize calendar's announcement: every change of the calendar (a reply handled, a calendar that ended, the
// last prize claimed, the popup's picture shown) raises the one shared instance. The reward inbox reloads its
// messages on it and the lobby banners refresh.

namespace ruvo::ui {

struct RewardCalendarUpdated {
    static const RewardCalendarUpdated& Instance()
    {
        static const RewardCalendarUpdated instance;
        return instance;
    }
};

} // namespace ruvo::ui
