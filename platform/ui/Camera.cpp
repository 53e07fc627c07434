/*
 * Maps between world units and target pixels for a flat orthographic view, and keeps enabled
 * cameras known to the world's canvas update registry. The mapping rests on a chain: the target's
 * size gives the pixel rectangle, its height and the orthographic size give the scale, and both
 * point conversions combine these with the eye position. Nothing is cached, so a resized target or
 * a moved object counts at the next call. Enabling joins the registry, and CheckSettings then
 * reports changes to it until disabling leaves it.
 */
#include "platform/ui/Camera.h"

#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Texture.h"

#include <algorithm>

namespace ruvo::uikit {

void PostRenderLines::DrawLine(Vector3 from, Vector3 to, const std::shared_ptr<Material>& material)
{
    if (!material)
        return;
    _segments.push_back({from, to, ToColor32(material->GetColor("_Color")), material});
}

std::vector<Camera*> Camera::AllCameras(const engine::World& world)
{
    std::vector<Camera*> cameras;
    if (const auto* registry = world.FindContext<CanvasUpdateRegistry>())
        cameras = registry->Cameras();
    // Stable, so cameras of equal depth keep the registry's order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth < b->Depth; });
    return cameras;
}

int Camera::TargetWidth() const
{
    return TargetTexture ? TargetTexture->Width() : Screen::Width();
}

int Camera::TargetHeight() const
{
    return TargetTexture ? TargetTexture->Height() : Screen::Height();
}

Rect Camera::PixelRect() const
{
    float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
    Rect r {ViewportRect.X * w, ViewportRect.Y * h, ViewportRect.Width * w, ViewportRect.Height * h};
    return r.Intersect({0, 0, w, h});
}

Vector3 Camera::WorldPosition() const
{
    Transform* transform = Transform::Of(GetGameObject());
    return transform ? transform->Position() : Vector3 {};
}

float Camera::PixelsPerUnit() const
{
    float size = OrthographicSize > 0 ? OrthographicSize : 1;
    // The view is twice OrthographicSize high, so a 32 pixel viewport at size 1 gives 32 / 2 = 16
    // pixels a unit.
    return PixelRect().Height / (2 * size);
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const
{
    Rect pixels = PixelRect();
    Vector3 eye = WorldPosition();
    float scale = PixelsPerUnit();
    return {pixels.X + pixels.Width / 2 + (world.X - eye.X) * scale,
        pixels.Y + pixels.Height / 2 + (world.Y - eye.Y) * scale};
}

std::optional<Vector3> Camera::ScreenToWorldPoint(Vector2 screen, float distance) const
{
    Rect pixels = PixelRect();
    float scale = PixelsPerUnit();
    // An empty viewport has no point to map, and a height of 0 would make the scale a zero
    // divisor.
    if (pixels.Width <= 0 || pixels.Height <= 0 || scale <= 0)
        return std::nullopt;
    Vector3 eye = WorldPosition();
    return Vector3 {eye.X + (screen.X - pixels.X - pixels.Width / 2) / scale,
        eye.Y + (screen.Y - pixels.Y - pixels.Height / 2) / scale, eye.Z + distance};
}

void Camera::OnEnable()
{
    _seen.Reset(Settings());
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.Watch(*this);
    registry.AddCamera(*this);
}

void Camera::OnDisable()
{
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.Unwatch(*this);
    registry.RemoveCamera(*this);
}

void Camera::CheckSettings()
{
    if (_seen.Changed(Settings()))
        CanvasUpdateRegistry::Of(GetWorld()).CameraChanged();
}

} // namespace ruvo::uikit
