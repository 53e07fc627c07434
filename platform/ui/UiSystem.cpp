#include "platform/ui/UiSystem.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentKinds.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RaycastGate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>

namespace ruvo::uikit {

struct UiSystem::Walk {
    std::vector<DrawCommand>* Out = nullptr;
    // The particle systems met below the canvas, with the canvas-group alpha above them: they draw by their own
    // renderer's sorting layer and order, not inside the canvas.
    struct FoundParticles {
        engine::ParticleSystem* System = nullptr;
        float Alpha = 1;
    };
    std::vector<FoundParticles> Particles;
    Camera* WorldCamera = nullptr; // world-space canvases: the camera that maps them to pixels
    int Stencil = 0;
    std::optional<Rect> Clip;
    bool ToScreen = true;
    // The canvas groups from the top down: per object that has any, its groups' alphas in component order, and
    // whether one of them ignores its parents (CanvasGroup::EffectiveAlpha, kept as the walk goes down).
    struct Groups {
        std::size_t Begin = 0, End = 0;
        bool Stop = false;
    };
    std::vector<float> GroupAlphas;
    std::vector<Groups> GroupObjects;

    // The same product, in the same order, as CanvasGroup::EffectiveAlpha: the nearest object's groups first.
    float Alpha() const
    {
        float alpha = 1;
        for (auto it = GroupObjects.rbegin(); it != GroupObjects.rend(); ++it) {
            for (std::size_t i = it->Begin; i < it->End; ++i)
                alpha *= GroupAlphas[i];
            if (it->Stop)
                break;
        }
        return alpha;
    }
    // Pushes the groups of one object; false when it has none.
    bool PushGroups(const engine::GameObject& object)
    {
        Groups groups {GroupAlphas.size(), GroupAlphas.size(), false};
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed() || !(KindsOf(*component) & ComponentKind::CanvasGroup))
                continue;
            auto* group = static_cast<CanvasGroup*>(component.get());
            if (!group->Enabled())
                continue;
            GroupAlphas.push_back(std::clamp(group->Alpha, 0.0f, 1.0f));
            groups.Stop = groups.Stop || group->IgnoreParentGroups;
        }
        groups.End = GroupAlphas.size();
        if (groups.Begin == groups.End)
            return false;
        GroupObjects.push_back(groups);
        return true;
    }
    void PopGroups()
    {
        GroupAlphas.resize(GroupObjects.back().Begin);
        GroupObjects.pop_back();
    }
};

namespace {

// The world's UI system, kept in the world so that two worlds each find their own. The slot holds the system
// weakly: a system may outlive its world's objects or go before them, and neither touches the other as it goes.
struct UiSystemSlot {
    std::weak_ptr<UiSystem* const> System;
};

} // namespace

UiSystem* UiSystem::Find(const engine::World& world)
{
    const auto* slot = world.FindContext<UiSystemSlot>();
    const auto system = slot ? slot->System.lock() : nullptr;
    return system ? *system : nullptr;
}

UiSystem::UiSystem(engine::World& world, std::shared_ptr<IRenderBackend> backend)
    : _world(world)
    , _registry(CanvasUpdateRegistry::Of(world))
    , _backend(backend ? std::move(backend) : std::make_shared<NullRenderBackend>())
{
    world.Context<UiSystemSlot>().System = _self;
    _hook = _world.AddPhaseHook(engine::FramePhase::Render, [this] { Render(); });
    // The canvas update: layouts with a change are brought up to date before anything is drawn.
    _layoutHook = _world.AddPhaseHook(engine::FramePhase::Layout, [this] { LayoutRebuilder::RebuildAll(_world); });
}

UiSystem::~UiSystem() = default;

void UiSystem::SetBackend(std::shared_ptr<IRenderBackend> backend)
{
    _backend = backend ? std::move(backend) : std::make_shared<NullRenderBackend>();
}

UiSystem::CallbackId UiSystem::AddWillRenderCanvases(std::function<void()> callback)
{
    CallbackId id = _nextId++;
    _willRender.emplace(id, std::move(callback));
    return id;
}

void UiSystem::RemoveWillRenderCanvases(CallbackId id)
{
    _willRender.erase(id);
}

void UiSystem::Render()
{
    std::vector<CallbackId> ids;
    for (const auto& entry : _willRender)
        ids.push_back(entry.first);
    for (CallbackId id : ids) {
        auto it = _willRender.find(id);
        if (it == _willRender.end())
            continue;
        auto callback = it->second; // the callback may remove itself
        try {
            callback();
        } catch (const std::exception& error) {
            engine::Console::LogError(std::string("will-render-canvases callback failed: ") + error.what());
        }
    }
    ForceUpdateCanvases();
    const bool linesChanged = CollectPostRender();
    if (DrawListChanged() || linesChanged)
        MakeDrawList(_lastList);
    _backend->Render(_lastList);
}

bool UiSystem::DrawListChanged()
{
    bool changed = _registry.TakeDrawListChange();
    // Particles move on their own: while a system below a canvas lives, or the last list drew particles, every
    // frame makes the list again.
    changed = changed || _particlesDrawn;
    for (const auto& handle : _particleSystems)
        if (const auto* system = handle.Get(); system && system->IsAlive())
            changed = true;
    if (Screen::Facts() != _drawnScreen || SortingLayer::Version() != _drawnLayers) {
        _drawnScreen = Screen::Facts();
        _drawnLayers = SortingLayer::Version();
        changed = true;
    }
    return changed;
}

bool UiSystem::CollectPostRender()
{
    decltype(_postRender) drawn;
    for (Camera* camera : Camera::AllCameras(_world)) {
        PostRenderLines lines;
        for (const auto& component : camera->GetGameObject().Components()) {
            auto* step = dynamic_cast<ICameraPostRender*>(component.get());
            if (!step || component->IsDestroyed() || !component->IsActiveAndEnabled())
                continue;
            try {
                step->OnPostRender(*camera, lines);
            } catch (const std::exception& error) {
                engine::Console::LogError(std::string("post-render step failed: ") + error.what());
            }
        }
        if (!lines.Segments().empty())
            drawn.emplace_back(engine::Handle<Camera>(camera), lines.Segments());
    }
    auto same = [](const auto& a, const auto& b) { return a.first.Get() == b.first.Get() && a.second == b.second; };
    const bool changed = !std::equal(drawn.begin(), drawn.end(), _postRender.begin(), _postRender.end(), same);
    _postRender = std::move(drawn);
    return changed;
}

std::vector<Canvas*> UiSystem::RootCanvases() const
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _registry.Canvases())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            roots.push_back(canvas);
    return roots;
}

void UiSystem::ForceUpdateCanvases()
{
    for (Canvas* canvas : RootCanvases()) {
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Handle();
        canvas->UpdateRootRect();
    }
    // Compares the watched settings first, so a plain field changed since the layout phase counts too.
    LayoutRebuilder::RebuildAll(_world);
    // Only the graphics that something queued: a graphic off or on no canvas waits for the change that brings it
    // back (being switched on, or a canvas above it), which queues it again. Its rectangle is read all the same, so
    // that the next change of it is heard.
    for (const auto& handle : _registry.TakeQueuedGraphics()) {
        auto* graphic = static_cast<Graphic*>(handle.Get());
        if (!graphic)
            continue;
        if (graphic->IsActiveAndEnabled() && graphic->GetCanvas())
            graphic->Rebuild();
        else if (RectTransform* rect = graphic->GetRectTransform())
            rect->GetRect();
    }
}

namespace {

Vector2 ToPixels(Vector3 world, Camera* camera)
{
    return camera ? camera->WorldToScreenPoint(world) : Vector2 {world.X, world.Y};
}

// The mask's rectangle, moved in by its padding, as target pixels (the bounding box of its corners).
Rect MaskRect(const RectMask2D& mask, const RectTransform& rect, Camera* camera)
{
    Rect r = rect.GetRect();
    r = Rect::MinMax(
        r.XMin() + mask.Padding.X, r.YMin() + mask.Padding.Y, r.XMax() - mask.Padding.Z, r.YMax() - mask.Padding.W);
    Matrix4x4 m = rect.LocalToWorldMatrix();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vector2 corner : {r.Min(), Vector2 {r.XMin(), r.YMax()}, r.Max(), Vector2 {r.XMax(), r.YMin()}}) {
        Vector2 p = ToPixels(m.MultiplyPoint({corner.X, corner.Y, 0}), camera);
        x0 = std::min(x0, p.X);
        y0 = std::min(y0, p.Y);
        x1 = std::max(x1, p.X);
        y1 = std::max(y1, p.Y);
    }
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool Culled(const Graphic::PlacedMesh& placed, const Mesh& mesh, const std::optional<Rect>& clip)
{
    if (mesh.Indices.empty())
        return true;
    if (!clip)
        return false;
    const auto& bounds = placed.Bounds;
    return !bounds || bounds->XMax() < clip->XMin() || bounds->XMin() > clip->XMax() || bounds->YMax() < clip->YMin()
        || bounds->YMin() > clip->YMax() || clip->Width <= 0 || clip->Height <= 0;
}

// The first live component of each kind the walk looks at, in one pass over the object's components.
struct ObjectParts {
    Canvas* OwnCanvas = nullptr;
    Graphic* OwnGraphic = nullptr;
    Mask* OwnMask = nullptr;
    RectMask2D* OwnRectMask = nullptr;
    RectTransform* Rect = nullptr;
    engine::ParticleSystem* OwnParticles = nullptr;
    bool HasGroups = false;

    explicit ObjectParts(const engine::GameObject& object)
    {
        for (const auto& component : object.Components()) {
            engine::Component* c = component.get();
            if (c->IsDestroyed())
                continue;
            const unsigned kinds = KindsOf(*c);
            if (!Rect && (kinds & ComponentKind::RectTransform))
                Rect = static_cast<RectTransform*>(c);
            if (!OwnGraphic && (kinds & ComponentKind::Graphic))
                OwnGraphic = static_cast<Graphic*>(c);
            if (!OwnCanvas && (kinds & ComponentKind::Canvas))
                OwnCanvas = static_cast<Canvas*>(c);
            if (!OwnMask && (kinds & ComponentKind::Mask))
                OwnMask = static_cast<Mask*>(c);
            if (!OwnRectMask && (kinds & ComponentKind::RectMask2D))
                OwnRectMask = static_cast<RectMask2D*>(c);
            HasGroups = HasGroups || (kinds & ComponentKind::CanvasGroup);
            if (!OwnParticles && !kinds)
                OwnParticles = dynamic_cast<engine::ParticleSystem*>(c);
        }
    }
};

// One quad per live particle, in the system's own space (rotated by the particle's rotation), placed in target
// pixels. Masks do not clip particles; their materials clip themselves.
void AppendParticleQuads(
    const engine::ParticleSystem& system, float alpha, Camera* camera, std::vector<DrawCommand>& out)
{
    const auto& particles = system.Particles();
    if (particles.empty() || alpha <= 0)
        return;
    const Transform* transform = Transform::Of(system.GetGameObject());
    const Matrix4x4 m = transform ? transform->LocalToWorldMatrix() : Matrix4x4 {};
    DrawCommand command;
    command.Texture = Texture2D::WhiteTexture();
    command.Material = Material::DefaultMaterial();
    command.SourceId = system.InstanceId();
    command.Vertices.reserve(particles.size() * 4);
    command.Indices.reserve(particles.size() * 6);
    constexpr float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const engine::Particle& particle : particles) {
        const float half = particle.Size * 0.5f;
        const float angle = particle.Rotation * std::numbers::pi_v<float> / 180;
        const float c = std::cos(angle), s = std::sin(angle);
        Color color = particle.CurrentColor;
        color.A *= std::clamp(alpha, 0.0f, 1.0f);
        const auto base = static_cast<std::uint32_t>(command.Vertices.size());
        for (const auto& corner : corners) {
            const float x = corner[0] * half, y = corner[1] * half;
            const Vector3 local {
                particle.Position.X + x * c - y * s, particle.Position.Y + x * s + y * c, particle.Position.Z};
            const Vector2 pixel = ToPixels(m.MultiplyPoint(local), camera);
            command.Vertices.push_back(
                {{pixel.X, pixel.Y, 0}, {(corner[0] + 1) * 0.5f, (corner[1] + 1) * 0.5f}, {}, ToColor32(color)});
        }
        for (std::uint32_t index : {0u, 1u, 2u, 2u, 3u, 0u})
            command.Indices.push_back(base + index);
    }
    out.push_back(std::move(command));
}

} // namespace

void UiSystem::VisitObject(engine::GameObject& object, bool layerRoot, Walk& walk)
{
    if (!object.ActiveInHierarchy())
        return;
    ObjectParts parts(object);
    if (!layerRoot && parts.OwnCanvas && parts.OwnCanvas->IsActiveAndEnabled() && parts.OwnCanvas->OverrideSorting)
        return;
    bool pushedGroups = parts.HasGroups && walk.PushGroups(object);
    Graphic* graphic = parts.OwnGraphic;
    if (graphic && (!graphic->IsActiveAndEnabled() || !parts.Rect))
        graphic = nullptr;
    Mask* mask = parts.OwnMask;
    bool masking = graphic && mask && mask->MaskEnabled() && walk.Stencil < 255;
    float alpha = graphic ? walk.Alpha() * graphic->GetRenderAlpha() : 0;

    const Graphic::PlacedMesh* placed = nullptr;
    auto emit = [&](DrawCommandKind kind, float commandAlpha) {
        if (walk.Clip && graphic->CertainlyOutside(walk.WorldCamera, *walk.Clip))
            return;
        if (!placed)
            placed = &graphic->Placed(walk.WorldCamera, _registry.CameraVersion());
        if (Culled(*placed, graphic->GetMesh(), walk.Clip))
            return;
        DrawCommand command;
        command.Kind = kind;
        command.Texture = graphic->MainTexture();
        if (!command.Texture)
            command.Texture = Texture2D::WhiteTexture();
        command.Material = graphic->GetMaterial();
        command.Clip = walk.Clip;
        command.StencilLevel = walk.Stencil;
        command.SourceId = graphic->InstanceId();
        command.Vertices = placed->Vertices;
        float a = std::clamp(commandAlpha, 0.0f, 1.0f);
        if (a != 1)
            for (DrawVertex& v : command.Vertices)
                v.Color.A = static_cast<std::uint8_t>(std::lround(v.Color.A * a));
        command.Indices = graphic->GetMesh().Indices;
        walk.Out->push_back(std::move(command));
    };
    if (masking) {
        ++walk.Stencil;
        emit(DrawCommandKind::BeginMask, 1);
        if (mask->ShowMaskGraphic && alpha > 0)
            emit(DrawCommandKind::Triangles, alpha);
    } else if (graphic && alpha > 0) {
        emit(DrawCommandKind::Triangles, alpha);
    }
    if (graphic && walk.ToScreen)
        _drawn.push_back({graphic, walk.WorldCamera, walk.WorldCamera != nullptr, walk.Clip});
    if (engine::ParticleSystem* particles = parts.OwnParticles;
        particles && particles->Enabled() && particles->Renderer.Enabled)
        walk.Particles.push_back({particles, walk.Alpha()});

    std::optional<Rect> savedClip = walk.Clip;
    if (RectMask2D* rectMask = parts.OwnRectMask; rectMask && rectMask->IsActiveAndEnabled() && parts.Rect) {
        Rect r = MaskRect(*rectMask, *parts.Rect, walk.WorldCamera);
        walk.Clip = walk.Clip ? walk.Clip->Intersect(r) : r;
        rectMask->PerformClipping(*walk.Clip);
    }
    // Children by index: nothing here changes the tree (meshes were built before the walk).
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        VisitObject(*children[i], false, walk);
    walk.Clip = savedClip;
    if (masking) {
        // The same shape again, culled against the clip outside the mask.
        emit(DrawCommandKind::EndMask, 1);
        --walk.Stencil;
    }
    if (pushedGroups)
        walk.PopGroups();
}

void UiSystem::WalkCanvas(Canvas& layer, Walk& walk)
{
    // The masks above a canvas that sorts on its own still clip it, and the canvas groups above it still fade it.
    std::vector<engine::GameObject*> above;
    for (engine::GameObject* o = layer.GetGameObject().Parent(); o; o = o->Parent()) {
        above.push_back(o);
        if (RectMask2D* mask = o->GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled())
            if (RectTransform* rect = RectTransform::Of(*o)) {
                Rect r = MaskRect(*mask, *rect, walk.WorldCamera);
                walk.Clip = walk.Clip ? walk.Clip->Intersect(r) : r;
            }
    }
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        walk.PushGroups(**it);
    VisitObject(layer.GetGameObject(), true, walk);
}

DrawList UiSystem::BuildDrawList()
{
    ForceUpdateCanvases();
    CollectPostRender();
    DrawList list;
    MakeDrawList(list);
    return list;
}

void UiSystem::MakeDrawList(DrawList& list)
{
    _registry.CountDrawListBuild();
    static std::atomic<std::uint64_t> serials {0};
    list.Serial = ++serials;
    _drawn.clear();
    _particleSystems.clear();
    _particlesDrawn = false;
    list.Passes.clear();
    list.ScreenWidth = Screen::Width();
    list.ScreenHeight = Screen::Height();

    // Layers: root canvases and canvases below them that sort on their own, by sorting layer and order, then as
    // created.
    std::vector<Canvas*> layers;
    for (Canvas* canvas : _registry.Canvases())
        if (canvas->IsActiveAndEnabled() && (canvas->IsRootCanvas() || canvas->OverrideSorting))
            layers.push_back(canvas);
    std::stable_sort(layers.begin(), layers.end(), [](Canvas* a, Canvas* b) {
        return std::pair(a->EffectiveSortingLayer(), a->EffectiveSortingOrder())
            < std::pair(b->EffectiveSortingLayer(), b->EffectiveSortingOrder());
    });

    bool screenDrawn = false;
    for (Camera* camera : Camera::AllCameras(_world)) {
        DrawPass pass;
        pass.Target = camera->TargetTexture;
        pass.TargetWidth = camera->TargetWidth();
        pass.TargetHeight = camera->TargetHeight();
        pass.Viewport = camera->PixelRect();
        if (camera->ClearFlags == CameraClearFlags::SolidColor)
            pass.ClearColor = camera->BackgroundColor;
        screenDrawn = screenDrawn || !camera->TargetTexture;
        std::vector<Canvas*> drawn;
        for (Canvas* layer : layers)
            if (layer->RenderCamera() == camera)
                drawn.push_back(layer);
        DrawLayers(drawn, camera, pass.Commands);
        AppendPostRender(*camera, pass.Commands);
        list.Passes.push_back(std::move(pass));
    }

    DrawPass overlay;
    overlay.TargetWidth = list.ScreenWidth;
    overlay.TargetHeight = list.ScreenHeight;
    overlay.Viewport = {0, 0, static_cast<float>(list.ScreenWidth), static_cast<float>(list.ScreenHeight)};
    // Nothing else draws the screen: start from black, so a frame never shows what the last one left.
    if (!screenDrawn)
        overlay.ClearColor = Colors::Black;
    std::vector<Canvas*> drawn;
    for (Canvas* layer : layers) {
        Canvas* root = layer->RootCanvas();
        bool overlayMode = root->RenderMode == CanvasRenderMode::ScreenSpaceOverlay
            || (root->RenderMode == CanvasRenderMode::ScreenSpaceCamera && !root->WorldCamera);
        if (overlayMode)
            drawn.push_back(layer);
    }
    DrawLayers(drawn, nullptr, overlay.Commands);
    list.Passes.push_back(std::move(overlay));
}

void UiSystem::AppendPostRender(const Camera& camera, std::vector<DrawCommand>& out) const
{
    for (const auto& [handle, segments] : _postRender) {
        if (handle.Get() != &camera)
            continue;
        for (const PostRenderLines::Segment& segment : segments) {
            DrawCommand command;
            command.Kind = DrawCommandKind::Lines;
            command.Texture = Texture2D::WhiteTexture();
            command.Material = segment.LineMaterial;
            command.SourceId = camera.InstanceId();
            command.Vertices = {{segment.From, {}, {}, segment.Color}, {segment.To, {}, {}, segment.Color}};
            out.push_back(std::move(command));
        }
    }
}

void UiSystem::DrawLayers(const std::vector<Canvas*>& layers, Camera* camera, std::vector<DrawCommand>& out)
{
    // Each canvas layer, and each particle system met below it, is one entry sorted by sorting layer and order;
    // entries that tie keep the walk's order, so a particle system follows the canvas it sits in.
    struct Entry {
        std::pair<int, int> Key;
        std::vector<DrawCommand> Commands;
    };
    std::vector<Entry> entries;
    for (Canvas* layer : layers) {
        Entry entry {{layer->EffectiveSortingLayer(), layer->EffectiveSortingOrder()}, {}};
        Walk walk;
        walk.Out = &entry.Commands;
        walk.ToScreen = !camera || !camera->TargetTexture;
        if (camera && layer->RootCanvas()->RenderMode == CanvasRenderMode::WorldSpace)
            walk.WorldCamera = camera;
        WalkCanvas(*layer, walk);
        entries.push_back(std::move(entry));
        for (const auto& found : walk.Particles) {
            _particleSystems.emplace_back(found.System);
            Entry particles {
                {SortingLayer::IndexOf(found.System->Renderer.SortingLayerName), found.System->Renderer.SortingOrder},
                {}};
            AppendParticleQuads(*found.System, found.Alpha, walk.WorldCamera, particles.Commands);
            _particlesDrawn = _particlesDrawn || !particles.Commands.empty();
            entries.push_back(std::move(particles));
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
    for (auto& entry : entries)
        for (auto& command : entry.Commands)
            out.push_back(std::move(command));
}

namespace {
// Whether no raycast gate at or above the object refuses the pointer. Asked only for graphics under the point, so
// walking up their objects stays cheap.
bool GatesAccept(const engine::GameObject& object)
{
    for (const engine::GameObject* up = &object; up; up = up->Parent()) {
        for (const auto& component : up->Components()) {
            const auto* gate = dynamic_cast<const IRaycastGate*>(component.get());
            if (gate && component->IsActiveAndEnabled() && !gate->AcceptsRaycasts())
                return false;
        }
    }
    return true;
}
} // namespace

std::vector<Graphic*> UiSystem::Raycast(Vector2 screenPoint) const
{
    std::vector<Graphic*> hits;
    for (auto it = _drawn.rbegin(); it != _drawn.rend(); ++it) {
        Graphic* graphic = it->Target.Get();
        if (!graphic || !graphic->RaycastTarget || !graphic->IsActiveAndEnabled())
            continue;
        if (it->HasCamera && !it->Camera)
            continue;
        if (it->Clip && !it->Clip->Contains(screenPoint))
            continue;
        if (!CanvasGroup::BlocksRaycastsAt(graphic->GetGameObject()))
            continue;
        if (!graphic->Raycast(screenPoint, it->Camera.Get()))
            continue;
        if (!GatesAccept(graphic->GetGameObject()))
            continue;
        // A stencil mask above hides what lies outside its graphic, for the pointer as for the eye.
        bool masked = false;
        for (const engine::GameObject* up = graphic->GetGameObject().Parent(); up && !masked; up = up->Parent())
            if (Mask* mask = up->GetComponent<Mask>(); mask && mask->IsActiveAndEnabled() && mask->MaskEnabled())
                masked = !mask->GetGraphic()->Raycast(screenPoint, it->Camera.Get());
        if (!masked)
            hits.push_back(graphic);
    }
    return hits;
}

} // namespace ruvo::uikit
