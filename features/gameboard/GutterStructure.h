#pragma once

// The gutter lines of a Bingo sheet that light up for completed bingos: horizontal, vertical and diagonal lists of
// line objects, each carrying a view model with the triggers "On" and "Off". SetGutterState only switches lines on
// (a row first, else a column, else a diagonal); SetAllGuttersActive(false) switches them off. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <optional>
#include <vector>

namespace ruvo {
class Bingo;
}

namespace ruvo::ui {

struct GutterStructure {
    using Line = engine::Handle<engine::GameObject>;

    std::vector<Line> HorizontalLines;
    std::vector<Line> VerticalLines;
    std::vector<Line> DiagonallLines;

    void SetGutterLineActive(const Line& line, bool state) const;
    void SetGuttersActive(const std::vector<Line>& lines, bool state) const;
    void SetAllGuttersActive(bool state) const;
    void SetGutterState(const std::optional<std::vector<Bingo>>& bingos) const;
};

} // namespace ruvo::ui
