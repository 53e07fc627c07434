#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ruvo::uikit {

class Canvas;

// The toolkit's frame: in the world's layout phase it rebuilds the layouts with a change (LayoutRebuilder::
// RebuildAll); in the render phase it announces that canvases will render, sizes the root canvases to the screen
// (canvas scalers first), lays out what changed since, builds the meshes that are stale, and, when something drawn
// changed, tells rectangular masks their clip rectangles and makes the draw list; it hands the back end the list
// (the last one again when nothing changed). One per world; it reaches the scene through the world's
// CanvasUpdateRegistry (every enabled canvas and camera). Main thread only.
//
// Nothing is found by scanning the world each frame: the setters that change a layout, a mesh or what is drawn
// report to the registry, and a frame that changes nothing lays nothing out, builds no mesh and makes no draw list
// (the registry counts each). Each graphic keeps its mesh placed in target pixels, so a new draw list copies the
// meshes that did not move instead of transforming them again.
class UiSystem {
public:
    // Null back end: draws nothing (headless).
    explicit UiSystem(engine::World& world, std::shared_ptr<IRenderBackend> backend = nullptr);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    IRenderBackend& Backend() { return *_backend; }
    // The UI system of a world, or none (a world that draws no interface). Screen captures find the back end so.
    static UiSystem* Find(const engine::World& world);
    void SetBackend(std::shared_ptr<IRenderBackend> backend);

    // The callbacks run in the render phase before any canvas is measured or any mesh is built, so what they
    // change is drawn in the same frame. Removal inside a callback is safe.
    using CallbackId = std::uint64_t;
    CallbackId AddWillRenderCanvases(std::function<void()> callback);
    void RemoveWillRenderCanvases(CallbackId id);

    // The whole render phase, as the world runs it each frame.
    void Render();
    // Root rectangles, scale factors, layouts and dirty meshes brought up to date, without drawing.
    void ForceUpdateCanvases();
    // The draw list of the scene as it is now (ForceUpdateCanvases first), made afresh.
    DrawList BuildDrawList();
    CanvasUpdateRegistry& Registry() const { return _registry; }
    const DrawList& LastDrawList() const { return _lastList; }

    // Graphics of the last draw list under a screen point (screen pixels of overlay canvases and cameras drawing
    // to the screen), topmost first: raycast targets whose canvas groups block raycasts, inside their clip and inside
    // the graphics of the stencil masks above them.
    std::vector<Graphic*> Raycast(Vector2 screenPoint) const;

private:
    struct Drawn {
        engine::Handle<Graphic> Target;
        engine::Handle<uikit::Camera> Camera;
        bool HasCamera = false;
        std::optional<Rect> Clip;
    };
    struct Walk;
    std::vector<Canvas*> RootCanvases() const;
    void WalkCanvas(Canvas& canvas, Walk& walk);
    void VisitObject(engine::GameObject& object, bool layerRoot, Walk& walk);
    void MakeDrawList(DrawList& list);
    // The commands of these canvas layers and of the particle systems below them, in drawing order.
    void DrawLayers(const std::vector<Canvas*>& layers, Camera* camera, std::vector<DrawCommand>& out);
    // The camera's post-render lines, one command per segment, after its canvases.
    void AppendPostRender(const Camera& camera, std::vector<DrawCommand>& out) const;
    // Whether the draw list must be made again this frame (the registry's changes, the screen, the sorting layers,
    // what the cameras' post-render steps drew).
    bool DrawListChanged();
    // Runs the cameras' post-render steps into _postRender; true when they drew otherwise than last time.
    bool CollectPostRender();

    engine::World& _world;
    // What the world's slot holds weakly, so that Find answers none once this system has gone.
    std::shared_ptr<UiSystem* const> _self = std::make_shared<UiSystem* const>(this);
    CanvasUpdateRegistry& _registry;
    std::shared_ptr<IRenderBackend> _backend;
    engine::PhaseHook _hook;
    engine::PhaseHook _layoutHook;
    std::map<CallbackId, std::function<void()>> _willRender;
    CallbackId _nextId = 1;
    DrawList _lastList;
    std::vector<Drawn> _drawn;
    // The particle systems below the canvases at the last draw list, and whether it drew any particle.
    std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;
    bool _particlesDrawn = false;
    // What each camera's post-render steps drew this frame, in drawing order of the cameras.
    std::vector<std::pair<engine::Handle<Camera>, std::vector<PostRenderLines::Segment>>> _postRender;
    ScreenFacts _drawnScreen;
    std::uint64_t _drawnLayers = 0;
};

} // namespace ruvo::uikit
