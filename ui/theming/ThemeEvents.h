#pragma once

// Theme notices on the domain-event bus: the theme changed; a screen asks to be themed now (ForcedViewModel);
// a screen is left out of theme changes (Type AddFilter) or taken back (RemoveFilter).

#include "ui/theming/ThemeManager.h"

namespace ruvo::ui {
class ViewModel;
}

namespace ruvo {

// Declared for a change of theme; nothing raises it while the theme is fixed.
struct ThemeChangedEvent {
    Theme NewCurrentTheme = ThemeManager::CurrentTheme();
};

struct ForceThemeChangeEvent {
    ui::ViewModel* ForcedViewModel = nullptr;
};

struct FilterViewModelOnThemeChangeEvent {
    enum FilterType { AddFilter = 0, RemoveFilter = 1 };
    int Type = AddFilter;
    ui::ViewModel* ViewModel = nullptr;
};

} // namespace ruvo
