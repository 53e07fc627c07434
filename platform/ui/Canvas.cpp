/*
 * Decides where, at what scale and in what order canvases draw, and how groups fade or block what
 * lies below them. Many answers come from walking up the parents: a canvas looks for its outermost
 * enabled canvas, an object for the groups around it. For a screen-space root,
 * CanvasScaler::Handle sets the scale factor from the pixel rectangle, and UpdateRootRect lays out
 * the rect transform with it, so the scaler has to run first. Changes reach the screen through the
 * world's CanvasUpdateRegistry, which is told to remake the draw list or recheck graphics.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace ruvo::uikit {

namespace {
// Starts at the parent, so a canvas never finds itself; disabled canvases are passed over and the
// search goes on above them.
Canvas* EnabledCanvasAbove(const engine::GameObject& object)
{
    for (const engine::GameObject* o = object.Parent(); o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->Enabled())
            return canvas;
    return nullptr;
}
} // namespace

namespace {
std::vector<std::string>& LayerList()
{
    static std::vector<std::string> layers {"Default"};
    return layers;
}
std::uint64_t g_layersVersion = 1;
} // namespace

std::uint64_t SortingLayer::Version()
{
    return g_layersVersion;
}

const std::vector<std::string>& SortingLayer::Layers()
{
    return LayerList();
}

// Keeps the first of each repeated name, so {"Background", "Default", "Popups", "Default", ""}
// becomes Background, Default, Popups. Raising the version lets a reader notice that indexes it
// kept may be stale.
void SortingLayer::SetLayers(std::vector<std::string> names)
{
    std::vector<std::string> layers;
    for (auto& name : names)
        if (!name.empty() && std::find(layers.begin(), layers.end(), name) == layers.end())
            layers.push_back(std::move(name));
    // IndexOf relies on this entry being present: its fallback search has no further check for a
    // miss.
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
        layers.insert(layers.begin(), "Default");
    LayerList() = std::move(layers);
    ++g_layersVersion;
}

int SortingLayer::IndexOf(std::string_view name)
{
    const auto& layers = LayerList();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end())
        it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

bool Canvas::IsRootCanvas() const
{
    return EnabledCanvasAbove(GetGameObject()) == nullptr;
}

Canvas* Canvas::RootCanvas() const
{
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* above = EnabledCanvasAbove(root->GetGameObject()))
        root = above;
    return root;
}

float Canvas::ScaleFactor() const
{
    return RootCanvas()->_scaleFactor;
}

void Canvas::SetScaleFactor(float scale)
{
    // NaN, infinity, zero and negatives become 1, since UpdateRootRect divides by this value.
    float checked = std::isfinite(scale) && scale > 0 ? scale : 1;
    // CanvasScaler::Handle gets here each time it sets a scale; without the early return, an
    // unchanged scale would queue the graphics below again.
    if (checked == _scaleFactor)
        return;
    _scaleFactor = checked;
    // Texts render their glyphs at the scale.
    QueueGraphicsBelow();
}

void Canvas::QueueGraphicsBelow()
{
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    for (Graphic* graphic : GetComponentsInChildren<Graphic>(true))
        registry.QueueGraphic(*graphic);
    registry.MarkDrawList();
}

void Canvas::OnEnable()
{
    _seen.Reset(Settings());
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.AddCanvas(*this);
    registry.Watch(*this);
    QueueGraphicsBelow();
}

void Canvas::OnDisable()
{
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.RemoveCanvas(*this);
    registry.Unwatch(*this);
    // The graphics below may now belong to a canvas further up, or to none, so they are rechecked.
    QueueGraphicsBelow();
}

void Canvas::CheckSettings()
{
    if (_seen.Changed(Settings()))
        CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
}

int Canvas::EffectiveSortingOrder() const
{
    if (IsRootCanvas() || OverrideSorting)
        return SortingOrder;
    return RootCanvas()->SortingOrder;
}

int Canvas::EffectiveSortingLayer() const
{
    if (IsRootCanvas() || OverrideSorting)
        return SortingLayer::IndexOf(SortingLayerName);
    return SortingLayer::IndexOf(RootCanvas()->SortingLayerName);
}

Camera* Canvas::RenderCamera() const
{
    const Canvas* root = RootCanvas();
    if (root->RenderMode == CanvasRenderMode::ScreenSpaceOverlay)
        return nullptr;
    return root->WorldCamera.Get();
}

Rect Canvas::PixelRect() const
{
    const Canvas* root = RootCanvas();
    // Without a camera, a camera-mode canvas falls through to the whole screen.
    if (root->RenderMode == CanvasRenderMode::ScreenSpaceCamera)
        if (Camera* camera = root->WorldCamera.Get())
            return camera->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::UpdateRootRect()
{
    if (!IsRootCanvas() || RenderMode == CanvasRenderMode::WorldSpace)
        return;
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect)
        return;
    Rect pixels = PixelRect();
    float scale = _scaleFactor;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: 1600 x 900 pixels at scale 2 make an 800 x 450 unit rectangle,
    // drawn twice as large.
    rect->SetSizeDelta({pixels.Width / scale, pixels.Height / scale});
    rect->SetAnchoredPosition(pixels.Center());
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalRotation({});
    rect->SetLocalScale({scale, scale, scale});
}

namespace {
float UnitsPerInch(CanvasScaler::Unit unit)
{
    switch (unit) {
    case CanvasScaler::Unit::Centimeters:
        return 2.54f;
    case CanvasScaler::Unit::Millimeters:
        return 25.4f;
    case CanvasScaler::Unit::Inches:
        return 1;
    case CanvasScaler::Unit::Points:
        return 72;
    case CanvasScaler::Unit::Picas:
        return 6;
    }
    return 72;
}
} // namespace

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const
{
    switch (UiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return ScaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
        if (ReferenceResolution.X <= 0 || ReferenceResolution.Y <= 0)
            return 1;
        float sx = screenSize.X / ReferenceResolution.X, sy = screenSize.Y / ReferenceResolution.Y;
        switch (MatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
        }
        float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
        // Blends the logarithms, so that opposite ratios balance: 2 and 0.5 at match 0.5 give 1,
        // where a plain average would give 1.25.
        return std::pow(2.0f, std::log2(sx) + (std::log2(sy) - std::log2(sx)) * match);
    }
    case ScaleMode::ConstantPhysicalSize: {
        // A density of 144 with points gives 144 / 72 = 2 pixels a point.
        float screenDpi = std::isfinite(dpi) && dpi > 0 ? dpi : FallbackScreenDPI;
        return screenDpi / UnitsPerInch(PhysicalUnit);
    }
    }
    return 1;
}

float CanvasScaler::ComputeReferencePixelsPerUnit() const
{
    if (UiScaleMode != ScaleMode::ConstantPhysicalSize || DefaultSpriteDPI <= 0)
        return ReferencePixelsPerUnit;
    // With points and a sprite density of 96, 100 becomes 100 * 72 / 96 = 75.
    return ReferencePixelsPerUnit * UnitsPerInch(PhysicalUnit) / DefaultSpriteDPI;
}

// The scale comes from the canvas's pixel rectangle, which for a camera-mode canvas is its
// camera's viewport rather than the screen. Nested canvases are skipped because their ScaleFactor
// reads the root's value anyway.
void CanvasScaler::Handle()
{
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->RenderMode == CanvasRenderMode::WorldSpace)
        return;
    Rect pixels = canvas->PixelRect();
    canvas->SetScaleFactor(ComputeScaleFactor(pixels.Size(), Screen::Dpi()));
    canvas->ReferencePixelsPerUnit = ComputeReferencePixelsPerUnit();
}

namespace {
// Visits enabled groups from the object itself upwards. An inactive object's groups are skipped,
// but its parents are still walked.
template<class Visit> void WalkGroups(const engine::GameObject& object, Visit visit)
{
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy())
            continue;
        // The stop takes effect after the whole object, so a second group beside the one that
        // ignores its parents still counts.
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled())
                continue;
            visit(*group);
            stop = stop || group->IgnoreParentGroups;
        }
        if (stop)
            return;
    }
}
} // namespace

void CanvasGroup::OnEnable()
{
    // The input flags are read afresh by the queries below, so only the two fields that
    // EffectiveAlpha depends on are watched.
    _seen.Reset({Alpha, IgnoreParentGroups});
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.Watch(*this);
    registry.MarkDrawList();
}

void CanvasGroup::OnDisable()
{
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.Unwatch(*this);
    registry.MarkDrawList();
}

void CanvasGroup::CheckSettings()
{
    if (_seen.Changed({Alpha, IgnoreParentGroups}))
        CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
}

float CanvasGroup::EffectiveAlpha(const engine::GameObject& object)
{
    float alpha = 1;
    WalkGroups(object, [&](const CanvasGroup& group) { alpha *= std::clamp(group.Alpha, 0.0f, 1.0f); });
    return alpha;
}

bool CanvasGroup::IsInteractable(const engine::GameObject& object)
{
    bool on = true;
    WalkGroups(object, [&](const CanvasGroup& group) { on = on && group.Interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const engine::GameObject& object)
{
    bool on = true;
    WalkGroups(object, [&](const CanvasGroup& group) { on = on && group.BlocksRaycasts; });
    return on;
}

} // namespace ruvo::uikit
