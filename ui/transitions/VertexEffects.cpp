/*
 * Deforms a graphic's triangle stream for the turn, fold and lean effects. Each ModifyMesh pulls
 * the stream out of the helper, moves positions from the graphic's local space to effect space,
 * where the parameters are given, changes them there, converts them back and swaps the stream in.
 * Turn and fold share AngleAxis for their rotation, while the lean is plain arithmetic.
 */
#include "ui/transitions/VertexEffects.h"

#include "platform/ui/VertexHelper.h"

#include <cmath>
#include <numbers>

namespace ruvo::ui {

namespace {

uikit::Vector4 LerpUv(const uikit::Vector4& a, const uikit::Vector4& b, float t)
{
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t, a.W + (b.W - a.W) * t};
}

void Replace(uikit::VertexHelper& vh, const std::vector<uikit::UIVertex>& stream)
{
    // Without the clear, the old geometry would remain beside the new.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

} // namespace

uikit::Quaternion AngleAxis(float degrees, uikit::Vector3 axis)
{
    const float length = std::sqrt(axis.X * axis.X + axis.Y * axis.Y + axis.Z * axis.Z);
    if (length <= 0)
        return {};
    // Dividing by 360 instead of 180 gives the half angle a quaternion needs: 90 degrees becomes
    // pi/4. Dividing the sine by the length lets callers pass an axis that is not a unit vector.
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    const float s = std::sin(half) / length;
    return {axis.X * s, axis.Y * s, axis.Z * s, std::cos(half)};
}

void RotateVertexEffect::ModifyMesh(uikit::VertexHelper& vh)
{
    origVertices.clear();
    vh.GetUIVertexStream(origVertices);
    vertices = origVertices;
    const uikit::Quaternion q = AngleAxis(rot, axis);
    for (auto& vertex : vertices) {
        const uikit::Vector3 p = TransformToEffectSpace(vertex.Position);
        // The hinge is moved to zero, the point turned and the hinge added back. With the origin
        // at (0, -50) and 180 degrees about z, (10, 40) becomes the offset (10, 90), then (-10,
        // -90), and lands at (-10, -140).
        const uikit::Vector3 turned = q.Rotate({p.X - rotateOrigin.X, p.Y - rotateOrigin.Y, p.Z - rotateOrigin.Z});
        vertex.Position
            = TransformToLocalSpace({turned.X + rotateOrigin.X, turned.Y + rotateOrigin.Y, turned.Z + rotateOrigin.Z});
    }
    Replace(vh, vertices);
}

void FoldVertexEffect::ModifyMesh(uikit::VertexHelper& vh)
{
    // The fold line is given in effect space, but the cut is made on local positions, so its
    // height is converted first.
    const float a = TransformToLocalSpace({0, halfY, 0}).Y;
    origVertices.clear();
    vh.GetUIVertexStream(origVertices);
    // A plain quad arrives as BL, TL, TR, TR, BR, BL.
    if (origVertices.size() == 6 && origVertices[0].Position.Y < a && a < origVertices[2].Position.Y) {
        const uikit::UIVertex bl = origVertices[0];
        const uikit::UIVertex tl = origVertices[1];
        const uikit::UIVertex tr = origVertices[2];
        const uikit::UIVertex br = origVertices[4];
        // The share of the quad's height below the line: with corners at -20 and 20 and the line
        // at 10, k is 30 / 40 = 0.75.
        const float k = (a - bl.Position.Y) / (tl.Position.Y - bl.Position.Y);
        const uikit::Vector4 uvA = LerpUv(bl.Uv0, tl.Uv0, k);
        const uikit::Vector4 uvB = LerpUv(bl.Uv1, tl.Uv1, k);
        uikit::UIVertex left = bl;
        left.Position = {bl.Position.X, a, bl.Position.Z};
        left.Uv0 = uvA;
        left.Uv1 = uvB;
        left.Uv2 = tl.Uv2;
        left.Uv3 = tl.Uv3;
        uikit::UIVertex right = br;
        right.Position = {br.Position.X, a, br.Position.Z};
        right.Uv0 = {br.Uv0.X, uvA.Y, br.Uv0.Z, br.Uv0.W};
        right.Uv1 = {br.Uv1.X, uvB.Y, br.Uv1.Z, br.Uv1.W};
        right.Uv2 = tr.Uv2;
        right.Uv3 = tr.Uv3;
        // Two quads of two triangles, the lower one first. Each has its own seam vertices, so one
        // half can turn while the other stays.
        origVertices = {bl, left, right, right, br, bl, left, tl, tr, tr, right, left};
        vertices = {};
        vertices.reserve(12);
    }
    vertices = origVertices;
    const uikit::Quaternion r = AngleAxis(-rot, {1, 0, 0});
    for (auto& vertex : vertices) {
        const uikit::Vector3 p = TransformToEffectSpace(vertex.Position);
        const bool folds = isFrom ? p.Y > halfY : p.Y < halfY;
        if (!folds)
            continue;
        // The hinge is the line at height halfY and depth 0, so vertices on the seam stay put and
        // the halves remain joined.
        const uikit::Vector3 turned = r.Rotate({p.X, p.Y - halfY, p.Z});
        vertex.Position = TransformToLocalSpace({turned.X, turned.Y + halfY, turned.Z});
    }
    Replace(vh, vertices);
}

void ScreechVertexEffect::ModifyMesh(uikit::VertexHelper& vh)
{
    vertices.clear();
    vh.GetUIVertexStream(vertices);
    for (auto& vertex : vertices) {
        const uikit::Vector3 p = TransformToEffectSpace(vertex.Position);
        // The shift grows linearly from 0 at the bottom. For a height of 200, a bottom of -100 and
        // a quarter of 50, a vertex at 0 gets 25, and inclination 0.5 makes that 12.5. A zero
        // height gives no lean instead of a division by zero.
        const float s = rootHeight != 0 ? rootHeightFourth * (p.Y - rootBottom) / rootHeight : 0;
        const float x = isFrom ? p.X + s * inclination : p.X - s * inclination;
        vertex.Position = TransformToLocalSpace({x, p.Y, p.Z});
    }
    Replace(vh, vertices);
}

} // namespace ruvo::ui
