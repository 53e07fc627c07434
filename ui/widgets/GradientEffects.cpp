#include "ui/widgets/GradientEffects.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

void Change(uikit::Color& field, const uikit::Color& color, uikit::BaseMeshEffect& effect)
{
    if (field == color)
        return;
    field = color;
    if (uikit::Graphic* graphic = effect.GetGraphic())
        graphic->SetVerticesDirty();
}

uikit::Color Mix(const uikit::Color& a, const uikit::Color& b, float t)
{
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

// Multiplies each vertex by the gradient at its place along one axis of the graphic's rectangle (0 at the minimum).
void Tint(uikit::BaseMeshEffect& effect, uikit::VertexHelper& vh, bool horizontal, const uikit::Color& atMin,
    const uikit::Color& atMax)
{
    uikit::Graphic* graphic = effect.GetGraphic();
    uikit::RectTransform* rect = graphic ? graphic->GetRectTransform() : nullptr;
    if (!rect || vh.CurrentVertCount() == 0)
        return;
    const uikit::Rect r = rect->GetRect();
    const float start = horizontal ? r.X : r.Y;
    const float length = horizontal ? r.Width : r.Height;
    uikit::UIVertex vertex;
    for (int i = 0; i < vh.CurrentVertCount(); ++i) {
        vh.PopulateUIVertex(vertex, i);
        const float at = horizontal ? vertex.Position.X : vertex.Position.Y;
        const float t = length > 0 ? std::clamp((at - start) / length, 0.0f, 1.0f) : 0.0f;
        vertex.Color = uikit::Multiply(vertex.Color, uikit::ToColor32(Mix(atMin, atMax, t)));
        vh.SetUIVertex(vertex, i);
    }
}

} // namespace

void UIHorizontalGradient::SetColorLeft(const uikit::Color& color)
{
    Change(_left, color, *this);
}

void UIHorizontalGradient::SetColorRight(const uikit::Color& color)
{
    Change(_right, color, *this);
}

void UIHorizontalGradient::ModifyMesh(uikit::VertexHelper& vh)
{
    Tint(*this, vh, true, _left, _right);
}

void UIVerticalGradientEffect::SetColorTop(const uikit::Color& color)
{
    Change(_top, color, *this);
}

void UIVerticalGradientEffect::SetColorBottom(const uikit::Color& color)
{
    Change(_bottom, color, *this);
}

void UIVerticalGradientEffect::ModifyMesh(uikit::VertexHelper& vh)
{
    Tint(*this, vh, false, _bottom, _top); // y grows upwards
}

} // namespace ruvo::ui
