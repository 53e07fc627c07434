/*
 * Runs ModifyMesh on a hand-made triangle and reads the triangle stream back, first for a shadow
 * and then for an outline. The index of a vertex in the stream tells which copy it belongs to. The
 * triangle is copied before each run, because ModifyMesh replaces the contents of the helper it is
 * given.
 */
#include "platform/ui/MeshEffects.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;

TEST(MeshEffectsTest, ShadowsAndOutlinesDrawCopiesInTheEffectColourBehindTheGraphic)
{
    ruvo::testing::EngineHarness engine;
    VertexHelper vh;
    vh.AddVert({0, 0, 0}, {255, 255, 255, 128}, {});
    vh.AddVert({0, 10, 0}, {255, 255, 255, 128}, {});
    vh.AddVert({10, 10, 0}, {255, 255, 255, 128}, {});
    vh.AddTriangle(0, 1, 2);

    auto& object = engine.World().CreateGameObject("Label");
    auto& shadow = object.AddComponent<Shadow>();
    shadow.EffectColor = {1, 0, 0, 1};
    shadow.EffectDistance = {2, -3};
    VertexHelper shadowed = vh;
    shadow.ModifyMesh(shadowed);
    std::vector<UIVertex> stream;
    shadowed.GetUIVertexStream(stream);
    // One offset: vertices 0 to 2 are the shadow, 3 to 5 the graphic.
    ASSERT_EQ(stream.size(), 6u);
    EXPECT_EQ(stream[0].Position.X, 2.0f);
    EXPECT_EQ(stream[0].Position.Y, -3.0f);
    EXPECT_EQ(stream[0].Color, (Color32 {255, 0, 0, 128})); // the graphic's alpha counts
    EXPECT_EQ(stream[3].Color, (Color32 {255, 255, 255, 128})); // the graphic itself last, unchanged

    shadow.UseGraphicAlpha = false;
    // Starts from the plain triangle again; a second pass over the result would add a shadow of
    // the shadow.
    shadowed = vh;
    shadow.ModifyMesh(shadowed);
    shadowed.GetUIVertexStream(stream);
    EXPECT_EQ(stream[0].Color.A, 255);

    auto& outline = engine.World().CreateGameObject("Outlined").AddComponent<Outline>();
    outline.EffectDistance = {1, 1};
    VertexHelper outlined = vh;
    outline.ModifyMesh(outlined);
    outlined.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 15u); // four copies and the graphic
    // Vertices 9 to 11 are the fourth copy, moved by (-1, -1), so the corner at the origin lands
    // there.
    EXPECT_EQ(stream[9].Position.X, -1.0f);
    EXPECT_EQ(stream[9].Position.Y, -1.0f);
}

} // namespace
} // namespace ruvo::uikit
