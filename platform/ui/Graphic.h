#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo::uikit {

class Camera;
class Canvas;
class CanvasUpdateRegistry;
class Material;
class Texture2D;

// What a mesh effect implements: rewrite the mesh a graphic has just built, before it is drawn.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Something drawn on a canvas: a mesh in the local space of the rect transform on its object, a colour that tints
// it, a texture and a material. The mesh is built only when it is dirty: after SetVerticesDirty (every setter that
// changes the mesh calls it), when the graphic or a mesh effect on its object is enabled or disabled, and when its
// rectangle's size or pivot changed since the last build (a subclass may add its own reason: MeshOutdated). Moving,
// rotating or scaling the object, canvas-group alpha and render alpha never rebuild it: they apply when the draw list
// is made.
//
// A build clears the builder, lets OnPopulateMesh fill it, then hands it to every enabled mesh effect
// (IMeshModifier) on the same object in component order. Main thread only.
//
// Nothing polls a graphic: the setters and its rect transform (of which it is a listener) queue it in its world's
// CanvasUpdateRegistry, and the canvas update checks only the queued ones. Its mesh in target pixels (what the draw
// list carries) is kept too and made again only when the mesh or the placement changed.
class Graphic : public engine::Component, public engine::Reflectable, public ITransformListener {
public:
    const Color& GetColor() const { return _color; }
    // Does nothing when the colour is approximately the current one.
    void SetColor(const Color& color);
    bool RaycastTarget = true;

    // The default material when none is set.
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material);
    // The texture it draws with: the white texture unless a subclass has one.
    virtual std::shared_ptr<Texture2D> MainTexture() const;

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas at or above its object.
    Canvas* GetCanvas() const;

    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetAllDirty()
    {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    bool IsVerticesDirty() const;
    std::uint64_t MaterialVersion() const { return _materialVersion; }

    // Builds the mesh when it is dirty; UpdateGeometry builds it unconditionally.
    void Rebuild();
    void UpdateGeometry();
    const Mesh& GetMesh() const { return _mesh; }
    // How many times the mesh was built.
    int MeshRebuildCount() const { return _rebuildCount; }

    // A multiplier of the drawn alpha that leaves the colour alone (for fades).
    float GetRenderAlpha() const;
    void SetRenderAlpha(float alpha);
    // Fades the render alpha to alpha over duration seconds of game time (real time with ignoreTimeScale).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // True while a fade is under way.
    bool IsFading() const;

    // True when the point (screen pixels of the canvas's target) is inside its rectangle.
    virtual bool Raycast(Vector2 screenPoint, const Camera* camera) const;

    // ITransformListener: the rect transform moved (the draw commands follow) or changed its rectangle (the mesh
    // is checked).
    void OnTransformChanged(bool rectChanged) override;

    // The mesh placed in target pixels as the draw list carries it (vertex colours without canvas-group or render
    // alpha), kept until the mesh or the placement changes.
    struct PlacedMesh {
        std::vector<DrawVertex> Vertices;
        std::optional<Rect> Bounds;
        std::uint64_t MeshVersion = 0, PlacementVersion = 0, CameraVersion = 0;
        const Camera* Through = nullptr;
        bool Valid = false;
    };
    // The placed mesh for drawing through this camera (nullptr: the canvas's world space is target pixels).
    const PlacedMesh& Placed(Camera* camera, std::uint64_t cameraVersion);
    // True when the mesh certainly lies outside the clip (its bounding box, placed, does): a list cell scrolled out
    // of view is not placed vertex by vertex.
    bool CertainlyOutside(Camera* camera, const Rect& clip);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { SetAllDirty(); }
    void OnSettingWritten() override { SetAllDirty(); }
    CanvasUpdateRegistry& Registry() const;
    // Default: one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // True when something only the subclass knows of makes the built mesh stale (checked with the dirty flag).
    virtual bool MeshOutdated() const { return false; }
    // Colour of the vertices: the colour as bytes.
    Color32 VertexColor() const { return ToColor32(_color); }

private:
    friend struct ToolkitTypes;
    friend class CanvasUpdateRegistry;
    Color _color = Colors::White;
    std::shared_ptr<Material> _material;
    bool _verticesDirty = true;
    Rect _builtRect;
    std::uint64_t _materialVersion = 1;
    Mesh _mesh;
    VertexHelper _builder;
    int _rebuildCount = 0;
    std::uint64_t _meshVersion = 0;
    std::uint64_t _placementVersion = 1;
    PlacedMesh _placed;
    // The mesh's bounding box in its own space (for the mesh version it was taken of).
    struct LocalBox {
        Vector3 Min, Max;
        std::uint64_t MeshVersion = 0;
    };
    LocalBox _box;
    bool _queued = false;
    struct Fade {
        float From = 1, To = 1;
        double Start = 0, Duration = 0;
        bool Unscaled = false;
    };
    float _renderAlpha = 1;
    Fade _fade;
    bool _fading = false;
};

// A base for mesh effects: a component beside a graphic whose switching on and off rebuilds the graphic.
class BaseMeshEffect : public engine::Component, public engine::Reflectable, public IMeshModifier {
public:
    Graphic* GetGraphic() const { return GetComponent<Graphic>(); }

protected:
    void OnEnable() override { Touch(); }
    void OnDisable() override { Touch(); }

private:
    void Touch() const
    {
        if (Graphic* graphic = GetGraphic())
            graphic->SetVerticesDirty();
    }
};

} // namespace ruvo::uikit
