/*
 * Computes rectangles and matrices on demand and caches them. A setter that changes a value drops
 * the caches here and below and tells the listeners; the next getter computes again, asking the
 * parents first. A rectangle depends on the parent's rectangle, and the matrix on the rectangle's
 * geometry, so dropping a rectangle drops the matrix too, while a plain move drops just the
 * matrix. The walks stop at a transform that is already dropped. Changes to rectangles and to the
 * hierarchy also mark layouts or the draw list in the registry.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentKinds.h"

#include <algorithm>

namespace ruvo::uikit {

Transform* Transform::Of(const engine::GameObject& object)
{
    return FirstOfKind<Transform>(object, ComponentKind::Transform);
}

// Looks no further than the direct parent: an object without a transform in between cuts the
// chain, and this transform then counts as a root.
Transform* Transform::ParentTransform() const
{
    engine::GameObject* parent = GetGameObject().Parent();
    return parent ? Of(*parent) : nullptr;
}

template<class Visit> void Transform::ForEachChild(Visit visit) const
{
    for (engine::GameObject* child : GetGameObject().Children())
        if (Transform* transform = Of(*child))
            visit(*transform);
}

void Transform::SetLocalPosition(Vector3 position)
{
    // An equal value keeps the cache and leaves the listeners alone; the other setters do the
    // same.
    if (position == _localPosition)
        return;
    _localPosition = position;
    InvalidateMatrix();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    if (rotation == _localRotation)
        return;
    _localRotation = rotation;
    InvalidateMatrix();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (scale == _localScale)
        return;
    _localScale = scale;
    InvalidateMatrix();
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    if (!_matrixValid) {
        // The position goes through PositionInParent, which for a RectTransform comes from anchors
        // and pivot instead of the local X and Y.
        Matrix4x4 local = Matrix4x4::TRS(PositionInParent(), _localRotation, _localScale);
        // Asking the parent makes its matrix valid as well. So a valid matrix has valid ones above
        // it, which the early exit in InvalidateMatrix relies on.
        if (Transform* parent = ParentTransform())
            _localToWorld = parent->LocalToWorldMatrix() * local;
        else
            _localToWorld = local;
        _matrixValid = true;
    }
    return _localToWorld;
}

void Transform::AddListener(ITransformListener* listener)
{
    // Kept free of duplicates, so a listener hears a change once.
    if (listener && std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
        _listeners.push_back(listener);
}

void Transform::RemoveListener(ITransformListener* listener)
{
    std::erase(_listeners, listener);
}

void Transform::DropMatrix(bool rectChanged)
{
    // Cleared before the calls, so a listener that asks for the matrix gets a new one. The walk is
    // over the live list: a listener must not add or remove listeners while it is being told.
    _matrixValid = false;
    for (ITransformListener* listener : _listeners)
        listener->OnTransformChanged(rectChanged);
}

void Transform::InvalidateMatrix()
{
    // A dropped matrix has dropped those below it too (computing one computes the ones above it first).
    if (!_matrixValid)
        return;
    DropMatrix(false);
    ForEachChild([](Transform& child) { child.InvalidateMatrix(); });
}

void Transform::OnTransformParentChanged()
{
    // Placed in another parent's space: dropped even when already dropped, so the listeners hear of the move.
    DropMatrix(false);
    ForEachChild([](Transform& child) { child.InvalidateMatrix(); });
}

void Transform::OnSettingWritten()
{
    _matrixValid = true; // so that the walk below runs
    InvalidateMatrix();
}

RectTransform* RectTransform::Of(const engine::GameObject& object)
{
    return FirstOfKind<RectTransform>(object, ComponentKind::RectTransform);
}

RectTransform* RectTransform::ParentRect() const
{
    // Null when the parent has no transform or one that is not a RectTransform.
    return dynamic_cast<RectTransform*>(ParentTransform());
}

void RectTransform::Geometry() const
{
    if (_geometryValid)
        return;
    // Without a parent rectangle this stays empty at the origin, and the size is the size delta
    // alone.
    _anchorRect = {};
    if (RectTransform* parent = ParentRect()) {
        Rect p = parent->GetRect();
        // Anchors are fractions of the parent: one that starts at -100 and is 200 wide, with
        // anchors 0.25 and 0.75, gives -50 to 50.
        _anchorRect = Rect::MinMax(p.X + p.Width * _anchorMin.X, p.Y + p.Height * _anchorMin.Y,
            p.X + p.Width * _anchorMax.X, p.Y + p.Height * _anchorMax.Y);
    }
    float width = _anchorRect.Width + _sizeDelta.X;
    float height = _anchorRect.Height + _sizeDelta.Y;
    // Local space has its origin at the pivot: a width of 120 with pivot 0.25 runs from -30 to 90.
    _rect = {-_pivot.X * width, -_pivot.Y * height, width, height};
    _geometryValid = true;
}

Rect RectTransform::GetRect() const
{
    Geometry();
    return _rect;
}

Vector3 RectTransform::PositionInParent() const
{
    Geometry();
    const Rect& anchors = _anchorRect;
    // The anchored position counts from the pivot's share of the anchor rectangle: anchors from
    // -50 to 50 with pivot 0.25 give -25, and an anchored X of 10 then places the pivot at -15.
    // Only Z is taken from the local position.
    Vector2 reference {anchors.X + anchors.Width * _pivot.X, anchors.Y + anchors.Height * _pivot.Y};
    return {reference.X + _anchoredPosition.X, reference.Y + _anchoredPosition.Y, _localPosition.Z};
}

void RectTransform::InvalidateRect()
{
    // A dropped rectangle has dropped the matrix and everything below it too.
    if (!_geometryValid)
        return;
    // Cleared before anything is called, so a listener that asks for the rectangle computes the
    // new one.
    _geometryValid = false;
    MarkLayout();
    DropMatrix(true);
    // Children get a different call than in InvalidateMatrix, because their own rectangles may
    // hang on this one through their anchors.
    ForEachChild([](Transform& child) { child.OnParentRectChanged(); });
}

void RectTransform::MarkLayout()
{
    CanvasUpdateRegistry::Of(GetWorld()).MarkLayout(*this);
}

void RectTransform::MarkParentLayout()
{
    if (RectTransform* parent = ParentRect())
        parent->MarkLayout();
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    if (value == _anchorMin)
        return;
    _anchorMin = value;
    InvalidateRect();
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    if (value == _anchorMax)
        return;
    _anchorMax = value;
    InvalidateRect();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    if (value == _anchoredPosition)
        return;
    _anchoredPosition = value;
    // A move leaves the size alone, so the rectangle stays cached and no layout is marked.
    InvalidateMatrix();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    if (value == _sizeDelta)
        return;
    _sizeDelta = value;
    InvalidateRect();
}

void RectTransform::SetPivot(Vector2 value)
{
    if (value == _pivot)
        return;
    _pivot = value;
    InvalidateRect();
}

// AddListener refuses duplicates, so a component that has already registered itself is not told
// twice.
void RectTransform::Awake()
{
    // Components that cache what this gives them and were added before it.
    for (const auto& component : GetGameObject().Components())
        if (auto* listener = dynamic_cast<ITransformListener*>(component.get());
            listener && !component->IsDestroyed() && component->IsActiveAndEnabled())
            AddListener(listener);
}

void RectTransform::OnEnable()
{
    // The object came into its parent's layout (or was made with this transform).
    MarkLayout();
    MarkParentLayout();
    CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
}

void RectTransform::OnDisable()
{
    // Unlike on enable, the transform's own layout is not marked; the parent has one child fewer
    // to place.
    MarkParentLayout();
    CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
}

void RectTransform::OnTransformParentChanged()
{
    // In another parent's rectangle, and maybe below another layout root.
    MarkLayout();
    _geometryValid = true; // so that the walk below runs even when the rectangle was dropped already
    InvalidateRect();
    CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
}

void RectTransform::OnTransformChildrenChanged()
{
    MarkLayout();
    CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
}

void RectTransform::OnSettingWritten()
{
    _geometryValid = true; // written behind the setters' back: drop whatever was cached
    InvalidateRect();
}

Vector2 RectTransform::OffsetMin() const
{
    // Distance of the lower left corner from the lower anchor corner: anchored X 10, size delta 20
    // and pivot 0.5 give 0, and OffsetMax gives 20.
    return {_anchoredPosition.X - _sizeDelta.X * _pivot.X, _anchoredPosition.Y - _sizeDelta.Y * _pivot.Y};
}

Vector2 RectTransform::OffsetMax() const
{
    return {_anchoredPosition.X + _sizeDelta.X * (1 - _pivot.X), _anchoredPosition.Y + _sizeDelta.Y * (1 - _pivot.Y)};
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    // The opposite corner is read before either value changes, since it depends on both, and the
    // size is set first because the position uses it. From offsets 0 and 20 with pivot 0.5, a new
    // minimum of 4 gives size delta 16 and anchored X 12, which keeps the maximum at 20.
    Vector2 max = OffsetMax();
    SetSizeDelta({max.X - value.X, max.Y - value.Y});
    SetAnchoredPosition({value.X + _sizeDelta.X * _pivot.X, value.Y + _sizeDelta.Y * _pivot.Y});
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    // The same with the corners swapped: the lower left one is read first and stays where it is.
    Vector2 min = OffsetMin();
    SetSizeDelta({value.X - min.X, value.Y - min.Y});
    SetAnchoredPosition({min.X + _sizeDelta.X * _pivot.X, min.Y + _sizeDelta.Y * _pivot.Y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    // Brings the anchor rectangle up to date before it is read. With anchors 100 apart, a size of
    // 120 needs a delta of 20; the other axis keeps its own.
    Geometry();
    Vector2 sizeDelta = _sizeDelta;
    if (axis == Axis::Horizontal)
        sizeDelta.X = size - _anchorRect.Width;
    else
        sizeDelta.Y = size - _anchorRect.Height;
    SetSizeDelta(sizeDelta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    Rect r = GetRect();
    // Lower left, upper left, upper right, lower right, with Y pointing up.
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
    // Without a camera the screen point itself serves as a world point at z 0.
    Vector3 world {screenPoint.X, screenPoint.Y, 0};
    if (camera) {
        auto point = camera->ScreenToWorldPoint(screenPoint);
        if (!point)
            return false;
        world = *point;
    }
    // The screen is a plane facing the viewer: cast along z onto the rectangle's plane.
    Matrix4x4 toLocal = rect.WorldToLocalMatrix();
    // Two points one unit apart along world z give the ray in local space. It meets the
    // rectangle's plane, local z 0, at t: with Z -5 at the origin and -4 ahead, dz is 1 and t is
    // 5.
    Vector3 origin = toLocal.MultiplyPoint(world);
    Vector3 ahead = toLocal.MultiplyPoint({world.X, world.Y, world.Z + 1});
    float dz = ahead.Z - origin.Z;
    // The ray runs along the plane, as with a rectangle seen edge on, and the division below would
    // have no useful result. localPoint is left unwritten.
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
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    return local.X >= r.XMin() && local.X <= r.XMax() && local.Y >= r.YMin() && local.Y <= r.YMax();
}

} // namespace RectTransformUtility

const engine::EnumInfo& DescribeEnum(RectTransform::Axis)
{
    // Built on the first call and kept, so the returned reference stays valid afterwards.
    static const engine::EnumInfo info {"Axis", typeid(RectTransform::Axis), {{"Horizontal", 0}, {"Vertical", 1}}};
    return info;
}

} // namespace ruvo::uikit
