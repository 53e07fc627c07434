/*
 * Builds small UI scenes on a test canvas and steps frames so that lifecycle callbacks run and
 * meshes are rebuilt. It then checks the resulting vertices, material properties and mask
 * registrations, while two of the tests compare the rendered screen instead. The order of set-up
 * matters in many of them: several components capture a material or walk their children once, when
 * they wake or are enabled, so materials, fields and active flags are put in place first.
 */
#include "ui/widgets/ImageShapeEffects.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/widgets/GradientEffects.h"
#include "ui/widgets/WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::Vector3;

// Adds two shortcuts to the widget scene: one for creating rects and one for reading back the
// vertex positions of a built mesh.
class ImageShapeEffectsTest : public testing::WidgetSceneTest {
protected:
    // The last two pairs of the spec are position and size, so {100, 20}, {200, 40} is a 200 by 40
    // rect at (100, 20). With stretched anchors the size is added to the anchored extent, and
    // zeros then fill the parent.
    engine::GameObject& Add(engine::GameObject& parent, const char* name, uikit::testing::RectSpec spec)
    {
        return uikit::testing::AddRect(World(), parent, name, spec);
    }
    // Copies the positions in mesh order, so the result can be kept as a snapshot and compared
    // after later rebuilds.
    static std::vector<Vector3> Positions(const uikit::Graphic& graphic)
    {
        std::vector<Vector3> at;
        for (const auto& v : graphic.GetMesh().Vertices)
            at.push_back(v.Position);
        return at;
    }
};

TEST_F(ImageShapeEffectsTest, SkewedImageSlantsItsTopCornersByTheirPlaceInTheReference)
{
    // The reference frame's origin at the canvas's bottom-left; the bar from x = 100 to 300 of it, 40 high.
    auto& reference = Add(*Canvas, "Reference", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 150}});
    // The pivot is at the bottom-left, so the bar's own coordinates run from (0, 0) to (200, 40),
    // and the expected positions are in that frame rather than the reference's.
    auto& barObject = Add(reference, "Bar", {{0, 0}, {0, 0}, {0, 0}, {100, 20}, {200, 40}});
    auto& bar = barObject.AddComponent<SkewedImage>();
    StepFrames(1);
    const std::vector<Vector3> plain = Positions(bar);
    ASSERT_EQ(plain, (std::vector<Vector3> {{0, 0, 0}, {0, 40, 0}, {200, 40, 0}, {200, 0, 0}})) << "unskewed at first";

    bar.CalculateSkewedVerts(0.5f, *uikit::RectTransform::Of(reference));
    // Only the stored targets have changed so far; the mesh is still the one from the first frame.
    EXPECT_EQ(Positions(bar), plain) << "the caller rebuilds";
    bar.SetVerticesDirty();
    StepFrames(1);
    // The top-left corner (reference x 100) moves left by 5, the top-right (x 300) by 15; the bottom stays.
    EXPECT_EQ(Positions(bar), (std::vector<Vector3> {{0, 0, 0}, {-5, 40, 0}, {185, 40, 0}, {200, 0, 0}}));

    // A vertex halfway up moves half as far as the top vertex above it (a sliced bar has such vertices).
    auto texture = std::make_shared<uikit::Texture2D>(40, 40);
    // The borders of 20 at bottom and top place a row of vertices at y = 20, half of the bar's
    // height of 40.
    bar.SetSprite(uikit::Sprite::Create(texture, {0, 0, 40, 40}, {0.5f, 0.5f}, 100, {0, 20, 0, 20}));
    bar.SetType(uikit::Image::Type::Sliced);
    StepFrames(1);
    // Guards against the loop passing without having found a vertex on that row.
    bool checked = false;
    for (const Vector3& p : Positions(bar))
        if (p.Y == 20 && p.X < 1) {
            // The top-left corner moves by -5, and half the height takes half of it.
            EXPECT_FLOAT_EQ(p.X, -2.5f);
            checked = true;
        }
    EXPECT_TRUE(checked);

    // Shift 0 draws exactly the plain image; the cached values repeat the last computation.
    bar.SetType(uikit::Image::Type::Simple);
    bar.CalculateSkewedVerts(0, *uikit::RectTransform::Of(reference));
    bar.SetVerticesDirty();
    StepFrames(1);
    EXPECT_EQ(Positions(bar), plain);
    // Moves the bar's left edge to reference x 300. With the cached shift of 0 the corner stays at
    // 0; had the earlier 0.5 still been cached, it would come out at -15.
    uikit::RectTransform::Of(barObject)->SetAnchoredPosition({300, 20});
    bar.CalculateSkewedVertsUsingCachedValues();
    EXPECT_EQ((*bar.SkewedVerts())[0].X, 0);
}

// Draws a slanted progress bar with a gradient fill, checking by picture that the fill leans along
// with its track.
TEST_F(ImageShapeEffectsTest, SkewedBarScreenshot)
{
    auto& back = Add(*Canvas, "Back", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    back.AddComponent<uikit::Image>().SetColor({0.16f, 0.18f, 0.3f, 1});
    auto& track = Add(back, "Track", {{0, 0}, {0, 0}, {0, 0}, {20, 55}, {160, 40}});
    auto& trackImage = track.AddComponent<SkewedImage>();
    trackImage.SetColor({0.3f, 0.32f, 0.45f, 1});
    // Anchored from bottom to top of the track, so the fill takes its full height of 40 and is 110
    // wide.
    auto& fill = Add(track, "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {110, 0}});
    auto& fillImage = fill.AddComponent<SkewedImage>();
    auto& gradient = fill.AddComponent<UIVerticalGradientEffect>();
    gradient.SetColorTop({1, 0.85f, 0.3f, 1});
    gradient.SetColorBottom({0.95f, 0.45f, 0.1f, 1});
    StepFrames(1);
    // A negative shift leans the bar to the right: the track's top-right corner goes from 160 to
    // 160 + 160 * 0.6 / 10 = 169.6, while the top-left at 0 stays.
    trackImage.CalculateSkewedVerts(-0.6f, *uikit::RectTransform::Of(track));
    // The fill uses the track as its reference too, so its right edge at 110 moves to 116.6, the
    // same place that a point at 110 on the track's top edge is carried to. With its own separate
    // reference the slants could differ.
    fillImage.CalculateSkewedVerts(-0.6f, *uikit::RectTransform::Of(track));
    trackImage.SetVerticesDirty();
    fillImage.SetVerticesDirty();
    StepFrames(2);
    ExpectScreen("SkewedBar");
}

// Checks that the rebuilt quad has shared vertices and that each corner's second UVs agree with
// its position.
TEST_F(ImageShapeEffectsTest, SmoothImageIsOneQuadCarryingItsCorners)
{
    auto& object = Add(*Canvas, "Smooth", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}});
    auto& image = object.AddComponent<SmoothImage>();
    StepFrames(1);
    const auto& mesh = image.GetMesh();
    // Four vertices, not the six records of the triangle stream the quad is rebuilt from.
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    EXPECT_EQ(mesh.Indices, (std::vector<std::uint32_t> {0, 1, 2, 2, 3, 0}));
    const std::vector<uikit::Vector4> corners {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    // Same corner order as the UV table: bottom-left, top-left, top-right, bottom-right.
    const std::vector<Vector3> at {{0, 0, 0}, {0, 50, 0}, {100, 50, 0}, {100, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.Vertices[i].Uv1, corners[i]) << i;
        EXPECT_EQ(mesh.Vertices[i].Position, at[i]) << i;
    }
}

TEST_F(ImageShapeEffectsTest, GlareEffectWritesPlaceInWholeMeshAndItsParametersIntoSpareChannels)
{
    auto& object = Add(*Canvas, "Glare", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {90, 60}});
    auto& image = object.AddComponent<uikit::Image>();
    auto texture = std::make_shared<uikit::Texture2D>(30, 30);
    // The borders cut the image into slices, which gives vertices inside the outer box.
    // Coordinates measured per slice would fail the checks further down.
    image.SetSprite(uikit::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10}));
    image.SetType(uikit::Image::Type::Sliced);
    auto glow = std::make_shared<uikit::Material>("UI/SmoothGlare");
    // Set before the glare is added, because the glare adopts the graphic's material when it is
    // enabled.
    image.SetMaterial(glow);
    StepFrames(2); // some real time passes first
    auto& glare = object.AddComponent<SmoothUIGlare>();
    glare._glareColor = {0.2f, 0.4f, 0.6f, 0.5f};
    glare._glareMultiplier = 2;
    glare._timeOffset = 0.5f;
    glare._selfMaskAmount = 0.25f;
    glare._glarePosition = 0.75f;
    StepFrames(4);
    EXPECT_EQ(glare.EnabledMaterial(), glow) << "taken from the graphic";
    const float baseTime = glare.BaseTime();
    EXPECT_GT(baseTime, 0) << "the real time at enabling";
    // Forces a fresh mesh, so the vertices carry the fields set above and the base time just read.
    image.SetVerticesDirty();
    StepFrames(1);
    const auto& vertices = image.GetMesh().Vertices;
    ASSERT_GT(vertices.size(), 4u) << "a sliced image's vertices";
    for (const auto& v : vertices) {
        // Relative to the whole 90 x 60 mesh, not to its own slice.
        EXPECT_FLOAT_EQ(v.Uv1.X, v.Position.X / 90);
        EXPECT_FLOAT_EQ(v.Uv1.Y, v.Position.Y / 60);
        EXPECT_EQ(v.Normal, (Vector3 {0.2f, 0.4f, 0.6f}));
        // Tangent order is multiplier, base time plus offset, self mask, position; every vertex
        // carries the same four values.
        EXPECT_EQ(v.Tangent, (uikit::Vector4 {2, baseTime + 0.5f, 0.25f, 0.75f}));
    }

    // Disabled, the graphic takes the disabled material (none: the default one) and the channels are left.
    glare.SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(image.GetMaterial(), uikit::Material::DefaultMaterial());
    // The ordinary tangent of an image vertex: the mesh was rebuilt without the effect, so no
    // glare values linger.
    EXPECT_EQ(image.GetMesh().Vertices[0].Tangent, (uikit::Vector4 {1, 0, 0, -1}));
    StepFrames(2);
    glare.SetEnabled(true);
    StepFrames(1);
    // The material adopted from the graphic at first is put back, although the graphic was on the
    // default one in between.
    EXPECT_EQ(image.GetMaterial(), glow);
    EXPECT_GT(glare.BaseTime(), baseTime) << "the cycle restarts at enabling";
}

// Covers sharing against copying, an object without an image, a change of settings at run time,
// and the write-once rule of the animated percentage.
TEST_F(ImageShapeEffectsTest, GlareMaterialsAreSharedOrOwnAndTheAnimatableWritesOncePerChange)
{
    auto shared = std::make_shared<uikit::Material>("Custom/Glare");
    shared->SetFloat("_Strength", 3);
    // Set up while inactive: the glare takes its material when enabled.
    auto& a = Add(*Canvas, "A", {});
    // An active object would enable the glare as soon as it is added, before its material and flag
    // are set. The same holds for the objects further down that are switched off first.
    a.SetActive(false);
    a.AddComponent<uikit::Image>();
    auto& glareA = a.AddComponent<SmoothGlare>();
    glareA._glareMaterial = shared;
    auto& b = Add(*Canvas, "B", {});
    b.SetActive(false);
    // A raw image here, so that the second lookup in Init is exercised as well.
    b.AddComponent<uikit::RawImage>();
    auto& glareB = b.AddComponent<SmoothGlare>();
    glareB._glareMaterial = shared;
    glareB._useUniqueMaterial = true;
    auto& none = Add(*Canvas, "NoImage", {});
    // Init returns before it creates a material when there is nothing to put it on.
    auto& glareNone = none.AddComponent<SmoothGlareAnimatable>();
    a.SetActive(true);
    b.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(a.GetComponent<uikit::Image>()->GetMaterial(), shared) << "shared: sweeps with every user";
    const auto& own = b.GetComponent<uikit::RawImage>()->GetMaterial();
    EXPECT_NE(own, shared) << "unique: its own copy";
    // The source's shader name was a different one, so this shows that the copy is switched to the
    // glare shader while its values are kept.
    EXPECT_EQ(own->ShaderName, SmoothGlare::GlareShader);
    EXPECT_EQ(own->GetFloat("_Strength"), 3) << "the glare material's values copied";
    EXPECT_EQ(glareNone.GetMaterial(), nullptr) << "no image: no material";
    glareB._useUniqueMaterial = false;
    // Changing the flag alone does nothing; OnValidate notices that it differs from the last Init
    // and runs it again.
    glareB.OnValidate();
    EXPECT_EQ(b.GetComponent<uikit::RawImage>()->GetMaterial(), shared);

    auto& c = Add(*Canvas, "C", {});
    c.SetActive(false);
    c.AddComponent<uikit::Image>();
    auto& animatable = c.AddComponent<SmoothGlareAnimatable>();
    animatable.GlarePercentage = 0.3f;
    c.SetActive(true);
    StepFrames(1);
    const auto material = animatable.GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetFloat(SmoothGlare::GlarePercentageX), 0.3f) << "written once at enabling";
    // Something else writes the property: the unchanged percentage is not written again.
    material->SetFloat(SmoothGlare::GlarePercentageX, 0.9f);
    // Each of these frames compares 0.3 with the remembered 0.3 and skips the write, so the
    // foreign 0.9 survives.
    StepFrames(3);
    EXPECT_EQ(material->GetFloat(SmoothGlare::GlarePercentageX), 0.9f);
    // Any difference is enough to trigger the next write, however small the step.
    animatable.GlarePercentage = 0.31f;
    StepFrames(1);
    EXPECT_EQ(material->GetFloat(SmoothGlare::GlarePercentageX), 0.31f);
}

// Takes the three simpler material components in turn, each with its own object and material.
TEST_F(ImageShapeEffectsTest, ShimmerWaveAndGreyMaterialsTakeTheirValues)
{
    auto& object = Add(*Canvas, "Shiny", {});
    auto& image = object.AddComponent<uikit::Image>();
    auto shine = std::make_shared<uikit::Material>("UI/Shimmer");
    auto& shimmer = object.AddComponent<ShimmerController>();
    shimmer._shineMat = shine;
    shimmer._fractionAmount = 0.4f;
    // Leaves room for Start to assign the material and for Update to feed it.
    StepFrames(2);
    EXPECT_EQ(image.GetMaterial(), shine);
    EXPECT_EQ(shine->GetFloat("_Fraction"), 0.4f);
    // Width, falloff and colour were not set above, so these are the component's defaults.
    EXPECT_EQ(shine->GetFloat("_Width"), 0.56f);
    EXPECT_EQ(shine->GetFloat("_Falloff"), 1);
    EXPECT_EQ(shine->GetColor("_Color"), (uikit::Color {1, 1, 1, 1}));
    // With no material assigned the image reports the default one, which makes Update stop before
    // writing; the shimmer material therefore keeps 0.4.
    image.SetMaterial(nullptr); // back on the default material: it is not fed
    shimmer._fractionAmount = 0.8f;
    StepFrames(1);
    EXPECT_EQ(shine->GetFloat("_Fraction"), 0.4f);
    EXPECT_FALSE(uikit::Material::DefaultMaterial()->HasProperty("_Fraction"));

    auto wave = std::make_shared<uikit::Material>("UI/Wave");
    auto& curvy = Add(*Canvas, "Curvy", {});
    // The binding captures the image's material when it wakes, so the wave material has to be
    // there before the binding is added.
    curvy.AddComponent<uikit::Image>().SetMaterial(wave);
    auto& binding = curvy.AddComponent<CurvyUIMaterialBinding>();
    // The value is handed over directly, without a bound property behind it.
    binding.ReceiveValue(engine::Value::Boxed(CurvyUIMaterialData {2.5f, 4}));
    EXPECT_EQ(wave->GetFloat("_Amplitude"), 2.5f);
    EXPECT_EQ(wave->GetFloat("_WaveCount"), 4);
    binding.ReceiveValue(engine::Value()); // not the record: ignored
    EXPECT_EQ(wave->GetFloat("_Amplitude"), 2.5f);

    auto grey = std::make_shared<uikit::Material>("UI/Grey");
    auto& card = Add(*Canvas, "Card", {});
    auto& cardImage = card.AddComponent<uikit::Image>();
    // The image has no material of its own at this point, so the default one is what gets
    // remembered as the original.
    auto& greyscale = card.AddComponent<SetToGrayscale>();
    greyscale._grayscaleMat = grey;
    greyscale.SetGreyscale();
    EXPECT_EQ(cardImage.GetMaterial(), grey);
    greyscale.SetToOriginalMaterial();
    EXPECT_EQ(cardImage.GetMaterial(), uikit::Material::DefaultMaterial());
}

// The least a component needs to count as clippable. The clip rect is ignored because the test
// reads the mask's own list.
class RecordingClippable final : public engine::Component, public uikit::IClippable {
public:
    void SetClipRect(const uikit::Rect&, bool) override { }
};

TEST_F(ImageShapeEffectsTest, ClipByRectMask2DRegistersTheClippablesBelowItUntilDestroyed)
{
    auto& masked = Add(*Canvas, "Masked", {});
    auto& mask = masked.AddComponent<uikit::RectMask2D>();
    auto& holder = Add(masked, "Holder", {});
    auto& first = Add(holder, "First", {}).AddComponent<RecordingClippable>();
    auto& hidden = Add(holder, "Hidden", {});
    hidden.AddComponent<RecordingClippable>();
    // Deactivated before the registering component exists, because the children are walked just
    // once, when it wakes.
    hidden.SetActive(false);
    auto& clip = holder.AddComponent<ClipByRectMask2D>();
    StepFrames(1);
    EXPECT_EQ(mask.Clippables(), (std::vector<uikit::IClippable*> {&first})) << "the active ones, found at creation";
    // Only the component is destroyed. The holder and its clippable live on, so an empty list
    // shows that the component itself took its registration back.
    World().Destroy(&clip);
    StepFrames(1);
    EXPECT_TRUE(mask.Clippables().empty());
}

// Compares sliced buttons with a vertical gradient, one of them pressed, and a bar with a
// four-corner gradient.
TEST_F(ImageShapeEffectsTest, GradientButtonScreenshot)
{
    auto& back = Add(*Canvas, "Back", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    back.AddComponent<uikit::Image>().SetColor({0.12f, 0.12f, 0.16f, 1});
    // Builds one button at the given height and returns its gradient, which the scene owns; the
    // caller uses it to change the state later.
    auto button = [&](const char* name, float y) {
        auto& object = Add(back, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {150, 44}});
        auto& image = object.AddComponent<uikit::Image>();
        auto texture = std::make_shared<uikit::Texture2D>(24, 24);
        // White lets the gradient colours show unaltered, since vertex colours multiply the
        // texture.
        texture->Fill({255, 255, 255, 255});
        image.SetSprite(uikit::Sprite::Create(texture, {0, 0, 24, 24}, {0.5f, 0.5f}, 100, {8, 8, 8, 8}));
        image.SetType(uikit::Image::Type::Sliced);
        auto& gradient = object.AddComponent<UIVerticalGradientEffect>();
        gradient.SetColorTop({0.45f, 0.85f, 0.35f, 1});
        gradient.SetColorBottom({0.1f, 0.45f, 0.15f, 1});
        gradient._weight = 1.4f;
        return &gradient;
    };
    button("Normal", 40);
    auto* pressed = button("Pressed", -20);
    auto& corners = Add(back, "Corners", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {150, 20}});
    corners.AddComponent<uikit::Image>();
    corners.AddComponent<UIGradientFourCornersEffect>().SetGradient({0.9f, 0.3f, 0.5f, 1}, {0.3f, 0.5f, 0.95f, 1});
    StepFrames(1);
    // Called once the buttons have had a first frame, so the picture covers a change of state on a
    // built button, with the other one beside it for comparison.
    pressed->HandlePressedGradient();
    StepFrames(2);
    ExpectScreen("GradientButton");
}

} // namespace
} // namespace ruvo::ui
