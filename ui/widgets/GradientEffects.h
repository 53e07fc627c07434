#pragma once

// Gradients and mesh reshaping as mesh effects: each rewrites the mesh its graphic has just built, before it is
// drawn. A recolouring effect replaces every vertex colour it touches (the graphic's own tint is lost there), keeps
// positions, normals, tangents and UVs, and leaves the mesh unshared: it reads the triangle list and rebuilds the
// mesh from it. Colours turn into bytes as they are written: each channel clamped to 0..1, times 255, truncated.
//
//   UIGradientEffect             top/bottom over a simple quad only (six records), whether enabled or not
//   UIGradientFourCornersEffect  one colour per corner of a simple quad
//   UIHorizontalGradient         along x over the whole mesh (sliced, tiled and text meshes too), from ColorRight at
//                                the left to ColorLeft at the right; Inverted swaps the ends
//   UIVerticalGradientEffect     along y over the whole mesh, from ColorBottom at the bottom to ColorTop at the top
//   UITightMesh                  the image's sprite's own outline instead of its rectangle
//
// Main thread only, like the graphics they rewrite.

#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/VertexHelper.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <optional>

namespace ruvo::ui {

// The byte form a gradient writes: clamped, times 255, truncated (not rounded).
uikit::Color32 GradientByteColor(const uikit::Color& color);

// The two colours a view model publishes for a vertical gradient. Channels are not clamped here; only the
// vertices' bytes are.
struct GradientEffectData {
    uikit::Color TopColor {1, 1, 1, 1};
    uikit::Color BottomColor {1, 1, 1, 1};

    GradientEffectData() = default;
    GradientEffectData(const uikit::Color& top, const uikit::Color& bottom)
        : TopColor(top)
        , BottomColor(bottom)
    { }
    // The bottom is the colour with all four channels times the factor.
    GradientEffectData(const uikit::Color& color, float factor)
        : TopColor(color)
        , BottomColor {color.R * factor, color.G * factor, color.B * factor, color.A * factor}
    { }
    // The bottom is the colour plus the addends, opaque whatever the colour's alpha.
    GradientEffectData(const uikit::Color& color, float addR, float addG, float addB)
        : TopColor(color)
        , BottomColor {color.R + addR, color.G + addG, color.B + addB, 1}
    { }
    friend bool operator==(const GradientEffectData&, const GradientEffectData&) = default;
};

// Top and bottom colours over a simple quad. Writing a colour only stores it; whoever wants it seen marks the
// graphic's vertices dirty (GradientEffectBinding does).
class UIGradientEffect final : public uikit::BaseMeshEffect {
public:
    static constexpr const char* NotAQuadWarning
        = "UIGradientEffect is being used on something other than a Sprite with Simple slicing mode - this isn't "
          "supported and will be ignored - fix this!";

    uikit::Color _colorTop {1, 1, 1, 1};
    uikit::Color _colorBottom {1, 1, 1, 1};

    const uikit::Color& ColorTop() const { return _colorTop; }
    const uikit::Color& ColorBottom() const { return _colorBottom; }
    void SetColorTop(const uikit::Color& color) { _colorTop = color; }
    void SetColorBottom(const uikit::Color& color) { _colorBottom = color; }
    void ModifyMesh(uikit::VertexHelper& vh) override;
};

class UIGradientFourCornersEffect final : public uikit::BaseMeshEffect {
public:
    static constexpr const char* NotAQuadWarning
        = "UIGradientFourCornersEffect is being used on something other than a Sprite with Simple slicing mode - "
          "this isn't supported and will be ignored - fix this!";

    uikit::Color _colorTopRight {1, 1, 1, 1};
    uikit::Color _colorTopLeft {1, 1, 1, 1};
    uikit::Color _colorBottomRight {1, 1, 1, 1};
    uikit::Color _colorBottomLeft {1, 1, 1, 1};

    const uikit::Color& ColorTopRight() const { return _colorTopRight; }
    const uikit::Color& ColorTopLeft() const { return _colorTopLeft; }
    const uikit::Color& ColorBottomRight() const { return _colorBottomRight; }
    const uikit::Color& ColorBottomLeft() const { return _colorBottomLeft; }
    void SetColorTopRight(const uikit::Color& color) { _colorTopRight = color; }
    void SetColorTopLeft(const uikit::Color& color) { _colorTopLeft = color; }
    void SetColorBottomRight(const uikit::Color& color) { _colorBottomRight = color; }
    void SetColorBottomLeft(const uikit::Color& color) { _colorBottomLeft = color; }
    // Left corners color1, right corners color2, and the mesh rebuilt before the next draw.
    void SetGradient(const uikit::Color& color1, const uikit::Color& color2);
    void ModifyMesh(uikit::VertexHelper& vh) override;
};

// The shared shape of the horizontal and vertical gradients: two colours along one axis of the whole mesh, with an
// offset and a weight that shift and steepen the ramp, and the looks of a button's states (pressed inverts, disabled
// takes the disabled colours, reset returns to the colours the component started with).
class AxisGradientEffect : public uikit::BaseMeshEffect {
public:
    bool Inverted() const { return _inverted; }
    void SetInverted(bool inverted);

    // Scenes bind these to a button's states.
    void HandleResetGradient();
    void HandleDisabledGradient();
    void HandlePressedGradient() { SetInverted(true); }

    void ModifyMesh(uikit::VertexHelper& vh) override;

    bool _inverted = false;
    float _offset = 0;
    float _weight = 1;

protected:
    AxisGradientEffect(bool horizontal)
        : _horizontal(horizontal)
    { }
    void Start() override;
    // Stores and rebuilds unless the colour is approximately the current one.
    void Change(uikit::Color& field, const uikit::Color& color);
    void CopyFrom(const AxisGradientEffect& other);

    uikit::Color _first {0, 0, 0, 1};
    uikit::Color _second {0, 0, 0, 0};
    uikit::Color _disabledFirst {0.074f, 0.074f, 0.074f, 1};
    uikit::Color _disabledSecond {0.717f, 0.717f, 0.717f, 1};
    std::optional<uikit::Color> _originalFirst;
    std::optional<uikit::Color> _originalSecond;

private:
    bool _horizontal;
};

class UIHorizontalGradient final : public AxisGradientEffect {
public:
    UIHorizontalGradient()
        : AxisGradientEffect(true)
    { }
    const uikit::Color& ColorLeft() const { return _first; }
    const uikit::Color& ColorRight() const { return _second; }
    void SetColorLeft(const uikit::Color& color) { Change(_first, color); }
    void SetColorRight(const uikit::Color& color) { Change(_second, color); }
    uikit::Color& DisabledColorLeft() { return _disabledFirst; }
    uikit::Color& DisabledColorRight() { return _disabledSecond; }
    const std::optional<uikit::Color>& OriginalLeftColor() const { return _originalFirst; }
    const std::optional<uikit::Color>& OriginalRightColor() const { return _originalSecond; }
    // Colours, Inverted, offset, weight and disabled colours (not the originals), without a rebuild.
    void Copy(const UIHorizontalGradient& other) { CopyFrom(other); }
};

class UIVerticalGradientEffect final : public AxisGradientEffect {
public:
    UIVerticalGradientEffect()
        : AxisGradientEffect(false)
    { }
    const uikit::Color& ColorTop() const { return _first; }
    const uikit::Color& ColorBottom() const { return _second; }
    void SetColorTop(const uikit::Color& color) { Change(_first, color); }
    void SetColorBottom(const uikit::Color& color) { Change(_second, color); }
    uikit::Color& DisabledColorTop() { return _disabledFirst; }
    uikit::Color& DisabledColorBottom() { return _disabledSecond; }
    const std::optional<uikit::Color>& OriginalTopColor() const { return _originalFirst; }
    const std::optional<uikit::Color>& OriginalBottomColor() const { return _originalSecond; }
    void Copy(const UIVerticalGradientEffect& other) { CopyFrom(other); }
};

// Rebuilds an image's mesh from its sprite's own outline, scaled from the sprite's bounds to the image's rectangle,
// so an irregular sprite's transparent corners are not drawn. Leaves the mesh to an image without a sprite, and to
// a sprite whose bounds are zero wide or high (no scale follows from them).
class UITightMesh final : public uikit::BaseMeshEffect {
public:
    void ModifyMesh(uikit::VertexHelper& vh) override;
};

// Feeds a UIGradientEffect on its object from a property: an array of at least two colours (a sequence of colours
// or a boxed std::vector<Color>) gives top and bottom; anything else (none, fewer colours) shows white.
class GradientEffectBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    UIGradientEffect* _effect = nullptr;
};

} // namespace ruvo::ui
