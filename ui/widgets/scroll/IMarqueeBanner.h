#pragma once

// What the carousels read of a lobby banner's view model on one of their pages: its title and deep link for the swipe
// analytics, and how long it asks to stay on screen for the page-snap list's automatic advance. The banner view
// model of the live-event lobby implements it; a page without one has no banner (empty texts, no duration).

#include <optional>
#include <string>

namespace ruvo::ui {

class IMarqueeBanner {
public:
    virtual ~IMarqueeBanner() = default;
    virtual std::optional<std::string> Title() const = 0;
    virtual std::optional<std::string> DeeplinkUrl() const = 0;
    virtual float DurationSeconds() const = 0;
};

} // namespace ruvo::ui
