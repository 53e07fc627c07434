#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace ruvo::uikit {

class RectTransform;

// The project's ordered list of sorting layers: canvases on a later layer draw above every canvas on an earlier
// one, whatever their orders. "Default" is always there (first unless the list places it); a name that is not in
// the list sorts as "Default". Main thread only.
class SortingLayer {
public:
    static const std::vector<std::string>& Layers();
    // Empty names and repeats are dropped.
    static void SetLayers(std::vector<std::string> names);
    static int IndexOf(std::string_view name);
    // Changes with every SetLayers (the list is the project's, one for the process).
    static std::uint64_t Version();
};

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of UI elements drawn together. A root canvas in a screen-space mode drives its own rect
// transform to cover its screen (overlay: the whole screen; camera: its camera's viewport) at its scale factor, so
// its world space is target pixels. A world-space canvas keeps its rect transform and is drawn through its camera.
// A canvas below another one draws with its root, unless it overrides sorting. Canvases draw by sorting layer, then
// sorting order (lower first); equal ones keep the order in which they were created.
class Canvas : public engine::Component, public engine::Reflectable, public IWatchedSettings {
public:
    CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    engine::Handle<Camera> WorldCamera;
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;
    bool OverrideSorting = false;
    // Sprite pixels that make one canvas unit, at scale 1.
    float ReferencePixelsPerUnit = 100;
    // A camera-mode canvas's distance in front of its camera (kept for content that has depth; the flat draw
    // order does not depend on it).
    float PlaneDistance = 100;

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The root's scale factor (set by a canvas scaler, else 1).
    float ScaleFactor() const;
    void SetScaleFactor(float scale);
    // The sorting order this canvas draws at: its own for a root or an override, else its root's.
    int EffectiveSortingOrder() const;
    // The sorting layer's place in SortingLayer::Layers(), by the same rule as the order.
    int EffectiveSortingLayer() const;
    // The camera that draws it: none for overlay, else the world camera.
    Camera* RenderCamera() const;
    // Screen-space canvases: the target pixels it covers.
    Rect PixelRect() const;
    // Makes a screen-space root cover its screen; nothing for other canvases.
    void UpdateRootRect();

    void CheckSettings() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingWritten() override { CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList(); }

private:
    // Every graphic below is checked at the next canvas update (which canvas it is on, or its scale, changed).
    void QueueGraphicsBelow();
    auto Settings() const
    {
        return std::tuple(RenderMode, WorldCamera.Get(), SortingLayerName, SortingOrder, OverrideSorting);
    }
    float _scaleFactor = 1;
    SettingsSeen<CanvasRenderMode, Camera*, std::string, int, bool> _seen;
};

// Sets its canvas's scale factor from the screen, once per frame before drawing.
class CanvasScaler : public engine::Component, public engine::Reflectable {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode UiScaleMode = ScaleMode::ConstantPixelSize;
    float ScaleFactor = 1;
    float ReferencePixelsPerUnit = 100;
    Vector2 ReferenceResolution {800, 600};
    ScreenMatchMode MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between blends them on a logarithmic scale.
    float MatchWidthOrHeight = 0;
    Unit PhysicalUnit = Unit::Points;
    float FallbackScreenDPI = 96;
    float DefaultSpriteDPI = 96;

    // The scale for a screen of this size and density (0 or a non-number density uses the fallback).
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
    // The canvas's reference pixels per unit under the current mode.
    float ComputeReferencePixelsPerUnit() const;
    // Applies the scale to the canvas on this object (a root canvas; others are left alone).
    virtual void Handle();
};

// Fades and switches a subtree: alpha multiplies into every graphic below it, interactable and blocks-raycasts
// switch input off below it. Enclosing groups combine (alphas multiply, flags must all be on) up to and including
// a group that ignores its parents. Disabled groups and groups on inactive objects do not count.
class CanvasGroup : public engine::Component, public engine::Reflectable, public IWatchedSettings {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    static float EffectiveAlpha(const engine::GameObject& object);
    static bool IsInteractable(const engine::GameObject& object);
    static bool BlocksRaycastsAt(const engine::GameObject& object);

    void CheckSettings() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingWritten() override { CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList(); }

private:
    SettingsSeen<float, bool> _seen;
};

} // namespace ruvo::uikit
