/*
 * Fits particle renderers to the canvases around them, partly on lifecycle events and partly in a
 * callback run just before the canvases render. Enabling looks for a sorting-layer group first and
 * reads the canvas's layer only if none was found, while scale, emitter size and clip bounds are
 * recomputed in the callback. Canvases, rects and the particle system are looked up on demand and
 * cached in handles. Each component holds the UI system and a subscription id as a pair, and both
 * are cleared together when it is disabled or destroyed.
 */
#include "ui/widgets/UiParticles.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <string>

namespace ruvo::ui {

namespace {

// The object's world scale as the product of the local scales up its transforms.
uikit::Vector3 WorldScale(const uikit::Transform& transform)
{
    // Multiplies component by component and ignores rotation: a local scale of (2, 3, 1) under a
    // parent of (0.5, 0.5, 1) gives (1, 1.5, 1).
    uikit::Vector3 scale {1, 1, 1};
    for (const uikit::Transform* t = &transform; t; t = t->ParentTransform()) {
        const auto local = t->LocalScale();
        scale = {scale.X * local.X, scale.Y * local.Y, scale.Z * local.Z};
    }
    return scale;
}

// Subscribes to the world's will-render notification; 0 when the world draws no interface.
std::uint64_t WillRender(engine::World& world, uikit::UiSystem*& ui, std::function<void()> callback)
{
    // Hands the UI system back through the reference because the id means something only to the
    // system that issued it.
    ui = uikit::UiSystem::Find(world);
    return ui ? ui->AddWillRenderCanvases(std::move(callback)) : 0;
}

// Compares the remembered pointer with the world's current UI system before using it, so a system
// that has gone is never called. Clearing both values makes a second call do nothing, which
// happens when destruction follows disabling.
void StopWillRender(engine::World& world, uikit::UiSystem*& ui, std::uint64_t& id)
{
    // The UI system may have gone before this component.
    if (id && ui && uikit::UiSystem::Find(world) == ui)
        ui->RemoveWillRenderCanvases(id);
    ui = nullptr;
    id = 0;
}

} // namespace

// --- ParticleSystemUI ---

void ParticleSystemUI::OnEnable()
{
    // The order matters: registration has to come before the layer update, which returns early
    // once a group is known. Otherwise the canvas's layer would be written even under a group.
    ClearCanvases();
    RegisterWithParentController();
    UpdateSortingLayer();
    _willRender = WillRender(GetWorld(), _ui, [this] { UpdateScale(); });
}

void ParticleSystemUI::OnDisable()
{
    UnregisterWithParentController();
    StopWillRender(GetWorld(), _ui, _willRender);
}

void ParticleSystemUI::OnDestroy()
{
    // Repeats the work of OnDisable; both calls have reset their state by then, so they do nothing
    // if it already ran.
    UnregisterWithParentController();
    StopWillRender(GetWorld(), _ui, _willRender);
}

void ParticleSystemUI::OnTransformParentChanged()
{
    // The cached canvases may belong to the old hierarchy and still be active, which FindCanvases
    // would accept, so they are dropped before anything reads them.
    ClearCanvases();
    UpdateSortingLayer();
    UpdateRectTransformScale();
    UpdateEmitterSize();
}

void ParticleSystemUI::ClearCanvases()
{
    _canvas = {};
    _parentCanvas = {};
    _canvasRectTransform = {};
    _canvasesFound = false;
}

void ParticleSystemUI::FindCanvases()
{
    // A cached canvas that has gone or been switched off means the hierarchy above changed.
    if (_canvasesFound) {
        const auto* parent = _parentCanvas.Get();
        const auto* outer = _canvas.Get();
        if (parent && outer && parent->IsActiveAndEnabled() && outer->IsActiveAndEnabled())
            return;
        ClearCanvases();
    }
    // The list runs from this object upwards, so the front is the nearest canvas and the back the
    // outermost; with a single active canvas both are the same. If none is active, the found flag
    // stays false and the next call searches again.
    std::vector<uikit::Canvas*> active;
    for (auto* canvas : GetComponentsInParent<uikit::Canvas>())
        if (canvas->IsActiveAndEnabled())
            active.push_back(canvas);
    if (active.empty())
        return;
    _parentCanvas = active.front();
    _canvas = active.back();
    _canvasRectTransform = uikit::RectTransform::Of(active.back()->GetGameObject());
    _canvasesFound = true;
}

uikit::Canvas* ParticleSystemUI::ParentCanvas()
{
    FindCanvases();
    return _parentCanvas.Get();
}

uikit::Canvas* ParticleSystemUI::OuterCanvas()
{
    FindCanvases();
    return _canvas.Get();
}

uikit::RectTransform* ParticleSystemUI::OwnRect()
{
    if (!_rectTransform)
        _rectTransform = uikit::RectTransform::Of(GetGameObject());
    return _rectTransform.Get();
}

engine::ParticleSystem* ParticleSystemUI::Particles()
{
    if (!_particleSystem)
        _particleSystem = GetComponent<engine::ParticleSystem>();
    return _particleSystem.Get();
}

void ParticleSystemUI::RegisterWithParentController()
{
    if (!_inheritSortingLayer)
        return;
    // Searches from the object itself upwards and stops at the nearest group. The break leaves
    // only the component loop; the outer loop ends because its condition sees the controller set.
    _sortingLayerController = nullptr;
    _controllerComponent = {};
    for (engine::GameObject* object = &GetGameObject(); object && !_sortingLayerController; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* group = dynamic_cast<ISortableLayerGroup*>(component.get()); group && !component->IsDestroyed()) {
                _sortingLayerController = group;
                // The interface pointer can't tell whether its object still exists, so the handle
                // to the same component is kept beside it and tested before the pointer is used.
                _controllerComponent = component.get();
                break;
            }
    if (_sortingLayerController)
        _sortingLayerController->RegisterSortableLayer(*this);
}

void ParticleSystemUI::UnregisterWithParentController()
{
    if (_sortingLayerController && _controllerComponent)
        _sortingLayerController->UnregisterSortableLayer(*this);
    _sortingLayerController = nullptr;
    _controllerComponent = {};
}

void ParticleSystemUI::SetSortingLayer(std::string_view sortingLayer)
{
    // A group may call this during registration or at any later time; with inheritance off the
    // renderer's layer is left as it is.
    if (auto* particles = _inheritSortingLayer ? Particles() : nullptr)
        particles->Renderer.SortingLayerName = std::string(sortingLayer);
}

void ParticleSystemUI::UpdateSortingLayer()
{
    // With a group present the group alone decides the layer.
    if (!_inheritSortingLayer || (_sortingLayerController && _controllerComponent))
        return;
    auto* particles = Particles();
    const auto* canvas = particles ? ParentCanvas() : nullptr;
    if (!canvas)
        return;
    // The layer the nearest canvas draws on (its own when it sorts on its own, else its root's).
    const auto& layers = uikit::SortingLayer::Layers();
    // The canvas gives an index into the layer list; one outside the list leaves the renderer's
    // current layer name untouched.
    const int index = canvas->EffectiveSortingLayer();
    if (index >= 0 && index < static_cast<int>(layers.size()))
        particles->Renderer.SortingLayerName = layers[static_cast<std::size_t>(index)];
}

void ParticleSystemUI::UpdateRectTransformScale()
{
    auto* rect = _inheritScale ? OwnRect() : nullptr;
    const auto* parent = rect ? rect->ParentTransform() : nullptr;
    // Only the ancestors' scales enter the product, not the rect's own, so running this every
    // frame gives the same result instead of compounding.
    if (parent)
        rect->SetLocalScale(WorldScale(*parent));
}

void ParticleSystemUI::UpdateEmitterSize()
{
    if (!_scaleEmitter)
        return;
    auto* rect = OwnRect();
    auto* particles = Particles();
    FindCanvases();
    // The canvas rect serves only as a sign that an active canvas was found; the size comes from
    // the object's own rect.
    if (!rect || !particles || !_canvasRectTransform)
        return;
    const auto size = rect->GetRect();
    using Shape = engine::ParticleSystemShapeType;
    switch (particles->Shape.ShapeType) {
    case Shape::Sphere:
    case Shape::Hemisphere:
    case Shape::Cone:
    case Shape::Circle:
        // A rect of 200 by 80 gives a radius of 40, the largest circle that fits inside it.
        particles->Shape.Radius = std::min(size.Width, size.Height) * 0.5f;
        break;
    case Shape::Box:
        particles->Shape.Scale = {size.Width, size.Height, 0};
        break;
    default: // an edge has no area to fill
        break;
    }
}

void ParticleSystemUI::UpdateScale()
{
    UpdateRectTransformScale();
    UpdateEmitterSize();
}

void ParticleSystemUI::Register(engine::TypeRegistry& registry)
{
    // Returning when the type is already known lets several callers register it without defining
    // it twice.
    if (registry.Find(typeid(ParticleSystemUI)))
        return;
    registry.Define<ParticleSystemUI, engine::Reflectable>("ParticleSystemUI")
        .Creatable()
        .Setting("_inheritSortingLayer", &ParticleSystemUI::_inheritSortingLayer)
        .Setting("_inheritScale", &ParticleSystemUI::_inheritScale)
        .Setting("_scaleEmitter", &ParticleSystemUI::_scaleEmitter);
}

// --- ParticleClip ---

void ParticleClip::OnEnable()
{
    _willRender = WillRender(GetWorld(), _ui, [this] { UpdateBounds(); });
}

void ParticleClip::OnDisable()
{
    // Listening stops before the reset, so no later notification can overwrite the zeros.
    StopListening();
    ResetBounds();
}

void ParticleClip::OnDestroy()
{
    StopListening();
}

void ParticleClip::StopListening()
{
    StopWillRender(GetWorld(), _ui, _willRender);
}

uikit::Vector4 ParticleClip::GetBounds(const uikit::RectTransform* rect)
{
    if (!rect)
        return {};
    // Corner 0 is the bottom left and corner 2 the top right. With corners (-100, -180) and (200,
    // 220) the result is centre (50, 20), width 300 and height 400.
    _worldCorners = rect->GetWorldCorners();
    const auto& bottomLeft = _worldCorners[0];
    const auto& topRight = _worldCorners[2];
    const float width = topRight.X - bottomLeft.X;
    const float height = topRight.Y - bottomLeft.Y;
    return {bottomLeft.X + width * 0.5f, bottomLeft.Y + height * 0.5f, width, height};
}

void ParticleClip::UpdateBounds()
{
    if (!_rectTransform)
        _rectTransform = uikit::RectTransform::Of(GetGameObject());
    const auto* rect = _rectTransform.Get();
    // Without a rect the materials keep the bounds they had.
    if (!rect)
        return;
    const auto bounds = GetBounds(rect);
    for (const auto& material : _particleMaterials)
        if (material)
            material->SetVector(BoundsProperty, bounds);
}

void ParticleClip::ResetBounds()
{
    for (const auto& material : _particleMaterials)
        if (material)
            material->SetVector(BoundsProperty, {});
}

void ParticleClip::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(ParticleClip)))
        return;
    registry.Define<ParticleClip, engine::Reflectable>("ParticleClip").Creatable();
}

void UiParticlesTypes::Register(engine::TypeRegistry& registry)
{
    ParticleSystemUI::Register(registry);
    ParticleClip::Register(registry);
}

} // namespace ruvo::ui
