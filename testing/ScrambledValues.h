#pragma once

// Test support for the records that hold quantities scrambled in memory (core/common/ObfuscatedInt32.h):
// while an instance lives, a throwaway scrambling mask is installed and, when none is registered, the
// shared random source too; both are put back as they were when it goes. Header-only; include it from
// test binaries of core and above.
//
//   TEST(LineItems, ...) { testing::ScrambledValues scrambling; LineItemAdjustmentDto item; item.Quantity = 5; }
//   class MyFixture : public ::testing::Test { testing::ScrambledValues _scrambling; };

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/EngineRandomImpl.h"
#include "core/common/IRandom.h"

#include <cstdint>
#include <memory>

namespace ruvo::testing {

class ScrambledValues {
public:
    // A throwaway mask; any value other than 0 shows that the stored form is not the plain number.
    static constexpr std::uint8_t TestMask = 0x3C;

    explicit ScrambledValues(std::uint8_t mask = TestMask)
        : _saved(DeploymentSettings::Current())
    {
        DeploymentSettings settings = _saved;
        settings.ScrambleMask = mask;
        DeploymentSettings::Install(settings);
        if (!CommonServiceFactory::ServiceExists<IRandom>()) {
            CommonServiceFactory::Register<IRandom>(std::make_shared<EngineRandomImpl>());
            _registeredRandom = true;
        }
    }
    ~ScrambledValues()
    {
        if (_registeredRandom)
            CommonServiceFactory::Unregister<IRandom>();
        DeploymentSettings::Install(_saved);
    }
    ScrambledValues(const ScrambledValues&) = delete;
    ScrambledValues& operator=(const ScrambledValues&) = delete;

private:
    DeploymentSettings _saved;
    bool _registeredRandom = false;
};

} // namespace ruvo::testing
