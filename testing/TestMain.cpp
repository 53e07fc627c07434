#include "platform/engine/Console.h"
#include "platform/engine/Seams.h"
#include "testing/SecretLeakCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each seam warns once per process; every test starts with none having warned, so that what a test sees does not
// depend on which tests ran before it in the same process.
class SeamWarningReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ruvo::engine::Seams::ResetWarnings(); }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The engine console stays quiet unless RUVO_TEST_LOG is set: tests provoke many warnings on
    // purpose. Lines are still observed, so the secret check below sees them either way.
    if (std::getenv("RUVO_TEST_LOG") == nullptr)
        ruvo::engine::Console::SetSink([](ruvo::engine::ConsoleSeverity, std::string_view) {});
    // Every line logged during the run is checked against the tests' throwaway secrets.
    ::testing::AddGlobalTestEnvironment(ruvo::testing::SecretLeakCheck::CreateEnvironment());
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeamWarningReset());
    return RUN_ALL_TESTS();
}
