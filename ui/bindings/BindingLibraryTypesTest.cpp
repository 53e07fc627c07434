/*
 * Checks the registrations through their effect: a template object is built with settings changed
 * on its components, copied with Instantiate, and the copy's components are compared with what was
 * set. Both tests register the toolkit types, then the framework types, then this library, on the
 * registry returned by Shared. The first covers settings inherited over several levels, the second
 * enums, object references and lookup by name.
 */
#include "ui/bindings/BindingLibraryTypes.h"

#include "platform/engine/Instantiate.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/AnimatorBindings.h"
#include "ui/bindings/LayoutBindings.h"
#include "ui/bindings/ParticleBindings.h"
#include "ui/bindings/ScreenEffectBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/bindings/TweenBindings.h"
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
    // Three levels meet in this one component: adjustToLayoutElementHeight is listed by
    // RichTextBinding, format and truncateLength by TextBindingBase, and propertyName by neither,
    // so it comes from further up.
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
    // An ASSERT and not an EXPECT, because the pointer is dereferenced right after; a missing
    // component ends the test here.
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedText->propertyName, "Title");
    // Compares the stored format, placeholder included. No text is filled in or cut to five
    // characters.
    EXPECT_EQ(copiedText->format, "Level {0}");
    EXPECT_EQ(copiedText->truncateLength, 5);
    EXPECT_TRUE(copiedText->adjustToLayoutElementHeight);
    const auto* copiedTap = copy.GetComponent<TapBinding>();
    ASSERT_NE(copiedTap, nullptr);
    EXPECT_EQ(copiedTap->methodName, "Open");
    // Exact comparison works because 0.5 has an exact float representation and is copied, not
    // calculated.
    EXPECT_EQ(copiedTap->minSecondsBetweenTaps, 0.5f);
}

TEST(BindingLibraryTypes, LayoutAnimationEffectAndTweenBindingsAreCopiedWithTheirSettingsByName)
{
    ruvo::testing::EngineHarness harness;
    auto& registry = engine::TypeRegistry::Shared();
    uikit::ToolkitTypes::Register(registry);
    FrameworkTypes::Register(registry);
    BindingLibraryTypes::Register(registry);
    // Nine of these eleven names are defined by the binding library itself. TweenPosition and
    // WaitAndFadeChildren are not, so they show that another registration ran, such as
    // WidgetTypes, which Register calls last. EXPECT lets the loop go on after a miss and prints
    // the name.
    for (const char* name :
        {"GridCellDynamicSizeFitter", "RectMask2DFlipTriggerBinding", "InformSceneObjectScaleOnLoadBinding",
            "AnimatorStateBinding", "ParticleTriggerBinding", "CameraShakeBinding", "TweenAlphaBinding",
            "SkipWaitAndFadeTriggerBinding", "AudioTriggerBinding", "TweenPosition", "WaitAndFadeChildren"})
        EXPECT_NE(registry.FindByName(name), nullptr) << name;

    auto& original = harness.World().CreateGameObject("Cell");
    original.SetActive(false);
    auto& background = uikit::testing::AddRect(harness.World(), original, "Background", {});
    auto& fitter = original.AddComponent<GridCellDynamicSizeFitter>();
    fitter._fixedBackgroundRectTransform = uikit::RectTransform::Of(background);
    fitter._cellHeight = 40;
    auto& offset = original.AddComponent<TransformOffsetBinding>();
    offset._direction = TransformOffsetBinding::OffsetDirection::Both;
    original.AddComponent<RectTransformSizePercentageBinding>().axis = uikit::RectTransform::Axis::Vertical;
    original.AddComponent<AudioTriggerBinding>()._clipName = "button-click";
    original.AddComponent<TweenTarget>().Type = TweenTargetType::Dynamic;

    auto& copy = engine::Instantiate(original);
    const auto* copiedFitter = copy.GetComponent<GridCellDynamicSizeFitter>();
    ASSERT_NE(copiedFitter, nullptr);
    EXPECT_EQ(copiedFitter->_cellHeight, 40);
    ASSERT_NE(copiedFitter->_fixedBackgroundRectTransform.Get(), nullptr);
    // Compares addresses with the copy's own child, so a reference still leading to the template's
    // Background would fail.
    EXPECT_EQ(&copiedFitter->_fixedBackgroundRectTransform->GetGameObject(), copy.Find("Background"));
    EXPECT_EQ(copy.GetComponent<TransformOffsetBinding>()->_direction, TransformOffsetBinding::OffsetDirection::Both);
    EXPECT_EQ(copy.GetComponent<RectTransformSizePercentageBinding>()->axis, uikit::RectTransform::Axis::Vertical);
    EXPECT_EQ(copy.GetComponent<AudioTriggerBinding>()->_clipName, "button-click");
    EXPECT_EQ(copy.GetComponent<TweenTarget>()->Type, TweenTargetType::Dynamic);
}

} // namespace
} // namespace ruvo::ui
