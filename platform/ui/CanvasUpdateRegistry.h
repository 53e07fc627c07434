#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/World.h"

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace ruvo::uikit {

class Camera;
class Canvas;
class Graphic;
class RectTransform;

// A component whose plain settings fields (scene data: a layout element's sizes, a canvas group's alpha, a canvas's
// sorting order) shape layout or drawing. Plain fields have no setter to announce a change, so each such component
// keeps what it last used and compares once per canvas update: a few bytes per component, where the geometry
// behind them (rectangles, meshes, layouts) is rebuilt only when this reports a change.
class IWatchedSettings {
public:
    virtual ~IWatchedSettings() = default;
    // Compares the settings with those last used; on a change, marks what they feed and keeps the new ones.
    virtual void CheckSettings() = 0;
};

// The settings a watched component last used (a tuple of its fields), to tell when they change.
template<class... T> class SettingsSeen {
public:
    using Values = std::tuple<T...>;
    // Takes these as the ones in use (when the component is switched on).
    void Reset(Values now) { _seen = std::move(now); }
    // True when they differ from the ones in use, which they then become.
    bool Changed(Values now)
    {
        if (_seen == now)
            return false;
        _seen = std::move(now);
        return true;
    }

private:
    Values _seen;
};

// What changed in a world's user interface since it was last brought up to date. The setters that change a layout,
// a mesh or what is drawn report here; the UI system's frame then lays out only the layout roots with a change,
// builds only the meshes that are stale and makes the draw list only when something drawn changed, so a frame in
// which nothing changed does none of that (the counters show it). One per world (World::Context); main thread only.
class CanvasUpdateRegistry {
public:
    static CanvasUpdateRegistry& Of(engine::World& world) { return world.Context<CanvasUpdateRegistry>(); }

    // A graphic whose mesh may be stale: checked (and rebuilt when it is) at the next canvas update.
    void QueueGraphic(Graphic& graphic);
    // Something that feeds a layout changed at or below this rectangle: the layout root above it (the topmost
    // object with an enabled layout controller) is rebuilt at the next layout pass.
    void MarkLayout(RectTransform& rect);
    // Something that reaches the draw list changed: placement, alpha, order, clipping or masking.
    void MarkDrawList() { _drawListDirty = true; }

    void Watch(IWatchedSettings& settings);
    void Unwatch(IWatchedSettings& settings);
    // Every watched component compares its settings (done before each layout pass and each draw list).
    void CheckSettings();

    // Enabled canvases, in creation order.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    // Enabled cameras, in creation order.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    // Graphics fading their render alpha: the draw list follows them every frame until the fade ends.
    void AddFading(Graphic& graphic);
    // Cameras: a change of one (its settings, place or target) changes every mesh drawn through it.
    void CameraChanged()
    {
        ++_cameraVersion;
        _drawListDirty = true;
    }
    std::uint64_t CameraVersion() const { return _cameraVersion; }

    // --- used by the UI system and the layout rebuilder
    // The queued graphics and the marked rectangles that are still there (held by handles, since what one of them
    // does may destroy another).
    std::vector<engine::Handle<engine::Component>> TakeQueuedGraphics();
    std::vector<engine::Handle<engine::Component>> TakeLayoutMarks();
    bool HasLayoutMarks() const { return !_layoutMarks.empty(); }
    // While a layout root is rebuilt, the changes it makes below itself are its own result, not new marks.
    void BeginLayoutOf(RectTransform* root) { _layingOut = root; }
    // True once, when the draw list must be made again (then cleared); fades in progress count.
    bool TakeDrawListChange();
    void CountMeshBuild() { ++_meshBuilds; }
    void CountLayoutRebuild() { ++_layoutRebuilds; }
    void CountDrawListBuild() { ++_drawListBuilds; }

    // --- counters, for tests and benchmarks
    std::uint64_t MeshBuilds() const { return _meshBuilds; }
    // Layout roots laid out (by the frame's passes and by ForceUpdateCanvases).
    std::uint64_t LayoutRebuilds() const { return _layoutRebuilds; }
    std::uint64_t DrawListBuilds() const { return _drawListBuilds; }

private:
    std::vector<engine::Handle<engine::Component>> _graphics;
    std::vector<engine::Handle<engine::Component>> _layoutMarks;
    RectTransform* _layingOut = nullptr;
    std::vector<IWatchedSettings*> _watched;
    std::vector<Canvas*> _canvases;
    std::vector<Camera*> _cameras;
    std::vector<engine::Handle<engine::Component>> _fading;
    bool _drawListDirty = true;
    std::uint64_t _cameraVersion = 1;
    std::uint64_t _meshBuilds = 0;
    std::uint64_t _layoutRebuilds = 0;
    std::uint64_t _drawListBuilds = 0;
};

} // namespace ruvo::uikit
