#pragma once

#include <string>

namespace ruvo {

// A text shared by a screen and the analytics that read it (a screen keeps the name of what it shows in it).
struct AnalyticStringVariable {
    std::string Value;
};

} // namespace ruvo
