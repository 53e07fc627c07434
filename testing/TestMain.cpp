#include "testing/SecretLeakCheck.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Every line logged during the run is checked against the tests' throwaway secrets.
    ::testing::AddGlobalTestEnvironment(ruvo::testing::SecretLeakCheck::CreateEnvironment());
    return RUN_ALL_TESTS();
}
