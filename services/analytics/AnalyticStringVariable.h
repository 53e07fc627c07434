#pragma once

#include <string>

namespace ruvo {

// A text shared by a screen and the analytics that read it (a screen keeps the name of what it shows in it).
struct AnalyticStringVariable {
    std::string Value;
};

// Its integer counterpart (a card's position on a button that raises the analytics tap event).
struct IntVariable {
    int Value = 0;
};

} // namespace ruvo
