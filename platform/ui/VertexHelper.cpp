/*
 * Collects a mesh as two vectors, vertices and the indices that join them into triangles, and
 * converts it to and from an unshared triangle stream. Each index added here names a vertex
 * already present or pushed right after it; GetUIVertexStream reads without a bounds check and
 * relies on that.
 */
#include "platform/ui/VertexHelper.h"

#include <stdexcept>

namespace ruvo::uikit {

void VertexHelper::Clear()
{
    _vertices.clear();
    _indices.clear();
}

// Normal, tangent and the other texture coordinates keep UIVertex's defaults.
void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0)
{
    UIVertex vertex;
    vertex.Position = position;
    vertex.Color = color;
    vertex.Uv0 = uv0;
    _vertices.push_back(vertex);
}

void VertexHelper::AddTriangle(int index0, int index1, int index2)
{
    // All three indices are checked before one is stored, so a throw leaves the list in whole
    // triangles.
    int count = CurrentVertCount();
    for (int index : {index0, index1, index2})
        if (index < 0 || index >= count)
            throw std::out_of_range("triangle index outside the vertices");
    _indices.push_back(static_cast<std::uint32_t>(index0));
    _indices.push_back(static_cast<std::uint32_t>(index1));
    _indices.push_back(static_cast<std::uint32_t>(index2));
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4])
{
    // With 4 vertices present, the quad becomes vertices 4 to 7 and triangles (4, 5, 6) and (6, 7,
    // 4).
    int start = CurrentVertCount();
    for (const UIVertex& vertex : quad)
        AddVert(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream)
{
    // 8 vertices give 8 - 2 = 6, two triangles.
    std::size_t whole = stream.size() - stream.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) {
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size()));
        _vertices.push_back(stream[i]);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const
{
    stream.clear();
    stream.reserve(_indices.size());
    for (std::uint32_t index : _indices)
        stream.push_back(_vertices[index]);
}

void VertexHelper::FillMesh(Mesh& mesh) const
{
    mesh.Vertices = _vertices;
    mesh.Indices = _indices;
}

} // namespace ruvo::uikit
