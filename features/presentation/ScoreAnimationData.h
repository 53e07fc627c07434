#pragma once

#include <string>

namespace ruvo::ui {

// What the cell score animation shows: whether it plays and the score text.
struct ScoreAnimationData {
    bool ShouldShow = false;
    std::string PlayerScore;
    friend bool operator==(const ScoreAnimationData&, const ScoreAnimationData&) = default;
};

} // namespace ruvo::ui
