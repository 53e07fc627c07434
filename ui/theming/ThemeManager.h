#pragma once

// The visual themes. Localization keys carry a theme's name in upper case as a suffix ("Ones[PEM]"), so
// the names matter. This game always shows the Pem theme.

#include <array>
#include <string_view>

namespace ruvo {

enum class Theme { Ruvo = 0, Quintara = 1, Quilla = 2, Veo = 3, Pem = 4 };

inline constexpr std::array<Theme, 5> AllThemes {Theme::Ruvo, Theme::Quintara, Theme::Quilla, Theme::Veo, Theme::Pem};

constexpr std::string_view ToString(Theme theme)
{
    switch (theme) {
    case Theme::Ruvo:
        return "Ruvo";
    case Theme::Quintara:
        return "Quintara";
    case Theme::Quilla:
        return "Quilla";
    case Theme::Veo:
        return "Veo";
    case Theme::Pem:
        return "Pem";
    }
    return {};
}

// The suffix that marks a theme's variant of a text key: the name in upper case in square brackets. The
// text tables have always named the first theme DAZU, so its suffix is "[DAZU]".
constexpr std::string_view ThemeSuffix(Theme theme)
{
    switch (theme) {
    case Theme::Ruvo:
        return "[DAZU]";
    case Theme::Quintara:
        return "[QUINTARA]";
    case Theme::Quilla:
        return "[QUILLA]";
    case Theme::Veo:
        return "[VEO]";
    case Theme::Pem:
        return "[PEM]";
    }
    return {};
}

struct ThemeManager {
    static constexpr Theme CurrentTheme() { return Theme::Pem; }
};

} // namespace ruvo
