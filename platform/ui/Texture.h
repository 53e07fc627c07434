#pragma once

// Textures, sprites and materials are data shared by the graphics that use them (std::shared_ptr), not scene
// objects. A texture keeps its pixels in memory; its version changes with every change of them, so a back end that
// uploads textures knows when to upload again.

#include "platform/media/JpegCodec.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::uikit {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture2D {
public:
    // Largest side accepted; bigger requests are clamped to it rather than allocating without bound.
    static constexpr int MaxSide = 8192;

    // Transparent black pixels.
    Texture2D(int width, int height, std::string name = {});
    explicit Texture2D(media::RgbaImage image, std::string name = {});

    // A 4x4 opaque white texture: what a graphic without its own texture draws with.
    static const std::shared_ptr<Texture2D>& WhiteTexture();

    const std::string& Name() const { return _name; }
    int Width() const { return _image.width; }
    int Height() const { return _image.height; }
    const media::RgbaImage& Image() const { return _image; }
    std::uint64_t Version() const { return _version; }
    FilterMode Filter = FilterMode::Bilinear;
    TextureWrapMode Wrap = TextureWrapMode::Clamp;

    // Rows from the top. Out-of-range reads give transparent black; writes outside are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    // A block of pixels (rows from the top, RGBA) cut to the texture; empty when nothing of it is inside.
    media::RgbaImage GetPixels(int x, int y, int width, int height) const;
    // Writes a block at (x, y), the part outside the texture left out.
    void SetPixels(int x, int y, const media::RgbaImage& block);
    // Replaces the pixels; the image must hold width * height * 4 bytes (else std::invalid_argument).
    void SetImage(media::RgbaImage image);
    // Resizes, dropping the pixels.
    void Reinitialize(int width, int height);
    // Marks the pixels changed after writes through MutableImage.
    void Apply() { ++_version; }
    media::RgbaImage& MutableImage() { return _image; }

private:
    std::string _name;
    media::RgbaImage _image;
    std::uint64_t _version = 1;
};

// A part of a texture drawn as one picture: its rectangle in texture pixels (from the bottom-left), its pivot
// (a fraction of the rectangle), its border for nine-slicing (left, bottom, right, top, in pixels) and how many of
// its pixels make one unit. Its own mesh (vertices relative to the pivot, in units) is its rectangle as two
// triangles unless one is given.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
        float pixelsPerUnit = 100, Vector4 border = {}, std::string name = {});

    const std::string& Name() const { return _name; }
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    Rect TextureRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    Vector4 Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    bool HasBorder() const { return _border.X > 0 || _border.Y > 0 || _border.Z > 0 || _border.W > 0; }
    // The rectangle in texture UVs (0..1, v from the bottom).
    Vector4 OuterUV() const;
    // OuterUV moved in by the border.
    Vector4 InnerUV() const;

    const std::vector<Vector2>& Vertices() const { return _vertices; }
    const std::vector<Vector2>& UV() const { return _uv; }
    const std::vector<std::uint16_t>& Triangles() const { return _triangles; }
    // Replaces the own mesh; vertices in units relative to the pivot. Indices must be in range and a multiple of
    // three (else std::invalid_argument).
    void OverrideGeometry(std::vector<Vector2> vertices, std::vector<Vector2> uv, std::vector<std::uint16_t> triangles);

private:
    std::string _name;
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100;
    Vector4 _border;
    std::vector<Vector2> _vertices;
    std::vector<Vector2> _uv;
    std::vector<std::uint16_t> _triangles;
};

// A shader by name with named properties, as data: what a back end needs to draw with it. The software back end
// draws every material as the default one (texture times vertex colour, alpha blended).
class Material {
public:
    explicit Material(std::string shaderName, std::string name = {})
        : ShaderName(std::move(shaderName))
        , Name(std::move(name))
    { }
    // The toolkit's default material ("UI/Default").
    static const std::shared_ptr<Material>& DefaultMaterial();

    std::string ShaderName;
    std::string Name;
    std::shared_ptr<Texture2D> MainTexture;

    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    void SetColor(const std::string& property, Color value) { _colors[property] = value; }
    void SetVector(const std::string& property, Vector4 value) { _vectors[property] = value; }
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> value) { _textures[property] = value; }
    bool HasProperty(const std::string& property) const;
    // 0, opaque white, zero and null for a property never set.
    float GetFloat(const std::string& property) const;
    Color GetColor(const std::string& property) const;
    Vector4 GetVector(const std::string& property) const;
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;

private:
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
    std::map<std::string, Vector4> _vectors;
    std::map<std::string, std::shared_ptr<Texture2D>> _textures;
};

} // namespace ruvo::uikit
