/*
 * Holds what UI elements draw with: textures as RGBA bytes in memory, sprites as rectangles of a
 * texture with a ready-made quad, and materials as named values. The pixel methods rely on the
 * buffer holding exactly width x height x 4 bytes, so whatever replaces the image either builds it
 * to that size or checks it first. Writing pixels raises the texture's version, which tells a user
 * of the texture that its content changed.
 */
#include "platform/ui/Texture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ruvo::uikit {

namespace {
// Clamps a bad size instead of throwing, so a negative side gives an empty image. The pixels start
// as transparent black.
media::RgbaImage Blank(int width, int height)
{
    media::RgbaImage image;
    image.width = std::clamp(width, 0, Texture2D::MaxSide);
    image.height = std::clamp(height, 0, Texture2D::MaxSide);
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    return image;
}
} // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : _name(std::move(name))
    , _image(Blank(width, height))
{ }

Texture2D::Texture2D(media::RgbaImage image, std::string name)
    : _name(std::move(name))
{
    // Goes through SetImage for its size check, so this constructor throws when the pixels do not
    // match.
    SetImage(std::move(image));
}

const std::shared_ptr<Texture2D>& Texture2D::WhiteTexture()
{
    // Built on the first call and shared by all callers, so painting on it would show wherever it
    // is used.
    static const std::shared_ptr<Texture2D> white = [] {
        auto texture = std::make_shared<Texture2D>(4, 4, "White");
        texture->Fill({255, 255, 255, 255});
        return texture;
    }();
    return white;
}

Color32 Texture2D::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _image.width || y >= _image.height)
        return {0, 0, 0, 0};
    // Rows lie one after another, four bytes to a pixel: (2, 1) in a texture 4 wide starts at byte
    // (1 * 4 + 2) * 4 = 24.
    const std::uint8_t* p = &_image.pixels[(static_cast<std::size_t>(y) * _image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 color)
{
    if (x < 0 || y < 0 || x >= _image.width || y >= _image.height)
        return;
    std::uint8_t* p = &_image.pixels[(static_cast<std::size_t>(y) * _image.width + x) * 4];
    p[0] = color.R;
    p[1] = color.G;
    p[2] = color.B;
    p[3] = color.A;
    ++_version;
}

void Texture2D::Fill(Color32 color)
{
    // One pixel, then copies of what is filled so far, each twice as long: a few calls for the whole
    // texture instead of a store per channel, which debug and instrumented builds pay dearly for (a font's
    // atlas is a million pixels).
    auto& pixels = _image.pixels;
    const std::size_t size = pixels.size() / 4 * 4;
    if (size > 0) {
        const std::uint8_t first[4] = {color.R, color.G, color.B, color.A};
        std::memcpy(pixels.data(), first, sizeof first);
        // For 5 pixels, 20 bytes, the filled part grows 4, 8, 16, and the last copy is cut to the
        // 4 bytes left. A copy is never longer than the part already filled, so source and target
        // do not overlap, as memcpy requires.
        for (std::size_t filled = 4; filled < size; filled *= 2)
            std::memcpy(pixels.data() + filled, pixels.data(), std::min(filled, size - filled));
    }
    ++_version;
}

// Returns only the part inside the texture, which may be smaller than asked: x = -2 with width 5
// gives columns 0 to 2. The far edges are added up in 64 bits so that a huge width cannot
// overflow, and no overlap gives an empty image.
media::RgbaImage Texture2D::GetPixels(int x, int y, int width, int height) const
{
    int x0 = std::clamp(x, 0, _image.width), y0 = std::clamp(y, 0, _image.height);
    int x1 = static_cast<int>(
        std::clamp(static_cast<long long>(x) + std::max(width, 0), 0LL, static_cast<long long>(_image.width)));
    int y1 = static_cast<int>(
        std::clamp(static_cast<long long>(y) + std::max(height, 0), 0LL, static_cast<long long>(_image.height)));
    media::RgbaImage block;
    if (x1 <= x0 || y1 <= y0)
        return block;
    block.width = x1 - x0;
    block.height = y1 - y0;
    block.pixels.reserve(static_cast<std::size_t>(block.width) * block.height * 4);
    for (int row = y0; row < y1; ++row) {
        auto begin = _image.pixels.begin() + (static_cast<std::ptrdiff_t>(row) * _image.width + x0) * 4;
        block.pixels.insert(block.pixels.end(), begin, begin + static_cast<std::ptrdiff_t>(block.width) * 4);
    }
    return block;
}

// Overwrites, alpha included, without blending. Parts that hang over the edge are skipped, and a
// block whose pixels do not match its size is ignored without raising the version.
void Texture2D::SetPixels(int x, int y, const media::RgbaImage& block)
{
    if (block.width <= 0 || block.height <= 0
        || block.pixels.size() != static_cast<std::size_t>(block.width) * block.height * 4)
        return;
    for (int row = 0; row < block.height; ++row) {
        long long ty = static_cast<long long>(y) + row;
        if (ty < 0 || ty >= _image.height)
            continue;
        for (int col = 0; col < block.width; ++col) {
            long long tx = static_cast<long long>(x) + col;
            if (tx < 0 || tx >= _image.width)
                continue;
            const std::uint8_t* src = &block.pixels[(static_cast<std::size_t>(row) * block.width + col) * 4];
            std::uint8_t* dst = &_image.pixels[(static_cast<std::size_t>(ty) * _image.width + tx) * 4];
            std::copy(src, src + 4, dst);
        }
    }
    ++_version;
}

void Texture2D::SetImage(media::RgbaImage image)
{
    // The limits are tested before the product is formed, and the throw comes before any change,
    // so a refused image leaves the old one in place.
    if (image.width < 0 || image.height < 0 || image.width > MaxSide || image.height > MaxSide
        || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        throw std::invalid_argument("texture pixels do not match the size");
    _image = std::move(image);
    ++_version;
}

void Texture2D::Reinitialize(int width, int height)
{
    _image = Blank(width, height);
    ++_version;
}

std::shared_ptr<Sprite> Sprite::Create(
    std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border, std::string name)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->_name = std::move(name);
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    // A scale of zero or less falls back to 100, which also keeps the divisions below from
    // dividing by zero.
    sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->_border = border;
    float ppu = sprite->_pixelsPerUnit;
    // The pivot is a fraction of the rectangle and becomes the origin: 100 x 50 pixels with pivot
    // (0.5, 0.5) at 100 per unit spans -0.5 to 0.5 and -0.25 to 0.25.
    float x0 = -pivot.X * rect.Width / ppu, y0 = -pivot.Y * rect.Height / ppu;
    float x1 = x0 + rect.Width / ppu, y1 = y0 + rect.Height / ppu;
    // Reads the texture and rectangle set above, so it has to come after them.
    Vector4 uv = sprite->OuterUV();
    sprite->_vertices = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    sprite->_uv = {{uv.X, uv.Y}, {uv.X, uv.W}, {uv.Z, uv.W}, {uv.Z, uv.Y}};
    sprite->_triangles = {0, 1, 2, 2, 3, 0};
    return sprite;
}

Vector4 Sprite::OuterUV() const
{
    // Without a texture, or with an empty one, the divisor is 1 and the result is in plain pixels.
    float w = _texture && _texture->Width() > 0 ? static_cast<float>(_texture->Width()) : 1;
    float h = _texture && _texture->Height() > 0 ? static_cast<float>(_texture->Height()) : 1;
    return {_rect.XMin() / w, _rect.YMin() / h, _rect.XMax() / w, _rect.YMax() / h};
}

Vector4 Sprite::InnerUV() const
{
    float w = _texture && _texture->Width() > 0 ? static_cast<float>(_texture->Width()) : 1;
    float h = _texture && _texture->Height() > 0 ? static_cast<float>(_texture->Height()) : 1;
    // The border moves each edge inwards: 8 pixels all round in a full 64-pixel texture give 0.125
    // to 0.875.
    return {(_rect.XMin() + _border.X) / w, (_rect.YMin() + _border.Y) / h, (_rect.XMax() - _border.Z) / w,
        (_rect.YMax() - _border.W) / h};
}

void Sprite::OverrideGeometry(
    std::vector<Vector2> vertices, std::vector<Vector2> uv, std::vector<std::uint16_t> triangles)
{
    // Checked before anything is assigned, so a throw leaves the old mesh whole. An index past the
    // last vertex would make drawing read outside the array.
    if (uv.size() != vertices.size() || triangles.size() % 3 != 0
        || std::any_of(triangles.begin(), triangles.end(), [&](std::uint16_t i) { return i >= vertices.size(); }))
        throw std::invalid_argument("sprite geometry is inconsistent");
    _vertices = std::move(vertices);
    _uv = std::move(uv);
    _triangles = std::move(triangles);
}

const std::shared_ptr<Material>& Material::DefaultMaterial()
{
    static const std::shared_ptr<Material> material = std::make_shared<Material>("UI/Default", "Default UI Material");
    return material;
}

bool Material::HasProperty(const std::string& property) const
{
    // The getters return a default for a missing name, so only this tells a stored zero or white
    // from no value. Each kind has its own table, and one name may be in several.
    return _floats.contains(property) || _colors.contains(property) || _vectors.contains(property)
        || _textures.contains(property);
}

float Material::GetFloat(const std::string& property) const
{
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const
{
    auto it = _colors.find(property);
    return it == _colors.end() ? Colors::White : it->second;
}

Vector4 Material::GetVector(const std::string& property) const
{
    auto it = _vectors.find(property);
    return it == _vectors.end() ? Vector4 {} : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const
{
    auto it = _textures.find(property);
    return it == _textures.end() ? nullptr : it->second;
}

} // namespace ruvo::uikit
