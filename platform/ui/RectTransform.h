#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Geometry.h"

#include <array>
#include <vector>

namespace ruvo::uikit {

class Camera;

// Hears of changes of the transform on its object: every change of its world matrix, and whether its rectangle (its
// size or pivot, in its own space) may have changed too. Registered by the components that cache what the
// transform gives them (a graphic's mesh and draw commands, a mask's clip).
class ITransformListener {
public:
    virtual ~ITransformListener() = default;
    virtual void OnTransformChanged(bool rectChanged) = 0;
};

// Position, rotation and scale of a scene object relative to the transform of its parent object (the nearest one:
// the scene object's parent must carry a Transform, else this is a root). A scene object has at most one; add it
// first, before the components that need it. Main thread only.
//
// The world matrix is cached and computed on demand. Every setter that changes something (and a change of the
// parent, or of the parent's placement) drops the cache of this transform and of every transform below it, and
// tells the listeners of each; a transform whose cache is already dropped has told its listeners already, and so
// has everything below it, so a burst of changes costs one walk.
class Transform : public engine::Component, public engine::Reflectable {
public:
    // The transform of a scene object, or nullptr.
    static Transform* Of(const engine::GameObject& object);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Transform* ParentTransform() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }
    Vector3 Position() const { return LocalToWorldMatrix().MultiplyPoint({0, 0, 0}); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

    // Listeners are not owned; they remove themselves before they go away.
    void AddListener(ITransformListener* listener);
    void RemoveListener(ITransformListener* listener);

protected:
    friend struct ToolkitTypes;
    friend class RectTransform;
    // Where this object's origin sits in its parent's space.
    virtual Vector3 PositionInParent() const { return _localPosition; }
    // Drops the cached matrix of this transform and of those below it.
    void InvalidateMatrix();
    // The parent's rectangle changed: a rect transform's own rectangle follows; a plain transform only moves.
    virtual void OnParentRectChanged() { InvalidateMatrix(); }
    // Drops this transform's matrix without walking down (the caller walks) and tells the listeners.
    void DropMatrix(bool rectChanged);
    template<class Visit> void ForEachChild(Visit visit) const;

    void OnTransformParentChanged() override;
    void OnSettingWritten() override;
    void OnDestroy() override { _listeners.clear(); }

    Vector3 _localPosition {0, 0, 0};
    Quaternion _localRotation;
    Vector3 _localScale {1, 1, 1};

private:
    mutable Matrix4x4 _localToWorld;
    mutable bool _matrixValid = false;
    std::vector<ITransformListener*> _listeners;
};

// A transform with a rectangle. The anchors are fractions of the parent's rectangle (a point when min equals max,
// else a stretch); the pivot is the fraction of the own rectangle that the anchored position places; the size is
// the anchors' size plus sizeDelta. A root rect transform (no parent rectangle) is placed at its anchored position.
// A canvas drives its root rect transform to the screen's size.
//
// The rectangle is cached like the matrix. A change of the size, anchors or pivot (its own, or one that follows
// from its parent's rectangle), of its children or of its active state marks the layout above it for rebuilding;
// moving, rotating and scaling do not.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    static RectTransform* Of(const engine::GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);

    // The lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Keeps the anchors and makes the size along that axis exactly size.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the own local space (the pivot at the origin).
    Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    RectTransform* ParentRect() const;

protected:
    Vector3 PositionInParent() const override;
    void OnParentRectChanged() override { InvalidateRect(); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;
    void OnSettingWritten() override;

private:
    friend struct ToolkitTypes;
    friend class CanvasUpdateRegistry;
    // The anchors' rectangle in the parent's space and the own rectangle, from the cache.
    void Geometry() const;
    void InvalidateRect();
    void MarkLayout();
    void MarkParentLayout();

    Vector2 _anchorMin {0.5f, 0.5f};
    Vector2 _anchorMax {0.5f, 0.5f};
    Vector2 _anchoredPosition {0, 0};
    Vector2 _sizeDelta {100, 100};
    Vector2 _pivot {0.5f, 0.5f};
    mutable Rect _anchorRect;
    mutable Rect _rect;
    mutable bool _geometryValid = false;
    bool _layoutMarked = false;
};

// The rectangle axis as a reflected enumeration (settings of that type).
const engine::EnumInfo& DescribeEnum(RectTransform::Axis);

// Screen points and rectangles. A camera of nullptr is for overlay canvases, whose world space is screen pixels.
namespace RectTransformUtility {
// The screen point in the rectangle's local space (its plane, z = 0); false when the camera cannot see the plane.
bool ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
} // namespace RectTransformUtility

} // namespace ruvo::uikit
