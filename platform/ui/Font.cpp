/*
 * Rasterises characters with FreeType into one atlas texture per font and remembers where each one
 * lies. Load opens up to four style faces, of which the regular one must succeed. A request for a
 * glyph or picture looks in a cache first; on a miss the pixels are made, Place finds room, Store
 * copies coverage into the alpha channel and fills in the UVs, and the entry is cached even when
 * there was no room. Metrics and advances are worked out from font units and do not touch the
 * atlas.
 */
#include "platform/ui/Font.h"

#include "platform/engine/Console.h"
#include "platform/ui/Texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

namespace ruvo::uikit {

// Shared by the font and its faces, so FreeType is shut down when the last of them is gone.
struct Font::Library {
    FT_Library Handle = nullptr;
    ~Library()
    {
        if (Handle)
            FT_Done_FreeType(Handle);
    }
};

// The destructor body runs before Owner is released, so the face is closed while its library is
// still alive.
struct Font::Face {
    FT_Face Handle = nullptr;
    std::shared_ptr<Library> Owner; // the library outlives its faces
    ~Face()
    {
        if (Handle)
            FT_Done_Face(Handle);
    }
};

namespace {
const char* StyleName(int style)
{
    static constexpr const char* names[4] = {"regular", "bold", "italic", "bold italic"};
    return names[style & 3];
}
} // namespace

// Returns null if FreeType cannot start or there is no usable regular face. Another style that is
// not given or fails to open is left out, and FaceFor finds a substitute.
std::shared_ptr<Font> Font::Load(const Files& files, std::string name)
{
    auto library = std::make_shared<Library>();
    if (FT_Init_FreeType(&library->Handle) != 0) {
        engine::Console::LogError("font: FreeType cannot start");
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->_name = std::move(name);
    font->_library = library;
    const std::filesystem::path* paths[4] = {&files.Regular, &files.Bold, &files.Italic, &files.BoldItalic};
    for (int style = 0; style < 4; ++style) {
        if (paths[style]->empty())
            continue;
        auto face = std::make_unique<Face>();
        face->Owner = library;
        // units_per_EM is a divisor in the measuring methods, so a face that reports 0 is turned
        // away here.
        if (FT_New_Face(library->Handle, paths[style]->c_str(), 0, &face->Handle) != 0 || !face->Handle
            || face->Handle->units_per_EM == 0) {
            engine::Console::LogWarning(
                std::string("font: cannot open the ") + StyleName(style) + " face " + paths[style]->string());
            if (style == 0)
                return nullptr;
            continue;
        }
        font->_faces[style] = std::move(face);
    }
    // Catches an empty regular path, which the loop skips without a warning.
    if (!font->_faces[0])
        return nullptr;
    if (font->_name.empty())
        font->_name = font->_faces[0]->Handle->family_name ? font->_faces[0]->Handle->family_name : "Font";
    font->_atlas = std::make_shared<Texture2D>(AtlasSize, AtlasSize, font->_name + " Atlas");
    // White everywhere, coverage in alpha: the texture times the vertex colour gives the text colour.
    font->_atlas->Fill({255, 255, 255, 0});
    return font;
}

// Loaded on the first call and kept for good; a failed load is kept as null and not tried again.
const std::shared_ptr<Font>& Font::Default()
{
    static const std::shared_ptr<Font> font = [] {
        const std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu";
        return Load({folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf", folder / "DejaVuSans-Oblique.ttf",
                        folder / "DejaVuSans-BoldOblique.ttf"},
            "DejaVu Sans");
    }();
    return font;
}

// Defined here because Library and Face are complete types only in this file.
Font::~Font() = default;

// Has a result for any style, as Load gives out no font without a regular face.
const Font::Face& Font::FaceFor(FontStyle style) const
{
    int index = static_cast<int>(style) & 3;
    if (_faces[index])
        return *_faces[index];
    // Bold italic falls back to bold, then italic, then regular.
    if (index == 3 && _faces[1])
        return *_faces[1];
    if (index == 3 && _faces[2])
        return *_faces[2];
    return *_faces[0];
}

int Font::UnitsPerEm() const
{
    return _faces[0]->Handle->units_per_EM;
}

// Scales font units to pixels: at 20 pixels and 2048 units per em, an ascender of 1536 becomes 15.
FontMetrics Font::Metrics(int pixelSize, FontStyle style) const
{
    FT_Face face = FaceFor(style).Handle;
    float scale = static_cast<float>(std::clamp(pixelSize, 1, MaxPixelSize)) / face->units_per_EM;
    return {face->ascender * scale, face->descender * scale, face->height * scale};
}

// Unscaled units keep widths proportional to the size: 1024 of 2048 units at 20 pixels give 10. A
// character the face lacks has index 0 and gets the advance of the missing-glyph shape.
float Font::Advance(char32_t character, int pixelSize, FontStyle style) const
{
    FT_Face face = FaceFor(style).Handle;
    FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0)
        return 0;
    return static_cast<float>(advance) * std::clamp(pixelSize, 1, MaxPixelSize) / face->units_per_EM;
}

bool Font::HasCharacter(char32_t character, FontStyle style) const
{
    return FT_Get_Char_Index(FaceFor(style).Handle, character) != 0;
}

bool Font::Place(int width, int height, int& x, int& y)
{
    // Shelf packing with a pixel of gap, so bilinear sampling never reaches a neighbour.
    if (_shelfX + width + 1 > AtlasSize) {
        // The next shelf starts below the tallest entry of this one: with a shelf height of 18 it
        // begins 19 lower.
        _shelfX = 1;
        _shelfY += _shelfHeight + 1;
        _shelfHeight = 0;
    }
    // The width test refuses an entry that would not fit even an empty shelf with a gap on both
    // sides.
    if (_shelfY + height + 1 > AtlasSize || width + 2 > AtlasSize)
        return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + 1;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

// Leaves info untouched when there is no room.
bool Font::Store(const std::uint8_t* rows, int pitch, int width, int height, GlyphInfo& info)
{
    int x = 0, y = 0;
    if (!Place(width, height, x, y)) {
        if (!_atlasFullReported) {
            // Once: a text that keeps asking for new glyphs would otherwise fill the log.
            _atlasFullReported = true;
            engine::Console::LogWarning("font: the glyph atlas of " + _name + " is full; new glyphs are not drawn");
        }
        return false;
    }
    auto& image = _atlas->MutableImage();
    // Only the alpha byte, at offset 3 of each pixel, is written, so the white from Load stays.
    // Source rows lie pitch bytes apart, which can be more than width.
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            image.pixels[(static_cast<std::size_t>(y + row) * AtlasSize + x + col) * 4 + 3]
                = rows[static_cast<std::ptrdiff_t>(row) * pitch + col];
    _atlas->Apply();
    info.Width = width;
    info.Height = height;
    // Atlas rows run from the top; UVs from the bottom.
    float size = AtlasSize;
    // If the atlas were 1024 high, an entry at y 256 with height 256 would get V from 0.5 to 0.75.
    info.Uv = {x / size, 1 - (y + height) / size, (x + width) / size, 1 - y / size};
    return true;
}

bool Font::StoreColour(const std::vector<std::uint8_t>& rgba, int width, int height, GlyphInfo& info)
{
    // Placed like a glyph, then the colour channels written over the atlas's white.
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = rgba[i * 4 + 3];
    if (!Store(alpha.data(), width, width, height, info))
        return false;
    auto& image = _atlas->MutableImage();
    // Store reports the place only as UVs, so the pixel position is worked back from them;
    // rounding removes the float error.
    const int x = static_cast<int>(std::lround(info.Uv.X * AtlasSize));
    const int y = static_cast<int>(std::lround((1 - info.Uv.W) * AtlasSize));
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            for (int channel = 0; channel < 3; ++channel)
                image.pixels[(static_cast<std::size_t>(y + row) * AtlasSize + x + col) * 4 + channel]
                    = rgba[(static_cast<std::size_t>(row) * width + col) * 4 + channel];
    _atlas->Apply();
    return true;
}

// The drawer runs only on a cache miss, with the clamped size and a zeroed buffer of one byte per
// pixel.
const GlyphInfo& Font::Picture(const std::string& key, int pixelSize, const CoverageDrawer& draw)
{
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto id = std::make_pair(key, pixelSize);
    if (auto it = _pictures.find(id); it != _pictures.end())
        return it->second;
    GlyphInfo info;
    info.Present = true;
    info.Advance = static_cast<float>(pixelSize);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(pixelSize) * pixelSize, 0);
    if (draw)
        draw(pixelSize, coverage);
    // The drawer may have resized its buffer; Store reads the full square, so the size is restored
    // first.
    coverage.resize(static_cast<std::size_t>(pixelSize) * pixelSize, 0);
    Store(coverage.data(), pixelSize, pixelSize, pixelSize, info);
    return _pictures.emplace(std::move(id), info).first->second;
}

// Cached by key and height, in the same map as Picture. The width is not part of the id.
const GlyphInfo& Font::ColourPicture(const std::string& key, int width, int height, const ColourDrawer& draw)
{
    width = std::clamp(width, 1, MaxPixelSize);
    height = std::clamp(height, 1, MaxPixelSize);
    auto id = std::make_pair(key, height);
    if (auto it = _pictures.find(id); it != _pictures.end())
        return it->second;
    GlyphInfo info;
    info.Present = true;
    info.Advance = static_cast<float>(width);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    if (draw)
        draw(width, height, rgba);
    rgba.resize(static_cast<std::size_t>(width) * height * 4, 0);
    StoreColour(rgba, width, height, info);
    return _pictures.emplace(std::move(id), info).first->second;
}

// A missing character has Present false but still gets the face's glyph 0. A space has an empty
// bitmap, so just its advance is cached.
const GlyphInfo& Font::Glyph(char32_t character, int pixelSize, FontStyle style)
{
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto key = std::make_tuple(character, pixelSize, static_cast<int>(style) & 3);
    if (auto it = _glyphs.find(key); it != _glyphs.end())
        return it->second;
    GlyphInfo info;
    FT_Face face = FaceFor(style).Handle;
    FT_UInt index = FT_Get_Char_Index(face, character);
    info.Present = index != 0;
    info.Advance = Advance(character, pixelSize, style);
    // The face keeps the last size set, so it is set again on each miss. Store copies one byte per
    // pixel, which is why only the gray bitmap mode is accepted.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0
        && FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) == 0
        && face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        if (w > 0 && h > 0 && Store(bitmap.buffer, bitmap.pitch, w, h, info)) {
            // The bottom edge relative to the baseline: a top of 10 and a height of 14 give -4, a
            // glyph reaching below the line.
            info.OffsetX = face->glyph->bitmap_left;
            info.OffsetY = face->glyph->bitmap_top - h;
        }
    }
    return _glyphs.emplace(key, info).first->second;
}

} // namespace ruvo::uikit
