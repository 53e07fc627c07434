#pragma once

// The configuration address of the UI-automation harness, given at launch; empty in normal runs. Main thread.

#include <string>

namespace ruvo {

struct AutomationConfigProvider {
    AutomationConfigProvider() = delete;
    static inline std::string AutomationConfigUrl;
};

} // namespace ruvo
