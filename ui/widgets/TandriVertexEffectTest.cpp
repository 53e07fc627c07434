/*
 * Checks the two point conversions against hand-computed values, first without an effect parent
 * and then with one. A scaled, shifted label inside a view supplies the geometry.
 */
#include "ui/widgets/TandriVertexEffect.h"

#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

// Leaves the mesh untouched, since the test needs only an object to call the conversions on.
class NoEffect final : public TandriVertexEffect {
public:
    void ModifyMesh(uikit::VertexHelper&) override { }
};

void ExpectPoint(uikit::Vector3 actual, uikit::Vector3 expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-4f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4f);
}

class TandriVertexEffectTest : public ruvo::testing::EngineFixture { };

TEST_F(TandriVertexEffectTest, PointsGoBetweenTheOwnAndTheEffectParentsSpaceThroughTheWorld)
{
    auto& canvas = uikit::testing::AddCanvas(World());
    auto& view = uikit::testing::AddRect(World(), canvas, "View", uikit::testing::RectSpec {.SizeDelta = {200, 100}});
    auto& label = uikit::testing::AddRect(
        World(), view, "Label", uikit::testing::RectSpec {.AnchoredPosition = {30, -10}, .SizeDelta = {40, 20}});
    // The scale keeps the expected point from being a plain shift, so a conversion that ignored it
    // would be noticed.
    uikit::Transform::Of(label)->SetLocalScale({2, 2, 1});
    auto& effect = label.AddComponent<NoEffect>();

    ExpectPoint(effect.TransformToEffectSpace({5, 6, 0}), {5, 6, 0}); // without an effect parent: unchanged
    ExpectPoint(effect.TransformToLocalSpace({5, 6, 0}), {5, 6, 0});

    effect.effectParent = uikit::RectTransform::Of(view);
    // Scaled by 2 about the label's place in the view, (30, -10).
    ExpectPoint(effect.TransformToEffectSpace({5, 6, 0}), {40, 2, 0});
    // Backwards the shift comes off before the scale: (40 - 30) / 2 = 5 and (2 + 10) / 2 = 6.
    ExpectPoint(effect.TransformToLocalSpace({40, 2, 0}), {5, 6, 0});
}

} // namespace
} // namespace ruvo::ui
