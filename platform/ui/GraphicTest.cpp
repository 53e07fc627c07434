/*
 * Checks the meshes that Image and RawImage build, when they rebuild them, and how Texture2D cuts
 * pixel blocks. Tests about rebuild counts, draw lists or fades step frames and let the engine
 * trigger the rebuild, while tests about geometry call Rebuild() themselves and read GetMesh()
 * straight after. Several tests keep changing one image, so a later step starts from the settings
 * an earlier one left. Quads and MeshArea reduce a mesh to numbers that can be compared, and Quads
 * depends on the vertex order that the image code emits.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;

// Members are constructed in declaration order, so the 800 by 600 screen is in place before the
// UiSystem and the canvas are made, and it outlives the UiSystem on teardown. Keep that order when
// adding members.
class GraphicTest : public ruvo::testing::EngineFixture {
protected:
    ScopedScreen _screen {{800, 600, 160, ScreenOrientation::LandscapeLeft, {0, 0, 800, 600}}};
    UiSystem _ui {World()};
    engine::GameObject& _canvas = AddCanvas(World());
};

// Moves every vertex right by a fixed amount and counts its calls.
class ShiftEffect : public BaseMeshEffect {
public:
    // Set per instance, so that the summed offset in a vertex shows which effects have run.
    float Shift = 5;
    int Calls = 0;
    void ModifyMesh(VertexHelper& vh) override
    {
        ++Calls;
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        for (UIVertex& v : stream)
            v.Position.X += Shift;
        // The stream already holds copies of the vertices, so the helper is emptied before they go
        // back in; without this the unshifted quad would stay in the mesh beside the shifted one.
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }
};

// Runs a table of changes against one image and compares the rebuild count before and after each.
TEST_F(GraphicTest, MeshIsRebuiltOnlyWhenDirty)
{
    engine::GameObject& object = AddRect(World(), _canvas, "Image", {});
    auto& image = object.AddComponent<Image>();
    auto& rect = *RectTransform::Of(object);
    // Returns the running total of rebuilds, not the number made in this frame, so callers compare
    // it with an earlier value.
    auto frame = [&] {
        StepFrames(1);
        return image.MeshRebuildCount();
    };
    // A newly added image starts dirty, so its first frame accounts for one rebuild.
    int built = frame();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(frame(), built) << "an unchanged graphic keeps its mesh";

    struct Change {
        const char* What;
        std::function<void()> Apply;
        bool Rebuilds;
    };
    // The rows run in order on the same image and depend on it: "the same colour again" and "the
    // same fill amount" are no-ops only because the row before set that value. Position, scale and
    // alpha leave the mesh alone because vertices are local to the rectangle, while size and pivot
    // move the rectangle's own corners.
    const Change changes[] = {
        {"colour",
            [&] {
                image.SetColor({1, 0, 0, 1});
            },
            true},
        {"the same colour again",
            [&] {
                image.SetColor({1, 0, 0, 1});
            },
            false},
        {"a colour within the approximate equality",
            [&] {
                // A difference of one millionth in green counts as equal, so SetColor does not
                // mark the vertices dirty.
                image.SetColor({1, 0.000001f, 0, 1});
            },
            false},
        {"moving the object",
            [&] {
                rect.SetAnchoredPosition({40, 30});
            },
            false},
        {"rotating and scaling it",
            [&] {
                rect.SetLocalScale({2, 2, 1});
            },
            false},
        {"canvas-group alpha", [&] { object.AddComponent<CanvasGroup>().Alpha = 0.5f; }, false},
        {"render alpha", [&] { image.SetRenderAlpha(0.25f); }, false},
        {"the size",
            [&] {
                rect.SetSizeDelta({120, 100});
            },
            true},
        {"the pivot",
            [&] {
                rect.SetPivot({0, 0});
            },
            true},
        {"the fill amount of a simple image", [&] { image.SetFillAmount(0.5f); }, true},
        {"the same fill amount", [&] { image.SetFillAmount(0.5f); }, false},
        {"the image type", [&] { image.SetType(Image::Type::Filled); }, true},
        {"disabling and enabling the graphic", [&] { image.SetEnabled(false), image.SetEnabled(true); }, true},
        {"the material (not the mesh)", [&] { image.SetMaterial(std::make_shared<Material>("UI/Glare")); }, false},
    };
    for (const Change& change : changes) {
        change.Apply();
        int now = frame();
        // The count must rise by exactly one, so a change that dirties the graphic twice, such as
        // disabling and enabling it, still has to end in a single rebuild.
        EXPECT_EQ(now, built + (change.Rebuilds ? 1 : 0)) << change.What;
        // Taking the measured count as the new base keeps one failing row from failing the rows
        // after it.
        built = now;
        EXPECT_EQ(frame(), built) << change.What << ": the next frame builds nothing";
    }
}

// Two effects shift the same quad by 5 and 100, so X at the left edge, which is 0 before them,
// reads 105 with both and 5 with the first alone.
TEST_F(GraphicTest, MeshEffectsRewriteTheMeshInComponentOrderAndRebuildWhenSwitched)
{
    engine::GameObject& object
        = AddRect(World(), _canvas, "Image", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {10, 10}});
    auto& image = object.AddComponent<Image>();
    auto& first = object.AddComponent<ShiftEffect>();
    auto& second = object.AddComponent<ShiftEffect>();
    second.Shift = 100;
    StepFrames(1);
    // The effects write back a triangle stream, which has one record per triangle corner, so the
    // quad's four shared vertices become 2 x 3 = 6.
    ASSERT_EQ(image.GetMesh().Vertices.size(), 6u);
    EXPECT_FLOAT_EQ(image.GetMesh().Vertices[0].Position.X, 105);
    EXPECT_EQ(first.Calls, 1);
    // Three frames have now passed with nothing changed since the first, so the call count has to
    // stay at one.
    StepFrames(2);
    EXPECT_EQ(second.Calls, 1) << "effects run only when the graphic rebuilds";

    second.SetEnabled(false);
    StepFrames(1);
    // Switching an effect off dirties the graphic. The second rebuild starts again from the plain
    // quad, so the earlier shift of 100 is gone rather than subtracted.
    EXPECT_EQ(image.MeshRebuildCount(), 2);
    EXPECT_FLOAT_EQ(image.GetMesh().Vertices[0].Position.X, 5);

    // The draw list carries the rewritten mesh in screen pixels: the canvas centre is (400, 300).
    const DrawList& list = _ui.LastDrawList();
    // These two are assertions rather than expectations because back() and the indexing below need
    // a pass and a command to exist.
    ASSERT_FALSE(list.Passes.empty());
    ASSERT_EQ(list.Passes.back().Commands.size(), 1u);
    // The canvas centre at 400, plus the local left edge at 0, plus the remaining shift of 5.
    EXPECT_FLOAT_EQ(list.Passes.back().Commands[0].Vertices[0].Position.X, 405);
}

TEST_F(GraphicTest, SimpleImageStreamIsSixRecordsFromTheBottomLeft)
{
    engine::GameObject& object
        = AddRect(World(), _canvas, "Image", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 20}});
    auto& image = object.AddComponent<Image>();
    auto texture = std::make_shared<Texture2D>(64, 32);
    // The sprite takes pixels 16 to 32 of 64 across and 0 to 16 of 32 up, which gives u from 0.25
    // to 0.5 and v from 0 to 0.5.
    image.SetSprite(Sprite::Create(texture, {16, 0, 16, 16}));
    image.Rebuild();
    VertexHelper vh;
    std::vector<UIVertex> stream;
    // The mesh is stored as vertices plus indices, so it is loaded into a helper again to be
    // unrolled into one record per triangle corner.
    for (const UIVertex& v : image.GetMesh().Vertices)
        vh.AddVert(v);
    for (std::size_t i = 0; i < image.GetMesh().Indices.size(); i += 3)
        vh.AddTriangle(static_cast<int>(image.GetMesh().Indices[i]), static_cast<int>(image.GetMesh().Indices[i + 1]),
            static_cast<int>(image.GetMesh().Indices[i + 2]));
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    // The quad's indices are 0, 1, 2, 2, 3, 0 over bottom-left, top-left, top-right and
    // bottom-right, so both ends of the diagonal appear twice.
    const Vector3 expected[6] = {{0, 0, 0}, {0, 20, 0}, {40, 20, 0}, {40, 20, 0}, {40, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stream[i].Position, expected[i]) << i;
    EXPECT_EQ(stream[0].Uv0, (Vector4 {0.25f, 0, 0, 0}));
    EXPECT_EQ(stream[2].Uv0, (Vector4 {0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(stream[0].Color, (Color32 {255, 255, 255, 255}));
}

// Positions of the quads of a mesh as (x0, y0, x1, y1), in order.
std::vector<Vector4> Quads(const Mesh& mesh)
{
    std::vector<Vector4> quads;
    // Works only for meshes made purely of four-vertex quads whose first and third vertices are
    // opposite corners. Radial fills have pieces of other sizes and would be misread.
    for (std::size_t i = 0; i + 3 < mesh.Vertices.size(); i += 4)
        quads.push_back({mesh.Vertices[i].Position.X, mesh.Vertices[i].Position.Y, mesh.Vertices[i + 2].Position.X,
            mesh.Vertices[i + 2].Position.Y});
    return quads;
}

// One image is taken through sliced, hollow, too narrow and tiled states in turn, with a Rebuild()
// after each change because no frame is stepped here.
TEST_F(GraphicTest, SlicedAndTiledImagesKeepTheirBorders)
{
    // A 30 x 30 sprite with 10-pixel borders on every side, at 100 pixels per unit on a 100 reference: 10 units.
    auto sprite
        = Sprite::Create(std::make_shared<Texture2D>(30, 30), {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    engine::GameObject& object
        = AddRect(World(), _canvas, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {50, 40}});
    auto& image = object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    image.Rebuild();
    auto quads = Quads(image.GetMesh());
    ASSERT_EQ(quads.size(), 9u);
    // Quads come out column by column, bottom to top, so the index is column * 3 + row: 0 is
    // bottom-left, 4 the centre and 8 top-right.
    EXPECT_EQ(quads[0], (Vector4 {0, 0, 10, 10})); // bottom-left corner
    EXPECT_EQ(quads[4], (Vector4 {10, 10, 40, 30})); // centre
    EXPECT_EQ(quads[8], (Vector4 {40, 30, 50, 40})); // top-right corner
    // Vertex 16 is the first of quad 4, the centre's bottom-left corner, which lies 10 pixels into
    // a 30-pixel texture.
    EXPECT_EQ(image.GetMesh().Vertices[16].Uv0, (Vector4 {1 / 3.0f, 1 / 3.0f, 0, 0}));

    image.SetFillCenter(false);
    image.Rebuild();
    EXPECT_EQ(Quads(image.GetMesh()).size(), 8u);

    // Borders wider than the rectangle shrink in proportion.
    RectTransform::Of(object)->SetSizeDelta({10, 40});
    image.Rebuild();
    // Borders of 10 + 10 in a width of 10 are scaled by 0.5 to 5 each, while the height of 40
    // still fits both, so that border stays 10. The middle column has no width left and is
    // dropped.
    EXPECT_EQ(Quads(image.GetMesh())[0], (Vector4 {0, 0, 5, 10}));

    // Tiled: the 10-unit centre repeats over 25 units (two whole tiles and a half), edges along their length.
    RectTransform::Of(object)->SetSizeDelta({45, 30});
    // The centre was switched off above; if it stayed off, the three centre tiles would be missing
    // from the 15 quads expected below.
    image.SetFillCenter(true);
    image.SetType(Image::Type::Tiled);
    image.Rebuild();
    quads = Quads(image.GetMesh());
    // Columns: left border, 3 tiles, right border; rows: bottom border, 1 tile, top border.
    ASSERT_EQ(quads.size(), 15u);
    // Column 3 is the third tile, after the left border and two whole tiles. It starts at 10 + 2 *
    // 10 = 30 and stops at the right border, 45 - 10 = 35.
    EXPECT_EQ(quads[3 * 3 + 1], (Vector4 {30, 10, 35, 20})); // the cut tile
    const Mesh& mesh = image.GetMesh();
    // The centre spans u from 1/3 to 2/3, and half a tile ends at 1/3 + 1/3 * 0.5 = 0.5. The + 2
    // picks the quad's top-right vertex.
    EXPECT_FLOAT_EQ(mesh.Vertices[(3 * 3 + 1) * 4 + 2].Uv0.X, 0.5f) << "the cut tile takes half the centre's UVs";
}

float MeshArea(const Mesh& mesh)
{
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const Vector3& a = mesh.Vertices[mesh.Indices[i]].Position;
        const Vector3& b = mesh.Vertices[mesh.Indices[i + 1]].Position;
        const Vector3& c = mesh.Vertices[mesh.Indices[i + 2]].Position;
        // Half the absolute cross product of two edges, so winding does not matter. Overlapping
        // triangles count twice, which lets the area check catch wedges that overlap.
        area += std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2;
    }
    return area;
}

TEST_F(GraphicTest, FilledImagesCoverTheirFillAmount)
{
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(8, 8), {0, 0, 8, 8});
    engine::GameObject& object
        = AddRect(World(), _canvas, "Fill", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 60}});
    auto& image = object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(Image::Type::Filled);
    // Area alone cannot tell a fill from its mirror image, so each case also names one point
    // inside and one outside.
    struct Case {
        Image::FillMethod Method;
        int Origin;
        bool Clockwise;
        float Amount;
        float Area;
        Vector2 Inside; // a point the fill covers
        Vector2 Outside; // one it does not
    };
    // The rectangle measures 100 x 60 = 6000, so a quarter is 1500 and a half 3000. In the
    // Radial90 case the 45-degree ray from the corner meets the top edge at (60, 60), which cuts
    // off a triangle of 60 * 60 / 2 = 1800 and leaves 4200.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.25f, 1500, {10, 30}, {30, 30}},
        {Image::FillMethod::Horizontal, 1, true, 0.25f, 1500, {90, 30}, {70, 30}},
        {Image::FillMethod::Vertical, 1, true, 0.5f, 3000, {50, 50}, {50, 10}},
        // A quarter of the circle from the bottom, clockwise: the bottom-left quarter of the rectangle.
        {Image::FillMethod::Radial360, 0, true, 0.25f, 1500, {10, 10}, {90, 10}},
        {Image::FillMethod::Radial360, 0, false, 0.25f, 1500, {90, 10}, {10, 10}},
        {Image::FillMethod::Radial360, 2, true, 0.5f, 3000, {90, 50}, {10, 50}},
        {Image::FillMethod::Radial360, 0, true, 1, 6000, {1, 1}, {-1, -1}},
        // Half of the upper half-disc around the bottom edge's midpoint, clockwise from the left: the left half.
        {Image::FillMethod::Radial180, 0, true, 0.5f, 3000, {10, 50}, {90, 50}},
        // Around the bottom-left corner, half of the quarter turn counter-clockwise from the bottom edge: below y = x.
        {Image::FillMethod::Radial90, 0, false, 0.5f, 6000 - 60 * 60 / 2.0f, {90, 5}, {5, 50}},
        {Image::FillMethod::Horizontal, 0, true, 0, 0, {-1, -1}, {50, 30}},
    };
    // The point is inside a triangle when it lies on the same side of its three edges. Both signs
    // are accepted because straight fills wind clockwise and radial ones counter-clockwise, and a
    // point on an edge counts as covered.
    auto covers = [](const Mesh& mesh, Vector2 p) {
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            const Vector3& a = mesh.Vertices[mesh.Indices[i]].Position;
            const Vector3& b = mesh.Vertices[mesh.Indices[i + 1]].Position;
            const Vector3& c = mesh.Vertices[mesh.Indices[i + 2]].Position;
            float d1 = (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
            float d2 = (c.X - b.X) * (p.Y - b.Y) - (c.Y - b.Y) * (p.X - b.X);
            float d3 = (a.X - c.X) * (p.Y - c.Y) - (a.Y - c.Y) * (p.X - c.X);
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
                return true;
        }
        return false;
    };
    for (const Case& c : cases) {
        image.SetFillMethod(c.Method);
        // Has to follow SetFillMethod, which puts the origin back to 0 whenever the method
        // changes.
        image.SetFillOrigin(c.Origin);
        image.SetFillClockwise(c.Clockwise);
        image.SetFillAmount(c.Amount);
        image.Rebuild();
        std::string what = "method " + std::to_string(static_cast<int>(c.Method)) + " origin "
            + std::to_string(c.Origin) + " amount " + std::to_string(c.Amount);
        EXPECT_NEAR(MeshArea(image.GetMesh()), c.Area, 0.5f) << what;
        // An amount of 0 yields no triangles, so the inside point of that row is not tested.
        if (c.Area > 0) {
            EXPECT_TRUE(covers(image.GetMesh(), c.Inside)) << what;
        }
        EXPECT_FALSE(covers(image.GetMesh(), c.Outside)) << what;
    }
    // UVs follow the positions: the vertex at the rectangle's right edge of a half horizontal fill is at u = 0.5.
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    image.Rebuild();
    // The last case left the origin at 0, so the fill grows from the left and vertex 2, its
    // top-right corner, sits at x = 50 of 100.
    EXPECT_FLOAT_EQ(image.GetMesh().Vertices[2].Uv0.X, 0.5f);
}

TEST_F(GraphicTest, RawImageDrawsItsUvRectAndGraphicsWithoutTextureUseWhite)
{
    engine::GameObject& object = AddRect(World(), _canvas, "Raw", {});
    auto& raw = object.AddComponent<RawImage>();
    EXPECT_EQ(raw.MainTexture(), Texture2D::WhiteTexture());
    auto texture = std::make_shared<Texture2D>(4, 4);
    raw.SetTexture(texture);
    raw.SetUvRect({0, 0, 2, 0.5f});
    raw.Rebuild();
    EXPECT_EQ(raw.MainTexture(), texture);
    // The UV rectangle is position plus size, so its far corner is (2, 0.5), and a u above 1 must
    // reach the vertex unclamped.
    EXPECT_EQ(raw.GetMesh().Vertices[2].Uv0, (Vector4 {2, 0.5f, 0, 0}));
    raw.SetNativeSize();
    // The native size counts the part of the texture shown: 4 * 2 wide by 4 * 0.5 high.
    EXPECT_EQ(RectTransform::Of(object)->SizeDelta(), (Vector2 {8, 2}));
}

TEST(Texture2D, BlocksOfPixelsAreCutToTheTexture)
{
    Texture2D texture(4, 3);
    std::uint64_t version = texture.Version();
    // Two by two pixels of four bytes each, every byte 200.
    media::RgbaImage block {2, 2, std::vector<std::uint8_t>(16, 200)};
    texture.SetPixels(3, -1, block); // only its bottom-left pixel lands, at (3, 0)
    EXPECT_GT(texture.Version(), version);
    EXPECT_EQ(texture.GetPixel(3, 0), (Color32 {200, 200, 200, 200}));
    EXPECT_EQ(texture.GetPixel(2, 0), (Color32 {0, 0, 0, 0}));
    // Asks for 10 columns from x = 2 of a texture 4 wide, so 2 remain: the untouched pixel and the
    // one just written.
    media::RgbaImage read = texture.GetPixels(2, 0, 10, 1);
    EXPECT_EQ(read.width, 2);
    EXPECT_EQ(read.height, 1);
    EXPECT_EQ(read.pixels, (std::vector<std::uint8_t> {0, 0, 0, 0, 200, 200, 200, 200}));
    // A block that starts beyond the texture comes back empty instead of throwing.
    EXPECT_EQ(texture.GetPixels(5, 5, 2, 2).pixels.size(), 0u);
    EXPECT_EQ(texture.GetPixels(0, 0, 2147483647, 2147483647).width, 4);
    // Two by two pixels need 16 bytes and only one is given.
    EXPECT_THROW(texture.SetImage({2, 2, {1}}), std::invalid_argument);
}

TEST_F(GraphicTest, CrossFadeAlphaFollowsGameTime)
{
    engine::GameObject& object = AddRect(World(), _canvas, "Fade", {});
    auto& image = object.AddComponent<Image>();
    image.CrossFadeAlpha(0, 1, false);
    AdvanceTime(0.5);
    // The fade runs from 1 to 0 over one second, so halfway is about 0.5; the tolerance leaves
    // room for the time step of a frame.
    EXPECT_NEAR(image.GetRenderAlpha(), 0.5f, 0.05f);
    AdvanceTime(0.6);
    // After 1.1 seconds the fade is over, so the value must be exactly 0 and not merely near it.
    EXPECT_EQ(image.GetRenderAlpha(), 0);
    EXPECT_EQ(image.GetColor().A, 1) << "the colour is left alone";
    // Nothing is drawn at render alpha 0, and the fade did not rebuild the mesh.
    EXPECT_TRUE(_ui.LastDrawList().Passes.back().Commands.empty());
    EXPECT_EQ(image.MeshRebuildCount(), 1);
}

} // namespace
} // namespace ruvo::uikit
