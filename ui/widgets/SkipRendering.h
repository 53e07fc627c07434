#pragma once

// A mesh effect that hides a graphic while keeping its place: while enabled, every rebuild of the graphic's mesh is
// cleared, so it draws nothing but still takes part in layout and keeps its rectangle. Bindings add it on demand
// and switch it on and off.

#include "platform/ui/Graphic.h"

namespace ruvo::ui {

class SkipRendering final : public uikit::BaseMeshEffect {
public:
    void ModifyMesh(uikit::VertexHelper& vh) override
    {
        if (Enabled())
            vh.Clear();
    }

    // The effect on the object, added (enabled) when there is none.
    static SkipRendering& On(engine::GameObject& object);
};

} // namespace ruvo::ui
