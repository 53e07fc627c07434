/*
 * Builds gated objects in the fixture's world and checks whether they survive and how many
 * children they gain. The first test runs a table in which each row sets the build, device and
 * feature, creates one object and lets frames pass; the second follows a single
 * InstantiateIfFeature through feature updates and reactivation. Build flavour and device facts
 * are shared beyond one test, so the fixture puts them back afterwards.
 */
#include "ui/shell/SceneObjectGates.h"

#include "platform/engine/World.h"
#include "services/network/DeviceInfo.h"
#include "testing/EngineFixture.h"
#include "ui/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ruvo::shell {
namespace {

using Compare = DestroyForFidelity::ComparisonType;

// Device facts of a chosen fidelity.
class FixedFidelityDevice final : public DeviceInfo {
public:
    explicit FixedFidelityDevice(FidelityType fidelity)
        : _fidelity(fidelity)
    { }
    FidelityType Fidelity() const override { return _fidelity; }

private:
    FidelityType _fidelity;
};

class SceneObjectGatesTest : public testing::EngineFixture {
protected:
    void TearDown() override
    {
        // Current() returns the shared instance, so without this the last row's flavour would
        // carry over into later tests.
        BuildFlavour::Current() = BuildFlavour::OfThisBuild();
        DeviceInfo::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
    // Chat is rolled out but starts switched off, because the set of switched-on names begins
    // empty.
    testing::FeatureSwitch Features {{"Chat"}};
};

TEST_F(SceneObjectGatesTest, ObjectsStayOrGoByBuildDeviceAndFeature)
{
    // Children stays 0 unless a row names it, so surviving objects are also checked for unexpected
    // content.
    struct Case {
        const char* Name;
        BuildFlavour Build;
        FidelityType Device;
        bool ChatOn;
        std::function<void(engine::GameObject&)> Gate;
        bool Stays;
        std::size_t Children = 0; // what the gate added
    };
    const auto fidelity = [](Compare comparison, FidelityType configured) {
        // Captures by value, since the returned closure outlives this call's parameters.
        return [=](engine::GameObject& object) {
            auto& gate = object.AddComponent<DestroyForFidelity>();
            gate._comparisonType = comparison;
            gate._fidelity = configured;
        };
    };
    // One template the resources hold and one they do not: the missing one is left out.
    World().GetResources().AddTemplate("Gates/ChatBadge", [](engine::World&, engine::GameObject&) {});
    // With the feature on, two templates are asked for but one child is expected.
    const auto chatOnly = [](engine::GameObject& object) {
        auto& gate = object.AddComponent<InstantiateIfFeature>();
        gate.featureName = "Chat";
        gate._featurePrefabs = {{"Gates/ChatBadge"}, {"Gates/Missing"}};
    };
    const BuildFlavour release {}, debug {true, true, false}, battery {false, false, true};
    const auto Low = FidelityType::Low, High = FidelityType::High;
    // Fidelity rows read as device against configured: ">= High on Low" is 10 >= 20, which is
    // false, so the object stays. The unknown comparison uses Low on Low, where treating 9 as any
    // of the comparisons that include equality would destroy the object and fail the row.
    const Case cases[] {
        {"debug-only in a release build", release, High, true,
            [](auto& o) { o.template AddComponent<DebugBuildsOnly>(); }, false},
        {"debug-only in a debug build", debug, High, true, [](auto& o) { o.template AddComponent<DebugBuildsOnly>(); },
            true},
        {"dev-only in a release build", release, High, true, [](auto& o) { o.template AddComponent<DevBuildsOnly>(); },
            false},
        {"dev-only in a development build", debug, High, true,
            [](auto& o) { o.template AddComponent<DevBuildsOnly>(); }, true},
        {"battery-test-only in a debug build", debug, High, true,
            [](auto& o) { o.template AddComponent<BatteryTestBuildsOnly>(); }, false},
        {"battery-test-only in a battery-test build", battery, High, true,
            [](auto& o) { o.template AddComponent<BatteryTestBuildsOnly>(); }, true},
        {"<= High on Low", release, Low, true, fidelity(Compare::LessThanOrEqual, High), false},
        {"<= High on High", release, High, true, fidelity(Compare::LessThanOrEqual, High), false},
        {"< High on Low", release, Low, true, fidelity(Compare::LessThan, High), false},
        {"< High on High", release, High, true, fidelity(Compare::LessThan, High), true},
        {"> Low on Low", release, Low, true, fidelity(Compare::GreaterThan, Low), true},
        {"> Low on High", release, High, true, fidelity(Compare::GreaterThan, Low), false},
        {"= ExtraHigh on High", release, High, true, fidelity(Compare::Equal, FidelityType::ExtraHigh), true},
        {">= High on Low", release, Low, true, fidelity(Compare::GreaterThanOrEqual, High), true},
        {"an unknown comparison", release, Low, true, fidelity(static_cast<Compare>(9), Low), true},
        {"feature on", release, High, true, chatOnly, true, 1},
        {"feature off", release, High, false, chatOnly, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Build, device and feature must be in place before the object exists, because Awake reads
        // the build and the feature as soon as the batch ends.
        BuildFlavour::Current() = c.Build;
        DeviceInfo::SetInstance(std::make_shared<FixedFidelityDevice>(c.Device));
        // Switched without an event; the gate finds the state by asking in Awake.
        Features.Set("Chat", c.ChatOn, false);
        // A handle, because the object may be gone by the time it is checked; it then reads as
        // false.
        engine::Handle<engine::GameObject> object;
        {
            // As a scene is built: the gate wakes with its settings.
            engine::ActivationBatch batch(World());
            object = &World().CreateGameObject("Gated");
            c.Gate(*object);
        }
        // Gives Start its turn, which the fidelity gate needs, and lets a requested destruction
        // take effect.
        StepFrames(2);
        EXPECT_EQ(static_cast<bool>(object), c.Stays);
        if (auto* live = object.Get()) {
            EXPECT_EQ(live->ChildCount(), c.Children);
            // Removes the survivor so that it does not linger into the next row.
            World().DestroyImmediate(live);
        }
    }
    // One error for the whole table: the "feature off" row returns before any template is loaded.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "No template at Gates/Missing"), 1U);
}

} // namespace
} // namespace ruvo::shell

namespace ruvo::shell {
namespace {

TEST_F(SceneObjectGatesTest, FeatureContentComesOnceWhenTheFeatureTurnsOnAndAnInactiveObjectWaitsToBeEnabled)
{
    auto& resources = World().GetResources();
    resources.AddTemplate("Gates/First", [](engine::World&, engine::GameObject&) {});
    resources.AddTemplate("Gates/Second", [](engine::World&, engine::GameObject&) {});
    // Held by pointer so the batch can be ended midway through the test, once the gate has its
    // settings.
    auto batch = std::make_unique<engine::ActivationBatch>(World());
    auto& holder = World().CreateGameObject("Holder");
    // A child that is there beforehand shows where the new instances land among existing siblings.
    World().CreateGameObject("Authored", &holder);
    auto& gate = holder.AddComponent<InstantiateIfFeature>();
    gate.featureName = "Chat";
    // First has no index and goes to the end: Authored, First. Second is then added and moved to
    // index 0, giving Second, Authored, First.
    gate._featurePrefabs = {{"Gates/First"}, {"Gates/Second", true, 0}};
    batch.reset(); // wakes as a loaded scene does
    // Awake found the feature off, so the authored child is still alone and the gate is now
    // subscribed.
    EXPECT_EQ(holder.ChildCount(), 1U);

    holder.SetActive(false);
    // The event reaches the gate, which just notes the change because its object is inactive.
    Features.Set("Chat", true);
    EXPECT_EQ(holder.ChildCount(), 1U) << "inactive: nothing yet";
    // OnEnable sees the noted change and instantiates both templates.
    holder.SetActive(true);
    // Asserted rather than expected, since the lookups below need all three children.
    ASSERT_EQ(holder.ChildCount(), 3U);
    EXPECT_EQ(holder.GetChild(0)->Name(), "Gates/Second") << "given its child index";
    EXPECT_EQ(holder.GetChild(1)->Name(), "Authored");
    EXPECT_EQ(holder.GetChild(2)->Name(), "Gates/First");
    EXPECT_TRUE(gate.HasInstantiatedAll());

    // Repeated updates still reach the subscribed handler, but the template list is empty, so
    // nothing is added twice.
    Features.Set("Chat", true);
    Features.Set("Chat", true);
    EXPECT_EQ(holder.ChildCount(), 3U);
}

} // namespace
} // namespace ruvo::shell
