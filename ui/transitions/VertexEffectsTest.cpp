#include "ui/transitions/VertexEffects.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using uikit::testing::RectSpec;

// A 100 x 100 view at the centre of a canvas with a 40 x 40 image in its upper half, 10 units right of centre.
class VertexEffectTest : public testing::EngineFixture {
protected:
    VertexEffectTest()
    {
        auto& canvas = uikit::testing::AddCanvas(World());
        View = &AddRect(World(), canvas, "View", RectSpec {});
        Picture = &AddRect(
            World(), *View, "Picture", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {40, 40}})
                       .AddComponent<uikit::Image>();
    }

    template<class E> E& AddEffect()
    {
        auto& effect = Picture->GetGameObject().AddComponent<E>();
        effect.effectParent = uikit::RectTransform::Of(*View);
        return effect;
    }

    const std::vector<uikit::UIVertex>& Build()
    {
        Picture->Rebuild();
        return Picture->GetMesh().Vertices;
    }

    engine::GameObject* View = nullptr;
    uikit::Image* Picture = nullptr;
};

TEST_F(VertexEffectTest, ZeroRotationOrLeanLeavesTheMeshAsItWas)
{
    Picture->Rebuild();
    std::vector<uikit::UIVertex> plain; // the unshared triangle stream the effects receive
    for (std::uint32_t index : Picture->GetMesh().Indices)
        plain.push_back(Picture->GetMesh().Vertices[index]);
    Picture->SetVerticesDirty();
    AddEffect<RotateVertexEffect>().axis = {1, 0, 0};
    auto& lean = AddEffect<ScreechVertexEffect>();
    lean.rootBottom = -50;
    lean.rootHeight = 100;
    lean.rootHeightFourth = 25;
    const auto& bent = Build();
    ASSERT_EQ(bent.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_NEAR(bent[i].Position.X, plain[i].Position.X, 1e-4);
        EXPECT_NEAR(bent[i].Position.Y, plain[i].Position.Y, 1e-4);
    }
}

TEST_F(VertexEffectTest, RotationTurnsAboutTheOriginInTheViewsSpace)
{
    auto& effect = AddEffect<RotateVertexEffect>();
    effect.axis = {0, 0, 1};
    effect.rot = 90;
    effect.rotateOrigin = {0, 0, 0};
    const auto& mesh = Build();
    ASSERT_FALSE(mesh.empty());
    // The picture's bottom-left corner, (-10, 0) in the view's space, turns a quarter about the view's centre to
    // (0, -10), which is (-10, -30) in the picture's own space.
    EXPECT_NEAR(mesh[0].Position.X, -10, 1e-3);
    EXPECT_NEAR(mesh[0].Position.Y, -30, 1e-3);
}

TEST_F(VertexEffectTest, FoldCutsAQuadOnTheLineAndTurnsOnlyTheFoldingHalf)
{
    auto& effect = AddEffect<FoldVertexEffect>();
    effect.halfY = 30; // the picture spans 0 to 40 in the view's space: the line lies 30 % of the way down from its top
    effect.isFrom = true;
    effect.rot = 90;
    const auto& mesh = Build();
    ASSERT_EQ(mesh.size(), 12u);
    // BL, L, R, R, BR, BL, L, TL, TR, TR, R, L: the seam lies at 30 in the view's space, 10 in the picture's, and
    // its texture coordinates at three quarters of the way up.
    EXPECT_NEAR(mesh[1].Position.Y, 10, 1e-4);
    EXPECT_NEAR(mesh[1].Uv0.Y, 0.75f, 1e-4);
    EXPECT_NEAR(mesh[2].Uv0.X, 1, 1e-4);
    EXPECT_NEAR(mesh[2].Uv0.Y, 0.75f, 1e-4);
    EXPECT_NEAR(mesh[0].Position.Y, -20, 1e-4); // the lower half stays
    // The upper half stands edge-on at 90 degrees: its top collapses onto the seam, out of the screen plane.
    EXPECT_NEAR(mesh[7].Position.Y, 10, 1e-3);
    EXPECT_NEAR(std::abs(mesh[7].Position.Z), 10, 1e-3);

    // The incoming view's effect folds the other half; a line outside the quad cuts nothing.
    effect.isFrom = false;
    effect.halfY = 0;
    Picture->SetVerticesDirty();
    EXPECT_EQ(Build().size(), 6u);
}

TEST_F(VertexEffectTest, TheOutgoingAndIncomingViewsLeanOppositeWays)
{
    auto& effect = AddEffect<ScreechVertexEffect>();
    effect.rootBottom = -50;
    effect.rootHeight = 100;
    effect.rootHeightFourth = 25;
    effect.inclination = 1;
    effect.isFrom = true;
    const float top = Build()[1].Position.X; // top-left at view height 40: shifted by 25 * 90 / 100
    EXPECT_NEAR(top, -20 + 22.5f, 1e-4);
    effect.isFrom = false;
    Picture->SetVerticesDirty();
    EXPECT_NEAR(Build()[1].Position.X, -20 - 22.5f, 1e-4);
}

TEST_F(VertexEffectTest, TheMeshIsRebuiltOnlyWhenDirty)
{
    auto& effect = AddEffect<RotateVertexEffect>();
    effect.axis = {0, 0, 1};
    Picture->Rebuild();
    const int builds = Picture->MeshRebuildCount();
    effect.rot = 45; // a parameter alone does not rebuild
    Picture->Rebuild();
    EXPECT_EQ(Picture->MeshRebuildCount(), builds);
    Picture->SetVerticesDirty();
    Picture->Rebuild();
    EXPECT_EQ(Picture->MeshRebuildCount(), builds + 1);
}

} // namespace
} // namespace ruvo::ui
