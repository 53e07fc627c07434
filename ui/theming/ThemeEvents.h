#pragma once

// Theme notices on the domain-event bus: the theme changed; a screen asks to be themed now (ForcedViewModel);
// a screen is left out of theme changes (Type AddFilter) or taken back (RemoveFilter).

namespace ruvo::ui {
class ViewModel;
}

namespace ruvo {

struct ThemeChangedEvent { };

struct ForceThemeChangeEvent {
    ui::ViewModel* ForcedViewModel = nullptr;
};

struct FilterViewModelOnThemeChangeEvent {
    enum FilterType { AddFilter = 0, RemoveFilter = 1 };
    int Type = AddFilter;
    ui::ViewModel* ViewModel = nullptr;
};

} // namespace ruvo
