#include "app/UiTypes.h"

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Instantiate.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/FadeStack.h"
#include "ui/transitions/TransitionCurves.h"

#include <gtest/gtest.h>

namespace ruvo::app {
namespace {

// The host registers once; a second call must not throw, and a template holding classes from each set is copied.
TEST(UiTypes, EverySetIsRegisteredOnceAndTemplatesOfThemAreCopied)
{
    testing::EngineHarness harness;
    engine::TypeRegistry registry;
    RegisterUiTypes(registry);
    EXPECT_NO_THROW(RegisterUiTypes(registry));
    for (const char* name :
        {"RectTransform", "ViewModel", "FadeStack", "StandardAlertViewModel", "StackView", "PushOptInPopupViewModel"})
        EXPECT_NE(registry.FindByName(name), nullptr) << name;

    auto& original = harness.World().CreateGameObject("Stack");
    original.AddComponent<ui::FadeStack>();
    auto& copy = engine::Instantiate(original, nullptr, registry);
    EXPECT_NE(copy.GetComponent<ui::FadeStack>(), nullptr);
}

// The transitions' curves are among the host's resources, so a pop segue pops.
TEST(UiTypes, TheHostsResourcesHoldTheTransitionCurves)
{
    testing::EngineHarness harness;
    RegisterUiResources(harness.World().GetResources());
    for (const auto name : {ui::TransitionCurves::Pulse, ui::TransitionCurves::Slide, ui::TransitionCurves::Spring})
        EXPECT_NE(harness.World().GetResources().Load<engine::CurveAsset>(name), nullptr) << name;
}

} // namespace
} // namespace ruvo::app
