#include "ui/bindings/BindingLibraryTypes.h"

#include "platform/engine/Instantiate.h"
#include "platform/ui/ToolkitTypes.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/TapBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/framework/FrameworkTypes.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

TEST(BindingLibraryTypes, CopiesOfTemplatesKeepTheSettingsOfEveryLevel)
{
    ruvo::testing::EngineHarness harness;
    auto& registry = engine::TypeRegistry::Shared();
    uikit::ToolkitTypes::Register(registry);
    FrameworkTypes::Register(registry);
    BindingLibraryTypes::Register(registry);
    BindingLibraryTypes::Register(registry); // again: nothing changes, nothing throws

    auto& original = harness.World().CreateGameObject("Label");
    original.AddComponent<uikit::Text>();
    auto& text = original.AddComponent<RichTextBinding>();
    text.propertyName = "Title";
    text.format = "Level {0}";
    text.truncateLength = 5;
    text.adjustToLayoutElementHeight = true;
    auto& tap = original.AddComponent<TapBinding>();
    tap.methodName = "Open";
    tap.minSecondsBetweenTaps = 0.5f;

    auto& copy = engine::Instantiate(original);
    const auto* copiedText = copy.GetComponent<RichTextBinding>();
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedText->propertyName, "Title");
    EXPECT_EQ(copiedText->format, "Level {0}");
    EXPECT_EQ(copiedText->truncateLength, 5);
    EXPECT_TRUE(copiedText->adjustToLayoutElementHeight);
    const auto* copiedTap = copy.GetComponent<TapBinding>();
    ASSERT_NE(copiedTap, nullptr);
    EXPECT_EQ(copiedTap->methodName, "Open");
    EXPECT_EQ(copiedTap->minSecondsBetweenTaps, 0.5f);
}

} // namespace
} // namespace ruvo::ui
