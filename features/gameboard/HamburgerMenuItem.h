#pragma once

// One entry of the headers' overflow (hamburger) menu: its title, the key of its built-in icon, the deep link a tap
// raises, and whether the themer tints it. A plain value; the headers build their lists of it. Main thread.

#include <string>

namespace ruvo::ui {

struct HamburgerMenuItem {
    std::string TitleText;
    std::string IconName;
    std::string DeepLink;
    bool UseThemer = false;
    friend bool operator==(const HamburgerMenuItem&, const HamburgerMenuItem&) = default;
};

} // namespace ruvo::ui
