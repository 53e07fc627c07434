#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"

#include <algorithm>

namespace ruvo::uikit {

void Graphic::SetColor(const Color& color)
{
    if (ApproximatelyEqual(color, _color))
        return;
    _color = color;
    SetVerticesDirty();
}

const std::shared_ptr<Material>& Graphic::GetMaterial() const
{
    return _material ? _material : Material::DefaultMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material)
{
    if (material == _material)
        return;
    _material = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Texture2D> Graphic::MainTexture() const
{
    return Texture2D::WhiteTexture();
}

RectTransform* Graphic::GetRectTransform() const
{
    return RectTransform::Of(GetGameObject());
}

Canvas* Graphic::GetCanvas() const
{
    for (const engine::GameObject* o = &GetGameObject(); o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->Enabled())
            return canvas;
    return nullptr;
}

bool Graphic::IsVerticesDirty() const
{
    if (_verticesDirty || MeshOutdated())
        return true;
    RectTransform* rect = GetRectTransform();
    return rect && rect->GetRect() != _builtRect;
}

void Graphic::Rebuild()
{
    if (IsVerticesDirty())
        UpdateGeometry();
}

void Graphic::UpdateGeometry()
{
    RectTransform* rect = GetRectTransform();
    _builtRect = rect ? rect->GetRect() : Rect {};
    _builder.Clear();
    OnPopulateMesh(_builder);
    for (const auto& component : GetGameObject().Components()) {
        if (component->IsDestroyed() || !component->IsActiveAndEnabled())
            continue;
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get()))
            modifier->ModifyMesh(_builder);
    }
    _builder.FillMesh(_mesh);
    _verticesDirty = false;
    ++_rebuildCount;
}

void Graphic::OnPopulateMesh(VertexHelper& vh)
{
    vh.Clear();
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    Rect r = rect->GetRect();
    Color32 color = VertexColor();
    vh.AddVert({r.XMin(), r.YMin(), 0}, color, {0, 0, 0, 0});
    vh.AddVert({r.XMin(), r.YMax(), 0}, color, {0, 1, 0, 0});
    vh.AddVert({r.XMax(), r.YMax(), 0}, color, {1, 1, 0, 0});
    vh.AddVert({r.XMax(), r.YMin(), 0}, color, {1, 0, 0, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

float Graphic::GetRenderAlpha() const
{
    if (!_fading)
        return _renderAlpha;
    const engine::GameTime& time = GetWorld().GetTime();
    double now = _fade.Unscaled ? time.UnscaledTime() : time.ScaledTime();
    double t = _fade.Duration > 0 ? std::clamp((now - _fade.Start) / _fade.Duration, 0.0, 1.0) : 1.0;
    return _fade.From + (_fade.To - _fade.From) * static_cast<float>(t);
}

void Graphic::SetRenderAlpha(float alpha)
{
    _fading = false;
    _renderAlpha = std::clamp(alpha, 0.0f, 1.0f);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    const engine::GameTime& time = GetWorld().GetTime();
    float from = GetRenderAlpha();
    _fade = {from, std::clamp(alpha, 0.0f, 1.0f), ignoreTimeScale ? time.UnscaledTime() : time.ScaledTime(),
        std::max(0.0f, duration), ignoreTimeScale};
    _fading = true;
    _renderAlpha = _fade.To;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const
{
    RectTransform* rect = GetRectTransform();
    return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

} // namespace ruvo::uikit
