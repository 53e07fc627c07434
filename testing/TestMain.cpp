#include "platform/engine/Console.h"
#include "testing/SecretLeakCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The engine console stays quiet unless RUVO_TEST_LOG is set: tests provoke many warnings on
    // purpose. Lines are still observed, so the secret check below sees them either way.
    if (std::getenv("RUVO_TEST_LOG") == nullptr)
        ruvo::engine::Console::SetSink([](ruvo::engine::ConsoleSeverity, std::string_view) {});
    // Every line logged during the run is checked against the tests' throwaway secrets.
    ::testing::AddGlobalTestEnvironment(ruvo::testing::SecretLeakCheck::CreateEnvironment());
    return RUN_ALL_TESTS();
}
