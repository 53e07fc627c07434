/*
 * Turns an image's sprite, rectangle and fill settings into vertices and triangles in the
 * rectangle's local space. The setters store a value and mark the graphic dirty only if it
 * changed, so geometry is made later, when OnPopulateMesh reads the fields and picks one generator
 * by type. Straight-edged shapes are put together from AddQuad, while radial fills clip the
 * rectangle into convex wedges and sprite meshes copy the sprite's own triangles. RawImage is the
 * simpler case of one quad with a free UV rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ruvo::uikit {

namespace {

// A quad from (x0, y0) to (x1, y1) with the UVs (u0, v0) to (u1, v1).
void AddQuad(VertexHelper& vh, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color32 color)
{
    // Indices are relative to what the helper already holds, so quads can be appended one after
    // another. Vertices go bottom-left, top-left, top-right, bottom-right, and the two triangles
    // share the diagonal from the first to the third.
    int start = vh.CurrentVertCount();
    vh.AddVert({p0.X, p0.Y, 0}, color, {uv0.X, uv0.Y, 0, 0});
    vh.AddVert({p0.X, p1.Y, 0}, color, {uv0.X, uv1.Y, 0, 0});
    vh.AddVert({p1.X, p1.Y, 0}, color, {uv1.X, uv1.Y, 0, 0});
    vh.AddVert({p1.X, p0.Y, 0}, color, {uv1.X, uv0.Y, 0, 0});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// One run of positions along an axis with its UVs.
struct Segment {
    // Serves columns and rows alike; for rows U0 and U1 hold v coordinates. U0 belongs to P0 and
    // U1 to P1.
    float P0, P1, U0, U1;
};

// Border sizes along one axis, scaled down together when they do not fit the length.
void FitBorders(float length, float& low, float& high)
{
    float sum = low + high;
    // With a length of 10 and borders of 10 and 10 the scale is 0.5 and each becomes 5, so
    // together they fill the length exactly. The test for a positive sum keeps the division
    // defined.
    if (sum > length && sum > 0) {
        float scale = length / sum;
        low *= scale;
        high *= scale;
    }
}

// Splits [p0, p1] into repeats of tile length (the last one cut short, its UV cut in proportion).
void Tile(std::vector<Segment>& out, float p0, float p1, float tile, float u0, float u1)
{
    // Borders that use up the whole length leave no span between them, and then no tile is added.
    if (p1 <= p0)
        return;
    // Too many tiles would only cost memory (a tiny sprite over a large rectangle); past this count per axis a
    // tile is widened to fit.
    constexpr int maxTiles = 200;
    // A tile size of zero or less, as when the borders take up the whole sprite, is caught before
    // the division and replaced, since the loop below would not advance with it. A span of 1000
    // with tiles of 1 gives tiles of 5 instead.
    if (tile <= 0 || (p1 - p0) / tile > maxTiles)
        tile = (p1 - p0) / maxTiles;
    // The small margin keeps rounding in the repeated additions from producing a sliver of a tile
    // at the end.
    for (float p = p0; p < p1 - 1e-4f; p += tile) {
        float end = std::min(p + tile, p1);
        // For a span of 25 and tiles of 10 the last piece is 5 long, so it gets 5 / 10 of the UV
        // range and the picture is cut rather than squeezed.
        out.push_back({p, end, u0, u0 + (u1 - u0) * (end - p) / tile});
    }
}

// Also used as a direction vector by the clipping code.
struct PolyPoint {
    float X, Y;
};

// Keeps the part of a convex polygon on the left of the directed line through a with direction d.
std::vector<PolyPoint> ClipLeft(const std::vector<PolyPoint>& polygon, PolyPoint a, PolyPoint d)
{
    std::vector<PolyPoint> out;
    // The cross product of d with the offset from a: positive on the left of the line, negative on
    // the right, zero on it. Points on the line are kept.
    auto side = [&](PolyPoint p) { return d.X * (p.Y - a.Y) - d.Y * (p.X - a.X); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        PolyPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        float sp = side(p), sq = side(q);
        if (sp >= 0)
            out.push_back(p);
        // The edge crosses the line, so a point is added where the side value reaches zero. The
        // signs differ, so sp - sq cannot be zero. If p lies on the line and q outside, t is 0 and
        // p is repeated, which later adds only a triangle without area.
        if ((sp >= 0) != (sq >= 0)) {
            float t = sp / (sp - sq);
            out.push_back({p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t});
        }
    }
    return out;
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    // Compares pointers, so a change made inside the same sprite is not noticed here.
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    // A different sprite can bring a different texture as well as new UVs, so more than the
    // vertices is marked.
    SetAllDirty();
}

void Image::SetType(Type type)
{
    if (type != _type) {
        _type = type;
        SetVerticesDirty();
    }
}

void Image::SetFillMethod(FillMethod method)
{
    if (method != _fillMethod) {
        _fillMethod = method;
        // An origin number means a different edge or corner under each method, so it does not
        // carry over. Callers must set the method first and the origin afterwards.
        _fillOrigin = 0;
        SetVerticesDirty();
    }
}

void Image::SetFillOrigin(int origin)
{
    // The value is stored without a range check; GenerateFilled wraps it for radial fills and only
    // compares it with 1 for straight ones.
    if (origin != _fillOrigin) {
        _fillOrigin = origin;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float amount)
{
    // NaN is replaced first because clamp would let it through, and as NaN differs from itself the
    // comparison below would then mark the vertices dirty on every call.
    amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (amount != _fillAmount) {
        _fillAmount = amount;
        SetVerticesDirty();
    }
}

void Image::SetFillClockwise(bool clockwise)
{
    // Marks the vertices dirty whatever the type and method are, so a change made while the image
    // is not a radial fill costs a rebuild that gives the same mesh.
    if (clockwise != _fillClockwise) {
        _fillClockwise = clockwise;
        SetVerticesDirty();
    }
}

void Image::SetFillCenter(bool fill)
{
    if (fill != _fillCenter) {
        _fillCenter = fill;
        SetVerticesDirty();
    }
}

void Image::SetPreserveAspect(bool preserve)
{
    if (preserve != _preserveAspect) {
        _preserveAspect = preserve;
        SetVerticesDirty();
    }
}

void Image::SetUseSpriteMesh(bool use)
{
    if (use != _useSpriteMesh) {
        _useSpriteMesh = use;
        SetVerticesDirty();
    }
}

void Image::SetPixelsPerUnitMultiplier(float multiplier)
{
    // The generators divide by this value, so it is held at 0.01 or more, and NaN or infinity
    // falls back to 1.
    multiplier = std::isfinite(multiplier) ? std::max(multiplier, 0.01f) : 1.0f;
    if (multiplier != _pixelsPerUnitMultiplier) {
        _pixelsPerUnitMultiplier = multiplier;
        SetVerticesDirty();
    }
}

float Image::PixelsPerUnit() const
{
    float spritePixels = _sprite ? _sprite->PixelsPerUnit() : 100;
    Canvas* canvas = GetCanvas();
    float reference = canvas && canvas->ReferencePixelsPerUnit > 0 ? canvas->ReferencePixelsPerUnit : 100;
    // The number of sprite pixels per canvas unit. A sprite at 200 on a reference of 100 gives 2,
    // so 30 pixels cover 15 units. Without a sprite, or without a canvas that has a positive
    // reference, 100 stands in for that part.
    return spritePixels / reference;
}

Vector2 Image::PreferredSize() const
{
    if (!_sprite)
        return {0, 0};
    // The pixels-per-unit multiplier is left out on purpose of borders and tiles only: it does not
    // alter the natural size.
    float ppu = PixelsPerUnit();
    return {_sprite->TextureRect().Width / ppu, _sprite->TextureRect().Height / ppu};
}

void Image::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (!rect || !_sprite)
        return;
    Vector2 size = PreferredSize();
    // With both anchors at one point the size delta is the full size; with stretched anchors it
    // would be added to the distance between them.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(size);
    SetVerticesDirty();
}

std::shared_ptr<Texture2D> Image::MainTexture() const
{
    if (_sprite && _sprite->Texture())
        return _sprite->Texture();
    return Texture2D::WhiteTexture();
}

Rect Image::DrawingRect(Rect r) const
{
    // The heights are checked because both ratios divide by them; in these cases the rectangle is
    // used as it is.
    if (!_preserveAspect || !_sprite || _sprite->TextureRect().Height <= 0 || r.Height <= 0)
        return r;
    float spriteRatio = _sprite->TextureRect().Width / _sprite->TextureRect().Height;
    float rectRatio = r.Width / r.Height;
    RectTransform* rect = GetRectTransform();
    Vector2 pivot = rect ? rect->Pivot() : Vector2 {0.5f, 0.5f};
    // The sprite is relatively wider, so the width is kept and the height reduced. A 2:1 sprite in
    // a 100 x 100 rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25, while a pivot
    // of 0 leaves it at the bottom.
    if (spriteRatio > rectRatio) {
        float height = r.Width / spriteRatio;
        return {r.X, r.Y + (r.Height - height) * pivot.Y, r.Width, height};
    }
    float width = r.Height * spriteRatio;
    return {r.X + (r.Width - width) * pivot.X, r.Y, width, r.Height};
}

void Image::OnPopulateMesh(VertexHelper& vh)
{
    // Done before the early return, so an object without a rectangle ends up with an empty mesh
    // rather than old contents.
    vh.Clear();
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    Rect r = rect->GetRect();
    // The generators below use the sprite unchecked, so this has to come first. Without a sprite,
    // the type, fill and aspect settings have no effect.
    if (!_sprite) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    // The aspect ratio is preserved only for simple and filled images. Sliced and tiled ones use
    // the whole rectangle, even when a sliced image has no border and is drawn as a simple quad.
    switch (_type) {
    case Type::Simple:
        if (_useSpriteMesh)
            GenerateSpriteMesh(vh, DrawingRect(r));
        else
            GenerateSimple(vh, DrawingRect(r));
        return;
    case Type::Sliced:
        if (_sprite->HasBorder())
            GenerateSliced(vh, r);
        else
            GenerateSimple(vh, r);
        return;
    case Type::Tiled:
        GenerateTiled(vh, r);
        return;
    case Type::Filled:
        GenerateFilled(vh, DrawingRect(r));
        return;
    }
}

void Image::GenerateSimple(VertexHelper& vh, Rect r) const
{
    Vector4 uv = _sprite->OuterUV();
    AddQuad(vh, r.Min(), r.Max(), {uv.X, uv.Y}, {uv.Z, uv.W}, VertexColor());
}

void Image::GenerateSpriteMesh(VertexHelper& vh, Rect r) const
{
    // The sprite's vertices are relative to its pivot; map the sprite's rectangle onto r.
    Rect spriteRect = _sprite->TextureRect();
    // Takes the sprite's own density rather than PixelsPerUnit(), because its vertices are in
    // sprite units that know nothing of the canvas.
    float ppu = _sprite->PixelsPerUnit();
    float width = spriteRect.Width / ppu, height = spriteRect.Height / ppu;
    if (width <= 0 || height <= 0)
        return;
    Vector2 pivot = _sprite->Pivot();
    Color32 color = VertexColor();
    const auto& vertices = _sprite->Vertices();
    const auto& uv = _sprite->UV();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Turns an offset from the pivot into a fraction of the sprite. For a sprite 0.3 units
        // wide with its pivot at 0.5, x = -0.15 gives -0.5 + 0.5 = 0, the left edge.
        float fx = vertices[i].X / width + pivot.X, fy = vertices[i].Y / height + pivot.Y;
        vh.AddVert({r.X + fx * r.Width, r.Y + fy * r.Height, 0}, color, {uv[i].X, uv[i].Y, 0, 0});
    }
    const auto& triangles = _sprite->Triangles();
    // The sprite's indices are used without an offset, which is right only because OnPopulateMesh
    // has cleared the helper and these are its first vertices.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

void Image::GenerateSliced(VertexHelper& vh, Rect r) const
{
    // A larger multiplier means more pixels per unit and so thinner borders.
    float ppu = PixelsPerUnit() * _pixelsPerUnitMultiplier;
    Vector4 border = _sprite->Border();
    float left = border.X / ppu, bottom = border.Y / ppu, right = border.Z / ppu, top = border.W / ppu;
    FitBorders(r.Width, left, right);
    FitBorders(r.Height, bottom, top);
    Vector4 outer = _sprite->OuterUV(), inner = _sprite->InnerUV();
    float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
    float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
    // The UV cuts stay where the sprite has them even if FitBorders shrank the borders, so a
    // narrow panel shows its whole border art squeezed.
    float us[4] = {outer.X, inner.X, inner.Z, outer.Z};
    float vs[4] = {outer.Y, inner.Y, inner.W, outer.W};
    Color32 color = VertexColor();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!_fillCenter && x == 1 && y == 1)
                continue;
            // Skips cells without width or height, which come from a border of zero or from
            // borders that meet in the middle, so there can be fewer than nine quads.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color);
        }
}

void Image::GenerateTiled(VertexHelper& vh, Rect r) const
{
    float ppu = PixelsPerUnit() * _pixelsPerUnitMultiplier;
    Vector4 border = _sprite->Border();
    float left = border.X / ppu, bottom = border.Y / ppu, right = border.Z / ppu, top = border.W / ppu;
    FitBorders(r.Width, left, right);
    FitBorders(r.Height, bottom, top);
    Vector4 outer = _sprite->OuterUV(), inner = _sprite->InnerUV();
    Rect spriteRect = _sprite->TextureRect();
    // The part between the borders is what repeats: 30 pixels less 10 and 10 leaves a tile of 10
    // at one pixel per unit.
    float tileWidth = (spriteRect.Width - border.X - border.Z) / ppu;
    float tileHeight = (spriteRect.Height - border.Y - border.W) / ppu;

    std::vector<Segment> xs, ys;
    // The centre's range is recorded because it does not begin at a fixed index: a border of zero
    // adds no segment, and the number of tiles varies.
    std::size_t xCenterBegin = 0, xCenterEnd = 0, yCenterBegin = 0, yCenterEnd = 0;
    if (left > 0)
        xs.push_back({r.XMin(), r.XMin() + left, outer.X, inner.X});
    xCenterBegin = xs.size();
    Tile(xs, r.XMin() + left, r.XMax() - right, tileWidth, inner.X, inner.Z);
    xCenterEnd = xs.size();
    if (right > 0)
        xs.push_back({r.XMax() - right, r.XMax(), inner.Z, outer.Z});
    if (bottom > 0)
        ys.push_back({r.YMin(), r.YMin() + bottom, outer.Y, inner.Y});
    yCenterBegin = ys.size();
    Tile(ys, r.YMin() + bottom, r.YMax() - top, tileHeight, inner.Y, inner.W);
    yCenterEnd = ys.size();
    if (top > 0)
        ys.push_back({r.YMax() - top, r.YMax(), inner.W, outer.W});

    Color32 color = VertexColor();
    // Crosses every column with every row, so the edges repeat along their length with the same
    // cuts as the centre. With the tile cap on both axes this stays near 202 by 202 quads.
    for (std::size_t x = 0; x < xs.size(); ++x)
        for (std::size_t y = 0; y < ys.size(); ++y) {
            // A cell belongs to the centre only if it is inside on both axes; edge strips are
            // inside on one and are still drawn when the centre is off.
            bool center = x >= xCenterBegin && x < xCenterEnd && y >= yCenterBegin && y < yCenterEnd;
            if (center && !_fillCenter)
                continue;
            AddQuad(vh, {xs[x].P0, ys[y].P0}, {xs[x].P1, ys[y].P1}, {xs[x].U0, ys[y].U0}, {xs[x].U1, ys[y].U1}, color);
        }
}

void Image::GenerateFilled(VertexHelper& vh, Rect r) const
{
    if (_fillAmount <= 0)
        return;
    Vector4 uv = _sprite->OuterUV();
    Color32 color = VertexColor();
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        Vector2 p0 = r.Min(), p1 = r.Max();
        Vector2 uv0 {uv.X, uv.Y}, uv1 {uv.Z, uv.W};
        // An origin of 1 fills from the right or the top; any other value fills from the left or
        // the bottom.
        bool fromEnd = _fillOrigin == 1;
        if (_fillMethod == FillMethod::Horizontal) {
            // Position and UV are cut by the same fraction, so the fill uncovers the picture
            // instead of squeezing it. At 0.25 of a width of 100 from the right, x starts at 75
            // and u three quarters of the way along.
            float cut = r.Width * _fillAmount, uvCut = (uv.Z - uv.X) * _fillAmount;
            if (fromEnd) {
                p0.X = p1.X - cut;
                uv0.X = uv1.X - uvCut;
            } else {
                p1.X = p0.X + cut;
                uv1.X = uv0.X + uvCut;
            }
        } else {
            float cut = r.Height * _fillAmount, uvCut = (uv.W - uv.Y) * _fillAmount;
            if (fromEnd) {
                p0.Y = p1.Y - cut;
                uv0.Y = uv1.Y - uvCut;
            } else {
                p1.Y = p0.Y + cut;
                uv1.Y = uv0.Y + uvCut;
            }
        }
        AddQuad(vh, p0, p1, uv0, uv1, color);
        return;
    }

    // Radial fills: the rectangle cut to a sector around a centre, in wedges of at most 90 degrees (each wedge is
    // the intersection of two half-planes, so clipping stays convex).
    int origin = ((_fillOrigin % 4) + 4) % 4;
    PolyPoint center {r.Center().X, r.Center().Y};
    float range = 360, low = 0;
    if (_fillMethod == FillMethod::Radial360) {
        // Angles are in degrees, counter-clockwise from the positive x axis, so the four origins
        // are bottom, right, top and left.
        static constexpr float starts[4] = {-90, 0, 90, 180};
        low = starts[origin];
    } else if (_fillMethod == FillMethod::Radial180) {
        // The lowest angle of the half turn that faces into the rectangle from the middle of the
        // bottom, left, top and right edge. From the bottom edge it runs from 0 to 180, from the
        // top edge from 180 to 360.
        static constexpr float lows[4] = {0, -90, 180, 90};
        PolyPoint mids[4]
            = {{r.Center().X, r.YMin()}, {r.XMin(), r.Center().Y}, {r.Center().X, r.YMax()}, {r.XMax(), r.Center().Y}};
        range = 180;
        low = lows[origin];
        center = mids[origin];
    } else {
        // The same for a quarter turn from the bottom-left, top-left, top-right and bottom-right
        // corner; the order must match the corners below.
        static constexpr float lows[4] = {0, -90, 180, 90};
        PolyPoint corners[4] = {{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
        range = 90;
        low = lows[origin];
        center = corners[origin];
    }
    // A full radial-360 circle starts where it ends: either direction covers the same angles.
    float sweep = range * _fillAmount;
    // The wedges are built with rising angles, so a clockwise fill is expressed by its lower end.
    // Half of a Radial180 from the bottom has a sweep of 90 and runs from 0 + 180 - 90 = 90 to
    // 180, the left half.
    float from = _fillClockwise ? (_fillMethod == FillMethod::Radial360 ? low - sweep : low + range - sweep) : low;
    float to = from + sweep;
    std::vector<PolyPoint> rectangle {
        {r.XMin(), r.YMin()}, {r.XMax(), r.YMin()}, {r.XMax(), r.YMax()}, {r.XMin(), r.YMax()}};
    auto direction = [](float degrees) {
        float a = degrees * std::numbers::pi_v<float> / 180;
        return PolyPoint {std::cos(a), std::sin(a)};
    };
    for (float a = from; a < to - 1e-4f; a += 90) {
        float b = std::min(a + 90, to);
        PolyPoint da = direction(a), db = direction(b);
        auto piece = ClipLeft(rectangle, center, da);
        // Reversing the direction of the end ray turns "left of" into "right of", so what remains
        // lies between the two rays.
        piece = ClipLeft(piece, center, {-db.X, -db.Y});
        if (piece.size() < 3)
            continue;
        // Each wedge has its own vertices, so its indices start from the count at this point.
        int start = vh.CurrentVertCount();
        for (PolyPoint p : piece) {
            // UVs come from where the point lies in the rectangle, which keeps the picture still
            // while the sector opens. A side of zero length gives 0 instead of a division by zero.
            float fx = r.Width > 0 ? (p.X - r.X) / r.Width : 0, fy = r.Height > 0 ? (p.Y - r.Y) / r.Height : 0;
            vh.AddVert({p.X, p.Y, 0}, color, {uv.X + (uv.Z - uv.X) * fx, uv.Y + (uv.W - uv.Y) * fy, 0, 0});
        }
        // A fan from the first point is enough because the piece is convex; five points give three
        // triangles.
        for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i)
            vh.AddTriangle(start, start + i, start + i + 1);
    }
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture)
{
    if (texture == _texture)
        return;
    _texture = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(Rect uvRect)
{
    if (uvRect == _uvRect)
        return;
    _uvRect = uvRect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    // Without a texture nothing is resized, although MainTexture would still supply the white one
    // for drawing.
    if (!rect || !_texture)
        return;
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({_texture->Width() * _uvRect.Width, _texture->Height() * _uvRect.Height});
    SetVerticesDirty();
}

std::shared_ptr<Texture2D> RawImage::MainTexture() const
{
    return _texture ? _texture : Texture2D::WhiteTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& vh)
{
    vh.Clear();
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    Rect r = rect->GetRect();
    // The UV rectangle is passed on as set, without clamping to the range 0 to 1.
    AddQuad(vh, r.Min(), r.Max(), _uvRect.Min(), _uvRect.Max(), VertexColor());
}

} // namespace ruvo::uikit
