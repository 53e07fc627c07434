/*
 * Checks the mesh effects at two levels. Some tests hand ModifyMesh a small hand-made mesh and
 * compare the exact bytes of its records; others put an image on a canvas, step frames so that the
 * UI system rebuilds its dirty mesh, and read the mesh the image ends up with. Frames matter to
 * the axis gradients as well, since they capture their original colours when they start. Writing a
 * colour field directly leaves the image's mesh as it was until its vertices are marked dirty.
 */
#include "ui/widgets/GradientEffects.h"

#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/widgets/SkipRendering.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo::ui {
namespace {

using uikit::Color;
using uikit::Color32;

// The two share no channel but alpha, so the red and blue bytes show the share of each end
// separately.
constexpr Color Red {1, 0, 0, 1};
constexpr Color Blue {0, 0, 1, 1};

class GradientEffectsTest : public ruvo::testing::EngineFixture {
protected:
    // With the pivot at the bottom-left, mesh positions run from 0 to the size. The tests that
    // look for x = 0 or divide y by the height depend on it.
    engine::GameObject& AddImage(const char* name, uikit::Vector2 size = {100, 100})
    {
        auto& object = uikit::testing::AddRect(
            World(), canvas, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, size}); // pivot at the bottom-left
        object.AddComponent<uikit::Image>();
        return object;
    }
    // A nine-sliced sprite: 30 x 30 pixels with a 10-pixel border (9 quads, 54 triangle records).
    static std::shared_ptr<uikit::Sprite> SlicedSprite()
    {
        auto texture = std::make_shared<uikit::Texture2D>(30, 30);
        texture->Fill({255, 255, 255, 255});
        return uikit::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    }
    // A mesh of two triangles whose vertices lie at these coordinates on both axes.
    static uikit::VertexHelper Mesh(const std::vector<float>& at)
    {
        std::vector<uikit::UIVertex> stream;
        // Six values make the two triangles. x and y are equal, so one mesh serves the horizontal
        // and the vertical gradient; the fixed Uv1 is a marker that shows whether a rebuild keeps
        // the UVs.
        for (float v : at) {
            uikit::UIVertex vertex;
            vertex.Position = {v, v, 0};
            vertex.Uv1 = {0.25f, 0.75f, 0, 0};
            stream.push_back(vertex);
        }
        uikit::VertexHelper vh;
        vh.AddUIVertexTriangleStream(stream);
        return vh;
    }
    static std::vector<Color32> Colours(const uikit::VertexHelper& vh)
    {
        // Read through the triangle stream, so the result has one colour per triangle corner, six
        // for a quad, even where the mesh shares vertices.
        std::vector<uikit::UIVertex> stream;
        vh.GetUIVertexStream(stream);
        std::vector<Color32> colours;
        for (const auto& v : stream)
            colours.push_back(v.Color);
        return colours;
    }
    static std::vector<int> Reds(const uikit::VertexHelper& vh)
    {
        std::vector<int> reds;
        for (Color32 c : Colours(vh))
            reds.push_back(c.R);
        return reds;
    }

    uikit::UiSystem ui {World()}; // rebuilds dirty meshes each frame
    engine::GameObject& canvas = uikit::testing::AddCanvas(World());
};

// ModifyMesh is called by hand on a fresh mesh for each case, so the image's own rebuilds play no
// part in the result.
TEST_F(GradientEffectsTest, AxisGradientsRampOverTheWholeMeshByOffsetWeightAndDirection)
{
    // ColorTop / ColorLeft red, ColorBottom / ColorRight blue; the red byte of each record tells the ramp.
    struct Case {
        const char* What;
        bool Horizontal;
        bool Inverted;
        float Offset, Weight;
        std::vector<float> At;
        std::vector<int> Red;
    };
    // A red byte is t * 255 cut to a whole number. At 25 of 100 that is 63.75, so 63; with offset
    // 0.5 and weight 2, 75 gives (0.75 - 0.5) * 2 = 0.5, so 127; with weight 0.5, 25 gives t =
    // 0.125, so 31. Inverted, the ramp falls from red to blue: 25 keeps 0.75 * 255 = 191.25, so
    // 191.
    const std::vector<Case> cases {
        {"vertical, whole span", false, false, 0, 1, {0, 25, 50, 75, 100, 100}, {0, 63, 127, 191, 255, 255}},
        {"offset 0.5, weight 2", false, false, 0.5f, 2, {0, 25, 50, 75, 100, 100}, {0, 0, 0, 127, 255, 255}},
        {"weight 0.5 stops short", false, false, 0, 0.5f, {0, 25, 50, 75, 100, 100}, {0, 31, 63, 95, 127, 127}},
        {"inverted", false, true, 0, 1, {0, 25, 50, 75, 100, 100}, {255, 191, 127, 63, 0, 0}},
        {"horizontal: ColorRight at the left", true, false, 0, 1, {0, 50, 100, 100, 50, 0}, {0, 127, 255, 255, 127, 0}},
        {"horizontal, inverted", true, true, 0, 1, {0, 50, 100, 100, 50, 0}, {255, 127, 0, 0, 127, 255}},
        {"no span: the start colour", false, false, 0, 1, {40, 40, 40, 40, 40, 40}, {0, 0, 0, 0, 0, 0}},
        {"a negative span start", false, false, 0, 1, {-50, 0, 50, -50, 0, 50}, {0, 127, 255, 0, 127, 255}},
    };
    auto& object = AddImage("Ramp");
    auto& vertical = object.AddComponent<UIVerticalGradientEffect>();
    auto& horizontal = object.AddComponent<UIHorizontalGradient>();
    vertical.SetColorTop(Red);
    vertical.SetColorBottom(Blue);
    horizontal.SetColorLeft(Red);
    horizontal.SetColorRight(Blue);
    StepFrames(1);
    for (const Case& c : cases) {
        // The cast gives the conditional the base type; without it the two sibling types would
        // have no common type.
        AxisGradientEffect& effect = c.Horizontal ? static_cast<AxisGradientEffect&>(horizontal) : vertical;
        effect.SetInverted(c.Inverted);
        effect._offset = c.Offset;
        effect._weight = c.Weight;
        uikit::VertexHelper vh = Mesh(c.At);
        effect.ModifyMesh(vh);
        EXPECT_EQ(Reds(vh), c.Red) << c.What;
        EXPECT_EQ(vh.CurrentVertCount(), 6) << c.What << ": rebuilt unshared";
        std::vector<uikit::UIVertex> stream;
        vh.GetUIVertexStream(stream);
        EXPECT_EQ(stream[0].Uv1.X, 0.25f) << c.What << ": UVs kept";
        EXPECT_EQ(stream[0].Color.A, 255) << c.What;
    }

    // Channels are clamped and truncated as they are written: 0.5 gives 127, 2 gives 255, -1 gives 0.
    vertical.SetInverted(false);
    vertical._offset = 0;
    vertical._weight = 1;
    vertical.SetColorTop({2, -1, 0.5f, 0.5f});
    uikit::VertexHelper vh = Mesh({100, 100, 100, 100, 100, 100});
    vertical.ModifyMesh(vh); // no span: the start colour, ColorBottom
    EXPECT_EQ(Colours(vh)[0], (Color32 {0, 0, 255, 255}));
    vh = Mesh({0, 100, 100, 0, 0, 100});
    vertical.ModifyMesh(vh);
    EXPECT_EQ(Colours(vh)[1], (Color32 {255, 0, 127, 127}));
}

// The ramp must run over the mesh's full height of 200 and not restart in each of the nine quads.
TEST_F(GradientEffectsTest, VerticalGradientColoursASlicedImageByHeightInTheWholeMesh)
{
    auto& object = AddImage("Sliced", {100, 200});
    auto& image = *object.GetComponent<uikit::Image>();
    image.SetSprite(SlicedSprite());
    image.SetType(uikit::Image::Type::Sliced);
    auto& effect = object.AddComponent<UIVerticalGradientEffect>();
    effect.SetColorTop(Red);
    effect.SetColorBottom(Blue);
    StepFrames(1);
    image.Rebuild();
    const auto& vertices = image.GetMesh().Vertices;
    ASSERT_EQ(vertices.size(), 54u) << "nine quads, unshared";
    for (const auto& v : vertices) {
        const auto expected = static_cast<int>(v.Position.Y / 200 * 255);
        EXPECT_NEAR(v.Color.R, expected, 1) << "at y " << v.Position.Y;
        // At y = 100 both channels are 127.5 and truncate to 127, a sum of 254; hence the
        // tolerance of 1.
        EXPECT_NEAR(v.Color.R + v.Color.B, 255, 1) << "at y " << v.Position.Y; // both truncated
    }

    // The top/bottom effect takes simple quads only: it warns at every rebuild and leaves the colours.
    object.GetComponent<uikit::Image>()->SetColor({0, 1, 0, 1});
    // The axis gradient has to go first: it would paint over the green that shows the refused
    // effect left the colours alone.
    World().Destroy(&effect);
    StepFrames(1);
    object.AddComponent<UIGradientEffect>();
    StepFrames(1);
    image.SetVerticesDirty();
    StepFrames(1);
    // One warning belongs to the rebuild after the effect was added, the other to the one asked
    // for by SetVerticesDirty.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, UIGradientEffect::NotAQuadWarning), 2u);
    for (const auto& v : image.GetMesh().Vertices)
        EXPECT_EQ(v.Color, (Color32 {0, 255, 0, 255}));
}

TEST_F(GradientEffectsTest, QuadEffectsColourTheSixRecordsOrRefuseOtherMeshes)
{
    auto& object = AddImage("Quad");
    auto& two = object.AddComponent<UIGradientEffect>();
    two.SetColorTop(Red);
    two.SetColorBottom(Blue);
    StepFrames(1);
    auto* image = object.GetComponent<uikit::Image>();
    image->SetVerticesDirty(); // writing the colours alone does not rebuild
    StepFrames(1);
    uikit::VertexHelper quad;
    // Default records are enough here: the quad effects go by the count and order of the records
    // and ignore their positions.
    quad.AddUIVertexTriangleStream(std::vector<uikit::UIVertex>(6));
    // Records 0, 4, 5 bottom; 1, 2, 3 top. A disabled two-colour effect still applies when it is handed a mesh.
    two.SetEnabled(false);
    two.ModifyMesh(quad);
    const Color32 red {255, 0, 0, 255}, blue {0, 0, 255, 255};
    EXPECT_EQ(Colours(quad), (std::vector<Color32> {blue, red, red, red, blue, blue}));

    auto& four = object.AddComponent<UIGradientFourCornersEffect>();
    // Yellow is there to be overwritten: SetGradient takes both left corners, so record 1 comes
    // out red.
    four._colorTopLeft = {1, 1, 0, 1};
    four.SetGradient(Red, Blue); // left corners red, right ones blue
    EXPECT_TRUE(image->IsVerticesDirty());
    // Written after SetGradient, so the top right alone differs: records 2 and 3 turn green while
    // 4 stays blue.
    four._colorTopRight = {0, 1, 0, 1};
    four.ModifyMesh(quad);
    const Color32 green {0, 255, 0, 255};
    EXPECT_EQ(Colours(quad), (std::vector<Color32> {red, red, green, green, blue, red}));

    // Anything other than one quad: the four-corner effect is silent on an empty mesh and warns on others.
    uikit::VertexHelper empty;
    four.ModifyMesh(empty);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "UIGradientFourCornersEffect"), 0u);
    uikit::VertexHelper twelve;
    twelve.AddUIVertexTriangleStream(std::vector<uikit::UIVertex>(12));
    four.ModifyMesh(twelve);
    two.ModifyMesh(empty);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, UIGradientFourCornersEffect::NotAQuadWarning), 1u);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, UIGradientEffect::NotAQuadWarning), 1u);
    EXPECT_EQ(Colours(twelve)[0], (Color32 {255, 255, 255, 255}));

    // A disabled axis gradient leaves the mesh.
    auto& vertical = object.AddComponent<UIVerticalGradientEffect>();
    StepFrames(1);
    vertical.SetEnabled(false);
    // Record 2 lies at the high end, where an enabled gradient would paint the default black, so
    // white shows that the mesh was left alone.
    uikit::VertexHelper plain = Mesh({0, 0, 100, 100, 100, 0});
    vertical.ModifyMesh(plain);
    EXPECT_EQ(Colours(plain)[2], (Color32 {255, 255, 255, 255}));
}

TEST_F(GradientEffectsTest, ButtonStatesPressResetAndDisableTheGradient)
{
    auto& object = AddImage("Button");
    auto& image = *object.GetComponent<uikit::Image>();
    auto& effect = object.AddComponent<UIHorizontalGradient>();
    effect.SetColorLeft(Red);
    effect.SetColorRight(Blue);
    // Before the component has started there is nothing to reset to or disable from.
    effect.HandleResetGradient();
    effect.HandleDisabledGradient();
    EXPECT_EQ(effect.ColorLeft(), Red);
    EXPECT_FALSE(effect.OriginalLeftColor());
    StepFrames(1);
    // The originals are taken at Start, one frame in, so they are the red and blue set above and
    // not the field defaults.
    ASSERT_EQ(effect.OriginalLeftColor(), Red);
    // Finds the first vertex on the left edge, which lies at exactly 0 because the pivot is there;
    // gives a default colour if there is none.
    auto leftMost = [&] {
        const auto& vertices = image.GetMesh().Vertices;
        for (const auto& v : vertices)
            if (v.Position.X == 0)
                return v.Color;
        return Color32 {};
    };
    EXPECT_EQ(leftMost(), (Color32 {0, 0, 255, 255})) << "ColorRight at the left edge";

    effect.HandlePressedGradient();
    StepFrames(1);
    EXPECT_TRUE(effect.Inverted());
    EXPECT_EQ(leftMost(), (Color32 {255, 0, 0, 255})) << "pressed: ColorLeft at the left edge";

    effect.SetColorLeft({0, 1, 0, 1}); // a binding's colour; reset still returns to the colours at start
    effect.HandleResetGradient();
    StepFrames(1);
    EXPECT_FALSE(effect.Inverted());
    EXPECT_EQ(effect.ColorLeft(), Red);
    EXPECT_EQ(leftMost(), (Color32 {0, 0, 255, 255}));

    // Disabling a pressed button must clear the inversion as well, so the left edge shows the
    // disabled right colour: 0.717 * 255 = 182.8, written as 182.
    effect.HandlePressedGradient();
    effect.HandleDisabledGradient();
    StepFrames(1);
    EXPECT_FALSE(effect.Inverted());
    EXPECT_EQ(effect.ColorLeft(), (Color {0.074f, 0.074f, 0.074f, 1}));
    EXPECT_EQ(leftMost(), GradientByteColor({0.717f, 0.717f, 0.717f, 1}));

    // Setting the colour it has (or an unchanged flag) does not rebuild the mesh.
    const int builds = image.MeshRebuildCount();
    effect.SetColorLeft({0.074f, 0.074f, 0.074f, 1});
    effect.SetInverted(false);
    StepFrames(1);
    EXPECT_EQ(image.MeshRebuildCount(), builds);

    // Copy takes colours, flag, offset, weight and disabled colours, not the originals, and does not rebuild.
    auto& other = AddImage("Copy").AddComponent<UIHorizontalGradient>();
    effect._offset = 0.25f;
    effect._weight = 3;
    effect.SetInverted(true);
    other.Copy(effect);
    EXPECT_EQ(other.ColorRight(), (Color {0.717f, 0.717f, 0.717f, 1}));
    EXPECT_TRUE(other.Inverted());
    EXPECT_EQ(other._offset, 0.25f);
    EXPECT_EQ(other._weight, 3);
    // No frame has passed since this component was added, so it has no originals of its own, and
    // Copy brings none over.
    EXPECT_FALSE(other.OriginalLeftColor());
    EXPECT_FALSE(other.GetGraphic()->IsVerticesDirty() && other.GetGraphic()->MeshRebuildCount() > 0);
}

TEST_F(GradientEffectsTest, TightMeshScalesTheSpritesOutlineIntoTheRectangle)
{
    auto texture = std::make_shared<uikit::Texture2D>(200, 200);
    auto sprite = uikit::Sprite::Create(texture, {0, 0, 200, 200}, {0.5f, 0.5f}, 100); // bounds 2 x 2 units
    // Three corners in units around the middle. A 200 by 100 rectangle over 2 by 2 units scales x
    // by 100 and y by 50, so (-1, -1) lands at (-100, -50).
    sprite->OverrideGeometry({{-1, -1}, {0, 1}, {1, -1}}, {{0, 0}, {0.5f, 1}, {1, 0}}, {0, 1, 2});
    auto& object = AddImage("Tight", {200, 100});
    auto& image = *object.GetComponent<uikit::Image>();
    image.SetSprite(sprite);
    image.SetColor({1, 0, 0, 1});
    object.AddComponent<UITightMesh>();
    StepFrames(1);
    auto positions = [&] {
        std::vector<uikit::Vector3> at;
        for (const auto& v : image.GetMesh().Vertices)
            at.push_back(v.Position);
        return at;
    };
    EXPECT_EQ(positions(), (std::vector<uikit::Vector3> {{-100, -50, 0}, {0, 50, 0}, {100, -50, 0}}));
    EXPECT_EQ(image.GetMesh().Indices, (std::vector<std::uint32_t> {0, 1, 2}));
    EXPECT_EQ(image.GetMesh().Vertices[1].Uv0, (uikit::Vector4 {0.5f, 1, 0, 0}));
    EXPECT_EQ(image.GetMesh().Vertices[1].Color, (Color32 {255, 0, 0, 255}));

    image.SetPreserveAspect(true); // both axes by the smaller scale, 50
    StepFrames(1);
    EXPECT_EQ(positions(), (std::vector<uikit::Vector3> {{-50, -50, 0}, {0, 50, 0}, {50, -50, 0}}));

    // A sprite of zero height gives no scale: the image's own mesh stays.
    image.SetSprite(uikit::Sprite::Create(texture, {0, 0, 200, 0}));
    StepFrames(1);
    // Four vertices are the image's own quad with shared corners; the outline above had three.
    EXPECT_EQ(image.GetMesh().Vertices.size(), 4u);
}

TEST_F(GradientEffectsTest, SkipRenderingEmptiesTheMeshOnlyWhileEnabled)
{
    auto& object = AddImage("Skipped");
    auto& image = *object.GetComponent<uikit::Image>();
    auto& skip = SkipRendering::On(object);
    StepFrames(1);
    EXPECT_TRUE(image.GetMesh().Vertices.empty());
    // Six unshared records handed over directly stay six once the effect is disabled; the image's
    // own rebuild then comes back with its four shared corners.
    uikit::VertexHelper quad = Mesh({0, 0, 1, 1, 1, 0});
    skip.SetEnabled(false);
    skip.ModifyMesh(quad);
    EXPECT_EQ(quad.CurrentVertCount(), 6);
    StepFrames(1);
    EXPECT_EQ(image.GetMesh().Vertices.size(), 4u);
}

TEST(GradientEffectDataTest, FactorAndAddendsMakeTheBottomColour)
{
    const Color colour {1, 0.5f, 0, 0.5f};
    // The factor scales alpha with the rest, 0.5 * 0.5 = 0.25, whereas the addends give an opaque
    // bottom. 1 + 0.2 stays at 1.2, since clamping waits until the bytes are written.
    EXPECT_EQ(GradientEffectData(colour, 0.5f).BottomColor, (Color {0.5f, 0.25f, 0, 0.25f}));
    const GradientEffectData added(colour, 0.2f, 0.2f, 0.2f);
    EXPECT_EQ(added.TopColor, colour);
    EXPECT_NEAR(added.BottomColor.R, 1.2f, 1e-6f);
    EXPECT_NEAR(added.BottomColor.G, 0.7f, 1e-6f);
    EXPECT_NEAR(added.BottomColor.B, 0.2f, 1e-6f);
    EXPECT_EQ(added.BottomColor.A, 1);
}

class GradientEffectBindingTest : public GradientEffectsTest {
protected:
    GradientEffectBindingTest()
    {
        auto& registry = engine::TypeRegistry::Shared();
        // The registry is shared between tests, so the view model may already be there from an
        // earlier one; the lookup keeps it from being registered again.
        if (!registry.Find(typeid(ViewModel)))
            ViewModel::Register(registry);
        testing::RegisterPanelModel(registry);
    }
};

TEST_F(GradientEffectBindingTest, ColourArraysSetTopAndBottomAndAnythingElseShowsWhite)
{
    auto& model = canvas.AddComponent<testing::PanelModel>();
    // Set before the binding exists, so the first frame checks that a binding takes up the value
    // already there when it starts.
    model.SetShown(engine::Value(engine::Sequence {engine::Value(Red), engine::Value(Blue)}));
    auto& object = AddImage("Bound");
    auto& effect = object.AddComponent<UIGradientEffect>();
    object.AddComponent<GradientEffectBinding>().propertyName = "Shown";
    StepFrames(1);
    EXPECT_EQ(effect.ColorTop(), Red);
    EXPECT_EQ(effect.ColorBottom(), Blue);
    auto& image = *object.GetComponent<uikit::Image>();
    StepFrames(1);
    EXPECT_EQ(image.GetMesh().Vertices[1].Color, (Color32 {255, 0, 0, 255})) << "the binding rebuilt the mesh";

    struct Case {
        const char* What;
        engine::Value Value;
        Color Top, Bottom;
    };
    // The first case also carries a third colour, which is ignored. It leaves blue and red behind,
    // so the empty value after it has to write white and cannot pass by doing nothing.
    const std::vector<Case> cases {
        {"boxed colours", engine::Value::Boxed(std::vector<Color> {Blue, Red, Red}), Blue, Red},
        {"none", engine::Value(), uikit::Colors::White, uikit::Colors::White},
        {"one colour", engine::Value(engine::Sequence {engine::Value(Red)}), uikit::Colors::White,
            uikit::Colors::White},
        {"not colours", engine::Value(engine::Sequence {engine::Value(1), engine::Value(2)}), uikit::Colors::White,
            uikit::Colors::White},
        {"a single colour", engine::Value(Red), uikit::Colors::White, uikit::Colors::White},
    };
    for (const Case& c : cases) {
        // The expectations follow with no frame between, so a changed property must reach the
        // effect within the call.
        model.SetShown(c.Value);
        EXPECT_EQ(effect.ColorTop(), c.Top) << c.What;
        EXPECT_EQ(effect.ColorBottom(), c.Bottom) << c.What;
    }
}

} // namespace
} // namespace ruvo::ui
