/*
 * Turns a string, with or without markup, into placed characters, glyphs, lines, words, links and
 * underlines, and then into the textured quads of a UI element. Generate parses the text into
 * runs, Layout breaks and places them at one font size, and AddSourceData ties the result back to
 * the source text; best fit repeats Layout at several sizes first. The element packs its fields
 * into settings and uses this same generator for its preferred sizes and for its mesh, keeping the
 * answers in _preferred and _layout. Setters reach TextChanged only when a value really changes.
 * Link lookup reads _layout, so it answers for the last mesh built, not for text set since.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextSprites.h"
#include "platform/ui/Texture.h"

#include <algorithm>
#include <cmath>

namespace ruvo::uikit {

namespace {

// One character with its run's settings resolved. Items fills it by position, so the order of the
// fields matters. Sprite and Link point into the runs, which must outlive the items and must not
// be moved or resized meanwhile.
struct Item {
    char32_t C = 0;
    int Size = 0;
    FontStyle Style = FontStyle::Normal;
    std::optional<Color> Colour;
    float Advance = 0;
    bool Underline = false;
    const std::optional<InlineSprite>* Sprite = nullptr;
    const std::optional<std::string>* Link = nullptr;
};

// The styles are bit flags joined with OR, so a run can add to the base style but not take from
// it.
FontStyle Combine(FontStyle base, FontStyle run)
{
    return static_cast<FontStyle>(static_cast<int>(base) | static_cast<int>(run));
}

std::vector<Item> Items(const std::vector<TextRun>& runs, const TextGenerationSettings& settings, int size)
{
    std::vector<Item> items;
    for (const TextRun& run : runs)
        for (char32_t c : run.Text) {
            // A run's own size replaces the base size and therefore does not shrink or grow with
            // best fit; SizeChange is added afterwards. A base of 14 with a change of -20 gives
            // -6, which is clamped to 1.
            Item item {c, std::clamp(run.Size.value_or(size) + run.SizeChange, 1, Font::MaxPixelSize),
                Combine(settings.Style, run.Style), run.Colour, 0, run.Underline, run.Sprite ? &run.Sprite : nullptr,
                run.Link ? &run.Link : nullptr};
            // A sprite brings its own advance instead of the font's. A line break keeps 0, so it
            // adds nothing to its line's width.
            if (item.Sprite)
                item.Advance = TextSprites::Advance(TextSprites::Find(**item.Sprite), item.Size);
            else if (c != '\n')
                item.Advance = settings.Font->Advance(c, item.Size, item.Style);
            items.push_back(item);
        }
    return items;
}

// The entry's rectangle of its texture sampled into width x height pixels (RGBA, rows from the top); the part of
// the rectangle outside the texture is transparent.
void CutFromTexture(const TextSprite& sprite, int width, int height, std::vector<std::uint8_t>& rgba)
{
    const Rect& region = sprite.Region;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            // Samples at pixel centres, nearest texel: a region 4 wide cut to 2 pixels reads at X
            // + 1 and X + 3. The buffer must already hold width * height * 4 bytes, as it is
            // written by index.
            const float sx = region.X + (static_cast<float>(col) + 0.5F) * region.Width / static_cast<float>(width);
            const float sy = region.Y + (static_cast<float>(row) + 0.5F) * region.Height / static_cast<float>(height);
            // The bounds are tested on the floats, because a cast truncates toward zero and would
            // turn -0.5 into texel 0.
            const Color32 pixel = sx >= 0 && sy >= 0 && sx < static_cast<float>(sprite.Texture->Width())
                    && sy < static_cast<float>(sprite.Texture->Height())
                ? sprite.Texture->GetPixel(static_cast<int>(sx), static_cast<int>(sy))
                : Color32 {0, 0, 0, 0};
            const std::size_t at = (static_cast<std::size_t>(row) * width + col) * 4;
            rgba[at] = pixel.R;
            rgba[at + 1] = pixel.G;
            rgba[at + 2] = pixel.B;
            rgba[at + 3] = pixel.A;
        }
}

// The only characters a line may wrap after. A no-break space is not among them, so it holds its
// neighbours together and counts toward the visible width.
bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t';
}

// Works in four passes: items, line ranges, metrics per line, then placement of the lines that
// fit. It has no side effects, so best fit can call it for trial sizes and discard the results.
TextLayout Layout(const std::vector<TextRun>& runs, const TextGenerationSettings& settings, int size)
{
    TextLayout layout;
    layout.FontSizeUsed = size;
    // Without a font nothing can be measured: the layout stays empty apart from its size, and
    // AddSourceData then finds no characters to number.
    if (!settings.Font)
        return layout;
    std::vector<Item> items = Items(runs, settings, size);
    const float width = settings.Extents.Width;
    const bool wrap = settings.HorizontalOverflow == HorizontalWrapMode::Wrap;
    // Tolerance for float sums, so that text measured at its preferred size still fits a rectangle
    // of just that size.
    constexpr float slack = 1e-3f;

    // Lines as ranges of items.
    struct Range {
        std::size_t Begin, End;
    };
    std::vector<Range> ranges;
    std::size_t start = 0;
    float lineWidth = 0;
    std::size_t breakAt = 0; // the item after the last space of this line; 0 for none
    bool hasBreak = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.C == '\n') {
            // The break belongs to the line it ends, so the ranges cover all items without gaps
            // and an index into Characters equals the item's index.
            ranges.push_back({start, i + 1});
            start = i + 1;
            lineWidth = 0;
            hasBreak = false;
            continue;
        }
        // Spaces never start a new line; they hang past the edge. The test i > start leaves at
        // least one character on each line, so a rectangle narrower than a single character cannot
        // produce empty lines.
        if (wrap && !IsSpace(item.C) && i > start && lineWidth + item.Advance > width + slack) {
            // Cuts after the last space, or before this character when the line has none. With a
            // width of 50 and advances of 10, "abc defgh" overflows at 'e' (50 + 10): the cut is
            // 4, the first line keeps "abc " and 'd' moves down.
            std::size_t cut = hasBreak ? breakAt : i;
            ranges.push_back({start, cut});
            start = cut;
            lineWidth = 0;
            // The part of the word already passed moves to the new line, so its width is summed
            // again; in the example above 'd' gives 10 before 'e' is added.
            for (std::size_t k = start; k < i; ++k)
                lineWidth += items[k].Advance;
            hasBreak = false;
        }
        lineWidth += item.Advance;
        if (IsSpace(item.C)) {
            breakAt = i + 1;
            hasBreak = true;
        }
    }
    // Added even when empty: an empty text still has one line, and a text ending in '\n' has an
    // empty last line, which gives a caret somewhere to stand.
    ranges.push_back({start, items.size()});

    struct LineMetrics {
        float Ascent, Height, Width;
    };
    std::vector<LineMetrics> metrics;
    const float spacing = std::isfinite(settings.LineSpacing) ? settings.LineSpacing : 1.0f;
    for (const Range& range : ranges) {
        // run counts every advance, while visible is copied from it only at a non-space. Inner
        // spaces therefore count and trailing ones do not, which keeps centred and right-aligned
        // lines from shifting by spaces nobody sees.
        float ascent = 0, height = 0, visible = 0, run = 0;
        bool any = false;
        for (std::size_t k = range.Begin; k < range.End; ++k) {
            const Item& item = items[k];
            if (item.C == '\n')
                continue;
            FontMetrics m = settings.Font->Metrics(item.Size, item.Style);
            ascent = std::max(ascent, m.Ascender);
            height = std::max(height, m.LineHeight);
            any = true;
            run += item.Advance;
            if (!IsSpace(item.C))
                visible = run;
        }
        // A line with no characters but its break takes the height of the base font, so blank
        // lines keep their place.
        if (!any) {
            FontMetrics m = settings.Font->Metrics(size, settings.Style);
            ascent = m.Ascender;
            height = m.LineHeight;
        }
        metrics.push_back({ascent, height * spacing, visible});
    }

    // Lines that fit.
    std::size_t shown = ranges.size();
    float blockHeight = 0;
    for (std::size_t l = 0; l < ranges.size(); ++l) {
        // Stops at the first line that does not fit, even if a later one is lower. With a height
        // of 50 and lines of 20, two are shown and blockHeight stays 40; when the first line is
        // too high, none is shown.
        if (settings.VerticalOverflow == VerticalWrapMode::Truncate
            && blockHeight + metrics[l].Height > settings.Extents.Height + slack) {
            shown = l;
            layout.Truncated = true;
            break;
        }
        blockHeight += metrics[l].Height;
    }
    layout.BlockHeight = blockHeight;

    // TextAnchor lists three columns for each of three rows, and this arithmetic depends on that
    // order: MiddleRight is 5, giving column 2 and row 1.
    int column = static_cast<int>(settings.Alignment) % 3, row = static_cast<int>(settings.Alignment) / 3;
    // Y grows upward, so lines are placed by subtracting from the top edge. In a height of 100 a
    // block of 40 starts 30 lower when centred and 60 lower at the bottom; a block that is too
    // high gives a negative shift and sticks out above.
    float top = settings.Extents.YMax();
    if (row == 1)
        top -= (settings.Extents.Height - blockHeight) / 2;
    else if (row == 2)
        top -= settings.Extents.Height - blockHeight;
    int characters = 0;
    for (std::size_t l = 0; l < shown; ++l) {
        const Range& range = ranges[l];
        const LineMetrics& m = metrics[l];
        float x = settings.Extents.XMin();
        if (column == 1)
            x += (settings.Extents.Width - m.Width) / 2;
        else if (column == 2)
            x += settings.Extents.Width - m.Width;
        // The ascent is not scaled by the line spacing, so extra spacing opens below a line and
        // the first line stays at the top of the block.
        float baseline = top - m.Ascent;
        const int lineStart = characters;
        float descender = baseline;
        layout.BlockWidth = std::max(layout.BlockWidth, m.Width);
        for (std::size_t k = range.Begin; k < range.End; ++k) {
            const Item& item = items[k];
            FontMetrics fm = settings.Font->Metrics(item.Size, item.Style);
            const bool visible = item.C != '\n' && !IsSpace(item.C) && item.C != 0x200B;
            // The item index is only a provisional source index; AddSourceData replaces it with
            // the position in the original text.
            layout.Characters.push_back({{x, baseline}, item.Advance, static_cast<int>(k), baseline + fm.Ascender,
                baseline + fm.Descender, visible});
            descender = std::min(descender, baseline + fm.Descender);
            if (item.Link) {
                // A link tag may hold several runs (a bold word inside it): characters of one id that follow each
                // other are one link.
                auto& links = layout.Links;
                if (!links.empty() && links.back().Id == **item.Link
                    && links.back().FirstCharIdx + links.back().CharCount == characters)
                    ++links.back().CharCount;
                else
                    links.push_back({**item.Link, characters, 1});
            }
            // Placed glyphs copy the sprite instead of pointing to it, because the layout outlives
            // the runs it was made from.
            if (item.C != '\n' && !IsSpace(item.C))
                layout.Glyphs.push_back({item.C, item.Size, item.Style, item.Colour, {x, baseline},
                    item.Sprite ? *item.Sprite : std::optional<InlineSprite>(), characters});
            ++characters;
            if (item.Underline && item.C != '\n') {
                auto& spans = layout.Underlines;
                // Exact float comparison works here because X1 and the next x come from the same
                // sum. A new line, colour or size starts another span, since each span is drawn as
                // one quad with one colour and thickness.
                if (!spans.empty() && spans.back().Baseline == baseline && spans.back().X1 == x
                    && spans.back().Colour == item.Colour && spans.back().Size == item.Size)
                    spans.back().X1 = x + item.Advance;
                else
                    spans.push_back({x, x + item.Advance, baseline, item.Size, item.Colour});
            }
            x += item.Advance;
        }
        layout.Lines.push_back({lineStart, m.Height, top, m.Width, characters - 1, top, descender, baseline});
        top -= m.Height;
    }
    return layout;
}

// The zero-width space separates words although it has no width. Apostrophes and hyphens are not
// separators, so "don't" is one word.
bool IsWordCharacter(char32_t c)
{
    return !IsSpace(c) && c != '\n' && c != '\r' && c != 0x200B
        && std::u32string_view(U".,;:!?").find(c) == std::u32string_view::npos;
}

// Source indices (the layout numbers its characters in run order) and words, from the text the runs came from.
// Markup shows no characters, so each laid-out character is the next source character past any tag or escape mark
// in front of it.
void AddSourceData(TextLayout& layout, std::string_view text, const std::vector<TextRun>& runs, bool richText)
{
    std::u32string source = RichText::DecodeUtf8(text);
    std::vector<char32_t> shown;
    std::size_t cursor = 0;
    for (const TextRun& run : runs)
        for (char32_t c : run.Text) {
            // Truncated lines have no entry in Characters, so the walk ends with the last
            // character laid out.
            if (shown.size() >= layout.Characters.size())
                break;
            // For "a<b>b</b>", 'a' is found at 0. For the shown 'b' the cursor stands on '<',
            // jumps past '>' to 4 and matches there. Comparing before skipping lets a '<' that is
            // itself shown match instead of being taken for a tag.
            while (richText && cursor < source.size() && source[cursor] != c) {
                if (source[cursor] == '<') {
                    std::size_t end = source.find('>', cursor);
                    cursor = end == std::u32string::npos ? cursor + 1 : end + 1;
                } else {
                    ++cursor;
                }
            }
            layout.Characters[shown.size()].SourceIndex = static_cast<int>(std::min(cursor, source.size()));
            shown.push_back(c);
            ++cursor;
        }
    // Words are found in the character sequence and not per line, so a long word broken over two
    // lines remains one word.
    for (std::size_t i = 0; i < shown.size();) {
        if (!IsWordCharacter(shown[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end + 1 < shown.size() && IsWordCharacter(shown[end + 1]))
            ++end;
        layout.Words.push_back({static_cast<int>(i), static_cast<int>(end)});
        i = end + 1;
    }
}

std::vector<TextRun> RunsOf(std::string_view text, const TextGenerationSettings& settings)
{
    return settings.RichText ? RichText::Parse(text) : RichText::Plain(text);
}

// Decides whether a trial size is acceptable. When wrapping, the width is not tested because line
// breaking deals with it; a text that overflows vertically is never marked Truncated, so its
// height is compared here.
bool Fits(const TextLayout& layout, const TextGenerationSettings& settings)
{
    if (layout.Truncated)
        return false;
    if (settings.VerticalOverflow == VerticalWrapMode::Overflow && layout.BlockHeight > settings.Extents.Height + 1e-3f)
        return false;
    return settings.HorizontalOverflow == HorizontalWrapMode::Wrap
        || layout.BlockWidth <= settings.Extents.Width + 1e-3f;
}

} // namespace

namespace TextGenerator {

TextLayout Generate(std::string_view text, const TextGenerationSettings& settings)
{
    auto runs = RunsOf(text, settings);
    int size = std::clamp(settings.FontSize, 1, Font::MaxPixelSize);
    if (!settings.ResizeTextForBestFit) {
        TextLayout layout = Layout(runs, settings, size);
        AddSourceData(layout, text, runs, settings.RichText);
        return layout;
    }
    int low = std::clamp(settings.ResizeTextMinSize, 1, Font::MaxPixelSize);
    // A maximum below the minimum is raised to it, which leaves one candidate and skips the
    // search.
    int high = std::clamp(settings.ResizeTextMaxSize, low, Font::MaxPixelSize);
    // A wrapped text grows taller with its size, so the largest size that fits is found by halving.
    while (low < high) {
        // Rounding up is what ends the loop: with 10 and 11 left, the middle is 11 and either
        // outcome closes the range. Rounding down would give 10 and set low to 10 forever.
        int middle = (low + high + 1) / 2;
        if (Fits(Layout(runs, settings, middle), settings))
            low = middle;
        else
            high = middle - 1;
    }
    // The last trial may have been another size, so the chosen one is laid out again. If nothing
    // fitted, low is still the minimum and the result may be truncated.
    TextLayout layout = Layout(runs, settings, low);
    AddSourceData(layout, text, runs, settings.RichText);
    return layout;
}

float PreferredWidth(std::string_view text, const TextGenerationSettings& settings)
{
    // Truncation is off so that every line counts, and best fit is off so that the answer comes
    // from FontSize and does not depend on the present rectangle.
    TextGenerationSettings s = settings;
    s.HorizontalOverflow = HorizontalWrapMode::Overflow;
    s.VerticalOverflow = VerticalWrapMode::Overflow;
    s.ResizeTextForBestFit = false;
    return Generate(text, s).BlockWidth;
}

float PreferredHeight(std::string_view text, const TextGenerationSettings& settings)
{
    TextGenerationSettings s = settings;
    s.VerticalOverflow = VerticalWrapMode::Overflow;
    s.ResizeTextForBestFit = false;
    return Generate(text, s).BlockHeight;
}

} // namespace TextGenerator

void Text::SetText(std::string text)
{
    Change(_text, std::move(text));
}

void Text::MarkLayout()
{
    if (RectTransform* rect = GetRectTransform())
        CanvasUpdateRegistry::Of(GetWorld()).MarkLayout(*rect);
}

void Text::TextChanged()
{
    SetVerticesDirty();
    // The old answers are set aside and the cache emptied first; otherwise the calls below would
    // return the stored values and no change would be noticed.
    Preferred before = _preferred;
    _preferred = {};
    // Only a layout asks for the preferred size: when none has, there is none to tell; when one has, it is told
    // only if the answer changed.
    if (!before.Width && !before.Height)
        return;
    // Measures only what was asked for before. If both sizes are unchanged, the calls have
    // refilled the cache, so the next change has something to compare with.
    bool changed
        = (before.Width && *before.Width != PreferredWidth()) || (before.Height && *before.Height != PreferredHeight());
    if (changed)
        MarkLayout();
}

void Text::OnEnable()
{
    Graphic::OnEnable();
    MarkLayout();
}

void Text::OnDisable()
{
    Graphic::OnDisable();
    MarkLayout();
}

void Text::OnSettingWritten()
{
    Graphic::OnSettingWritten();
    // Unlike TextChanged, this drops the cached sizes without comparing them and marks the layout
    // unconditionally.
    _preferred = {};
    MarkLayout();
}

std::shared_ptr<Font> Text::GetFont() const
{
    return _font ? _font : Font::Default();
}

void Text::SetFont(std::shared_ptr<Font> font)
{
    if (font == _font)
        return;
    _font = std::move(font);
    // The font's atlas is the element's main texture, so a new font needs a new material state as
    // well as new vertices.
    SetMaterialDirty();
    TextChanged();
}

void Text::SetFontSize(int size)
{
    // Clamping before the comparison means that setting 0 and then -5 stores 1 both times, and the
    // second call changes nothing.
    Change(_fontSize, std::clamp(size, 1, Font::MaxPixelSize));
}

void Text::SetFontStyle(FontStyle style)
{
    Change(_fontStyle, style);
}

void Text::SetLineSpacing(float spacing)
{
    // A NaN is unequal to itself, so storing one would make every later call with NaN count as a
    // change and rebuild the mesh.
    Change(_lineSpacing, std::isfinite(spacing) ? spacing : 1.0f);
}

void Text::SetSupportRichText(bool richText)
{
    Change(_richText, richText);
}

void Text::SetAlignment(TextAnchor alignment)
{
    Change(_alignment, alignment);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode)
{
    Change(_horizontal, mode);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode)
{
    Change(_vertical, mode);
}

void Text::SetResizeTextForBestFit(bool bestFit)
{
    Change(_bestFit, bestFit);
}

void Text::SetResizeTextMinSize(int size)
{
    // May exceed the maximum for a while, so the two limits can be set in either order; Generate
    // reconciles them.
    Change(_minSize, std::clamp(size, 1, Font::MaxPixelSize));
}

void Text::SetResizeTextMaxSize(int size)
{
    Change(_maxSize, std::clamp(size, 1, Font::MaxPixelSize));
}

TextGenerationSettings Text::GenerationSettings() const
{
    TextGenerationSettings settings;
    settings.Font = GetFont();
    settings.FontSize = _fontSize;
    settings.Style = _fontStyle;
    settings.LineSpacing = _lineSpacing;
    settings.RichText = _richText;
    settings.Alignment = _alignment;
    settings.HorizontalOverflow = _horizontal;
    settings.VerticalOverflow = _vertical;
    settings.ResizeTextForBestFit = _bestFit;
    settings.ResizeTextMinSize = _minSize;
    settings.ResizeTextMaxSize = _maxSize;
    // Without a rect transform the extents keep their default value.
    if (RectTransform* rect = GetRectTransform())
        settings.Extents = rect->GetRect();
    return settings;
}

float Text::PreferredWidth() const
{
    if (!_preferred.Width)
        _preferred.Width = TextGenerator::PreferredWidth(_text, GenerationSettings());
    return *_preferred.Width;
}

float Text::PreferredHeight() const
{
    // Wrapping depends on the width only; the rest of the rectangle does not change the height.
    TextGenerationSettings settings = GenerationSettings();
    // The height is valid for one wrapping width only. A resized rectangle is noticed here, on the
    // next request, without anyone having to clear the cache.
    if (!_preferred.Height || _preferred.HeightForWidth != settings.Extents.Width) {
        _preferred.Height = TextGenerator::PreferredHeight(_text, settings);
        _preferred.HeightForWidth = settings.Extents.Width;
    }
    return *_preferred.Height;
}

// Tests each character's box and not one box around the link, so a link wrapped over two lines is
// not hit in the empty space beside it. The pointer refers into _layout and is invalid after the
// next mesh build.
const UILinkInfo* Text::FindIntersectingLink(Vector2 localPoint) const
{
    for (const UILinkInfo& link : _layout.Links)
        for (int i = link.FirstCharIdx; i < link.FirstCharIdx + link.CharCount; ++i) {
            if (i < 0 || static_cast<std::size_t>(i) >= _layout.Characters.size())
                break;
            const UICharInfo& c = _layout.Characters[static_cast<std::size_t>(i)];
            if (localPoint.X >= c.CursorPos.X && localPoint.X <= c.CursorPos.X + c.CharWidth
                && localPoint.Y >= c.Descender && localPoint.Y <= c.Ascender)
                return &link;
        }
    return nullptr;
}

std::shared_ptr<Texture2D> Text::MainTexture() const
{
    auto font = GetFont();
    return font ? font->Atlas() : Texture2D::WhiteTexture();
}

float Text::CanvasScale() const
{
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

bool Text::MeshOutdated() const
{
    // Glyph bitmaps are picked and aligned for one scale, so any difference calls for a rebuild.
    // The initial 0 differs from every non-zero scale before the first build.
    return CanvasScale() != _builtScale;
}

void Text::OnPopulateMesh(VertexHelper& vh)
{
    // Stored before the early return, so that an element without a font does not count as outdated
    // at an unchanged scale.
    _builtScale = CanvasScale();
    vh.Clear();
    auto font = GetFont();
    if (!font || !GetRectTransform()) {
        // Clears the old layout, so that link lookup does not answer for text no longer drawn.
        _layout = {};
        return;
    }
    _layout = TextGenerator::Generate(_text, GenerationSettings());
    const Color& base = GetColor();
    const float scale = _builtScale;
    // A markup colour replaces the element's colour; the element's alpha still applies, so fades reach it.
    const auto colourOf = [&](const std::optional<Color>& markup) {
        return ToColor32(markup ? Color {markup->R, markup->G, markup->B, markup->A * base.A} : base);
    };
    // The corner order bottom-left, top-left, top-right, bottom-right is what
    // UICharInfo::VertexIndex promises its readers; keep it if the triangles change.
    const auto quad = [&](float x0, float y0, float x1, float y1, Color32 c, Vector4 uv) {
        int s = vh.CurrentVertCount();
        vh.AddVert({x0, y0, 0}, c, {uv.X, uv.Y, 0, 0});
        vh.AddVert({x0, y1, 0}, c, {uv.X, uv.W, 0, 0});
        vh.AddVert({x1, y1, 0}, c, {uv.Z, uv.W, 0, 0});
        vh.AddVert({x1, y0, 0}, c, {uv.Z, uv.Y, 0, 0});
        vh.AddTriangle(s, s + 1, s + 2);
        vh.AddTriangle(s + 2, s + 3, s);
    };
    // Layout sizes become bitmap sizes here: 14 units at a scale of 1.5 are drawn from a 21-pixel
    // glyph.
    const auto pixelSizeOf
        = [&](int size) { return std::clamp(static_cast<int>(std::lround(size * scale)), 1, Font::MaxPixelSize); };
    // Must run before quad, while the current vertex count is still the index of the quad's first
    // vertex.
    const auto markVertices = [&](const PlacedGlyph& placed, int first) {
        if (placed.CharIndex >= 0 && static_cast<std::size_t>(placed.CharIndex) < _layout.Characters.size())
            _layout.Characters[static_cast<std::size_t>(placed.CharIndex)].VertexIndex = first;
    };
    for (const PlacedGlyph& placed : _layout.Glyphs) {
        const int pixelSize = pixelSizeOf(placed.Size);
        if (placed.Sprite) {
            const TextSprite* sprite = TextSprites::Find(*placed.Sprite);
            if (!sprite)
                continue;
            // An empty sheet name is replaced by the default's, so both ways of naming the same
            // sprite share one atlas entry. The cut branch adds the texture version, so changed
            // pixels get a new entry, and the width, which the pixel size does not determine.
            const std::string key
                = (placed.Sprite->Sheet.empty() ? TextSprites::DefaultSheetName : placed.Sprite->Sheet) + "/"
                + placed.Sprite->Name;
            if (sprite->IsCutFromTexture()) {
                // As high as the text, as wide as its rectangle's shape; its top stands YOffset above the baseline.
                const float unit = static_cast<float>(placed.Size) / sprite->Region.Height;
                const int width = std::clamp(
                    static_cast<int>(std::lround(sprite->Region.Width * unit * scale)), 1, Font::MaxPixelSize);
                const GlyphInfo& picture = font->ColourPicture(
                    key + "#" + std::to_string(sprite->Texture->Version()) + "@" + std::to_string(width), width,
                    pixelSize,
                    [sprite](int w, int h, std::vector<std::uint8_t>& rgba) { CutFromTexture(*sprite, w, h, rgba); });
                if (picture.Width <= 0)
                    continue;
                const Color tint = placed.Sprite->Tint.value_or(Colors::White);
                // Centred in its advance.
                const float side = (sprite->XAdvance - sprite->Region.Width) * unit / 2;
                const float x0 = std::round((placed.Pen.X + std::max(0.0F, side)) * scale) / scale;
                const float top = placed.Pen.Y + sprite->YOffset * unit;
                const float y0 = std::round((top - static_cast<float>(placed.Size)) * scale) / scale;
                quad(x0, y0, x0 + picture.Width / scale, y0 + picture.Height / scale,
                    ToColor32({tint.R, tint.G, tint.B, tint.A * base.A}), picture.Uv);
                continue;
            }
            const GlyphInfo& picture = font->Picture(key, pixelSize, sprite->Draw);
            if (picture.Width <= 0)
                continue;
            // The sprite's own colour applies unless the markup tints it; the element contributes
            // only its alpha.
            const Color tint = placed.Sprite->Tint.value_or(sprite->Colour);
            float x0 = std::round((placed.Pen.X + TextSprites::Margin(placed.Size)) * scale) / scale;
            float y0 = std::round((placed.Pen.Y - TextSprites::Descent(placed.Size)) * scale) / scale;
            markVertices(placed, vh.CurrentVertCount());
            quad(x0, y0, x0 + picture.Width / scale, y0 + picture.Height / scale,
                ToColor32({tint.R, tint.G, tint.B, tint.A * base.A}), picture.Uv);
            continue;
        }
        const GlyphInfo& glyph = font->Glyph(placed.Character, pixelSize, placed.Style);
        if (glyph.Width <= 0 || glyph.Height <= 0)
            continue;
        // The bitmap sits on whole pixels of the canvas's scale.
        float x0 = (std::round(placed.Pen.X * scale) + glyph.OffsetX) / scale;
        // The pen is rounded in pixels before the bitmap's pixel offset is added. At a scale of 2,
        // a pen at 10.3 becomes 21, and an offset of 1 puts the edge at 22 / 2 = 11.
        float y0 = (std::round(placed.Pen.Y * scale) + glyph.OffsetY) / scale;
        markVertices(placed, vh.CurrentVertCount());
        quad(x0, y0, x0 + glyph.Width / scale, y0 + glyph.Height / scale, colourOf(placed.Colour), glyph.Uv);
    }
    if (_layout.Underlines.empty())
        return;
    // Underlines sample the middle of a solid square kept in the atlas.
    const GlyphInfo& solid = font->Picture("\x01solid", 4, [](int, std::vector<std::uint8_t>& coverage) {
        std::fill(coverage.begin(), coverage.end(), std::uint8_t {255});
    });
    // All four corners share this one point, so the whole line has full coverage, and the middle
    // keeps texture filtering away from neighbouring atlas entries.
    const float u = (solid.Uv.X + solid.Uv.Z) / 2, v = (solid.Uv.Y + solid.Uv.W) / 2;
    for (const UnderlineSpan& span : _layout.Underlines) {
        // One pixel per 14 pixels of text size, and at least one so that small text keeps its
        // line: size 14 at a scale of 2 gives 2 pixels, which is 1 unit. The top edge lies a tenth
        // of the size below the baseline.
        const float thickness = std::max(1.0F, std::round(span.Size * scale / 14.0F)) / scale;
        const float top = std::round((span.Baseline - span.Size * 0.1F) * scale) / scale;
        quad(span.X0, top - thickness, span.X1, top, colourOf(span.Colour), {u, v, u, v});
    }
}

} // namespace ruvo::uikit
