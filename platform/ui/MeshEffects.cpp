/*
 * Draws shadows and outlines by rewriting a graphic's mesh. ModifyMesh flattens the mesh to a
 * triangle stream, adds a moved and recoloured copy for each entry of Offsets, and puts the
 * original last. Outline changes nothing but the offsets.
 */
#include "platform/ui/MeshEffects.h"

#include <algorithm>
#include <cmath>

namespace ruvo::uikit {

namespace {
std::uint8_t Byte(float unit)
{
    // Clamped before the cast: 1.2 becomes 255 instead of wrapping round in the byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}
} // namespace

void Shadow::ModifyMesh(VertexHelper& vh)
{
    if (!IsActiveAndEnabled())
        return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const std::vector<engine::Vector2> offsets = Offsets();
    std::vector<UIVertex> result;
    result.reserve(stream.size() * (offsets.size() + 1));
    for (const engine::Vector2& offset : offsets)
        for (UIVertex vertex : stream) {
            vertex.Position.X += offset.X;
            vertex.Position.Y += offset.Y;
            // Vertex alpha is a byte and the effect's a fraction: 0.5 with a vertex alpha of 128
            // is stored as 64.
            const float alpha = UseGraphicAlpha ? EffectColor.A * (vertex.Color.A / 255.0f) : EffectColor.A;
            vertex.Color = {Byte(EffectColor.R), Byte(EffectColor.G), Byte(EffectColor.B), Byte(alpha)};
            result.push_back(vertex);
        }
    result.insert(result.end(), stream.begin(), stream.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(result);
}

std::vector<engine::Vector2> Outline::Offsets() const
{
    const engine::Vector2 d = EffectDistance;
    return {{d.X, d.Y}, {d.X, -d.Y}, {-d.X, d.Y}, {-d.X, -d.Y}};
}

} // namespace ruvo::uikit
