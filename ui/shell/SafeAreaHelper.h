#pragma once

// What the screen manager needs of the safe-area helper so far: whether the notch information (the
// platform's safe area) has been read. The helper that reads it sets the flag; until it exists the
// start-up sequence sets it once the screen facts are installed. Main thread.

namespace ruvo::shell {

struct SafeAreaHelper {
    static inline bool HasNotchInformation = false;
};

} // namespace ruvo::shell
