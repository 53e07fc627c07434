#include "platform/ui/UiSystem.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Texture.h"

#include <algorithm>
#include <limits>

namespace ruvo::uikit {

struct UiSystem::Walk {
    std::vector<DrawCommand>* Out = nullptr;
    Camera* WorldCamera = nullptr; // world-space canvases: the camera that maps them to pixels
    int Stencil = 0;
    std::optional<Rect> Clip;
    bool ToScreen = true;
};

UiSystem::UiSystem(engine::World& world, std::shared_ptr<IRenderBackend> backend)
    : _world(world)
    , _backend(backend ? std::move(backend) : std::make_shared<NullRenderBackend>())
{
    _hook = _world.AddPhaseHook(engine::FramePhase::Render, [this] { Render(); });
    // The canvas update: layouts are brought up to date before anything is drawn.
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
    _lastList = BuildDrawList();
    _backend->Render(_lastList);
}

std::vector<Canvas*> UiSystem::RootCanvases() const
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _world.FindObjectsOfType<Canvas>())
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
    LayoutRebuilder::RebuildAll(_world);
    for (Graphic* graphic : _world.FindObjectsOfType<Graphic>())
        if (graphic->IsActiveAndEnabled() && graphic->GetCanvas())
            graphic->Rebuild();
}

namespace {

Vector2 ToPixels(Vector3 world, Camera* camera)
{
    return camera ? camera->WorldToScreenPoint(world) : Vector2 {world.X, world.Y};
}

std::optional<Rect> Bounds(const std::vector<DrawVertex>& vertices)
{
    if (vertices.empty())
        return std::nullopt;
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const DrawVertex& v : vertices) {
        x0 = std::min(x0, v.Position.X);
        y0 = std::min(y0, v.Position.Y);
        x1 = std::max(x1, v.Position.X);
        y1 = std::max(y1, v.Position.Y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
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

DrawCommand MakeCommand(
    Graphic& graphic, DrawCommandKind kind, int stencil, const std::optional<Rect>& clip, Camera* camera, float alpha)
{
    DrawCommand command;
    command.Kind = kind;
    command.Texture = graphic.MainTexture();
    if (!command.Texture)
        command.Texture = Texture2D::WhiteTexture();
    command.Material = graphic.GetMaterial();
    command.Clip = clip;
    command.StencilLevel = stencil;
    command.SourceId = graphic.InstanceId();
    const Mesh& mesh = graphic.GetMesh();
    RectTransform* rect = graphic.GetRectTransform();
    Matrix4x4 m = rect ? rect->LocalToWorldMatrix() : Matrix4x4::Identity();
    command.Vertices.reserve(mesh.Vertices.size());
    for (const UIVertex& v : mesh.Vertices) {
        Vector3 world = m.MultiplyPoint(v.Position);
        Vector2 p = ToPixels(world, camera);
        Color32 c = v.Color;
        c.A = static_cast<std::uint8_t>(std::lround(c.A * std::clamp(alpha, 0.0f, 1.0f)));
        command.Vertices.push_back({{p.X, p.Y, world.Z}, {v.Uv0.X, v.Uv0.Y}, {v.Uv1.X, v.Uv1.Y}, c});
    }
    command.Indices = mesh.Indices;
    return command;
}

bool Culled(const DrawCommand& command)
{
    if (command.Indices.empty())
        return true;
    if (!command.Clip)
        return false;
    auto bounds = Bounds(command.Vertices);
    return !bounds || bounds->XMax() < command.Clip->XMin() || bounds->XMin() > command.Clip->XMax()
        || bounds->YMax() < command.Clip->YMin() || bounds->YMin() > command.Clip->YMax() || command.Clip->Width <= 0
        || command.Clip->Height <= 0;
}

} // namespace

void UiSystem::WalkCanvas(Canvas& layer, Walk& walk)
{
    // The masks above a canvas that sorts on its own still clip it.
    for (engine::GameObject* o = layer.GetGameObject().Parent(); o; o = o->Parent())
        if (RectMask2D* mask = o->GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled())
            if (RectTransform* rect = RectTransform::Of(*o)) {
                Rect r = MaskRect(*mask, *rect, walk.WorldCamera);
                walk.Clip = walk.Clip ? walk.Clip->Intersect(r) : r;
            }

    std::function<void(engine::GameObject&, bool)> visit = [&](engine::GameObject& object, bool layerRoot) {
        if (!object.ActiveInHierarchy())
            return;
        if (!layerRoot)
            if (Canvas* canvas = object.GetComponent<Canvas>();
                canvas && canvas->IsActiveAndEnabled() && canvas->OverrideSorting)
                return;
        Graphic* graphic = object.GetComponent<Graphic>();
        if (graphic && (!graphic->IsActiveAndEnabled() || !graphic->GetRectTransform()))
            graphic = nullptr;
        Mask* mask = object.GetComponent<Mask>();
        bool masking = graphic && mask && mask->MaskEnabled() && walk.Stencil < 255;
        float alpha = graphic ? CanvasGroup::EffectiveAlpha(object) * graphic->GetRenderAlpha() : 0;

        auto emit = [&](DrawCommandKind kind, float commandAlpha) {
            DrawCommand command = MakeCommand(*graphic, kind, walk.Stencil, walk.Clip, walk.WorldCamera, commandAlpha);
            if (Culled(command))
                return false;
            walk.Out->push_back(std::move(command));
            return true;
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

        std::optional<Rect> savedClip = walk.Clip;
        if (RectMask2D* rectMask = object.GetComponent<RectMask2D>(); rectMask && rectMask->IsActiveAndEnabled())
            if (RectTransform* rect = RectTransform::Of(object)) {
                Rect r = MaskRect(*rectMask, *rect, walk.WorldCamera);
                walk.Clip = walk.Clip ? walk.Clip->Intersect(r) : r;
                rectMask->PerformClipping(*walk.Clip);
            }
        // A child list copy: nothing here changes the tree, but a graphic's build must not invalidate the walk.
        std::vector<engine::GameObject*> children = object.Children();
        for (engine::GameObject* child : children)
            visit(*child, false);
        walk.Clip = savedClip;
        if (masking) {
            DrawCommand end
                = MakeCommand(*graphic, DrawCommandKind::EndMask, walk.Stencil, walk.Clip, walk.WorldCamera, 1);
            if (!Culled(end))
                walk.Out->push_back(std::move(end));
            --walk.Stencil;
        }
    };
    visit(layer.GetGameObject(), true);
}

DrawList UiSystem::BuildDrawList()
{
    ForceUpdateCanvases();
    _drawn.clear();
    DrawList list;
    list.ScreenWidth = Screen::Width();
    list.ScreenHeight = Screen::Height();

    // Layers: root canvases and canvases below them that sort on their own, by sorting layer and order, then as
    // created.
    std::vector<Canvas*> layers;
    for (Canvas* canvas : _world.FindObjectsOfType<Canvas>())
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
        for (Canvas* layer : layers) {
            if (layer->RenderCamera() != camera)
                continue;
            Walk walk;
            walk.Out = &pass.Commands;
            walk.ToScreen = !camera->TargetTexture;
            if (layer->RootCanvas()->RenderMode == CanvasRenderMode::WorldSpace)
                walk.WorldCamera = camera;
            WalkCanvas(*layer, walk);
        }
        list.Passes.push_back(std::move(pass));
    }

    DrawPass overlay;
    overlay.TargetWidth = list.ScreenWidth;
    overlay.TargetHeight = list.ScreenHeight;
    overlay.Viewport = {0, 0, static_cast<float>(list.ScreenWidth), static_cast<float>(list.ScreenHeight)};
    // Nothing else draws the screen: start from black, so a frame never shows what the last one left.
    if (!screenDrawn)
        overlay.ClearColor = Colors::Black;
    for (Canvas* layer : layers) {
        Canvas* root = layer->RootCanvas();
        bool overlayMode = root->RenderMode == CanvasRenderMode::ScreenSpaceOverlay
            || (root->RenderMode == CanvasRenderMode::ScreenSpaceCamera && !root->WorldCamera);
        if (!overlayMode)
            continue;
        Walk walk;
        walk.Out = &overlay.Commands;
        WalkCanvas(*layer, walk);
    }
    list.Passes.push_back(std::move(overlay));
    return list;
}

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
