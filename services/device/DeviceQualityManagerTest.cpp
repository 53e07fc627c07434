/*
 * Checks how a device is classed from its memory, processor count and model name, and how actions
 * tied to certain models are run. The tier tests call static functions with plain numbers, while
 * the fixture tests feed facts in through SetFacts and then read back flags, stored preferences
 * and console lines. The manager's state is static, so facts have to be set before a flag is read
 * and cleared again after the test.
 */
#include "services/device/DeviceQualityManager.h"
#include "platform/engine/GameObject.h"
#include "services/device/DeviceModelWorkarounds.h"
#include "testing/EngineFixture.h"

namespace ruvo {
namespace {

using engine::ConsoleSeverity;

class DeviceQualityManagerTest : public testing::EngineFixture {
protected:
    void TearDown() override
    {
        // The facts are held statically and would outlive the fixture object, so without this
        // reset one test's device would carry over into the next.
        DeviceQualityManager::Reset();
        EngineFixture::TearDown();
    }
};

TEST(DeviceQualityTiers, YearsFromMemoryAndProcessors)
{
    struct Case {
        int Value, Year;
    };
    // The pairs sit on both sides of each step, which pins the upper bound as inclusive: 1024 MB
    // still gives 2011 and 1025 MB already gives 2013.
    for (const Case c : {Case {768, 2009}, {769, 2011}, {1024, 2011}, {1025, 2013}, {2048, 2013}, {2049, 2014},
             {3072, 2014}, {3073, 2015}, {4096, 2015}, {4097, 2018}}) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(DeviceQualityManager::YearFromMemory(c.Value), c.Year);
    }
    for (const Case c :
        {Case {1, 2009}, {2, 2011}, {3, 2014}, {4, 2014}, {5, 2015}, {6, 2015}, {7, 2016}, {8, 2016}, {9, 2018}}) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(DeviceQualityManager::YearFromProcessors(c.Value), c.Year);
    }
}

TEST(DeviceQualityTiers, SlowWhenTheMeanYearIsBefore2014)
{
    struct Case {
        int MemoryMb, Processors;
        const char* Model;
        bool Slow;
    };
    // 2048 MB gives 2013 and 4 processors give 2014, a mean of 2013.5, so slow; 3072 MB lifts the
    // mean to exactly 2014, which is not slow. The two 512 MB rows would average 2009, but their
    // model names override that, even with extra characters around the name.
    for (const Case c : {Case {2048, 4, "generic", true}, {3072, 4, "generic", false}, {1024, 8, "generic", true},
             {512, 1, "SM-G920F", false}, {512, 1, "xSM-G925Tx", false}, {8192, 8, "generic", false}}) {
        SCOPED_TRACE(std::to_string(c.MemoryMb) + " MB, " + std::to_string(c.Processors) + ", " + c.Model);
        EXPECT_EQ(DeviceQualityManager::ComputeIsSlow({c.MemoryMb, c.Processors, c.Model}), c.Slow);
    }
}

TEST_F(DeviceQualityManagerTest, TheDecisionIsStoredOnceAndReadAtLaterStarts)
{
    DeviceQualityManager::SetFacts({1024, 1, "generic"});
    EXPECT_TRUE(DeviceQualityManager::IsSlowDevice());
    // The default of 9 differs from both stored values, so a missing key cannot pass for a stored
    // decision.
    EXPECT_EQ(Preferences().GetInt(DeviceQualityManager::kSlowDeviceKey, 9), 1);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Log, "IsSlowDevice set to True"), 1u);

    // A later start with the stored 0 keeps the device fast whatever it computes.
    Preferences().SetInt(DeviceQualityManager::kSlowDeviceKey, 0);
    // These facts still average 2010 (2011 and 2009), so a fast result can come only from the
    // stored 0.
    DeviceQualityManager::SetFacts({1024, 1, "generic"});
    EXPECT_FALSE(DeviceQualityManager::IsSlowDevice());
    EXPECT_FALSE(DeviceQualityManager::IsPoorBatteryDevice());
    EXPECT_FALSE(DeviceQualityManager::IsCrippledDevice());
    EXPECT_FALSE(DeviceQualityManager::IsIPad());
}

TEST_F(DeviceQualityManagerTest, WhitelistIsLoggedAndLowMemoryIsAtMost1024)
{
    // The same memory and processor count were slow in the test above, so the model name alone
    // makes this device fast. Low memory is judged separately and still holds.
    DeviceQualityManager::SetFacts({1024, 1, "SM-G920F"});
    EXPECT_FALSE(DeviceQualityManager::IsSlowDevice());
    EXPECT_EQ(Console().Count(ConsoleSeverity::Log, "Device Model SM-G920F is whitelisted."), 1u);
    EXPECT_TRUE(DeviceQualityManager::IsLowMemoryDevice());
    EXPECT_EQ(Console().Count(ConsoleSeverity::Log, "SystemMemorySize: 1024 megabytes"), 1u);
    DeviceQualityManager::SetFacts({1025, 1, "x"});
    EXPECT_FALSE(DeviceQualityManager::IsLowMemoryDevice());
}

struct CountingAction final : DeviceSpecificAction {
    int Performed = 0;
    void Perform() override { ++Performed; }
};

TEST_F(DeviceQualityManagerTest, DeviceSpecificActionsRunForListedModelsAndTheForcedModel)
{
    DeviceQualityManager::SetFacts({4096, 8, "Pixel 3"});
    auto matching = std::make_shared<DeviceMatcher>();
    matching->DeviceModels = {"Pixel 3", "SM-G920F"};
    auto other = std::make_shared<DeviceMatcher>();
    other->DeviceModels = {"pixel 3"}; // case matters
    auto first = std::make_shared<CountingAction>(), second = std::make_shared<CountingAction>();
    auto& component = World().CreateGameObject("Device").AddComponent<DeviceSpecificBootstrap>();
    component.Configs = {{matching, {first}}, {other, {second}}};
    StepFrames(1);
    EXPECT_EQ(first->Performed, 1);
    EXPECT_EQ(second->Performed, 0);

    // The forced name replaces the one from SetFacts as soon as Matches is called, so the two
    // matchers swap results until it is cleared.
    DeviceSpecificBootstrap::ForceDeviceModel("pixel 3");
    EXPECT_EQ(Console().Count(ConsoleSeverity::Log, "Device model pixel 3 stored. Restart to use it."), 1u);
    EXPECT_TRUE(other->Matches());
    EXPECT_FALSE(matching->Matches());
    DeviceSpecificBootstrap::ClearForcedDeviceModel();
    EXPECT_TRUE(matching->Matches());
}

} // namespace
} // namespace ruvo
