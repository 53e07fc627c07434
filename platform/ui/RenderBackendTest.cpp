#include "platform/ui/RenderBackend.h"

#include "platform/ui/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>

namespace ruvo::uikit {
namespace {

DrawCommand Quad(Rect r, Color32 color, DrawCommandKind kind = DrawCommandKind::Triangles, int stencil = 0)
{
    DrawCommand command;
    command.Kind = kind;
    command.Texture = Texture2D::WhiteTexture();
    command.Material = Material::DefaultMaterial();
    command.StencilLevel = stencil;
    command.Vertices = {{{r.XMin(), r.YMin(), 0}, {0, 0}, {}, color}, {{r.XMin(), r.YMax(), 0}, {0, 1}, {}, color},
        {{r.XMax(), r.YMax(), 0}, {1, 1}, {}, color}, {{r.XMax(), r.YMin(), 0}, {1, 0}, {}, color}};
    command.Indices = {0, 1, 2, 2, 3, 0};
    return command;
}

DrawList Screen(int width, int height, std::vector<DrawCommand> commands)
{
    DrawList list;
    list.ScreenWidth = width;
    list.ScreenHeight = height;
    DrawPass pass;
    pass.TargetWidth = width;
    pass.TargetHeight = height;
    pass.Viewport = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    pass.ClearColor = Color {0, 0, 0, 1};
    pass.Commands = std::move(commands);
    list.Passes.push_back(std::move(pass));
    return list;
}

Color32 PixelAt(const media::RgbaImage& image, int x, int yFromBottom)
{
    const std::uint8_t* p
        = &image.pixels[(static_cast<std::size_t>(image.height - 1 - yFromBottom) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(SoftwareRenderBackend, SharedEdgesAreBlendedOnceAndPixelCentresDecide)
{
    SoftwareRenderBackend backend;
    // A half-transparent quad from (2.5, 1) to (9.5, 7): its two triangles share the diagonal.
    backend.Render(Screen(12, 8, {Quad(Rect::MinMax(2.5f, 1, 9.5f, 7), {255, 255, 255, 128})}));
    std::set<int> levels;
    int covered = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            Color32 c = PixelAt(backend.Frame(), x, y);
            if (c.R > 0) {
                levels.insert(c.R);
                ++covered;
            }
        }
    EXPECT_EQ(levels, std::set<int> {128}) << "no pixel blended twice";
    EXPECT_EQ(covered, 7 * 6) << "columns 2..8 (centres 2.5 to 8.5) and rows 1..6";
}

TEST(SoftwareRenderBackend, ScissorAndStencilLimitDrawing)
{
    SoftwareRenderBackend backend;
    DrawCommand clipped = Quad({0, 0, 10, 10}, {255, 0, 0, 255});
    clipped.Clip = Rect {2, 2, 3, 3};
    DrawCommand inside = Quad({0, 0, 10, 10}, {0, 255, 0, 255}, DrawCommandKind::Triangles, 1);
    backend.Render(Screen(10, 10,
        {clipped, Quad({6, 6, 2, 2}, {255, 255, 255, 255}, DrawCommandKind::BeginMask, 1), inside,
            Quad({6, 6, 2, 2}, {255, 255, 255, 255}, DrawCommandKind::EndMask, 1),
            Quad({0, 0, 10, 10}, {0, 0, 255, 255}, DrawCommandKind::Triangles, 1)}));
    EXPECT_EQ(PixelAt(backend.Frame(), 3, 3), (Color32 {255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(backend.Frame(), 1, 1), (Color32 {0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(backend.Frame(), 6, 6), (Color32 {0, 255, 0, 255})) << "inside the mask";
    EXPECT_EQ(PixelAt(backend.Frame(), 5, 6), (Color32 {0, 0, 0, 255})) << "outside the mask";
    EXPECT_EQ(PixelAt(backend.Frame(), 7, 7), (Color32 {0, 255, 0, 255})) << "after the mask ended, level 1 is gone";
}

TEST(SoftwareRenderBackend, AbsurdCoordinatesAndIndicesAreSkippedNotRasterized)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e30f;
    DrawCommand wild = Quad(Rect::MinMax(-huge, -huge, huge, huge), {255, 0, 0, 255});
    wild.Clip = Rect {-huge, -huge, 2 * huge, 2 * huge};
    SoftwareRenderBackend backend;
    backend.Render(Screen(4, 4, {wild}));
    EXPECT_EQ(PixelAt(backend.Frame(), 0, 0), (Color32 {255, 0, 0, 255})) << "the huge quad covers the screen";
    EXPECT_EQ(PixelAt(backend.Frame(), 3, 3), (Color32 {255, 0, 0, 255}));

    // Vertex 1 (top-left) is not a number: the triangle with it is skipped, the other one drawn; an index past the
    // vertices skips its triangle.
    DrawCommand broken = Quad({1, 1, 2, 2}, {255, 0, 0, 255});
    broken.Vertices[1].Position.X = nan;
    broken.Indices.insert(broken.Indices.end(), {99, 0, 1});
    backend.Render(Screen(4, 4, {broken}));
    EXPECT_EQ(PixelAt(backend.Frame(), 2, 1), (Color32 {255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(backend.Frame(), 1, 2), (Color32 {0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(backend.Frame(), 0, 0), (Color32 {0, 0, 0, 255}));
}

TEST(SoftwareRenderBackend, LineSegmentsDrawOnePixelPerStepInsideClipAndStencil)
{
    auto line = [](Vector3 from, Vector3 to, Color32 a, Color32 b) {
        DrawCommand command;
        command.Kind = DrawCommandKind::Lines;
        command.Texture = Texture2D::WhiteTexture();
        command.Material = Material::DefaultMaterial();
        command.Vertices = {{from, {}, {}, a}, {to, {}, {}, b}};
        return command;
    };
    const Color32 white {255, 255, 255, 255}, black {0, 0, 0, 255}, red {255, 0, 0, 255};
    SoftwareRenderBackend backend;
    // A horizontal segment from x 1 to 7 at y 2.5, its colour running from white to red; a diagonal one; a clipped
    // one; one far longer than any surface (not drawn) and one under a stencil level nothing set (not drawn).
    DrawCommand clipped = line({0, 6.5f, 0}, {10, 6.5f, 0}, white, white);
    clipped.Clip = Rect {3, 0, 2, 10};
    DrawCommand masked = line({0, 8.5f, 0}, {10, 8.5f, 0}, white, white);
    masked.StencilLevel = 1;
    backend.Render(Screen(10, 10,
        {line({1, 2.5f, 0}, {7, 2.5f, 0}, white, red), line({0, 0, 0}, {4, 4, 0}, white, white), clipped,
            line({0, 9.5f, 0}, {1e9f, 9.5f, 0}, white, white), masked}));
    const auto& frame = backend.Frame();
    EXPECT_EQ(PixelAt(frame, 0, 2), black);
    EXPECT_EQ(PixelAt(frame, 1, 2), white) << "from the first end";
    EXPECT_EQ(PixelAt(frame, 4, 2), (Color32 {255, 128, 128, 255})) << "halfway to red";
    EXPECT_EQ(PixelAt(frame, 7, 2), black) << "the far end is left out";
    EXPECT_EQ(PixelAt(frame, 4, 3), black) << "one pixel high";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PixelAt(frame, i, i), white) << "diagonal " << i;
    EXPECT_EQ(PixelAt(frame, 1, 0), black);
    EXPECT_EQ(PixelAt(frame, 2, 6), black);
    EXPECT_EQ(PixelAt(frame, 3, 6), white) << "inside the scissor";
    EXPECT_EQ(PixelAt(frame, 5, 6), black);
    EXPECT_EQ(PixelAt(frame, 0, 9), black) << "an absurdly long segment is skipped";
    EXPECT_EQ(PixelAt(frame, 5, 8), black) << "stencil level 1 is nowhere";
}

TEST(SoftwareRenderBackend, SlantedEdgesCoverExactlyThePixelCentresInside)
{
    // A diamond around (6.25, 6.25) with a half-diagonal of 4.1, as two half-transparent triangles sharing the
    // vertical diagonal: no pixel centre lies on its outline, so the covered pixels are those whose centre is inside.
    const float cx = 6.25f, cy = 6.25f, r = 4.1f;
    const Color32 color {255, 255, 255, 128};
    DrawCommand diamond = Quad({0, 0, 1, 1}, color);
    diamond.Vertices = {{{cx, cy - r, 0}, {0, 0}, {}, color}, {{cx - r, cy, 0}, {0, 0}, {}, color},
        {{cx, cy + r, 0}, {0, 0}, {}, color}, {{cx + r, cy, 0}, {0, 0}, {}, color}};
    diamond.Indices = {0, 1, 2, 2, 3, 0};
    SoftwareRenderBackend backend;
    backend.Render(Screen(13, 13, {diamond}));
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            const bool inside = std::fabs(x + 0.5f - cx) + std::fabs(y + 0.5f - cy) < r;
            EXPECT_EQ(PixelAt(backend.Frame(), x, y).R, inside ? 128 : 0) << x << ", " << y;
        }
}

TEST(SoftwareRenderBackend, FlatColouredTrianglesDrawTheBytesOfTheGeneralPath)
{
    // The same quads through the white texture (one colour everywhere: the flat paths) and through a white texture
    // of their own (sampled per pixel), over a background with every byte value and a translucent part; the flat
    // paths: opaque, a table per colour for large triangles over opaque pixels, the blend per pixel otherwise.
    auto ownWhite = std::make_shared<Texture2D>(4, 4, "Also white");
    ownWhite->Fill({255, 255, 255, 255});
    std::vector<DrawCommand> background;
    for (int i = 0; i < 256; ++i)
        background.push_back(Quad({static_cast<float>(i % 128), static_cast<float>(i / 128) * 40, 1, 40},
            {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i / 2),
                static_cast<std::uint8_t>(i < 200 ? 255 : i)}));
    for (Color32 color : {Color32 {200, 120, 40, 128}, Color32 {10, 250, 90, 255}, Color32 {90, 0, 255, 3}})
        for (Rect area : {Rect {0, 0, 128, 80}, Rect {3, 5, 9, 7}}) {
            // Drawn into textures, which start transparent, so that the translucent background stays translucent.
            auto draw = [&](std::shared_ptr<const Texture2D> texture) {
                DrawList list = Screen(128, 80, background);
                list.Passes[0].ClearColor.reset();
                list.Passes[0].Target = std::make_shared<Texture2D>(128, 80, "Target");
                list.Passes[0].Commands.push_back(Quad(area, color));
                list.Passes[0].Commands.back().Texture = std::move(texture);
                SoftwareRenderBackend backend;
                backend.Render(list);
                return list.Passes[0].Target->Image().pixels;
            };
            // Within one step of a byte: the general path's interpolated colour and sampled white may be a rounding
            // off the flat colour.
            const auto flat = draw(Texture2D::WhiteTexture()), sampled = draw(ownWhite);
            ASSERT_EQ(flat.size(), sampled.size());
            int differing = 0;
            for (std::size_t i = 0; i < flat.size(); ++i)
                differing += std::abs(flat[i] - sampled[i]) > 1;
            EXPECT_EQ(differing, 0) << "alpha " << int(color.A) << ", width " << area.Width;
        }
}

TEST(SoftwareRenderBackend, EachPassStartsWithAClearStencil)
{
    SoftwareRenderBackend backend;
    DrawList list = Screen(8, 8,
        {Quad({0, 0, 8, 8}, {255, 255, 255, 255}, DrawCommandKind::BeginMask, 1),
            Quad({0, 0, 8, 8}, {255, 0, 0, 255}, DrawCommandKind::Triangles, 1)});
    DrawPass second = list.Passes[0];
    second.ClearColor.reset();
    second.Commands
        = {Quad({0, 0, 4, 8}, {0, 255, 0, 255}, DrawCommandKind::Triangles, 1), Quad({4, 0, 4, 8}, {0, 0, 255, 255})};
    list.Passes.push_back(second);
    backend.Render(list);
    EXPECT_EQ(PixelAt(backend.Frame(), 1, 1), (Color32 {255, 0, 0, 255})) << "level 1 of the first pass is gone";
    EXPECT_EQ(PixelAt(backend.Frame(), 5, 1), (Color32 {0, 0, 255, 255}));
    backend.Render(Screen(8, 8, {Quad({0, 0, 8, 8}, {0, 255, 0, 255}, DrawCommandKind::Triangles, 1)}));
    EXPECT_EQ(PixelAt(backend.Frame(), 1, 1), (Color32 {0, 0, 0, 255})) << "nor is it there in the next frame";
}

// A list the toolkit hands over again (its serial) is drawn once, until a texture it reads or draws into changes;
// a list without a serial is drawn every time.
TEST(SoftwareRenderBackend, AListHandedOverAgainIsDrawnOnlyWhenATextureChanged)
{
    SoftwareRenderBackend backend;
    auto picture = std::make_shared<Texture2D>(1, 1, "Picture");
    picture->SetPixel(0, 0, {255, 0, 0, 255});
    picture->Apply();
    auto target = std::make_shared<Texture2D>(4, 4, "Target");
    DrawCommand textured = Quad({0, 0, 4, 4}, {255, 255, 255, 255});
    textured.Texture = picture;
    DrawList list = Screen(4, 4, {textured});
    DrawPass intoTarget = list.Passes[0];
    intoTarget.Target = target;
    list.Passes.insert(list.Passes.begin(), intoTarget);
    list.Serial = 7;

    backend.Render(list);
    backend.Render(list);
    EXPECT_EQ(backend.DrawnFrames(), 1u);
    EXPECT_EQ(backend.UnchangedFrames(), 1u) << "drawing into the target does not count as a change";
    EXPECT_EQ(PixelAt(backend.Frame(), 1, 1), (Color32 {255, 0, 0, 255}));

    picture->SetPixel(0, 0, {0, 0, 255, 255});
    picture->Apply();
    backend.Render(list);
    EXPECT_EQ(backend.DrawnFrames(), 2u) << "the picture changed";
    EXPECT_EQ(PixelAt(backend.Frame(), 1, 1), (Color32 {0, 0, 255, 255}));

    target->Fill({0, 0, 0, 0});
    target->Apply();
    backend.Render(list);
    EXPECT_EQ(backend.DrawnFrames(), 3u) << "something else wrote into the target";
    EXPECT_EQ(target->GetPixel(1, 1), (Color32 {0, 0, 255, 255}));

    list.Serial = 8;
    backend.Render(list);
    EXPECT_EQ(backend.DrawnFrames(), 4u) << "a list made again";
    list.Serial = 0;
    backend.Render(list);
    backend.Render(list);
    EXPECT_EQ(backend.DrawnFrames(), 6u) << "a list of unknown making";
}

} // namespace
} // namespace ruvo::uikit
