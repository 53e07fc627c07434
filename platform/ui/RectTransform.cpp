#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"

namespace ruvo::uikit {

Transform* Transform::Of(const engine::GameObject& object)
{
    return object.GetComponent<Transform>();
}

Transform* Transform::ParentTransform() const
{
    engine::GameObject* parent = GetGameObject().Parent();
    return parent ? Of(*parent) : nullptr;
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    Matrix4x4 local = Matrix4x4::TRS(PositionInParent(), _localRotation, _localScale);
    if (Transform* parent = ParentTransform())
        return parent->LocalToWorldMatrix() * local;
    return local;
}

RectTransform* RectTransform::Of(const engine::GameObject& object)
{
    return object.GetComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const
{
    return dynamic_cast<RectTransform*>(ParentTransform());
}

namespace {
// The anchors' rectangle in the parent's local space; a point at the origin for a root.
Rect AnchorRect(const RectTransform& rect)
{
    RectTransform* parent = rect.ParentRect();
    if (!parent)
        return {};
    Rect p = parent->GetRect();
    Vector2 a0 = rect.AnchorMin(), a1 = rect.AnchorMax();
    return Rect::MinMax(p.X + p.Width * a0.X, p.Y + p.Height * a0.Y, p.X + p.Width * a1.X, p.Y + p.Height * a1.Y);
}
} // namespace

Rect RectTransform::GetRect() const
{
    Rect anchors = AnchorRect(*this);
    float width = anchors.Width + _sizeDelta.X;
    float height = anchors.Height + _sizeDelta.Y;
    return {-_pivot.X * width, -_pivot.Y * height, width, height};
}

Vector3 RectTransform::PositionInParent() const
{
    Rect anchors = AnchorRect(*this);
    Vector2 reference {anchors.X + anchors.Width * _pivot.X, anchors.Y + anchors.Height * _pivot.Y};
    return {reference.X + _anchoredPosition.X, reference.Y + _anchoredPosition.Y, _localPosition.Z};
}

Vector2 RectTransform::OffsetMin() const
{
    return {_anchoredPosition.X - _sizeDelta.X * _pivot.X, _anchoredPosition.Y - _sizeDelta.Y * _pivot.Y};
}

Vector2 RectTransform::OffsetMax() const
{
    return {_anchoredPosition.X + _sizeDelta.X * (1 - _pivot.X), _anchoredPosition.Y + _sizeDelta.Y * (1 - _pivot.Y)};
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    Vector2 max = OffsetMax();
    _sizeDelta = {max.X - value.X, max.Y - value.Y};
    _anchoredPosition = {value.X + _sizeDelta.X * _pivot.X, value.Y + _sizeDelta.Y * _pivot.Y};
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    Vector2 min = OffsetMin();
    _sizeDelta = {value.X - min.X, value.Y - min.Y};
    _anchoredPosition = {min.X + _sizeDelta.X * _pivot.X, min.Y + _sizeDelta.Y * _pivot.Y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Rect anchors = AnchorRect(*this);
    if (axis == Axis::Horizontal)
        _sizeDelta.X = size - anchors.Width;
    else
        _sizeDelta.Y = size - anchors.Height;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    Rect r = GetRect();
    return {Vector3 {r.XMin(), r.YMin(), 0}, Vector3 {r.XMin(), r.YMax(), 0}, Vector3 {r.XMax(), r.YMax(), 0},
        Vector3 {r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    Matrix4x4 m = LocalToWorldMatrix();
    auto corners = GetLocalCorners();
    for (auto& corner : corners)
        corner = m.MultiplyPoint(corner);
    return corners;
}

namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector2& localPoint)
{
    Vector3 world {screenPoint.X, screenPoint.Y, 0};
    if (camera) {
        auto point = camera->ScreenToWorldPoint(screenPoint);
        if (!point)
            return false;
        world = *point;
    }
    // The screen is a plane facing the viewer: cast along z onto the rectangle's plane.
    Matrix4x4 toLocal = rect.WorldToLocalMatrix();
    Vector3 origin = toLocal.MultiplyPoint(world);
    Vector3 ahead = toLocal.MultiplyPoint({world.X, world.Y, world.Z + 1});
    float dz = ahead.Z - origin.Z;
    if (std::fabs(dz) < 1e-6f)
        return false;
    float t = -origin.Z / dz;
    localPoint = {origin.X + (ahead.X - origin.X) * t, origin.Y + (ahead.Y - origin.Y) * t};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    Rect r = rect.GetRect();
    return local.X >= r.XMin() && local.X <= r.XMax() && local.Y >= r.YMin() && local.Y <= r.YMax();
}

} // namespace RectTransformUtility

const engine::EnumInfo& DescribeEnum(RectTransform::Axis)
{
    static const engine::EnumInfo info {"Axis", typeid(RectTransform::Axis), {{"Horizontal", 0}, {"Vertical", 1}}};
    return info;
}

} // namespace ruvo::uikit
