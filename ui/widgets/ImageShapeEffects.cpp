/*
 * Rewrites the meshes of UI images and swaps or feeds their materials. The mesh code runs inside a
 * rebuild: the base image or effect pipeline supplies the vertices first, then positions are bent
 * or per-vertex data is packed into the second UVs, normal and tangent for a shader. The skew
 * works in two phases, since the corner targets are calculated and stored ahead of time and
 * applied at the next rebuild. The material code looks up its image in a lifecycle callback, keeps
 * a handle to it, and does nothing while the image is absent.
 */
#include "ui/widgets/ImageShapeEffects.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::ui {

namespace {

// 0 at a, 1 at b, clamped; 0 when a and b coincide.
float InverseLerp(float a, float b, float value)
{
    // A rect without width or height would otherwise divide by zero. Returning 0 for the height
    // leaves a vertex where it is, because the skew is scaled by this result.
    if (a == b)
        return 0;
    return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

} // namespace

// ---- SkewedImage ----

void SkewedImage::CalculateSkewedVerts(float xShift, uikit::RectTransform& reference)
{
    // Both inputs are cached before the early return below, so a later repeat can use them even if
    // this call stores no corners.
    _cachedXShift = xShift;
    _cachedReferenceRectTransform = &reference;
    uikit::RectTransform* own = GetRectTransform();
    if (!own)
        return;
    // The rect is kept together with the corners because OnPopulateMesh interpolates against it.
    // After a resize the calculation has to run again for the two to match.
    _imageRect = own->GetRect();
    const auto corners = own->GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
    // World space is the common ground between the two transforms: the corner's place in the
    // reference decides the shift, while the result stays in the image's own coordinates. With
    // xShift 0.5, a left corner at reference x 100 moves by 100 * 0.5 / -10 = -5, and a right
    // corner at 300 moves by -15.
    const uikit::Vector3 topLeft = reference.InverseTransformPoint(corners[1]);
    const uikit::Vector3 topRight = reference.InverseTransformPoint(corners[2]);
    // Each top corner moves left by a tenth of xShift times its own place in the reference frame.
    _skewedVerts = std::array<uikit::Vector3, 2> {
        uikit::Vector3 {_imageRect.XMin() + (topLeft.X * xShift) / -10, _imageRect.YMax(), 0},
        uikit::Vector3 {_imageRect.XMax() + (topRight.X * -xShift) / 10, _imageRect.YMax(), 0},
    };
}

// Measures the corners afresh, so a bar that has moved within its reference gets new targets. As
// with the direct call, the mesh is not marked dirty here.
void SkewedImage::CalculateSkewedVertsUsingCachedValues()
{
    if (uikit::RectTransform* reference = _cachedReferenceRectTransform.Get())
        CalculateSkewedVerts(_cachedXShift, *reference);
}

void SkewedImage::OnPopulateMesh(uikit::VertexHelper& vh)
{
    // The base mesh comes first, so the skew applies to whatever vertices the image type produced,
    // sliced ones included.
    uikit::Image::OnPopulateMesh(vh);
    if (!_skewedVerts)
        return;
    const uikit::Vector3& topLeft = (*_skewedVerts)[0];
    const uikit::Vector3& topRight = (*_skewedVerts)[1];
    uikit::UIVertex vertex;
    for (int i = 0; i < vh.CurrentVertCount(); ++i) {
        vh.PopulateUIVertex(vertex, i);
        // u is the vertex's place across the rect and picks a point on the slanted top edge; v is
        // its height and says how much of that shift it takes. Bottom vertices have v = 0 and
        // stay.
        const float u = InverseLerp(_imageRect.XMin(), _imageRect.XMax(), vertex.Position.X);
        const float topX = topLeft.X + (topRight.X - topLeft.X) * u;
        const float v = InverseLerp(_imageRect.YMin(), _imageRect.YMax(), vertex.Position.Y);
        // For a top-left target of -5, a vertex at x 0 and half height moves by (-5 - 0) * 0.5 =
        // -2.5. With a shift of 0 the top edge equals the rect's, so vertices inside the rect do
        // not move.
        vertex.Position.X += (topX - vertex.Position.X) * v;
        vh.SetUIVertex(vertex, i);
    }
}

void SkewedImageBinding::Start()
{
    // Looked up before the base Start, so that a value arriving from then on finds the image;
    // ReceiveValue drops values while the handle is empty.
    _skewedImage = GetComponent<SkewedImage>();
    PropertyBinding::Start();
}

void SkewedImageBinding::ReceiveValue(const engine::Value& value)
{
    SkewedImage* image = _skewedImage.Get();
    auto* reference = value.AsObject<uikit::RectTransform>();
    if (!image || !reference)
        return;
    image->CalculateSkewedVerts(_xShift, *reference);
    // The calculation only stores targets, so without this the old mesh would stay on screen.
    image->SetVerticesDirty();
}

// ---- SmoothImage ----

void SmoothImage::OnPopulateMesh(uikit::VertexHelper& vh)
{
    uikit::Image::OnPopulateMesh(vh);
    std::vector<uikit::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // Only a simple image's quad can be rebuilt; anything shorter is left as the image built it.
    if (stream.size() < 5)
        return;
    const uikit::Vector4 corners[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    // The stream lists triangles, six records for a quad: bottom-left, top-left, top-right,
    // top-right, bottom-right, bottom-left. Records 0, 1, 2 and 4 are therefore the four distinct
    // corners, in the same order as the table above.
    const std::size_t records[4] = {0, 1, 2, 4};
    // Clearing is possible here because the vertices were already copied into the stream.
    vh.Clear();
    for (int i = 0; i < 4; ++i) {
        uikit::UIVertex vertex = stream[records[i]];
        vertex.Uv1 = corners[i];
        vh.AddVert(vertex);
    }
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

// ---- SmoothUIEffect, SmoothUIGlare ----

void SmoothUIEffect::ModifyMesh(uikit::VertexHelper& vh)
{
    if (!IsActiveAndEnabled() || vh.CurrentVertCount() == 0)
        return;
    vh.GetUIVertexStream(_vertices);
    if (_vertices.empty())
        return;
    // The box starts from the first vertex rather than from zero, so a mesh that does not touch
    // the origin still gets its true bounds.
    uikit::Vector2 min {_vertices[0].Position.X, _vertices[0].Position.Y};
    uikit::Vector2 max = min;
    for (const uikit::UIVertex& v : _vertices) {
        min = {std::min(min.X, v.Position.X), std::min(min.Y, v.Position.Y)};
        max = {std::max(max.X, v.Position.X), std::max(max.Y, v.Position.Y)};
    }
    const uikit::Vector2 size {max.X - min.X, max.Y - min.Y};
    // The shared vertices are annotated in place; the triangles stay as they are.
    uikit::UIVertex vertex;
    for (int i = 0; i < vh.CurrentVertCount(); ++i) {
        vh.PopulateUIVertex(vertex, i);
        // The call is virtual: a subclass changes what is written per vertex, while the bounds
        // stay those of the whole mesh.
        ModifyVertex(vertex, min, max, size);
        vh.SetUIVertex(vertex, i);
    }
    // Emptied for the next rebuild; the member vector keeps its capacity, which saves a new
    // allocation.
    _vertices.clear();
}

void SmoothUIEffect::ModifyVertex(
    uikit::UIVertex& vertex, uikit::Vector2 min, uikit::Vector2 /*max*/, uikit::Vector2 size)
{
    // In a box from (0, 0) to (90, 60), a vertex at (45, 15) gets (0.5, 0.25).
    vertex.Uv1 = {(vertex.Position.X - min.X) / size.X, (vertex.Position.Y - min.Y) / size.Y, 0, 0};
}

void SmoothUIGlare::ModifyVertex(uikit::UIVertex& vertex, uikit::Vector2 min, uikit::Vector2 max, uikit::Vector2 size)
{
    // The base call fills the second UVs; the lines after it give every vertex the same normal and
    // tangent. These values are baked into the mesh, so a changed field shows only after a
    // rebuild. The glare colour's alpha is not passed on.
    SmoothUIEffect::ModifyVertex(vertex, min, max, size);
    vertex.Normal = {_glareColor.R, _glareColor.G, _glareColor.B};
    vertex.Tangent = {_glareMultiplier, _baseTime + _timeOffset, _selfMaskAmount, _glarePosition};
}

uikit::Graphic* SmoothUIGlare::Target()
{
    if (!_graphic)
        _graphic = GetGraphic();
    return _graphic.Get();
}

const std::shared_ptr<uikit::Material>& SmoothUIGlare::EnabledMaterial()
{
    // The default material is not adopted, so a graphic without a material of its own is left
    // alone by OnEnable and OnDisable. Nothing is remembered in that case, and the next call looks
    // again.
    if (!_enabledMaterial)
        if (uikit::Graphic* graphic = Target(); graphic && graphic->GetMaterial() != uikit::Material::DefaultMaterial())
            _enabledMaterial = graphic->GetMaterial();
    return _enabledMaterial;
}

void SmoothUIGlare::OnEnable()
{
    SmoothUIEffect::OnEnable();
    uikit::Graphic* graphic = Target();
    // The call to EnabledMaterial has to come first, as it may be what fills the field used on the
    // next line.
    if (EnabledMaterial() && graphic) {
        graphic->SetMaterial(_enabledMaterial);
        graphic->SetVerticesDirty();
    }
    if (_timeCycleResetsOnEnable)
        _baseTime = static_cast<float>(GetWorld().GetTime().RealtimeSinceStartup());
}

void SmoothUIGlare::OnDisable()
{
    SmoothUIEffect::OnDisable();
    uikit::Graphic* graphic = Target();
    // Asking for the enabled material before the swap also captures one that was not adopted
    // earlier, so the next OnEnable can put it back.
    if (EnabledMaterial() && graphic) {
        graphic->SetMaterial(_disabledMaterial); // none: the default material
        graphic->SetVerticesDirty();
    }
}

// ---- SmoothGlare ----

void SmoothGlare::OnEnable()
{
    Init();
}

void SmoothGlare::Init()
{
    uikit::Graphic* image = GetComponent<uikit::Image>();
    if (!image)
        image = GetComponent<uikit::RawImage>();
    // Stored even when null, which is how DoUpdate learns that there is no image.
    _image = image;
    if (!image)
        return;
    if (_useUniqueMaterial) {
        // Its own material: the glare's settings copied, so that this image sweeps on its own.
        _material = _glareMaterial ? std::make_shared<uikit::Material>(*_glareMaterial)
                                   : std::make_shared<uikit::Material>(GlareShader);
        // The copy brings along the source's shader name, so it is set again to keep the glare
        // shader whatever material was assigned.
        _material->ShaderName = GlareShader;
    } else {
        _material = _glareMaterial ? _glareMaterial : std::make_shared<uikit::Material>(GlareShader);
    }
    image->SetMaterial(_material);
    // The settings just applied, for OnValidate to compare against. Materials are compared by
    // pointer, so editing values inside the same material does not trigger another Init.
    _glareMaterialPrev = _glareMaterial;
    _useUniqueMaterialPrev = _useUniqueMaterial;
}

void SmoothGlare::OnValidate()
{
    if (_glareMaterial != _glareMaterialPrev || _useUniqueMaterial != _useUniqueMaterialPrev)
        Init();
}

void SmoothGlareAnimatable::OnEnable()
{
    Init();
    // Order matters here: Init provides the material, NaN forces a difference, and DoUpdate then
    // writes the percentage at once instead of waiting for the next frame.
    _prevGlarePercentage = std::numeric_limits<float>::quiet_NaN(); // the next comparison always differs
    DoUpdate();
}

bool SmoothGlareAnimatable::DoUpdate()
{
    if (!_image.Get())
        return false;
    // Without a material the previous value is not updated either, so the write stays pending
    // until there is one.
    if (GlarePercentage != _prevGlarePercentage && _material) {
        _material->SetFloat(GlarePercentageX, GlarePercentage);
        _prevGlarePercentage = GlarePercentage;
    }
    return true;
}

// ---- ShimmerController ----

void ShimmerController::Start()
{
    _image = GetComponent<uikit::Image>();
    if (uikit::Image* image = _image.Get())
        image->SetMaterial(_shineMat);
}

void ShimmerController::Update()
{
    uikit::Image* image = _image.Get();
    if (!image || !_shineMat)
        return;
    const std::shared_ptr<uikit::Material>& material = image->GetMaterial();
    // The default material is shared between graphics, so writing shimmer values into it would
    // reach beyond this image.
    if (material == uikit::Material::DefaultMaterial())
        return;
    material->SetFloat("_Fraction", _fractionAmount);
    material->SetColor("_Color", _color);
    material->SetFloat("_Width", _width);
    material->SetFloat("_Falloff", _falloff);
}

// ---- CurvyUIMaterialBinding ----

void CurvyUIMaterialBinding::Awake()
{
    PropertyBinding::Awake();
    _image = GetComponent<uikit::Image>();
    // Captured once; a material given to the image later is not followed.
    if (uikit::Image* image = _image.Get())
        _material = image->GetMaterial();
}

void CurvyUIMaterialBinding::ReceiveValue(const engine::Value& value)
{
    const auto* data = value.TryGet<CurvyUIMaterialData>();
    if (!data || !_material)
        return;
    _material->SetFloat(AmplitudeProperty, data->Amplitude);
    _material->SetFloat(WaveCountProperty, data->WaveCount);
}

// ---- SetToGrayscale ----

void SetToGrayscale::Awake()
{
    _image = GetComponent<uikit::Image>();
    // Whatever the image has at this moment counts as the original, so a material to be restored
    // must be set before this component wakes.
    if (uikit::Image* image = _image.Get())
        _originalMat = image->GetMaterial();
}

void SetToGrayscale::SetGreyscale()
{
    if (uikit::Image* image = _image.Get())
        image->SetMaterial(_grayscaleMat);
}

void SetToGrayscale::SetToOriginalMaterial()
{
    if (uikit::Image* image = _image.Get())
        image->SetMaterial(_originalMat);
}

// ---- ClipByRectMask2D ----

void ClipByRectMask2D::Awake()
{
    // A mask assigned beforehand wins over the search through the parents.
    if (!_clipByRectMask2D)
        _clipByRectMask2D = GetComponentInParent<uikit::RectMask2D>(true);
    uikit::RectMask2D* mask = _clipByRectMask2D.Get();
    if (!mask)
        return;
    // The clippables below this object as they are now; later ones are not registered.
    auto visit = [&](auto& self, engine::GameObject& object) -> void {
        // An inactive object ends its whole branch, since none of its children are visited.
        if (!object.ActiveInHierarchy())
            return;
        for (const auto& component : object.Components())
            if (auto* clippable = dynamic_cast<uikit::IClippable*>(component.get());
                clippable && !component->IsDestroyed()) {
                mask->AddClippable(clippable);
                _clippables.push_back(clippable);
            }
        for (const auto& child : object.Children())
            self(self, *child);
    };
    // The walk starts at this object itself, so clippables beside this component are registered
    // too.
    visit(visit, GetGameObject());
}

void ClipByRectMask2D::OnDestroy()
{
    // The mask may already be gone, in which case there is nothing to unregister from.
    if (uikit::RectMask2D* mask = _clipByRectMask2D.Get())
        for (uikit::IClippable* clippable : _clippables)
            mask->RemoveClippable(clippable);
    _clippables.clear();
}

} // namespace ruvo::ui
