/*
 * Pins down text from markup to mesh: the font's metrics, how lines break and align, how rich text
 * splits into runs, and the quads a Text element builds from the glyph atlas. The layout tests
 * call TextGenerator directly with hand-made settings and compare against widths added up from the
 * font's design units. The parser tests need no font and compare whole runs. The element tests put
 * a Text on a canvas of a fixed screen and call Rebuild themselves, so they can count how often
 * the mesh is really built.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Canvas.h"

#include "platform/ui/Screen.h"
#include "platform/ui/TextSprites.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;

// DejaVu Sans, 2048 units to the em: ascender 1901, descender -483, line height 2384; advances H 1540, e 1260,
// l 569, o 1253, space 651, w 1675, r 842, d 1300, W 2025; bold H 1714. At 32 pixels a unit is 1/64 pixel, so every
// figure below is exact in binary floating point.
constexpr float Px32(int units)
{
    // Holds for size 32 only: 32 / 2048 is 1/64, so the 1540 units of H are 24.0625 pixels. A test
    // at another size has to rescale the result.
    return units / 64.0f;
}

// The fields left alone keep their defaults, and the tests lean on them: long lines wrap, lines
// that do not fit in the height are dropped, the block starts at the top and markup is parsed.
TextGenerationSettings Settings(Rect extents, int size = 32)
{
    TextGenerationSettings s;
    s.Font = Font::Default();
    s.FontSize = size;
    s.Extents = extents;
    return s;
}

class TextTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can use the default
    // font without checking it for null.
    void SetUp() override { ASSERT_NE(Font::Default(), nullptr) << "DejaVu Sans (fonts-dejavu-core) is missing"; }
};

TEST_F(TextTest, MetricsComeFromTheFontsDesignUnits)
{
    const auto& font = Font::Default();
    EXPECT_EQ(font->UnitsPerEm(), 2048);
    FontMetrics m = font->Metrics(32);
    EXPECT_EQ(m.Ascender, Px32(1901));
    EXPECT_EQ(m.Descender, Px32(-483));
    EXPECT_EQ(m.LineHeight, Px32(2384));
    EXPECT_EQ(font->Advance('H', 32), Px32(1540));
    EXPECT_EQ(font->Advance('H', 32, FontStyle::Bold), Px32(1714));
    // The width is the plain sum of the five advances, 5191 units or about 81.1 pixels, so any
    // kerning or rounding added to the layout would show up here.
    EXPECT_EQ(TextGenerator::PreferredWidth("Hello", Settings({0, 0, 500, 100})), Px32(1540 + 1260 + 569 + 569 + 1253));
    EXPECT_EQ(TextGenerator::PreferredHeight("Hello", Settings({0, 0, 500, 100})), Px32(2384));
}

TEST_F(TextTest, LinesBreakAtSpacesNewlinesAndInsideOverlongWords)
{
    struct Case {
        const char* Text;
        float Width;
        std::vector<int> LineStarts;
        std::vector<float> LineWidths;
    };
    // In pixels: hello is about 81.1, world 88.1 and w 31.6. The full text with its space needs
    // about 179.4, so it fits in 500 but not in 100. Two W take 63.3 of the 70 available and a
    // third would need 94.9, so five of them split 2, 2 and 1.
    const float hello = Px32(5191), world = Px32(1675 + 1253 + 842 + 569 + 1300), w = Px32(2025);
    // Line starts are character indices, and the space or line break at index 5 keeps its index,
    // so "world" starts at 6 either way. A space at which a line wraps is left out of that line's
    // width. Empty text still gives one line, of zero width and full height.
    const Case cases[] = {
        {"Hello world", 500, {0}, {hello + Px32(651) + world}},
        {"Hello world", 100, {0, 6}, {hello, world}},
        {"Hello\nworld", 500, {0, 6}, {hello, world}},
        {"WWWWW", 70, {0, 2, 4}, {2 * w, 2 * w, w}},
        {"", 100, {0}, {0}},
    };
    for (const Case& c : cases) {
        auto s = Settings({0, 0, c.Width, 1000});
        TextLayout layout = TextGenerator::Generate(c.Text, s);
        // Fatal, because the loop below indexes the expected values by the actual line count.
        ASSERT_EQ(layout.Lines.size(), c.LineStarts.size()) << c.Text << " in " << c.Width;
        for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
            EXPECT_EQ(layout.Lines[i].StartCharIdx, c.LineStarts[i]) << c.Text << " line " << i;
            EXPECT_EQ(layout.Lines[i].Width, c.LineWidths[i]) << c.Text << " line " << i;
            EXPECT_EQ(layout.Lines[i].Height, Px32(2384));
        }
    }
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle)
{
    struct Case {
        TextAnchor Alignment;
        Vector2 FirstPen;
    };
    // A 200 x 100 rectangle centred on the origin; "Hello" is 5191 units wide, its line 2384 high.
    const float top = 50 - Px32(1901), left = -100;
    const Case cases[] = {
        {TextAnchor::UpperLeft, {left, top}},
        {TextAnchor::MiddleCenter, {left + (200 - Px32(5191)) / 2, top - (100 - Px32(2384)) / 2}},
        {TextAnchor::LowerRight, {100 - Px32(5191), top - (100 - Px32(2384))}},
    };
    for (const Case& c : cases) {
        auto s = Settings({-100, -50, 200, 100});
        s.Alignment = c.Alignment;
        TextLayout layout = TextGenerator::Generate("Hello", s);
        ASSERT_EQ(layout.Characters.size(), 5u);
        EXPECT_FLOAT_EQ(layout.Characters[0].CursorPos.X, c.FirstPen.X) << static_cast<int>(c.Alignment);
        EXPECT_FLOAT_EQ(layout.Characters[0].CursorPos.Y, c.FirstPen.Y) << static_cast<int>(c.Alignment);
        EXPECT_EQ(layout.Characters[0].CharWidth, Px32(1540));
    }
}

TEST_F(TextTest, TruncationDropsLinesThatDoNotFitAndBestFitPicksTheLargestSizeThatFits)
{
    // A line is 37.25 high at this size, so two take 74.5 of the 80 and a third would need 111.75.
    auto s = Settings({0, 0, 300, 80});
    TextLayout truncated = TextGenerator::Generate("a\nb\nc", s);
    EXPECT_EQ(truncated.Lines.size(), 2u);
    EXPECT_TRUE(truncated.Truncated);
    s.VerticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextGenerator::Generate("a\nb\nc", s).Lines.size(), 3u);

    // "Hello" in 40 x 20: at 16 pixels it is 40.55 wide and wraps into two lines; at 15 it fits on one.
    auto fit = Settings({0, 0, 40, 20});
    // The height decides as well: the two lines that size 16 wraps into are 37.25 high, over the
    // 20 allowed, while the single line at 15 is about 17.5. The sizes tried stay between the
    // minimum and the maximum, so a maximum of 12 gives 12 although 15 would fit.
    fit.ResizeTextForBestFit = true;
    fit.ResizeTextMinSize = 10;
    fit.ResizeTextMaxSize = 40;
    TextLayout layout = TextGenerator::Generate("Hello", fit);
    EXPECT_EQ(layout.FontSizeUsed, 15);
    EXPECT_EQ(layout.Lines.size(), 1u);
    fit.ResizeTextMaxSize = 12;
    EXPECT_EQ(TextGenerator::Generate("Hello", fit).FontSizeUsed, 12);
    fit.ResizeTextMinSize = 30;
    fit.ResizeTextMaxSize = 40;
    EXPECT_EQ(TextGenerator::Generate("Hello", fit).FontSizeUsed, 30) << "nothing fits: the minimum";
}

TEST_F(TextTest, RichTextChangesStyleAndSizeAndCanBeSwitchedOff)
{
    auto s = Settings({0, 0, 500, 200});
    EXPECT_EQ(TextGenerator::PreferredWidth("<b>H</b>ello", s), Px32(1714 + 1260 + 569 + 569 + 1253));
    // The tallest run sets the height of its line: H at 64 pixels doubles the 37.25 of the small i
    // beside it. The two relative forms below reach the same 64, as 32 + 32 and as 16 + 48.
    EXPECT_EQ(TextGenerator::PreferredHeight("<size=64>H</size>i", s), 2 * Px32(2384));
    EXPECT_EQ(TextGenerator::PreferredHeight("<size=+32>H</size>i", s), 2 * Px32(2384)) << "relative to the element";
    EXPECT_EQ(TextGenerator::PreferredHeight("<size=16><size=+48>H</size></size>i", s), 2 * Px32(2384))
        << "relative to the size around it";
    // 32 - 100 would be -68; the glyph is kept at size 1 instead of vanishing or turning negative.
    EXPECT_EQ(TextGenerator::Generate("<size=-100>H", s).Glyphs.at(0).Size, 1) << "never below one pixel";
    TextLayout coloured = TextGenerator::Generate("<color=red>H</color>i", s);
    ASSERT_EQ(coloured.Glyphs.size(), 2u);
    EXPECT_EQ(coloured.Glyphs[0].Colour, (Color {1, 0, 0, 1}));
    // A glyph outside a color tag carries no colour of its own, which keeps it apart from one
    // explicitly tagged with the same colour as the element.
    EXPECT_FALSE(coloured.Glyphs[1].Colour.has_value());

    s.RichText = false;
    // With markup off the tags are characters like the rest: 3 + 1 + 4 makes 8.
    EXPECT_EQ(TextGenerator::Generate("<b>H</b>", s).Characters.size(), 8u);
}

TEST_F(TextTest, CharactersKnowTheirSourceAndMetricsAndTheWordsAreFound)
{
    auto s = Settings({0, 0, 500, 200});
    // Markup shows no characters: each laid-out character points at its own source code point.
    TextLayout layout = TextGenerator::Generate("<b>He</b> w\xC3\xB6\nr, d", s);
    std::vector<int> sources;
    for (const UICharInfo& c : layout.Characters)
        sources.push_back(c.SourceIndex);
    // Sources count code points, not bytes: the ö is two bytes but takes only index 11, and the
    // line break after it is 12. The gap from 4 to 9 is the closing tag.
    EXPECT_EQ(sources, (std::vector<int> {3, 4, 9, 10, 11, 12, 13, 14, 15, 16}));
    const float baseline = 200 - Px32(1901);
    EXPECT_EQ(layout.Characters[3].Ascender, 200);
    EXPECT_EQ(layout.Characters[3].Descender, baseline + Px32(-483));
    EXPECT_TRUE(layout.Characters[3].IsVisible);
    EXPECT_FALSE(layout.Characters[2].IsVisible) << "a space draws nothing";
    ASSERT_EQ(layout.Lines.size(), 2u);
    // The end index is inclusive: the line break is character 5, so the next line starts at 6 with
    // no index lost between them.
    EXPECT_EQ(layout.Lines[0].EndCharIdx, 5) << "the line break is the first line's";
    EXPECT_EQ(layout.Lines[1].StartCharIdx, 6);
    EXPECT_EQ(layout.Lines[0].Baseline, baseline);
    EXPECT_EQ(layout.Lines[1].Ascender, 200 - Px32(2384));
    std::vector<std::pair<int, int>> words;
    for (const UIWordInfo& w : layout.Words)
        words.emplace_back(w.FirstCharIdx, w.LastCharIdx);
    // Pairs are first and last character, both inclusive, in laid-out indices rather than source
    // ones. Spaces, the line break and the comma belong to no word, so "r" is {6, 6} without the
    // comma at 7.
    EXPECT_EQ(words, (std::vector<std::pair<int, int>> {{0, 1}, {3, 4}, {6, 6}, {9, 9}}));

    s.RichText = false;
    EXPECT_EQ(TextGenerator::Generate("<b>", s).Characters[2].SourceIndex, 2) << "plain text counts every character";
}

TEST(RichText, MarkupIsParsedSafely)
{
    auto run = [](std::u32string text, FontStyle style = FontStyle::Normal, std::optional<Color> colour = {},
                   std::optional<int> size = {}) {
        return TextRun {std::move(text), style, colour, size};
    };
    // A relative size is kept in the run as a change beside the absolute size rather than added
    // in, since the parser does not know the size of the element.
    auto changed = [](TextRun run, int change) {
        run.SizeChange = change;
        return run;
    };
    struct Case {
        const char* Markup;
        std::vector<TextRun> Runs;
    };
    // Twenty nested tags are four more than the parser takes: the first sixteen open, and the
    // remaining four come out as plain text in front of the x.
    std::string deep;
    for (int i = 0; i < 20; ++i)
        deep += "<b>";
    deep += "x";
    // A tag that is not accepted stays in the text exactly as typed and does not split it, so such
    // a case expects a single run. This covers unknown names, wrong case, a closing tag that does
    // not match the open one, and sizes or colours out of range. A tag left open at the end still
    // applies to the text after it.
    const Case cases[] = {
        {"plain", {run(U"plain")}},
        {"<b>bold</b> normal", {run(U"bold", FontStyle::Bold), run(U" normal")}},
        {"<b><i>x</i></b>", {run(U"x", FontStyle::BoldAndItalic)}},
        {"<color=#ff000080>red</color>", {run(U"red", FontStyle::Normal, Color {1, 0, 0, 128 / 255.0f})}},
        {"<color=#0f0>g", {run(U"g", FontStyle::Normal, Color {0, 1, 0, 1})}},
        {"<size=20>s</size>", {run(U"s", FontStyle::Normal, {}, 20)}},
        {"<unknown>x</unknown>", {run(U"<unknown>x</unknown>")}},
        {"<b>x</i>", {run(U"x</i>", FontStyle::Bold)}},
        {"x</b>", {run(U"x</b>")}},
        {"<size=0>a<size=301>b<size=+1000>c<size=+>d<size=+-1>e",
            {run(U"<size=0>a<size=301>b<size=+1000>c<size=+>d<size=+-1>e")}},
        {"<size=20>a<size=+5>b</size><size=-3>c</size></size>d",
            {run(U"a", FontStyle::Normal, {}, 20), changed(run(U"b", FontStyle::Normal, {}, 20), 5),
                changed(run(U"c", FontStyle::Normal, {}, 20), -3), run(U"d")}},
        {"<size=-2><size=-2>x", {changed(run(U"x"), -4)}},
        {"<color=\"yellow\">y", {run(U"y", FontStyle::Normal, Color {1, 1, 0, 1})}},
        {"<color=nope>x<color=#12345>y", {run(U"<color=nope>x<color=#12345>y")}},
        {"a < b > c", {run(U"a < b > c")}},
        {"<b", {run(U"<b")}},
        {"<B>case</B>", {run(U"<B>case</B>")}},
        {"bad \xff byte", {run(U"bad \uFFFD byte")}},
        {deep.c_str(), {run(U"<b><b><b><b>x", FontStyle::Bold)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.Markup), c.Runs) << c.Markup;
}

TEST(RichText, UnderlinesHexColoursAndSpritesAreParsed)
{
    // A sprite is a run of its own holding one placeholder character, so it counts as one
    // character in the layout. The tint lives in the sprite and not in the run's colour, while an
    // enclosing size tag applies to the run as it does for letters.
    const auto sprite
        = [](std::string name, std::string sheet = {}, std::optional<Color> tint = {}, std::optional<int> size = {}) {
              TextRun run {std::u32string(1, RichText::SpriteCharacter), FontStyle::Normal, std::nullopt, size};
              run.Sprite = InlineSprite {std::move(sheet), std::move(name), tint};
              return run;
          };
    TextRun underlined {U"u", FontStyle::Bold, std::nullopt, std::nullopt};
    underlined.Underline = true;
    struct Case {
        const char* Markup;
        std::vector<TextRun> Runs;
    };
    // The short form <#...> opens a colour that </color> closes. Quotes round a sprite's name and
    // a slash before the closing bracket are optional, but an empty name, an unknown attribute, a
    // bad colour or an unclosed quote turns the whole tag back into text.
    const Case cases[] = {
        {"<u><b>u</b></u>", {underlined}},
        {"<#FF000080>r</color>", {{U"r", FontStyle::Normal, Color {1, 0, 0, 128 / 255.0f}, std::nullopt}}},
        {"a<sprite name=\"BonusRolls\">b",
            {{U"a", FontStyle::Normal, std::nullopt, std::nullopt}, sprite("BonusRolls"),
                {U"b", FontStyle::Normal, std::nullopt, std::nullopt}}},
        {"<size=40><sprite name=\"Scratcher.MegaScratcher\" color=#FF0000FF></size>",
            {sprite("Scratcher.MegaScratcher", "", Color {1, 0, 0, 1}, 40)}},
        {"<sprite=\"GlobalUISpriteSheet\" name=\"Facebook\"/>", {sprite("Facebook", "GlobalUISpriteSheet")}},
        {"<sprite name=Bare>", {sprite("Bare")}},
        // Not sprite tags: shown as typed.
        {"<sprite>", {{U"<sprite>", FontStyle::Normal, std::nullopt, std::nullopt}}},
        {"<sprite name=\"\">", {{U"<sprite name=\"\">", FontStyle::Normal, std::nullopt, std::nullopt}}},
        {"<sprite name=\"a\" colour=#fff>",
            {{U"<sprite name=\"a\" colour=#fff>", FontStyle::Normal, std::nullopt, std::nullopt}}},
        {"<sprite name=\"a\" color=nope>",
            {{U"<sprite name=\"a\" color=nope>", FontStyle::Normal, std::nullopt, std::nullopt}}},
        {"<sprite name=\"a>", {{U"<sprite name=\"a>", FontStyle::Normal, std::nullopt, std::nullopt}}},
        {"<spritely name=a>", {{U"<spritely name=a>", FontStyle::Normal, std::nullopt, std::nullopt}}},
        {"<#12>x</u>", {{U"<#12>x</u>", FontStyle::Normal, std::nullopt, std::nullopt}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.Markup), c.Runs) << c.Markup;
}

TEST_F(TextTest, ASpriteTakesItsRoomInTheLineAndUnderlinesCoverTheSpaces)
{
    auto s = Settings({0, 0, 500, 200});
    const auto plain = TextGenerator::PreferredWidth("ab", s);
    // The test registers no sprite X, and the tag still takes its room: 32 plus a margin of 2.56
    // on either side, 37.12 in all. The width of a line thus does not depend on which sheets are
    // registered.
    EXPECT_FLOAT_EQ(
        TextGenerator::PreferredWidth("a<sprite name=\"X\">b", s), plain + TextSprites::Advance(s.FontSize));
    TextLayout layout = TextGenerator::Generate("<u>a b</u> c", s);
    ASSERT_EQ(layout.Underlines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.Underlines[0].X0, layout.Characters[0].CursorPos.X);
    // Character 3 is the space after the tag, so the line ends where the underlined b ends. One
    // underline, not two, shows that the space inside the tag does not break it.
    EXPECT_FLOAT_EQ(layout.Underlines[0].X1, layout.Characters[3].CursorPos.X);
    TextLayout withSprite = TextGenerator::Generate("<sprite name=\"X\">", s);
    ASSERT_EQ(withSprite.Glyphs.size(), 1u);
    ASSERT_TRUE(withSprite.Glyphs[0].Sprite.has_value());
    EXPECT_EQ(withSprite.Glyphs[0].Sprite->Name, "X");
}

TEST(RichText, EscapedTextShowsAsTypedInsideMarkup)
{
    // Mixes what could upset the escaping: whole tags, a private-use code point and a lone < that
    // comes right before the real closing tag. All of it has to come back as one italic run with
    // the text unchanged.
    const std::string typed = "<b>Ann</b> <color=red>" + RichText::EncodeUtf8(U"\uE000") + "<";
    const auto runs = RichText::Parse("<i>" + RichText::Escape(typed) + "</i>");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(RichText::EncodeUtf8(runs[0].Text), typed);
    EXPECT_EQ(runs[0].Style, FontStyle::Italic);
    EXPECT_EQ(RichText::Escape("plain"), "plain");
}

// Does not derive from TextTest, so each test checks for the default font itself. The screen is a
// member, so its fixed size is in place before the test body runs and until it ends.
class TextElementTest : public ruvo::testing::EngineFixture {
protected:
    ScopedScreen _screen {{800, 600, 160, ScreenOrientation::LandscapeLeft, {0, 0, 800, 600}}};
};

TEST_F(TextElementTest, BuildsOneGlyphQuadPerVisibleCharacterFromTheAtlas)
{
    ASSERT_NE(Font::Default(), nullptr);
    engine::GameObject& canvas = AddCanvas(World());
    engine::GameObject& object
        = AddRect(World(), canvas, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60}});
    auto& text = object.AddComponent<Text>();
    text.SetText("Hi <b>there</b>");
    text.SetFontSize(32);
    text.SetColor({0, 0, 1, 0.5f});
    text.Rebuild();
    // "Hi there" has eight characters, but the space draws nothing, so seven quads of four
    // vertices remain.
    EXPECT_EQ(text.GetMesh().Vertices.size(), 7u * 4);
    EXPECT_EQ(text.GetMesh().Vertices[0].Color, (Color32 {0, 0, 255, 128}));
    EXPECT_EQ(text.MainTexture(), Font::Default()->Atlas());
    const Vector4 uv = text.GetMesh().Vertices[2].Uv0;
    const Texture2D& atlas = *text.MainTexture();
    int coverage = 0;
    // Adds up the alpha inside the first quad's rectangle of the atlas. V grows upwards while
    // texture rows count from the top, hence 1 - V, and the loop starts at vertex 2, whose larger
    // V is the upper row.
    for (int y = static_cast<int>((1 - uv.Y) * atlas.Height());
         y < static_cast<int>((1 - text.GetMesh().Vertices[0].Uv0.Y) * atlas.Height()); ++y)
        for (int x = static_cast<int>(text.GetMesh().Vertices[0].Uv0.X * atlas.Width());
             x < static_cast<int>(uv.X * atlas.Width()); ++x)
            coverage += atlas.GetPixel(x, y).A;
    EXPECT_GT(coverage, 0) << "the glyph of H is in the atlas";
    EXPECT_EQ(text.PreferredWidth(), TextGenerator::PreferredWidth("Hi <b>there</b>", text.GenerationSettings()));

    int built = text.MeshRebuildCount();
    text.SetText("Hi <b>there</b>");
    text.Rebuild();
    // Setting equal text must not mark the element dirty, or code that sets its label every frame
    // would rebuild the mesh every frame.
    EXPECT_EQ(text.MeshRebuildCount(), built) << "the same text is no change";
}

TEST_F(TextElementTest, GlyphsAreRenderedAtTheCanvasScaleAndAScaleChangeRebuilds)
{
    ASSERT_NE(Font::Default(), nullptr);
    engine::GameObject& canvasObject = AddCanvas(World());
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    engine::GameObject& object
        = AddRect(World(), canvasObject, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 60}});
    auto& text = object.AddComponent<Text>();
    text.SetText("H");
    text.SetFontSize(20);
    text.Rebuild();
    const GlyphInfo& small = Font::Default()->Glyph('H', 20);
    // Used again after the rebuild below, so the font has to keep its glyph entries in place while
    // more are added.
    const GlyphInfo& large = Font::Default()->Glyph('H', 40);
    auto quadHeight = [&] { return text.GetMesh().Vertices[1].Position.Y - text.GetMesh().Vertices[0].Position.Y; };
    EXPECT_FLOAT_EQ(quadHeight(), static_cast<float>(small.Height));

    canvas.SetScaleFactor(2);
    // Nothing on the text itself was touched: the change of the canvas scale alone has to mark it
    // dirty.
    EXPECT_TRUE(text.IsVerticesDirty());
    text.Rebuild();
    EXPECT_EQ(text.MeshRebuildCount(), 2);
    EXPECT_FLOAT_EQ(quadHeight(), large.Height / 2.0f) << "a 40-pixel bitmap drawn in 20 units";
    EXPECT_EQ(text.GetMesh().Vertices[2].Uv0, (Vector4 {large.Uv.Z, large.Uv.W, 0, 0}));
    // About 15.04 units, as before the scale change. Only the bitmap gets finer, so line breaks do
    // not move when the canvas scale changes.
    EXPECT_EQ(text.CachedLayout().Characters[0].CharWidth, Px32(1540) * 20 / 32) << "layout stays in canvas units";
    text.Rebuild();
    EXPECT_EQ(text.MeshRebuildCount(), 2);
}

} // namespace
} // namespace ruvo::uikit
