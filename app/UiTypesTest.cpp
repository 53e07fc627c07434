#include "app/UiTypes.h"

#include "platform/engine/Instantiate.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/FadeStack.h"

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

} // namespace
} // namespace ruvo::app
