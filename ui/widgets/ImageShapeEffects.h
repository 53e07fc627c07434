#pragma once

// Components that shape or shade a single UI image.
//
//   SkewedImage            an image whose top edge slants to follow a reference frame (slanted progress bars);
//                          SkewedImageBinding feeds it the reference from a property
//   SmoothImage            a simple image rebuilt as one four-vertex quad carrying its corners in the second UVs
//   SmoothUIEffect         a mesh effect writing each vertex's place in the whole mesh (0..1) into the second UVs;
//                          SmoothUIGlare adds the glare's colour (normal) and parameters (tangent) for its shader
//   SmoothGlare            gives an image a glare material (shared or its own copy); SmoothGlareAnimatable writes
//                          the animated sweep position "_GlarePercentageX" once per change
//   ShimmerController      feeds a shimmer material its fraction, colour, width and falloff every frame
//   CurvyUIMaterialBinding sets a wave material's amplitude and wave count from a CurvyUIMaterialData property
//   SetToGrayscale         swaps the image to a grey material and back
//   ClipByRectMask2D       registers the clippables below it with a rectangular mask they are not under
//
// The shaders are assets; the code speaks to them only through the named properties above. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class SkewedImage final : public uikit::Image {
public:
    // The top corners' targets from the shift factor and the reference frame; caches both. Does not rebuild the
    // mesh: callers mark the vertices dirty.
    void CalculateSkewedVerts(float xShift, uikit::RectTransform& reference);
    // Again with the cached shift and reference, when a reference was cached.
    void CalculateSkewedVertsUsingCachedValues();
    const std::optional<std::array<uikit::Vector3, 2>>& SkewedVerts() const { return _skewedVerts; }

protected:
    void OnPopulateMesh(uikit::VertexHelper& vh) override;

private:
    uikit::Rect _imageRect;
    std::optional<std::array<uikit::Vector3, 2>> _skewedVerts;
    float _cachedXShift = 0;
    engine::Handle<uikit::RectTransform> _cachedReferenceRectTransform;
};

// A rect transform as the bound value skews the SkewedImage on its object; any other value is ignored.
class SkewedImageBinding final : public PropertyBinding {
public:
    float _xShift = 0.5f;
    float XShift() const { return _xShift; }
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<SkewedImage> _skewedImage;
};

class SmoothImage final : public uikit::Image {
protected:
    void OnPopulateMesh(uikit::VertexHelper& vh) override;
};

class SmoothUIEffect : public uikit::BaseMeshEffect {
public:
    void ModifyMesh(uikit::VertexHelper& vh) override;
    // Writes the vertex's place within the mesh's bounding box, (0, 0) to (1, 1), into its second UV set.
    virtual void ModifyVertex(uikit::UIVertex& vertex, uikit::Vector2 min, uikit::Vector2 max, uikit::Vector2 size);

private:
    std::vector<uikit::UIVertex> _vertices;
};

class SmoothUIGlare final : public SmoothUIEffect {
public:
    uikit::Color _glareColor {1, 1, 1, 1};
    float _glareMultiplier = 1;
    float _timeOffset = 0;
    bool _timeCycleResetsOnEnable = true;
    float _selfMaskAmount = 0;
    float _glarePosition = 0;
    std::shared_ptr<uikit::Material> _enabledMaterial;
    std::shared_ptr<uikit::Material> _disabledMaterial;

    // Also: normal = the glare's red, green, blue; tangent = (multiplier, time base + offset, self mask, position).
    void ModifyVertex(uikit::UIVertex& vertex, uikit::Vector2 min, uikit::Vector2 max, uikit::Vector2 size) override;
    // _enabledMaterial, first taken from the graphic when unset (unless the graphic has the default material).
    const std::shared_ptr<uikit::Material>& EnabledMaterial();
    float BaseTime() const { return _baseTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uikit::Graphic* Target();
    engine::Handle<uikit::Graphic> _graphic;
    float _baseTime = 0;
};

class SmoothGlare : public engine::Component, public engine::Reflectable {
public:
    static constexpr const char* GlareShader = "SmoothGlare/Sprite Default";
    static constexpr const char* GlarePercentageX = "_GlarePercentageX";

    std::shared_ptr<uikit::Material> _glareMaterial;
    bool _useUniqueMaterial = false;

    virtual void Init();
    // The material in use (none until Init found an image).
    const std::shared_ptr<uikit::Material>& GetMaterial() const { return _material; }
    // Re-runs Init when the glare material or the unique flag changed since the last one (settings edited).
    void OnValidate();

protected:
    void OnEnable() override;
    void Update() override { DoUpdate(); }
    // Whether an image exists.
    virtual bool DoUpdate() { return _image.Get() != nullptr; }

    engine::Handle<uikit::Graphic> _image;
    std::shared_ptr<uikit::Material> _material;

private:
    std::shared_ptr<uikit::Material> _glareMaterialPrev;
    bool _useUniqueMaterialPrev = false;
};

class SmoothGlareAnimatable final : public SmoothGlare {
public:
    // Driven by animation.
    float GlarePercentage = 0;

protected:
    void OnEnable() override;
    bool DoUpdate() override;

private:
    float _prevGlarePercentage = 0;
};

class ShimmerController final : public engine::Component, public engine::Reflectable {
public:
    float _fractionAmount = 0;
    uikit::Color _color {1, 1, 1, 1};
    float _width = 0.56f;
    float _falloff = 1;
    std::shared_ptr<uikit::Material> _shineMat;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<uikit::Image> _image;
};

struct CurvyUIMaterialData {
    float Amplitude = 0;
    float WaveCount = 0;
    friend bool operator==(const CurvyUIMaterialData&, const CurvyUIMaterialData&) = default;
};

// Writes into the material the image had when the binding was created: every image sharing it waves too.
class CurvyUIMaterialBinding final : public PropertyBinding {
public:
    static constexpr const char* AmplitudeProperty = "_Amplitude";
    static constexpr const char* WaveCountProperty = "_WaveCount";
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    engine::Handle<uikit::Image> _image;
    std::shared_ptr<uikit::Material> _material;
};

class SetToGrayscale final : public engine::Component, public engine::Reflectable {
public:
    std::shared_ptr<uikit::Material> _grayscaleMat;
    void SetGreyscale();
    void SetToOriginalMaterial();

protected:
    void Awake() override;

private:
    engine::Handle<uikit::Image> _image;
    std::shared_ptr<uikit::Material> _originalMat;
};

class ClipByRectMask2D final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::RectMask2D> _clipByRectMask2D;
    std::size_t ClippableCount() const { return _clippables.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<uikit::IClippable*> _clippables;
};

} // namespace ruvo::ui
