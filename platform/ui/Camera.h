#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Geometry.h"

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace ruvo::uikit {

class Camera;
class Material;
class Texture2D;

// What a camera's post-render step draws with, each frame anew: line segments one pixel wide, in the world space of
// the screen-space canvases the camera draws (target pixels), each in its material's main colour ("_Color").
class PostRenderLines {
public:
    struct Segment {
        Vector3 From, To;
        Color32 Color;
        std::shared_ptr<const Material> LineMaterial;
        friend bool operator==(const Segment&, const Segment&) = default;
    };
    // Draws nothing without a material.
    void DrawLine(Vector3 from, Vector3 to, const std::shared_ptr<Material>& material);
    const std::vector<Segment>& Segments() const { return _segments; }

private:
    std::vector<Segment> _segments;
};

// A component on a camera's object that draws immediately after the camera's pass, every frame while it is active
// and enabled (in component order). What it draws is compared with the last frame's, so a frame where it draws the
// same does not remake the draw list.
class ICameraPostRender {
public:
    virtual ~ICameraPostRender() = default;
    virtual void OnPostRender(Camera& camera, PostRenderLines& lines) = 0;
};

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking down -z at the plane of the scene, with its position from a Transform on its
// object (the origin without one). It draws into the screen or into its target texture, inside its viewport (a
// fraction of the target). Cameras draw in the order of their depth (lower first, equal depths in creation order);
// overlay canvases are drawn after every camera.
//
// Its settings, place and target are compared once per canvas update (IWatchedSettings): a change remakes what is
// drawn through it.
class Camera : public engine::Component, public engine::Reflectable, public IWatchedSettings {
public:
    float Depth = 0;
    CameraClearFlags ClearFlags = CameraClearFlags::SolidColor;
    Color BackgroundColor {0.19f, 0.30f, 0.47f, 1};
    Rect ViewportRect {0, 0, 1, 1};
    // Half the height of the view, in world units.
    float OrthographicSize = 5;
    std::shared_ptr<Texture2D> TargetTexture;

    // Enabled cameras of active objects, in drawing order.
    static std::vector<Camera*> AllCameras(const engine::World& world);

    int TargetWidth() const;
    int TargetHeight() const;
    // The viewport in target pixels.
    Rect PixelRect() const;
    Vector3 WorldPosition() const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // The point on the plane z = camera z + distance; nullopt when the viewport is empty.
    std::optional<Vector3> ScreenToWorldPoint(Vector2 screen, float distance = 0) const;
    // Target pixels per world unit.
    float PixelsPerUnit() const;

    void CheckSettings() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    auto Settings() const
    {
        return std::tuple(
            Depth, ClearFlags, BackgroundColor, PixelRect(), OrthographicSize, TargetTexture.get(), WorldPosition());
    }
    SettingsSeen<float, CameraClearFlags, Color, Rect, float, Texture2D*, Vector3> _seen;
};

} // namespace ruvo::uikit
