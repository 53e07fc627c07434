/*
 * Rewrites the vertices a graphic has built, to colour them or to replace them with a sprite's
 * outline. The recolouring effects share one path: copy the mesh out as a triangle list, change
 * the colours through GradientByteColor, clear the mesh and put the list back. A change of colour
 * reaches the screen through the graphic's dirty flag, which leads to a rebuild and so to
 * ModifyMesh. The axis gradient also remembers its colours at Start, and its reset and disable
 * handlers do nothing before then.
 */
#include "ui/widgets/GradientEffects.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ruvo::ui {

uikit::Color32 GradientByteColor(const uikit::Color& color)
{
    auto byte = [](float v) {
        // NaN is caught first: clamp would pass it through, and converting it to an integer is
        // undefined.
        v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        return static_cast<std::uint8_t>(v * 255.0f);
    };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

namespace {

void MarkDirty(const uikit::BaseMeshEffect& effect)
{
    if (uikit::Graphic* graphic = effect.GetGraphic())
        graphic->SetVerticesDirty();
}

// Recolours a simple quad's six records (bottom-left, top-left, top-right, top-right, bottom-right, bottom-left) or
// warns and leaves the mesh; an empty mesh is left silently when quietWhenEmpty.
void RecolourQuad(uikit::VertexHelper& vh, const char* warning, bool quietWhenEmpty, const uikit::Color (&colors)[6])
{
    std::vector<uikit::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.size() != 6) {
        if (!(quietWhenEmpty && stream.empty()))
            engine::Console::LogWarning(warning);
        return;
    }
    for (std::size_t i = 0; i < 6; ++i)
        stream[i].Color = GradientByteColor(colors[i]);
    // The records survive in stream, so the mesh can be emptied; without the Clear the old
    // vertices would stay beside the recoloured ones.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

} // namespace

// ---- two colours, four corners ----

void UIGradientEffect::ModifyMesh(uikit::VertexHelper& vh)
{
    RecolourQuad(
        vh, NotAQuadWarning, false, {_colorBottom, _colorTop, _colorTop, _colorTop, _colorBottom, _colorBottom});
}

void UIGradientFourCornersEffect::SetGradient(const uikit::Color& color1, const uikit::Color& color2)
{
    _colorBottomLeft = color1;
    _colorTopLeft = color1;
    _colorBottomRight = color2;
    _colorTopRight = color2;
    MarkDirty(*this);
}

void UIGradientFourCornersEffect::ModifyMesh(uikit::VertexHelper& vh)
{
    RecolourQuad(vh, NotAQuadWarning, true,
        {_colorBottomLeft, _colorTopLeft, _colorTopRight, _colorTopRight, _colorBottomRight, _colorBottomLeft});
}

// ---- along an axis ----

void AxisGradientEffect::Start()
{
    // The colours as the scene left them: what the reset handler returns to, whatever bindings set later.
    _originalFirst = _first;
    _originalSecond = _second;
}

// The comparison is with the stored colour, so small steps that are each dropped still take effect
// once they add up to more than the tolerance.
void AxisGradientEffect::Change(uikit::Color& field, const uikit::Color& color)
{
    if (uikit::ApproximatelyEqual(field, color))
        return;
    field = color;
    MarkDirty(*this);
}

void AxisGradientEffect::SetInverted(bool inverted)
{
    if (_inverted == inverted)
        return;
    _inverted = inverted;
    MarkDirty(*this);
}

void AxisGradientEffect::HandleResetGradient()
{
    if (!_originalFirst || !_originalSecond)
        return;
    Change(_first, *_originalFirst);
    Change(_second, *_originalSecond);
    SetInverted(false);
}

void AxisGradientEffect::HandleDisabledGradient()
{
    // The originals serve here as the sign that Start has run; their values are not used.
    if (!_originalFirst || !_originalSecond)
        return;
    Change(_first, _disabledFirst);
    Change(_second, _disabledSecond);
    SetInverted(false);
}

// The axis is not copied and nothing is marked dirty; the new values show at the receiver's next
// rebuild.
void AxisGradientEffect::CopyFrom(const AxisGradientEffect& other)
{
    _first = other._first;
    _second = other._second;
    _inverted = other._inverted;
    _offset = other._offset;
    _weight = other._weight;
    _disabledFirst = other._disabledFirst;
    _disabledSecond = other._disabledSecond;
}

void AxisGradientEffect::ModifyMesh(uikit::VertexHelper& vh)
{
    if (!IsActiveAndEnabled())
        return;
    std::vector<uikit::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty())
        return;
    auto along = [this](const uikit::UIVertex& v) { return _horizontal ? v.Position.X : v.Position.Y; };
    float smallest = along(stream[0]), largest = smallest;
    for (const uikit::UIVertex& v : stream) {
        smallest = std::min(smallest, along(v));
        largest = std::max(largest, along(v));
    }
    const float span = largest - smallest;
    // _second belongs to the low end of the axis (bottom or left) and _first to the high end,
    // unless inverted.
    const uikit::Color& start = _inverted ? _first : _second;
    const uikit::Color& end = _inverted ? _second : _first;
    for (uikit::UIVertex& v : stream) {
        // A mesh flat along the axis has no ramp to place a vertex on: it shows the start colour.
        const float p = span > 0 ? (along(v) - smallest) / span : 0.0f;
        // With offset 0.5 and weight 2, p = 0.75 gives t = 0.5, and everything up to p = 0.5 keeps
        // the start colour. With weight 0.5 the far end reaches t = 0.5 and the ramp stops
        // halfway.
        const float t = std::clamp((p - _offset) * _weight, 0.0f, 1.0f);
        v.Color = GradientByteColor({start.R + (end.R - start.R) * t, start.G + (end.G - start.G) * t,
            start.B + (end.B - start.B) * t, start.A + (end.A - start.A) * t});
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

// ---- tight mesh ----

void UITightMesh::ModifyMesh(uikit::VertexHelper& vh)
{
    if (!Enabled())
        return;
    auto* image = GetComponent<uikit::Image>();
    const std::shared_ptr<uikit::Sprite> sprite = image ? image->GetSprite() : nullptr;
    uikit::RectTransform* rect = image ? image->GetRectTransform() : nullptr;
    if (!sprite || !rect)
        return;
    // The sprite's bounds in units: its rectangle over its pixels per unit.
    const uikit::Rect textureRect = sprite->TextureRect();
    const float ppu = sprite->PixelsPerUnit();
    const float boundsWidth = ppu > 0 ? textureRect.Width / ppu : 0;
    const float boundsHeight = ppu > 0 ? textureRect.Height / ppu : 0;
    // Written as negated comparisons so that NaN is turned away as well as zero.
    if (!(boundsWidth > 0) || !(boundsHeight > 0))
        return;
    const uikit::Rect r = rect->GetRect();
    // A rectangle 200 wide over bounds of 2 units gives 100 per unit. The vertices are scaled
    // about the local origin, with no offset added.
    float scaleX = r.Width / boundsWidth;
    float scaleY = r.Height / boundsHeight;
    if (image->GetPreserveAspect())
        scaleX = scaleY = std::min(scaleX, scaleY);
    const auto& vertices = sprite->Vertices();
    const auto& uv = sprite->UV();
    const auto& triangles = sprite->Triangles();
    const uikit::Color32 color = uikit::ToColor32(image->GetColor());
    // Cleared after the last early return, so an image that gives no scale keeps its own mesh. It
    // also starts the numbering at 0, which lets the sprite's triangle indices be used unchanged.
    vh.Clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const uikit::Vector2 at = i < uv.size() ? uv[i] : uikit::Vector2 {};
        vh.AddVert({scaleX * vertices[i].X, scaleY * vertices[i].Y, 0}, color, {at.X, at.Y, 0, 0});
    }
    // A trailing group of fewer than three indices is dropped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

// ---- binding ----

void GradientEffectBinding::Start()
{
    // Looked up before the base class starts, because ReceiveValue drops a value while _effect is
    // null.
    _effect = GetComponent<UIGradientEffect>();
    PropertyBinding::Start();
}

void GradientEffectBinding::ReceiveValue(const engine::Value& value)
{
    std::vector<uikit::Color> colors;
    if (const auto* boxed = value.TryGet<std::vector<engine::Color>>()) {
        colors = *boxed;
    } else if (const auto* sequence = value.TryGet<engine::Sequence>()) {
        for (const engine::Value& element : *sequence) {
            const auto* color = element.TryGet<engine::Color>();
            // One wrong element rejects the whole sequence, so a red followed by a number shows
            // white at both ends.
            if (!color) {
                colors.clear(); // not an array of colours
                break;
            }
            colors.push_back(*color);
        }
    }
    if (!_effect)
        return;
    // Fewer than two colours would leave one end undefined: both ends turn white, the graphic shows untinted.
    const bool usable = colors.size() >= 2;
    _effect->SetColorTop(usable ? colors[0] : uikit::Colors::White);
    _effect->SetColorBottom(usable ? colors[1] : uikit::Colors::White);
    // The two setters just store, so the rebuild has to be asked for here.
    MarkDirty(*_effect);
}

} // namespace ruvo::ui
