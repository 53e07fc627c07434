#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ruvo::uikit {

class Texture2D;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// Vertical metrics of a face at a pixel size, from the font's design units (never hinted, so they are the same on
// every machine with the same font file).
struct FontMetrics {
    float Ascender = 0; // above the baseline
    float Descender = 0; // below it, negative
    float LineHeight = 0;
};

struct GlyphInfo {
    bool Present = false; // false: the face has no glyph for it (it draws as the face's missing glyph)
    float Advance = 0; // pixels at the requested size, from design units
    // The bitmap: its size in pixels and its offset from the pen position on the baseline (y up) to its
    // bottom-left corner; its place in the atlas as UVs (x0, y0, x1, y1).
    int Width = 0, Height = 0;
    int OffsetX = 0, OffsetY = 0;
    Vector4 Uv;
};

// A font family through FreeType: a regular face and optional bold, italic and bold-italic faces (a missing style
// uses the regular face). Glyph bitmaps are rendered on first use into one atlas texture (white, coverage in
// alpha) shared by every text with this font. Main thread only.
class Font {
public:
    struct Files {
        std::filesystem::path Regular, Bold, Italic, BoldItalic;
    };
    // Glyphs are rendered at most at this size; larger requests are clamped.
    static constexpr int MaxPixelSize = 300;
    static constexpr int AtlasSize = 1024;

    // nullptr when the regular face cannot be opened (a missing optional face is logged and left out).
    static std::shared_ptr<Font> Load(const Files& files, std::string name = {});
    // DejaVu Sans from Debian's fonts-dejavu-core, loaded once; nullptr when it is not installed.
    static const std::shared_ptr<Font>& Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    int UnitsPerEm() const;
    FontMetrics Metrics(int pixelSize, FontStyle style = FontStyle::Normal) const;
    // Metrics and atlas place of a character at a size (rendered into the atlas on first use).
    const GlyphInfo& Glyph(char32_t character, int pixelSize, FontStyle style = FontStyle::Normal);
    // A picture drawn by code, kept in the atlas beside the glyphs under its key: a square of pixelSize whose coverage
    // draw fills (pixelSize x pixelSize values, rows from the top). Its offset is (0, 0) and its advance the size.
    using CoverageDrawer = std::function<void(int size, std::vector<std::uint8_t>& coverage)>;
    const GlyphInfo& Picture(const std::string& key, int pixelSize, const CoverageDrawer& draw);
    // A picture in colour, kept the same way: width x height pixels that draw fills (RGBA, rows from the top).
    using ColourDrawer = std::function<void(int width, int height, std::vector<std::uint8_t>& rgba)>;
    const GlyphInfo& ColourPicture(const std::string& key, int width, int height, const ColourDrawer& draw);
    // Only the advance, without rendering.
    float Advance(char32_t character, int pixelSize, FontStyle style = FontStyle::Normal) const;
    bool HasCharacter(char32_t character, FontStyle style = FontStyle::Normal) const;

    const std::shared_ptr<Texture2D>& Atlas() const { return _atlas; }

private:
    struct Library;
    struct Face;
    Font() = default;
    const Face& FaceFor(FontStyle style) const;
    bool Place(int width, int height, int& x, int& y);
    // Copies a coverage bitmap into the atlas and fills in the glyph's size and UVs; false when the atlas is full.
    bool Store(const std::uint8_t* rows, int pitch, int width, int height, GlyphInfo& info);
    // The same with all four channels.
    bool StoreColour(const std::vector<std::uint8_t>& rgba, int width, int height, GlyphInfo& info);

    std::string _name;
    std::shared_ptr<Library> _library;
    std::unique_ptr<Face> _faces[4];
    std::shared_ptr<Texture2D> _atlas;
    std::map<std::tuple<char32_t, int, int>, GlyphInfo> _glyphs;
    std::map<std::pair<std::string, int>, GlyphInfo> _pictures;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    bool _atlasFullReported = false;
};

} // namespace ruvo::uikit
