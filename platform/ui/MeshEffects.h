#pragma once

// Shadow and outline effects: copies of a graphic's mesh drawn behind it in the effect colour, moved by the effect
// distance (once for a shadow, to the four diagonal corners for an outline).

#include "platform/engine/Value.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/VertexHelper.h"

namespace ruvo::uikit {

class Shadow : public BaseMeshEffect {
public:
    engine::Color EffectColor {0, 0, 0, 0.5f};
    engine::Vector2 EffectDistance {1, -1};
    // The copies' alpha is the effect colour's times the graphic's.
    bool UseGraphicAlpha = true;

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // The offsets of the copies, drawn in this order before the graphic itself.
    virtual std::vector<engine::Vector2> Offsets() const { return {EffectDistance}; }
};

class Outline : public Shadow {
protected:
    std::vector<engine::Vector2> Offsets() const override;
};

} // namespace ruvo::uikit
