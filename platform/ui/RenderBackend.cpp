#include "platform/ui/RenderBackend.h"

#include "platform/ui/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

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

ColorF Sample(const Texture2D& texture, float u, float v)
{
    const media::RgbaImage& image = texture.Image();
    int w = image.width, h = image.height;
    if (w <= 0 || h <= 0)
        return {1, 1, 1, 1};
    auto texel = [&](int x, int y) {
        if (texture.Wrap == TextureWrapMode::Repeat) {
            x = ((x % w) + w) % w;
            y = ((y % h) + h) % h;
        } else {
            x = std::clamp(x, 0, w - 1);
            y = std::clamp(y, 0, h - 1);
        }
        // Rows run from the top, v from the bottom.
        const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4];
        return ColorF {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    };
    float fx = u * w - 0.5f, fy = v * h - 0.5f;
    if (texture.Filter == FilterMode::Point)
        return texel(static_cast<int>(std::floor(fx + 0.5f)), static_cast<int>(std::floor(fy + 0.5f)));
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    ColorF a = texel(x0, y0), b = texel(x0 + 1, y0), c = texel(x0, y0 + 1), d = texel(x0 + 1, y0 + 1);
    auto mix = [&](float p, float q, float r, float s) {
        return (p * (1 - tx) + q * tx) * (1 - ty) + (r * (1 - tx) + s * tx) * ty;
    };
    return {mix(a.R, b.R, c.R, d.R), mix(a.G, b.G, c.G, d.G), mix(a.B, b.B, c.B, d.B), mix(a.A, b.A, c.A, d.A)};
}

struct Surface {
    media::RgbaImage& Image;
    std::vector<std::uint8_t>& Stencil;
    // Pixels drawn: the viewport, cut to the image.
    int X0, Y0, X1, Y1;
};

std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Rasterizes one command's triangles, calling fragment(x, y, colour) for every covered pixel (y from the bottom).
template<class Fragment> void Rasterize(const DrawCommand& command, const Surface& surface, Fragment fragment)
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
    const auto& v = command.Vertices;
    for (std::size_t t = 0; t + 2 < command.Indices.size(); t += 3) {
        std::array<const DrawVertex*, 3> p {};
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            std::uint32_t index = command.Indices[t + k];
            valid = valid && index < v.size();
            p[k] = valid ? &v[index] : nullptr;
        }
        if (!valid)
            continue;
        // Edge functions in double: coordinates far off the surface must not overflow into infinities.
        auto cross = [](const Vector3& a, const Vector3& b, double px, double py) {
            return (static_cast<double>(b.X) - a.X) * (py - a.Y) - (static_cast<double>(b.Y) - a.Y) * (px - a.X);
        };
        double area = cross(p[0]->Position, p[1]->Position, p[2]->Position.X, p[2]->Position.Y);
        if (!std::isfinite(area) || std::fabs(area) < 1e-12)
            continue;
        if (area < 0) {
            std::swap(p[1], p[2]);
            area = -area;
        }
        float minX = std::min({p[0]->Position.X, p[1]->Position.X, p[2]->Position.X});
        float maxX = std::max({p[0]->Position.X, p[1]->Position.X, p[2]->Position.X});
        float minY = std::min({p[0]->Position.Y, p[1]->Position.Y, p[2]->Position.Y});
        float maxY = std::max({p[0]->Position.Y, p[1]->Position.Y, p[2]->Position.Y});
        int x0 = pixel(minX, cx0, cx1, floorf), x1 = pixel(maxX, cx0, cx1, ceilf);
        int y0 = pixel(minY, cy0, cy1, floorf), y1 = pixel(maxY, cy0, cy1, ceilf);
        // Edge k runs from vertex k to k+1; a pixel centre exactly on an edge belongs to the triangle only when the
        // edge points one way (below), so two triangles sharing it never both draw it.
        auto owns = [&](int k) {
            const Vector3& a = p[k]->Position;
            const Vector3& b = p[(k + 1) % 3]->Position;
            float dy = b.Y - a.Y, dx = b.X - a.X;
            return dy < 0 || (dy == 0 && dx > 0);
        };
        bool owned[3] = {owns(0), owns(1), owns(2)};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                double px = x + 0.5, py = y + 0.5;
                double w[3];
                bool inside = true;
                for (int k = 0; k < 3 && inside; ++k) {
                    double e = cross(p[k]->Position, p[(k + 1) % 3]->Position, px, py);
                    inside = e > 0 || (e == 0 && owned[k]);
                    w[(k + 2) % 3] = e;
                }
                if (!inside)
                    continue;
                auto l0 = static_cast<float>(w[0] / area), l1 = static_cast<float>(w[1] / area),
                     l2 = static_cast<float>(w[2] / area);
                float u = l0 * p[0]->Uv0.X + l1 * p[1]->Uv0.X + l2 * p[2]->Uv0.X;
                float vv = l0 * p[0]->Uv0.Y + l1 * p[1]->Uv0.Y + l2 * p[2]->Uv0.Y;
                auto channel = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c) {
                    return (l0 * a + l1 * b + l2 * c) / 255.0f;
                };
                ColorF tex = Sample(texture, u, vv);
                ColorF c {tex.R * channel(p[0]->Color.R, p[1]->Color.R, p[2]->Color.R),
                    tex.G * channel(p[0]->Color.G, p[1]->Color.G, p[2]->Color.G),
                    tex.B * channel(p[0]->Color.B, p[1]->Color.B, p[2]->Color.B),
                    tex.A * channel(p[0]->Color.A, p[1]->Color.A, p[2]->Color.A)};
                fragment(x, y, c);
            }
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

void Draw(const DrawCommand& command, const Surface& surface)
{
    media::RgbaImage& image = surface.Image;
    std::vector<std::uint8_t>& stencil = surface.Stencil;
    auto index = [&](int x, int y) { return static_cast<std::size_t>(image.height - 1 - y) * image.width + x; };
    auto blendAt = [&](int x, int y, ColorF c) {
        std::size_t i = index(x, y);
        if (stencil[i] != command.StencilLevel || c.A <= 0)
            return;
        std::uint8_t* d = &image.pixels[i * 4];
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
    };
    switch (command.Kind) {
    case DrawCommandKind::Triangles:
        Rasterize(command, surface, blendAt);
        return;
    case DrawCommandKind::Lines:
        RasterizeLines(command, surface, blendAt);
        return;
    case DrawCommandKind::BeginMask:
    case DrawCommandKind::EndMask: {
        bool begin = command.Kind == DrawCommandKind::BeginMask;
        int level = std::clamp(command.StencilLevel, 1, 255);
        Rasterize(command, surface, [&](int x, int y, ColorF c) {
            std::size_t i = index(x, y);
            if (c.A <= 0)
                return;
            if (begin && stencil[i] == level - 1)
                stencil[i] = static_cast<std::uint8_t>(level);
            else if (!begin && stencil[i] == level)
                stencil[i] = static_cast<std::uint8_t>(level - 1);
        });
        return;
    }
    }
}

void RenderPass(const DrawPass& pass, media::RgbaImage& image)
{
    std::vector<std::uint8_t> stencil(static_cast<std::size_t>(image.width) * image.height, 0);
    Rect whole {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    Rect viewport = pass.Viewport.Intersect(whole);
    Surface surface {image, stencil, static_cast<int>(std::lround(viewport.XMin())),
        static_cast<int>(std::lround(viewport.YMin())), static_cast<int>(std::lround(viewport.XMax())),
        static_cast<int>(std::lround(viewport.YMax()))};
    if (pass.ClearColor) {
        Color32 c = ToColor32(*pass.ClearColor);
        for (int y = surface.Y0; y < surface.Y1; ++y)
            for (int x = surface.X0; x < surface.X1; ++x) {
                std::uint8_t* d = &image.pixels[(static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4];
                d[0] = c.R;
                d[1] = c.G;
                d[2] = c.B;
                d[3] = c.A;
            }
    }
    for (const DrawCommand& command : pass.Commands)
        Draw(command, surface);
}

} // namespace

void SoftwareRenderBackend::Render(const DrawList& list)
{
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
}

} // namespace ruvo::uikit
