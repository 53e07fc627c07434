#pragma once

// Particle systems made to behave like UI elements. The engine's particle systems are world-space renderers that
// know nothing of the canvases they sit under:
// - ParticleSystemUI, on the particle system's own object below a canvas, gives the particle renderer the sorting
//   layer of its sorting-layer group (ISortableLayerGroup) or, without one, of the nearest canvas above it; it sets
//   its object's local scale to its parent's world scale and, when asked, sizes the emitter's shape to its rect
//   (spheres, hemispheres, cones and circles: a radius of half the rect's smaller side; a box: the rect's width and
//   height, no depth; other shapes are left alone). The canvases are looked up once and again after the component is
//   enabled or its parent changes (or when a cached one has gone or been switched off).
// - ParticleClip gives the particle materials the world rectangle of its own rect as "_Bounds" (centre x, centre y,
//   width, height), so that their shaders draw only inside it; switched off it writes zero (no clipping).
// Both do their per-frame work when the UI is about to draw the canvases (the will-render notification of the
// world's UiSystem). Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/layout/ISortableLayer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ruvo::uikit {
class Material;
class UiSystem;
} // namespace ruvo::uikit

namespace ruvo::ui {

class ParticleSystemUI final : public engine::Component, public engine::Reflectable, public ISortableLayer {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene settings.
    bool _inheritSortingLayer = true;
    bool _inheritScale = true;
    bool _scaleEmitter = false;

    // ISortableLayer: from the group this component registered with.
    void SetSortingLayer(std::string_view sortingLayer) override;

    void RegisterWithParentController();
    void UnregisterWithParentController();
    void UpdateSortingLayer();
    void UpdateScale();
    void UpdateRectTransformScale();
    void UpdateEmitterSize();

    // The nearest active canvas on the object or above it, and the outermost one.
    uikit::Canvas* ParentCanvas();
    uikit::Canvas* OuterCanvas();
    ISortableLayerGroup* SortingLayerController() const { return _sortingLayerController; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

private:
    void ClearCanvases();
    void FindCanvases();
    uikit::RectTransform* OwnRect();
    engine::ParticleSystem* Particles();

    engine::Handle<uikit::RectTransform> _rectTransform;
    engine::Handle<engine::ParticleSystem> _particleSystem;
    engine::Handle<uikit::Canvas> _canvas;
    engine::Handle<uikit::Canvas> _parentCanvas;
    engine::Handle<uikit::RectTransform> _canvasRectTransform;
    bool _canvasesFound = false;
    ISortableLayerGroup* _sortingLayerController = nullptr;
    engine::Handle<engine::Component> _controllerComponent; // the group's component, so that a gone group is seen
    uikit::UiSystem* _ui = nullptr;
    std::uint64_t _willRender = 0;
};

class ParticleClip final : public engine::Component, public engine::Reflectable {
public:
    static constexpr const char* BoundsProperty = "_Bounds";

    static void Register(engine::TypeRegistry& registry);

    // Scene setting: the particle materials to clip (empty entries are skipped).
    std::vector<std::shared_ptr<uikit::Material>> _particleMaterials;

    void UpdateBounds();
    void ResetBounds();
    // The rectangle's world centre and world size (bottom-left and top-right corners); zero without one.
    uikit::Vector4 GetBounds(const uikit::RectTransform* rect);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopListening();

    engine::Handle<uikit::RectTransform> _rectTransform;
    std::array<uikit::Vector3, 4> _worldCorners {};
    uikit::UiSystem* _ui = nullptr;
    std::uint64_t _willRender = 0;
};

struct UiParticlesTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
