/*
 * Turns a graphic's rectangle and colour into a mesh, and that mesh into vertices in target
 * pixels. Changes set a flag or raise a version and notify the world's registry; Rebuild then
 * regenerates the mesh if it is stale, and Placed transforms it for a camera. The mesh and
 * placement versions tie these stages together: a cached result is reused only while the versions
 * it was made from still match. Render alpha stays outside the mesh and is worked out from the
 * game clock whenever it is read.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentKinds.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"

#include <algorithm>
#include <limits>

namespace ruvo::uikit {

CanvasUpdateRegistry& Graphic::Registry() const
{
    return CanvasUpdateRegistry::Of(GetWorld());
}

void Graphic::SetVerticesDirty()
{
    _verticesDirty = true;
    Registry().QueueGraphic(*this);
}

void Graphic::SetMaterialDirty()
{
    ++_materialVersion;
    Registry().MarkDrawList();
}

void Graphic::OnEnable()
{
    if (RectTransform* rect = GetRectTransform())
        rect->AddListener(this);
    // Whatever moved while it was off was not heard.
    ++_placementVersion;
    SetAllDirty();
}

void Graphic::OnDisable()
{
    if (RectTransform* rect = GetRectTransform())
        rect->RemoveListener(this);
    SetAllDirty();
}

void Graphic::OnTransformChanged(bool rectChanged)
{
    // Makes Placed transform the mesh again even when the mesh itself stays the same. A rectangle
    // change only queues the graphic without setting the dirty flag, so IsVerticesDirty decides by
    // comparing rectangles, and one that changed and came back costs no rebuild.
    ++_placementVersion;
    if (rectChanged)
        Registry().QueueGraphic(*this);
    else
        Registry().MarkDrawList();
}

void Graphic::SetColor(const Color& color)
{
    // The comparison is with the stored colour, which a skipped call leaves alone, so a run of
    // tiny steps takes effect once together they reach the tolerance.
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
    // A disabled canvas does not end the search; the climb goes on to the parents.
    for (const engine::GameObject* o = &GetGameObject(); o; o = o->Parent())
        if (Canvas* canvas = FirstOfKind<Canvas>(*o, ComponentKind::Canvas); canvas && canvas->Enabled())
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
    // Remembers the rectangle this build is for, which IsVerticesDirty later compares exactly.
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
    // Cleared only after the modifiers have run, so a SetVerticesDirty call from inside the build
    // leaves no flag behind.
    _verticesDirty = false;
    ++_rebuildCount;
    // Outdates both the bounding box and the placed vertices, which record the mesh version they
    // were made from.
    ++_meshVersion;
    CanvasUpdateRegistry& registry = Registry();
    registry.CountMeshBuild();
    registry.MarkDrawList();
}

namespace {
Vector2 ToPixels(Vector3 world, const Camera* camera)
{
    return camera ? camera->WorldToScreenPoint(world) : Vector2 {world.X, world.Y};
}
} // namespace

// A cheap test made before Placed. False means only that the mesh may be visible: the placed box
// can be larger than the mesh, and a box that just touches the clip edge is not outside.
bool Graphic::CertainlyOutside(Camera* camera, const Rect& clip)
{
    // Besides having nothing to draw, an empty mesh has no front vertex to start the box from.
    // Before the first build both versions are 0, so this return also keeps the unset box from
    // being used.
    if (_mesh.Vertices.empty())
        return true;
    if (_box.MeshVersion != _meshVersion) {
        Vector3 lo = _mesh.Vertices.front().Position, hi = lo;
        for (const UIVertex& v : _mesh.Vertices) {
            lo = {std::min(lo.X, v.Position.X), std::min(lo.Y, v.Position.Y), std::min(lo.Z, v.Position.Z)};
            hi = {std::max(hi.X, v.Position.X), std::max(hi.Y, v.Position.Y), std::max(hi.Z, v.Position.Z)};
        }
        _box = {lo, hi, _meshVersion};
    }
    RectTransform* rect = GetRectTransform();
    Matrix4x4 m = rect ? rect->LocalToWorldMatrix() : Matrix4x4::Identity();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    // A flat mesh (the usual one) has four corners.
    const int corners = _box.Min.Z == _box.Max.Z ? 4 : 8;
    for (int corner = 0; corner < corners; ++corner) {
        // The bits of corner pick minimum or maximum per axis: 5 (binary 101) is max X, min Y, max
        // Z. With four corners the Z bit is never set.
        Vector3 local {corner & 1 ? _box.Max.X : _box.Min.X, corner & 2 ? _box.Max.Y : _box.Min.Y,
            corner & 4 ? _box.Max.Z : _box.Min.Z};
        Vector2 p = ToPixels(m.MultiplyPoint(local), camera);
        x0 = std::min(x0, p.X);
        y0 = std::min(y0, p.Y);
        x1 = std::max(x1, p.X);
        y1 = std::max(y1, p.Y);
    }
    // The placed vertices lie inside the placed box, so a box outside the clip means a mesh outside it.
    return x1 < clip.XMin() || x0 > clip.XMax() || y1 < clip.YMin() || y0 > clip.YMax();
}

const Graphic::PlacedMesh& Graphic::Placed(Camera* camera, std::uint64_t cameraVersion)
{
    PlacedMesh& placed = _placed;
    // The camera version matters only when there is a camera. A single result is kept, so asking
    // through another camera overwrites it, and the reference returned earlier then shows the new
    // contents.
    if (placed.Valid && placed.MeshVersion == _meshVersion && placed.PlacementVersion == _placementVersion
        && placed.Through == camera && (!camera || placed.CameraVersion == cameraVersion))
        return placed;
    RectTransform* rect = GetRectTransform();
    Matrix4x4 m = rect ? rect->LocalToWorldMatrix() : Matrix4x4::Identity();
    placed.Vertices.clear();
    placed.Vertices.reserve(_mesh.Vertices.size());
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const UIVertex& v : _mesh.Vertices) {
        Vector3 world = m.MultiplyPoint(v.Position);
        Vector2 p = ToPixels(world, camera);
        // X and Y are target pixels, but Z stays the world depth.
        placed.Vertices.push_back({{p.X, p.Y, world.Z}, {v.Uv0.X, v.Uv0.Y}, {v.Uv1.X, v.Uv1.Y}, v.Color});
        x0 = std::min(x0, p.X);
        y0 = std::min(y0, p.Y);
        x1 = std::max(x1, p.X);
        y1 = std::max(y1, p.Y);
    }
    // Left empty for a mesh without vertices, where the starting extremes would give an inverted
    // rectangle.
    placed.Bounds.reset();
    if (!placed.Vertices.empty())
        placed.Bounds = Rect::MinMax(x0, y0, x1, y1);
    placed.MeshVersion = _meshVersion;
    placed.PlacementVersion = _placementVersion;
    placed.CameraVersion = cameraVersion;
    placed.Through = camera;
    placed.Valid = true;
    return placed;
}

void Graphic::OnPopulateMesh(VertexHelper& vh)
{
    vh.Clear();
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    Rect r = rect->GetRect();
    Color32 color = VertexColor();
    // Corners run bottom-left, top-left, top-right, bottom-right; the two triangles share the
    // diagonal from 0 to 2.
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
    // A zero duration counts as finished, which avoids dividing by zero. Past the end t stays at
    // 1, so the target alpha holds while _fading is still set.
    double t = _fade.Duration > 0 ? std::clamp((now - _fade.Start) / _fade.Duration, 0.0, 1.0) : 1.0;
    return _fade.From + (_fade.To - _fade.From) * static_cast<float>(t);
}

void Graphic::SetRenderAlpha(float alpha)
{
    // Cancels any running fade; otherwise GetRenderAlpha would go on returning the fade's value
    // instead of this one.
    _fading = false;
    _renderAlpha = std::clamp(alpha, 0.0f, 1.0f);
    Registry().MarkDrawList();
}

bool Graphic::IsFading() const
{
    if (!_fading)
        return false;
    const engine::GameTime& time = GetWorld().GetTime();
    double now = _fade.Unscaled ? time.UnscaledTime() : time.ScaledTime();
    return now - _fade.Start < _fade.Duration;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    const engine::GameTime& time = GetWorld().GetTime();
    // Read before _fade is overwritten, so a new fade starts from the alpha showing now:
    // interrupting a 2 second fade from 1 to 0 after 0.5 seconds starts at 0.75.
    float from = GetRenderAlpha();
    _fade = {from, std::clamp(alpha, 0.0f, 1.0f), ignoreTimeScale ? time.UnscaledTime() : time.ScaledTime(),
        std::max(0.0f, duration), ignoreTimeScale};
    _fading = true;
    // Stores the end value already, so that it is what remains once _fading is cleared.
    _renderAlpha = _fade.To;
    Registry().AddFading(*this);
}

// Tests the rectangle, not the mesh; RaycastTarget and alpha play no part here.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const
{
    RectTransform* rect = GetRectTransform();
    return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

} // namespace ruvo::uikit
