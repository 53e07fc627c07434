#pragma once

// The mesh-deforming effects of the turning, folding and leaning transitions. Each rewrites the positions of its
// graphic's triangle stream whenever the toolkit rebuilds the mesh (only when it is dirty); the animations set the
// parameters and mark the graphics dirty once per frame. The vertex lists are kept between rebuilds.

#include "ui/widgets/TandriVertexEffect.h"

#include <vector>

namespace ruvo::ui {

// The rotation of an angle in degrees about an axis (x right, y up, z into the screen).
uikit::Quaternion AngleAxis(float degrees, uikit::Vector3 axis);

// A hinged turn: every vertex rotates by rot degrees about axis through rotateOrigin (effect space).
class RotateVertexEffect : public TandriVertexEffect {
public:
    uikit::Vector3 rotateOrigin {0, 0, 0};
    uikit::Vector3 axis {1, 0, 0};
    float rot = 0;

    void ModifyMesh(uikit::VertexHelper& vh) override;

private:
    std::vector<uikit::UIVertex> origVertices;
    std::vector<uikit::UIVertex> vertices;
};

// A fold about the line y = halfY (effect space): the outgoing view's upper half (isFrom) or the incoming view's
// lower half turns by rot degrees about x. A plain quad crossed by the line is cut there first, so the fold bends
// along a real edge.
class FoldVertexEffect : public TandriVertexEffect {
public:
    float halfY = 0;
    float rot = 0;
    bool isFrom = false;

    void ModifyMesh(uikit::VertexHelper& vh) override;

private:
    std::vector<uikit::UIVertex> origVertices;
    std::vector<uikit::UIVertex> vertices;
};

// A lean: a horizontal shear anchored at the view's bottom; at inclination 1 the top moves by a quarter of the
// view's height, to the right for the outgoing view and to the left for the incoming one.
class ScreechVertexEffect : public TandriVertexEffect {
public:
    float inclination = 0;
    bool isFrom = false;
    float rootTop = 0;
    float rootBottom = 0;
    float rootHeight = 0;
    float rootHeightFourth = 0;

    void ModifyMesh(uikit::VertexHelper& vh) override;

private:
    std::vector<uikit::UIVertex> vertices;
};

} // namespace ruvo::ui
