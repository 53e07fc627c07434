#pragma once

// The run-wide check that no log line contains one of the tests' throwaway secrets (TestSecrets.h).
// The test main adds its environment: for the whole run it observes every line handed to the engine
// console and every line given to a client logger (whichever sink or logger factory a test installs,
// see engine::Console::SetObserver), remembers which test logged which secret, and fails the run at
// its end naming them. The failure names the secret, never its value.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace ruvo::testing {

class SecretLeakCheck {
public:
    // The name of a secret (and of its form, e.g. "SigningSecret (Base64)") that occurs in the line,
    // or none.
    static std::optional<std::string> FindSecret(std::string_view line);

    // The environment for ::testing::AddGlobalTestEnvironment (which takes ownership).
    static ::testing::Environment* CreateEnvironment();
};

} // namespace ruvo::testing
