#pragma once

#include "platform/ui/Graphic.h"

#include <memory>

namespace ruvo::uikit {

class Sprite;

// A sprite drawn in its rect transform.
//   Simple   the sprite stretched over the rectangle (or fitted, with PreserveAspect; or its own mesh, with
//            UseSpriteMesh)
//   Sliced   nine-slicing by the sprite's border: corners keep their size, edges and centre stretch
//   Tiled    the centre (and the edges along their length) repeated at the sprite's size; corners as sliced
//   Filled   a part of the simple image: horizontal or vertical from an edge, or radial around the centre (360),
//            an edge's midpoint (180) or a corner (90), by FillAmount (0..1)
// Without a sprite it draws its colour over the rectangle with the white texture.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: horizontal Left 0, Right 1; vertical Bottom 0, Top 1; radial 90 BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; radial 180 Bottom 0, Left 1, Top 2, Right 3; radial 360 Bottom 0,
    // Right 1, Top 2, Left 3.

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    float GetFillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool GetFillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    bool GetUseSpriteMesh() const { return _useSpriteMesh; }
    void SetUseSpriteMesh(bool use);
    float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Sprite pixels per canvas unit: the sprite's over the canvas's reference.
    float PixelsPerUnit() const;
    // The sprite's size in canvas units (0 without a sprite).
    Vector2 PreferredSize() const;
    // Sizes the rect transform to the sprite's size.
    void SetNativeSize();

    std::shared_ptr<Texture2D> MainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void GenerateSimple(VertexHelper& vh, Rect r) const;
    void GenerateSpriteMesh(VertexHelper& vh, Rect r) const;
    void GenerateSliced(VertexHelper& vh, Rect r) const;
    void GenerateTiled(VertexHelper& vh, Rect r) const;
    void GenerateFilled(VertexHelper& vh, Rect r) const;
    Rect DrawingRect(Rect r) const;

    friend struct ToolkitTypes;
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    bool _useSpriteMesh = false;
    float _pixelsPerUnitMultiplier = 1;
};

// A texture drawn over the rectangle through a UV rectangle (a part of the texture, or repeats of it).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    Rect GetUvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect);
    void SetNativeSize();

    std::shared_ptr<Texture2D> MainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend struct ToolkitTypes;
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect {0, 0, 1, 1};
};

} // namespace ruvo::uikit
