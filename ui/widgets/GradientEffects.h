#pragma once

// Two-colour gradients over a graphic's vertices: each vertex colour is multiplied by the gradient's colour at its
// place in the graphic's rectangle (left to right, or top to bottom). Setting a colour equal to the current one does
// nothing; any other colour rebuilds the graphic's mesh.

#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"

namespace ruvo::ui {

// The two colours a view model publishes for a vertical gradient.
struct GradientEffectData {
    uikit::Color TopColor {1, 1, 1, 1};
    uikit::Color BottomColor {1, 1, 1, 1};
    friend bool operator==(const GradientEffectData&, const GradientEffectData&) = default;
};

class UIHorizontalGradient final : public uikit::BaseMeshEffect {
public:
    const uikit::Color& ColorLeft() const { return _left; }
    const uikit::Color& ColorRight() const { return _right; }
    void SetColorLeft(const uikit::Color& color);
    void SetColorRight(const uikit::Color& color);
    void ModifyMesh(uikit::VertexHelper& vh) override;

private:
    uikit::Color _left {1, 1, 1, 1};
    uikit::Color _right {1, 1, 1, 1};
};

class UIVerticalGradientEffect final : public uikit::BaseMeshEffect {
public:
    const uikit::Color& ColorTop() const { return _top; }
    const uikit::Color& ColorBottom() const { return _bottom; }
    void SetColorTop(const uikit::Color& color);
    void SetColorBottom(const uikit::Color& color);
    void ModifyMesh(uikit::VertexHelper& vh) override;

private:
    uikit::Color _top {1, 1, 1, 1};
    uikit::Color _bottom {1, 1, 1, 1};
};

} // namespace ruvo::ui
