/*
 * Builds a four-vertex mesh from the element's rectangle and two skew amounts; a controller writes
 * the amounts each frame and marks the mesh dirty so that OnPopulateMesh runs again.
 */
#include "ui/widgets/layout/ShearUI.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace ruvo::ui {

void ShearUI::OnPopulateMesh(uikit::VertexHelper& vh)
{
    // The stock mesh is built (and thrown away) so that whatever the image prepares for it stays as it does.
    uikit::Image::OnPopulateMesh(vh);
    vh.Clear();
    const uikit::RectTransform* rect = uikit::RectTransform::Of(GetGameObject());
    if (!rect)
        return;
    const uikit::Rect r = rect->GetRect();
    const float x0 = r.XMin(), y0 = r.YMin(), x1 = r.XMax(), y1 = r.YMax();
    const float sx = skewX, sy = skewY;
    const uikit::Color32 c = VertexColor();
    // With a rectangle from (0, 0) to (100, 50), skewX 10 and skewY 0, the bottom edge runs from
    // -10 to 90 and the top edge from 10 to 110, so the quad reaches outside the rectangle.
    vh.AddVert({x0 - sx, y0 - sy, 0}, c, {0, 0, 0, 0});
    vh.AddVert({x0 + sx, y1 - sy, 0}, c, {0, 1, 0, 0});
    vh.AddVert({x1 + sx, y1 + sy, 0}, c, {1, 1, 0, 0});
    vh.AddVert({x1 - sx, y0 + sy, 0}, c, {1, 0, 0, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void ShearUIController::Start()
{
    _skewUI = GetComponent<ShearUI>();
}

void ShearUIController::Update()
{
    ShearUI* shear = _skewUI.Get();
    if (!shear)
        return;
    shear->skewX = currentSkewX;
    shear->skewY = _currentSkewY;
    shear->SetVerticesDirty();
}

} // namespace ruvo::ui
