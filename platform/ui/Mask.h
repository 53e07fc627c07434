#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace ruvo::uikit {

class Graphic;

// Something a rectangular mask clips that is not drawn by the toolkit itself (a list cell that culls its own
// content, say): it registers with the mask and hears the clip rectangle once per frame before drawing.
class IClippable {
public:
    virtual ~IClippable() = default;
    // The clip rectangle in target pixels; valid is false when the mask is off and nothing is clipped.
    virtual void SetClipRect(const Rect& clipRect, bool valid) = 0;
};

// Clips everything below it to its rectangle (moved in by Padding: left, bottom, right, top) without a stencil:
// draw commands carry the rectangle as a scissor, and graphics entirely outside it are not drawn. Nested masks
// intersect. A rotated mask clips to the bounding box of its corners.
class RectMask2D : public engine::Component,
                   public engine::Reflectable,
                   public IWatchedSettings,
                   public ITransformListener {
public:
    Vector4 Padding;

    // Registered clippables are not owned; they remove themselves before they go away.
    void AddClippable(IClippable* clippable);
    void RemoveClippable(IClippable* clippable);
    const std::vector<IClippable*>& Clippables() const { return _clippables; }

    // The clip rectangle of the last draw list made, in target pixels.
    const Rect& CanvasRect() const { return _clipRect; }
    // Called by the toolkit with the new rectangle whenever it makes the draw list (every frame in which something
    // drawn changed; a frame that changes nothing keeps the last list and its clips).
    void PerformClipping(const Rect& clipRect);

    void CheckSettings() override;
    void OnTransformChanged(bool rectChanged) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingWritten() override { CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList(); }

private:
    std::vector<IClippable*> _clippables;
    Rect _clipRect;
    SettingsSeen<Vector4> _seen;
};

// Clips everything below it to the shape of the graphic on its object (its alpha, through a stencil), drawing
// that graphic itself only with ShowMaskGraphic. Without an enabled graphic it masks nothing.
class Mask : public engine::Component, public engine::Reflectable, public IWatchedSettings {
public:
    bool ShowMaskGraphic = true;
    Graphic* GetGraphic() const;
    bool MaskEnabled() const;

    void CheckSettings() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingWritten() override { CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList(); }

private:
    SettingsSeen<bool> _seen;
};

} // namespace ruvo::uikit
