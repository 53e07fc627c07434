// Feeds arbitrary bytes as a font file (fonts arrive with downloaded content). Whatever they hold, loading
// gives a font or none without failing, and a font that loads answers metrics, advances and glyphs at the
// sizes texts use, each glyph placed inside the atlas.
#include "platform/ui/Font.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Removes the scratch file when the fuzzer exits.
struct ScratchFile {
    fs::path Path = fs::temp_directory_path() / ("ruvo-font-fuzz-" + std::to_string(getpid()));
    ~ScratchFile()
    {
        std::error_code ignored;
        fs::remove(Path, ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo::uikit;
    static const ScratchFile file;
    {
        std::ofstream out(file.Path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto font = Font::Load({file.Path, {}, {}, {}}, "fuzzed");
    if (!font)
        return 0;
    (void)font->UnitsPerEm();
    const auto largest = font->Metrics(Font::MaxPixelSize + 1);
    Require(std::isfinite(largest.Ascender) && std::isfinite(largest.Descender) && std::isfinite(largest.LineHeight));
    for (const int pixelSize : {1, 16, 64}) {
        const auto metrics = font->Metrics(pixelSize, FontStyle::Bold);
        Require(
            std::isfinite(metrics.Ascender) && std::isfinite(metrics.Descender) && std::isfinite(metrics.LineHeight));
        for (const char32_t character : {U'A', U'g', U'\u00e9', U'\u263a', U'\0', U'\U0010FFFF'}) {
            (void)font->HasCharacter(character);
            Require(std::isfinite(font->Advance(character, pixelSize)));
            const GlyphInfo& glyph = font->Glyph(character, pixelSize);
            Require(glyph.Width >= 0 && glyph.Height >= 0 && glyph.Width <= Font::AtlasSize
                && glyph.Height <= Font::AtlasSize);
            for (const float uv : {glyph.Uv.X, glyph.Uv.Y, glyph.Uv.Z, glyph.Uv.W})
                Require(uv >= 0 && uv <= 1);
        }
    }
    return 0;
}
