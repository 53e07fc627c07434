#include "platform/ui/RenderBackend.h"

#include "platform/ui/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace ruvo::uikit {

void NullRenderBackend::Render(const DrawList& list)
{
    ++_frames;
    _lastCommands = 0;
    for (const DrawPass& pass : list.Passes)
        _lastCommands += pass.Commands.size();
}

namespace {

struct ColorF {
    float R = 0, G = 0, B = 0, A = 0;
};

// A byte as a fraction of 255: the same floats as the division (both correctly rounded), looked up.
constexpr std::array<float, 256> ByteFraction = [] {
    std::array<float, 256> fractions {};
    for (int i = 0; i < 256; ++i)
        fractions[i] = static_cast<float>(i) / 255.0f;
    return fractions;
}();

// std::floor as an integer, without the library call for the values a texture coordinate takes; absurd ones (and
// NaN) are clamped so that the neighbouring texel's index cannot overflow.
int FloorToInt(float v)
{
    if (!(std::fabs(v) < 1e9f))
        return v > 0 ? 1'000'000'000 : -1'000'000'000;
    int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

[[gnu::always_inline]] inline ColorF Sample(const Texture2D& texture, float u, float v)
{
    const media::RgbaImage& image = texture.Image();
    int w = image.width, h = image.height;
    if (w <= 0 || h <= 0)
        return {1, 1, 1, 1};
    const std::array<float, 256>& fraction = ByteFraction;
    const bool repeat = texture.Wrap == TextureWrapMode::Repeat;
    auto column = [&](int x) { return repeat ? ((x % w) + w) % w : std::clamp(x, 0, w - 1); };
    auto line = [&](int y) { return repeat ? ((y % h) + h) % h : std::clamp(y, 0, h - 1); };
    auto texel = [&](int x, int y) {
        // Rows run from the top, v from the bottom.
        const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4];
        return ColorF {fraction[p[0]], fraction[p[1]], fraction[p[2]], fraction[p[3]]};
    };
    float fx = u * w - 0.5f, fy = v * h - 0.5f;
    if (texture.Filter == FilterMode::Point)
        return texel(column(FloorToInt(fx + 0.5f)), line(FloorToInt(fy + 0.5f)));
    int x0 = FloorToInt(fx), y0 = FloorToInt(fy);
    float tx = fx - x0, ty = fy - y0;
    // x0 + 1 and y0 + 1 wrapped or clamped as the texel itself would be.
    int left = column(x0), right = column(x0 + 1), bottom = line(y0), top = line(y0 + 1);
    ColorF a = texel(left, bottom), b = texel(right, bottom), c = texel(left, top), d = texel(right, top);
    // As steps from one texel to the next, so that equal texels (an opaque texture's alpha) give exactly their value.
    auto mix = [&](float p, float q, float r, float s) {
        float bottomRow = p + (q - p) * tx, topRow = r + (s - r) * tx;
        return bottomRow + (topRow - bottomRow) * ty;
    };
    return {mix(a.R, b.R, c.R, d.R), mix(a.G, b.G, c.G, d.G), mix(a.B, b.B, c.B, d.B), mix(a.A, b.A, c.A, d.A)};
}

// The pass's stencil: none allocated until a mask is drawn, all zero until then.
struct PassStencil {
    std::vector<std::uint8_t>& Buffer;
    std::size_t Size;
    bool Allocated = false;

    std::uint8_t At(std::size_t i) const { return Allocated ? Buffer[i] : 0; }
    std::uint8_t* Make()
    {
        if (!Allocated) {
            Buffer.assign(Size, 0);
            Allocated = true;
        }
        return Buffer.data();
    }
};

struct Surface {
    media::RgbaImage& Image;
    PassStencil& Stencil;
    // Pixels drawn: the viewport, cut to the image.
    int X0, Y0, X1, Y1;
};

// Exactly std::lround of the clamped value times 255 (the sum in double cannot round up across a half); not a
// number counts as 0.
inline std::uint8_t ToByte(float v)
{
    v = v > 0 ? (v < 1 ? v : 1) : 0;
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(v * 255.0f) + 0.5));
}

// One edge of a triangle, from vertex a to b, as an edge function of a pixel centre: positive inside. In double:
// coordinates far off the surface must not overflow into infinities.
struct Edge {
    double AX = 0, AY = 0, DX = 0, DY = 0;
    // A pixel centre exactly on the edge belongs to the triangle only when the edge points one way (below), so two
    // triangles sharing it never both draw it.
    bool Owned = false;

    Edge() = default;
    Edge(const Vector3& a, const Vector3& b)
        : AX(a.X)
        , AY(a.Y)
        , DX(static_cast<double>(b.X) - a.X)
        , DY(static_cast<double>(b.Y) - a.Y)
    {
        float dy = b.Y - a.Y, dx = b.X - a.X;
        Owned = dy < 0 || (dy == 0 && dx > 0);
    }
    double At(double px, double py) const { return DX * (py - AY) - DY * (px - AX); }
    bool Covers(double px, double py) const
    {
        double e = At(px, py);
        return e > 0 || (e == 0 && Owned);
    }
};

struct Triangle {
    std::array<const DrawVertex*, 3> P {};
    std::array<Edge, 3> E;
    double Area = 0;
    // One colour at every vertex, drawn with the plain white texture: every fragment has the same colour.
    bool Flat = false;
    // Pixels of its bounding box inside the surface.
    std::int64_t BoxPixels = 0;
};

// Along a row an edge function only grows or only falls with x (each rounding step keeps the order), so the pixels
// it covers are a prefix or a suffix of [x0, x1): the row's run is found by bisection, with the very test each
// pixel would have taken.
bool RowRun(const Triangle& t, double py, int& x0, int& x1)
{
    for (const Edge& edge : t.E) {
        if (edge.DY == 0) {
            if (!edge.Covers(x0 + 0.5, py))
                return false;
            continue;
        }
        // DY < 0: the function grows with x, the covered pixels are a suffix; DY > 0: a prefix.
        const bool suffix = edge.DY < 0;
        // The first pixel whose coverage differs from the run's start lies in [lo, hi]: narrowed first around where
        // the edge crosses the row (a guess that each side's own test confirms), then bisected.
        int lo = x0, hi = x1;
        const double crossing = edge.AX + edge.DX * (py - edge.AY) / edge.DY - 0.5;
        if (crossing > lo && crossing < hi) {
            const int guess = static_cast<int>(crossing);
            if (guess - 1 > lo && edge.Covers(guess - 1 + 0.5, py) != suffix)
                lo = guess;
            if (guess + 2 < hi && edge.Covers(guess + 2 + 0.5, py) == suffix)
                hi = guess + 2;
        }
        while (lo < hi) {
            int mid = lo + (hi - lo) / 2;
            if (edge.Covers(mid + 0.5, py) == suffix)
                hi = mid;
            else
                lo = mid + 1;
        }
        if (suffix)
            x0 = lo;
        else
            x1 = lo;
        if (x0 >= x1)
            return false;
    }
    return true;
}

bool IsPlainWhite(const Texture2D& texture)
{
    if (&texture != Texture2D::WhiteTexture().get())
        return false;
    const auto& pixels = texture.Image().pixels;
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t v) { return v == 255; });
}

// Rasterizes one command's triangles: span(triangle, y, x0, x1) for each row's run of covered pixels (y from the
// bottom, pixels x0 up to x1).
template<class Span> void Rasterize(const DrawCommand& command, const Surface& surface, Span span)
{
    int cx0 = surface.X0, cy0 = surface.Y0, cx1 = surface.X1, cy1 = surface.Y1;
    // Pixel bounds from coordinates that may be anything: clamped to the surface before they become integers.
    auto pixel = [&](float v, int low, int high, float (*round)(float)) {
        if (std::isnan(v))
            return low;
        return static_cast<int>(round(std::clamp(v, static_cast<float>(low), static_cast<float>(high))));
    };
    auto floorf = [](float v) { return std::floor(v); };
    auto ceilf = [](float v) { return std::ceil(v); };
    if (command.Clip) {
        // A pixel is inside the scissor when its centre is.
        cx0 = std::max(cx0, pixel(command.Clip->XMin() - 0.5f, cx0, cx1, ceilf));
        cy0 = std::max(cy0, pixel(command.Clip->YMin() - 0.5f, cy0, cy1, ceilf));
        cx1 = std::min(cx1, pixel(command.Clip->XMax() - 0.5f, cx0, cx1, ceilf));
        cy1 = std::min(cy1, pixel(command.Clip->YMax() - 0.5f, cy0, cy1, ceilf));
    }
    if (cx0 >= cx1 || cy0 >= cy1)
        return;
    const Texture2D& texture = command.Texture ? *command.Texture : *Texture2D::WhiteTexture();
    const bool white = IsPlainWhite(texture);
    const auto& v = command.Vertices;
    for (std::size_t i = 0; i + 2 < command.Indices.size(); i += 3) {
        Triangle t;
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            std::uint32_t index = command.Indices[i + k];
            valid = valid && index < v.size();
            t.P[k] = valid ? &v[index] : nullptr;
        }
        if (!valid)
            continue;
        t.Area = Edge(t.P[0]->Position, t.P[1]->Position).At(t.P[2]->Position.X, t.P[2]->Position.Y);
        if (!std::isfinite(t.Area) || std::fabs(t.Area) < 1e-12)
            continue;
        if (t.Area < 0) {
            std::swap(t.P[1], t.P[2]);
            t.Area = -t.Area;
        }
        for (int k = 0; k < 3; ++k)
            t.E[k] = Edge(t.P[k]->Position, t.P[(k + 1) % 3]->Position);
        auto same = [](Color32 a, Color32 b) { return a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A; };
        t.Flat = white && same(t.P[0]->Color, t.P[1]->Color) && same(t.P[0]->Color, t.P[2]->Color);
        float minX = std::min({t.P[0]->Position.X, t.P[1]->Position.X, t.P[2]->Position.X});
        float maxX = std::max({t.P[0]->Position.X, t.P[1]->Position.X, t.P[2]->Position.X});
        float minY = std::min({t.P[0]->Position.Y, t.P[1]->Position.Y, t.P[2]->Position.Y});
        float maxY = std::max({t.P[0]->Position.Y, t.P[1]->Position.Y, t.P[2]->Position.Y});
        int x0 = pixel(minX, cx0, cx1, floorf), x1 = pixel(maxX, cx0, cx1, ceilf);
        int y0 = pixel(minY, cy0, cy1, floorf), y1 = pixel(maxY, cy0, cy1, ceilf);
        t.BoxPixels = static_cast<std::int64_t>(std::max(0, x1 - x0)) * std::max(0, y1 - y0);
        for (int y = y0; y < y1; ++y) {
            int from = x0, to = x1;
            if (from < to && RowRun(t, y + 0.5, from, to))
                span(t, y, from, to);
        }
    }
}

// The colour of each pixel of a run, colours and UVs interpolated across the triangle and the texture sampled:
// fragment(x, y, colour) for each pixel that skip(x) does not rule out first.
template<class Skip, class Fragment>
void Shade(const Triangle& t, const Texture2D& texture, int y, int x0, int x1, Skip skip, Fragment fragment)
{
    const auto& p = t.P;
    if (t.Flat) {
        const Color32 c = p[0]->Color;
        const ColorF flat {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f};
        for (int x = x0; x < x1; ++x)
            if (!skip(x))
                fragment(x, y, flat);
        return;
    }
    const double py = y + 0.5, inverseArea = 1 / t.Area;
    // A channel with one value at every vertex is that value (interpolating it would only add rounding: opaque
    // vertices stay exactly opaque).
    auto same = [](std::uint8_t a, std::uint8_t b, std::uint8_t c) { return a == b && a == c; };
    const Color32 &c0 = p[0]->Color, &c1 = p[1]->Color, &c2 = p[2]->Color;
    const bool sameR = same(c0.R, c1.R, c2.R), sameG = same(c0.G, c1.G, c2.G), sameB = same(c0.B, c1.B, c2.B),
               sameA = same(c0.A, c1.A, c2.A);
    for (int x = x0; x < x1; ++x) {
        if (skip(x))
            continue;
        double px = x + 0.5;
        double w[3];
        for (int k = 0; k < 3; ++k)
            w[(k + 2) % 3] = t.E[k].At(px, py);
        auto l0 = static_cast<float>(w[0] * inverseArea), l1 = static_cast<float>(w[1] * inverseArea),
             l2 = static_cast<float>(w[2] * inverseArea);
        float u = l0 * p[0]->Uv0.X + l1 * p[1]->Uv0.X + l2 * p[2]->Uv0.X;
        float vv = l0 * p[0]->Uv0.Y + l1 * p[1]->Uv0.Y + l2 * p[2]->Uv0.Y;
        auto channel = [&](bool constant, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
            return constant ? ByteFraction[a] : (l0 * a + l1 * b + l2 * c) / 255.0f;
        };
        ColorF tex = Sample(texture, u, vv);
        ColorF c {tex.R * channel(sameR, c0.R, c1.R, c2.R), tex.G * channel(sameG, c0.G, c1.G, c2.G),
            tex.B * channel(sameB, c0.B, c1.B, c2.B), tex.A * channel(sameA, c0.A, c1.A, c2.A)};
        fragment(x, y, c);
    }
}

// Walks each segment (vertex pairs) one pixel per step along its longer axis, calling fragment(x, y, colour) for the
// pixel each step's point lies in, inside the surface and the scissor. The far end is left out, so two segments
// that meet draw the shared pixel once.
template<class Fragment> void RasterizeLines(const DrawCommand& command, const Surface& surface, Fragment fragment)
{
    int cx0 = surface.X0, cy0 = surface.Y0, cx1 = surface.X1, cy1 = surface.Y1;
    if (command.Clip) {
        cx0 = std::max(cx0, static_cast<int>(std::ceil(command.Clip->XMin() - 0.5f)));
        cy0 = std::max(cy0, static_cast<int>(std::ceil(command.Clip->YMin() - 0.5f)));
        cx1 = std::min(cx1, static_cast<int>(std::ceil(command.Clip->XMax() - 0.5f)));
        cy1 = std::min(cy1, static_cast<int>(std::ceil(command.Clip->YMax() - 0.5f)));
    }
    const auto& v = command.Vertices;
    for (std::size_t s = 0; s + 1 < v.size(); s += 2) {
        const DrawVertex &a = v[s], &b = v[s + 1];
        const double dx = static_cast<double>(b.Position.X) - a.Position.X;
        const double dy = static_cast<double>(b.Position.Y) - a.Position.Y;
        if (!std::isfinite(dx) || !std::isfinite(dy))
            continue;
        // Far off the surface a segment would take unbounded steps: longer ones than the surface's diagonal are
        // not drawn (no UI line is).
        const double steps = std::ceil(std::max(std::fabs(dx), std::fabs(dy)));
        if (steps > 4.0 * Texture2D::MaxSide)
            continue;
        const int count = std::max(1, static_cast<int>(steps));
        for (int i = 0; i < count; ++i) {
            const double t = steps > 0 ? i / steps : 0;
            const int x = static_cast<int>(std::floor(a.Position.X + dx * t));
            const int y = static_cast<int>(std::floor(a.Position.Y + dy * t));
            if (x < cx0 || x >= cx1 || y < cy0 || y >= cy1)
                continue;
            auto channel = [&](std::uint8_t from, std::uint8_t to) {
                return static_cast<float>(from + (to - from) * t) / 255.0f;
            };
            fragment(x, y,
                ColorF {channel(a.Color.R, b.Color.R), channel(a.Color.G, b.Color.G), channel(a.Color.B, b.Color.B),
                    channel(a.Color.A, b.Color.A)});
        }
    }
}

// A colour blended over a pixel, straight alpha.
[[gnu::always_inline]] inline void Blend(std::uint8_t* d, ColorF c)
{
    if (c.A == 1) {
        // What the arithmetic below gives for an opaque colour (its destination terms are exactly zero).
        d[0] = ToByte(c.R);
        d[1] = ToByte(c.G);
        d[2] = ToByte(c.B);
        d[3] = 255;
        return;
    }
    float da = d[3] / 255.0f;
    float outA = c.A + da * (1 - c.A);
    auto blend = [&](float s, std::uint8_t dst) {
        if (outA <= 0)
            return 0.0f;
        return (s * c.A + dst / 255.0f * da * (1 - c.A)) / outA;
    };
    d[0] = ToByte(blend(c.R, d[0]));
    d[1] = ToByte(blend(c.G, d[1]));
    d[2] = ToByte(blend(c.B, d[2]));
    d[3] = ToByte(outA);
}

// What Blend makes of one translucent colour over an opaque pixel, by the pixel's byte in each channel: worked out
// once for a large flat triangle instead of once per pixel (the same arithmetic, so the same bytes).
class OpaqueBlendTable {
public:
    void Prepare(ColorF c)
    {
        if (_ready && c.R == _color.R && c.G == _color.G && c.B == _color.B && c.A == _color.A)
            return;
        std::uint8_t pixel[4] = {0, 0, 0, 255};
        for (int dst = 0; dst < 256; ++dst) {
            pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>(dst);
            pixel[3] = 255;
            Blend(pixel, c);
            for (int k = 0; k < 3; ++k)
                _channels[k][dst] = pixel[k];
            _alpha = pixel[3];
        }
        _color = c;
        _ready = true;
    }
    void Apply(std::uint8_t* d) const
    {
        d[0] = _channels[0][d[0]];
        d[1] = _channels[1][d[1]];
        d[2] = _channels[2][d[2]];
        d[3] = _alpha;
    }

private:
    std::array<std::array<std::uint8_t, 256>, 3> _channels {};
    std::uint8_t _alpha = 0;
    ColorF _color;
    bool _ready = false;
};

// Flat triangles larger than this (pixels of their bounding box) blend through the table.
constexpr std::int64_t BlendTableMinPixels = 4096;

void Draw(const DrawCommand& command, const Surface& surface)
{
    media::RgbaImage& image = surface.Image;
    PassStencil& stencil = surface.Stencil;
    auto row = [&](int y) { return static_cast<std::size_t>(image.height - 1 - y) * image.width; };
    const Texture2D& texture = command.Texture ? *command.Texture : *Texture2D::WhiteTexture();
    switch (command.Kind) {
    case DrawCommandKind::Triangles:
    case DrawCommandKind::Lines: {
        const int level = command.StencilLevel;
        // Before any mask the stencil is zero everywhere.
        if (!stencil.Allocated && level != 0)
            return;
        const std::uint8_t* levels = stencil.Allocated ? stencil.Buffer.data() : nullptr;
        if (command.Kind == DrawCommandKind::Lines) {
            RasterizeLines(command, surface, [&](int x, int y, ColorF c) {
                std::size_t i = row(y) + x;
                if ((levels && levels[i] != level) || c.A <= 0)
                    return;
                Blend(&image.pixels[i * 4], c);
            });
            return;
        }
        OpaqueBlendTable table;
        Rasterize(command, surface, [&](const Triangle& t, int y, int x0, int x1) {
            const std::size_t base = row(y);
            std::uint8_t* pixels = &image.pixels[base * 4];
            auto skip = [&](int x) { return levels && levels[base + x] != level; };
            if (!t.Flat) {
                Shade(t, texture, y, x0, x1, skip, [&](int x, int, ColorF c) {
                    if (c.A > 0)
                        Blend(pixels + static_cast<std::size_t>(x) * 4, c);
                });
                return;
            }
            const Color32 k = t.P[0]->Color;
            const ColorF c {k.R / 255.0f, k.G / 255.0f, k.B / 255.0f, k.A / 255.0f};
            if (k.A == 0)
                return;
            if (k.A == 255) {
                // Opaque: the pixel becomes the colour, whatever was there.
                const std::uint8_t bytes[4] = {ToByte(c.R), ToByte(c.G), ToByte(c.B), 255};
                if (levels) {
                    for (int x = x0; x < x1; ++x)
                        if (!skip(x))
                            std::memcpy(pixels + static_cast<std::size_t>(x) * 4, bytes, 4);
                    return;
                }
                // No stencil to ask: the run is filled by copies of itself, doubling.
                std::uint8_t* run = pixels + static_cast<std::size_t>(x0) * 4;
                const std::size_t size = static_cast<std::size_t>(x1 - x0) * 4;
                std::memcpy(run, bytes, 4);
                for (std::size_t done = 4; done < size;) {
                    const std::size_t step = std::min(done, size - done);
                    std::memcpy(run + done, run, step);
                    done += step;
                }
                return;
            }
            const bool tabled = t.BoxPixels >= BlendTableMinPixels;
            if (tabled)
                table.Prepare(c);
            for (int x = x0; x < x1; ++x) {
                if (skip(x))
                    continue;
                std::uint8_t* d = pixels + static_cast<std::size_t>(x) * 4;
                if (tabled && d[3] == 255)
                    table.Apply(d);
                else
                    Blend(d, c);
            }
        });
        return;
    }
    case DrawCommandKind::BeginMask:
    case DrawCommandKind::EndMask: {
        bool begin = command.Kind == DrawCommandKind::BeginMask;
        int level = std::clamp(command.StencilLevel, 1, 255);
        // Ending a mask where none began changes nothing.
        if (!begin && !stencil.Allocated)
            return;
        std::uint8_t* levels = stencil.Make();
        Rasterize(command, surface, [&](const Triangle& t, int y, int x0, int x1) {
            const std::size_t base = row(y);
            Shade(
                t, texture, y, x0, x1, [](int) { return false; },
                [&](int x, int, ColorF c) {
                    std::size_t i = base + x;
                    if (c.A <= 0)
                        return;
                    if (begin && levels[i] == level - 1)
                        levels[i] = static_cast<std::uint8_t>(level);
                    else if (!begin && levels[i] == level)
                        levels[i] = static_cast<std::uint8_t>(level - 1);
                });
        });
        return;
    }
    }
}

void RenderPass(const DrawPass& pass, media::RgbaImage& image)
{
    // The stencil's memory is kept for the thread's next pass with a mask (passes are drawn one at a time).
    thread_local std::vector<std::uint8_t> stencilBuffer;
    PassStencil stencil {stencilBuffer, static_cast<std::size_t>(image.width) * image.height};
    Rect whole {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    Rect viewport = pass.Viewport.Intersect(whole);
    Surface surface {image, stencil, static_cast<int>(std::lround(viewport.XMin())),
        static_cast<int>(std::lround(viewport.YMin())), static_cast<int>(std::lround(viewport.XMax())),
        static_cast<int>(std::lround(viewport.YMax()))};
    if (pass.ClearColor && surface.X0 < surface.X1) {
        Color32 c = ToColor32(*pass.ClearColor);
        // One row made once, copied into each row of the viewport.
        std::vector<std::uint8_t> line(static_cast<std::size_t>(surface.X1 - surface.X0) * 4);
        for (std::size_t i = 0; i < line.size(); i += 4) {
            line[i] = c.R;
            line[i + 1] = c.G;
            line[i + 2] = c.B;
            line[i + 3] = c.A;
        }
        for (int y = surface.Y0; y < surface.Y1; ++y)
            std::memcpy(&image.pixels[(static_cast<std::size_t>(image.height - 1 - y) * image.width + surface.X0) * 4],
                line.data(), line.size());
    }
    for (const DrawCommand& command : pass.Commands)
        Draw(command, surface);
}

// Every texture the list reads or writes, in a fixed order: each command's, then each pass's target.
template<class Visit> void EachTexture(const DrawList& list, Visit visit)
{
    for (const DrawPass& pass : list.Passes)
        for (const DrawCommand& command : pass.Commands)
            visit(command.Texture.get());
    for (const DrawPass& pass : list.Passes)
        visit(pass.Target.get());
}

} // namespace

bool SoftwareRenderBackend::SameAsDrawn(const DrawList& list) const
{
    if (list.Serial == 0 || list.Serial != _drawnSerial)
        return false;
    std::size_t index = 0;
    bool same = true;
    EachTexture(list, [&](const Texture2D* texture) {
        same = same && index < _drawnVersions.size() && _drawnVersions[index] == (texture ? texture->Version() : 0);
        ++index;
    });
    return same && index == _drawnVersions.size();
}

void SoftwareRenderBackend::Render(const DrawList& list)
{
    if (SameAsDrawn(list)) {
        ++_unchanged;
        return;
    }
    int width = std::clamp(list.ScreenWidth, 0, Texture2D::MaxSide);
    int height = std::clamp(list.ScreenHeight, 0, Texture2D::MaxSide);
    if (_frame.width != width || _frame.height != height) {
        _frame.width = width;
        _frame.height = height;
        _frame.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
        for (std::size_t i = 3; i < _frame.pixels.size(); i += 4)
            _frame.pixels[i] = 255;
    }
    for (const DrawPass& pass : list.Passes) {
        if (pass.Target) {
            RenderPass(pass, pass.Target->MutableImage());
            pass.Target->Apply();
        } else {
            RenderPass(pass, _frame);
        }
    }
    // Taken after drawing, so that the targets' versions include this frame's drawing into them.
    _drawnSerial = list.Serial;
    _drawnVersions.clear();
    EachTexture(list, [&](const Texture2D* texture) { _drawnVersions.push_back(texture ? texture->Version() : 0); });
    ++_drawn;
}

} // namespace ruvo::uikit
