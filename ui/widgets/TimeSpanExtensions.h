#pragma once

// TimeSpanExtensions: the localized remaining-time texts of countdowns ("2d", "5h 30m", "1d 05hrs", "45s"). The unit
// texts come from the text table (never themed) and are prepared once per language; a countdown on screen is
// redrawn every second, so a caller may pass its own buffer and no strings are made for it. Main thread.

#include "core/wire/TimeSpan.h"

#include <string>

namespace ruvo::ui {

class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    // The countdown text of the span: at most maxUnits units (below 1: no limit) from days down to seconds, the
    // last unit written in its expanded form when canExpand ("1 day", "5mins"), and "0s" for a span with nothing
    // to show when showZeroWhenOutOfTime. Two days or more show the days alone.
    static std::string FriendlyText(
        TimeSpan span, int maxUnits = 0, bool canExpand = false, bool showZeroWhenOutOfTime = false);
    // The same, written into the caller's buffer (cleared first), or into the shared one without a buffer; answers
    // the buffer that holds the text.
    static std::string& FriendlyTextStringBuilder(TimeSpan span, int maxUnits = 0,
        std::string* resultContainer = nullptr, bool canExpand = false, bool showZeroWhenOutOfTime = false);
};

} // namespace ruvo::ui
