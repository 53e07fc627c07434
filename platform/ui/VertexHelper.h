#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <vector>

namespace ruvo::uikit {

// One vertex of a UI mesh: position, normal, tangent, an RGBA byte colour and four texture coordinate sets.
struct UIVertex {
    Vector3 Position {0, 0, 0};
    Vector3 Normal {0, 0, -1};
    Vector4 Tangent {1, 0, 0, -1};
    Color32 Color {255, 255, 255, 255};
    Vector4 Uv0, Uv1, Uv2, Uv3;

    static UIVertex Simple() { return {}; }
    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

// A graphic's built mesh, in the local space of its rect transform.
struct Mesh {
    std::vector<UIVertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

// The mesh builder a graphic fills and its mesh effects rewrite: shared vertices plus a triangle list. The
// triangle stream is the same mesh unshared, three vertices a triangle in index order.
class VertexHelper {
public:
    void Clear();
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    // Indices must name vertices already added (else std::out_of_range).
    void AddTriangle(int index0, int index1, int index2);
    // Four vertices (bottom-left, top-left, top-right, bottom-right) and the triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // Vertices three a triangle; a trailing incomplete triangle is ignored.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    // Index must be in range (else std::out_of_range).
    void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = _vertices.at(static_cast<std::size_t>(index)); }
    void SetUIVertex(const UIVertex& vertex, int index) { _vertices.at(static_cast<std::size_t>(index)) = vertex; }

    void FillMesh(Mesh& mesh) const;

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace ruvo::uikit
