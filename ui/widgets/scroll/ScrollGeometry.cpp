/*
 * Converts between what transforms store and the local or world coordinates that scroll code works
 * in. Reads and writes of a rect transform go through the same anchor reference point, so a
 * position that is read and written back lands where it was. World placement first maps the point
 * into the parent's space and then takes the local path.
 */
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <cmath>

namespace ruvo::ui::ScrollGeometry {

namespace {
// Where a rect transform with anchored position zero would sit in its parent's space.
uikit::Vector2 AnchorReference(const uikit::RectTransform& rect)
{
    const uikit::RectTransform* parent = rect.ParentRect();
    if (!parent)
        return {0, 0};
    const uikit::Rect p = parent->GetRect();
    const uikit::Vector2 a0 = rect.AnchorMin(), a1 = rect.AnchorMax(), pivot = rect.Pivot();
    // The pivot picks a point between the two anchors: a parent starting at -50 with width 100,
    // anchors 0 and 1 and a pivot of 0.25 give -50 + 100 * 0.25 = -25.
    return {p.X + p.Width * (a0.X + (a1.X - a0.X) * pivot.X), p.Y + p.Height * (a0.Y + (a1.Y - a0.Y) * pivot.Y)};
}
} // namespace

uikit::Vector3 LocalPosition(const uikit::Transform& transform)
{
    if (const auto* rect = dynamic_cast<const uikit::RectTransform*>(&transform)) {
        const uikit::Vector2 reference = AnchorReference(*rect);
        const uikit::Vector2 anchored = rect->AnchoredPosition();
        return {reference.X + anchored.X, reference.Y + anchored.Y, rect->LocalPosition().Z};
    }
    return transform.LocalPosition();
}

void SetLocalPosition(uikit::Transform& transform, uikit::Vector3 position)
{
    if (auto* rect = dynamic_cast<uikit::RectTransform*>(&transform)) {
        const uikit::Vector2 reference = AnchorReference(*rect);
        rect->SetAnchoredPosition({position.X - reference.X, position.Y - reference.Y});
        const uikit::Vector3 local = rect->LocalPosition();
        // Z has no part in the anchored position, so it is written separately and afterwards; X
        // and Y are read back first so that this second write keeps them.
        if (local.Z != position.Z)
            rect->SetLocalPosition({local.X, local.Y, position.Z});
        return;
    }
    transform.SetLocalPosition(position);
}

void SetWorldPosition(uikit::Transform& transform, uikit::Vector3 position)
{
    const uikit::Transform* parent = transform.ParentTransform();
    SetLocalPosition(transform, parent ? parent->InverseTransformPoint(position) : position);
}

uikit::Vector3 WorldScale(const uikit::Transform& transform)
{
    const auto m = transform.LocalToWorldMatrix();
    auto column
        = [&](int c) { return std::sqrt(m.M[0][c] * m.M[0][c] + m.M[1][c] * m.M[1][c] + m.M[2][c] * m.M[2][c]); };
    return {column(0), column(1), column(2)};
}

uikit::Rect WorldRect(const uikit::RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    return {corners[0].X, corners[0].Y, corners[2].X - corners[0].X, corners[2].Y - corners[0].Y};
}

float WorldCentre(const uikit::RectTransform& rect, int axis)
{
    const uikit::Rect local = rect.GetRect();
    const float size = axis == 0 ? local.Width : local.Height;
    // At world scale 1, a rect 100 wide at x 200 with pivot 0 has its centre at 200 + 100 * 0.5 =
    // 250.
    return At(rect.Position(), axis) + size * (0.5f - At(rect.Pivot(), axis));
}

} // namespace ruvo::ui::ScrollGeometry
